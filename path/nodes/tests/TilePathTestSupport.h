#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/management/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"
#include "framework/command/AbstractCommand.h"
#include "framework/core/EventHandlerExtensions.h"
#include "games/lotto/LottoCardSubmitGameEventArgs.h"
#include "games/lotto/card/ViewLottoCardsInitData.h"
#include "path/engine/IPathScreen.h"
#include "path/engine/PathController.h"
#include "path/engine/PathGameScreens.h"
#include "path/engine/UserSelectionVO.h"
#include "path/load/ViewPathGameController.h"
#include "path/nodes/LottoCardScreenLink.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace TilePathTesting {

// Frames of 1/60 s on the stepped clock until the predicate holds, waiting briefly for the sockets
// between them; fails the test after the wall-clock limit.
inline void DriveFrames(const std::function<bool()>& predicate, double wallLimit) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallLimit);
    while (!predicate()) {
        if (std::chrono::steady_clock::now() >= limit) {
            ADD_FAILURE() << "condition not met within " << wallLimit << " s";
            return;
        }
        Engine::WebRequest::WaitForNetwork(0.005);
        Engine::Runtime::Step(1.0 / 60.0);
    }
}

using Vexlo::Lotto::AppContent;

// The disk-cache groups the app's boot makes, which the path's screens and tiles read.
inline void InitCacheGroups(const std::vector<const char*>& groups) {
    for (const char* group : groups)
        Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
            group, Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED,
            Tarsil::Caching::CachingConstants::EXPIRY_THIRTY_DAYS(), false);
}

// What the app did, in order: tracking events ("track:NAME=SEQUENCE" or "track:NAME"), the lobby
// commands, notices, the game-over screens and the lotto cards shown.
struct Timeline {
    std::vector<std::string> entries;
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
    bool Has(const std::string& entry) const {
        return std::find(entries.begin(), entries.end(), entry) != entries.end();
    }
    // Position of the first entry that starts with the text; -1 when none.
    int IndexOf(const std::string& prefix) const {
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    }
    std::vector<std::string> Starting(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : entries)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
};

// Notes the path's end in the timeline: "exit:REASON" (its number) or "complete".
inline void RecordPathEnd(const std::shared_ptr<Vexlo::Lotto::Path::PathController>& controller,
                          const std::shared_ptr<Timeline>& timeline) {
    using Vexlo::Lotto::Path::PathControllerEventArgs;
    controller->OnExitPath().Add([timeline](Engine::Object*, const PathControllerEventArgs& e) {
        timeline->Add("exit:" + std::to_string(static_cast<int>(e.ExitReason)));
    });
    controller->OnCompletePath().Add(
        [timeline](Engine::Object*, const PathControllerEventArgs&) { timeline->Add("complete"); });
}

// Tracking to the marketing and attribution keys, with the integer "Sequence" shown.
class TrackingTimeline : public Vexlo::Common::Tracking::ITrackableSDK {
public:
    TrackingTimeline(std::string name, std::shared_ptr<Timeline> timeline)
        : m_Name(std::move(name)), m_Timeline(std::move(timeline)) {}
    void TrackEvent(const std::string& event,
                    const std::shared_ptr<Vexlo::Common::Tracking::TrackingParams>& params) override {
        std::string entry = "track:" + m_Name + ":" + event;
        if (params)
            for (const auto& [key, value] : *params) {
                if (const auto* i = value.TryGet<int32_t>())
                    entry += " " + key + "=" + std::to_string(*i);
                else
                    entry += " " + key;
            }
        m_Timeline->Add(entry);
    }
    std::string ToString() const override { return "Tests.TrackingTimeline"; }

private:
    std::string m_Name;
    std::shared_ptr<Timeline> m_Timeline;
};

inline void RecordTracking(const std::shared_ptr<Timeline>& timeline) {
    using Vexlo::Lotto::Data::TrackingConstants;
    auto manager = Make<Vexlo::Common::Tracking::TrackingManager>();
    manager->RegisterTrackableSDK(TrackingConstants::SDK_LEANPLUM,
                                  std::make_shared<TrackingTimeline>("mkt", timeline));
    manager->RegisterTrackableSDK(TrackingConstants::SDK_APPS_FLYER,
                                  std::make_shared<TrackingTimeline>("att", timeline));
    AppContent::Instance()->TrackingManager = manager;
}

// A command that completes when the test says so.
class HeldCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit HeldCommand(std::shared_ptr<Timeline> timeline, std::string name)
        : m_Timeline(std::move(timeline)), m_Name(std::move(name)) {}
    void Finish() {
        if (State() == Tarsil::Command::CommandStateEnum::EXECUTING) CompleteCommand();
    }

protected:
    void ExecuteActual() override { m_Timeline->Add(m_Name); }

private:
    std::shared_ptr<Timeline> m_Timeline;
    std::string m_Name;
};

// A lotto card of the lotto card screen's shape on the generic dialog's layout.
class TestLottoCard : public Vexlo::Lotto::Path::ViewPathGameController {
public:
    TestLottoCard(std::shared_ptr<Vexlo::Lotto::Cards::ViewLottoCardsInitData> initData, std::string layout)
        : ViewPathGameController(initData, "UGUI VIEW", "GenericError_TProc.prefab",
                                 {"LibraryGenericErrorAssets"}),
          Layout(std::move(layout)),
          CardInitData(std::move(initData)) {}

    Vexlo::Lotto::Path::LottoCardScreenLink::SubmitEvent OnSubmit;
    std::string Layout;
    std::shared_ptr<Vexlo::Lotto::Cards::ViewLottoCardsInitData> CardInitData;
    std::vector<std::string> received;

    void Submit(std::vector<int32_t> picks) {
        Dispatch(OnSubmit, this,
                 Vexlo::Lotto::Cards::LottoCardSubmitGameEventArgs(std::move(picks), std::vector<int32_t>{}));
    }
    void HandlePostRegistrationSuccess() override {}
    void HandlePostRegistrationFailure() override {}
    bool ReceiveMessage(const std::string& message, const Vexlo::Lotto::Mediator::MessageData&) override {
        received.push_back(message);
        return true;
    }
};

// A game-over screen that records its arguments and, when shown, makes the choice it was given and
// plays out.
class TestGameOver : public Vexlo::Lotto::Path::IPathScreen {
public:
    Engine::Event<>& OnPlayOutComplete() override { return m_PlayedOut; }
    void Show() override {
        if (selection) selection->UserSelection = choice;
        m_PlayedOut.Invoke(nullptr);
    }
    std::shared_ptr<Vexlo::Lotto::Data::UserSelectionVO> selection;
    Vexlo::Lotto::Data::UserSelection choice = Vexlo::Lotto::Data::UserSelection::Unspecified;

private:
    Engine::Event<> m_PlayedOut;
};

}  // namespace TilePathTesting
