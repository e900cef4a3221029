#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "framework/core/TAbstractDisposable.h"
#include "platform/device/ExternalURL.h"
#include "platform/facebook/FacebookSDKStandIn.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/TrackingManager.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace GiftPackTesting {

using Vexlo::Lotto::AppContent;

// Keeps the names of the events sent to the tracking manager.
class EventLog : public Tarsil::Core::TAbstractDisposable, public Vexlo::Common::Tracking::ITrackableSDK {
public:
    // Keeps a reference, not a copy, so the vector must outlive this object.
    explicit EventLog(std::vector<std::string>& log) : m_Log(log) {}
    void TrackEvent(const std::string& event,
                    const std::shared_ptr<Vexlo::Common::Tracking::TrackingParams>&) override {
        // The parameters are dropped; a repeated event gives a repeated entry.
        m_Log.push_back(event);
    }
    std::string ToString() const override { return "Tests.EventLog"; }

private:
    std::vector<std::string>& m_Log;
};

constexpr char PACK_URL[] = "https://example.test/gp?x=1";
constexpr char PACK_TITLE[] = "Holiday Gifts";
constexpr char PACK_MESSAGE[] = "Win with me";

// The gift-pack screens against the packed game data: the configuration's gift-pack link, title
// and message, a tracking manager that keeps its events, and the Facebook stand-in.
class GiftPackScreenTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        // The base is set up first and torn down last, so this fixture's state lives inside the
        // base's.
        ScreenTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
        auto app = AppContent::Instance();
        auto data = Make<Vexlo::Lotto::Data::AppDataVO>();
        data->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        data->Config->SetSharableGiftPackUrl(PACK_URL);
        data->Config->SetSharableGiftPackTitle(PACK_TITLE);
        data->Config->SetSharableGiftPackMessage(PACK_MESSAGE);
        app->AppData = data;
        tracking = Make<Vexlo::Common::Tracking::TrackingManager>();
        tracking->RegisterTrackableSDK(Vexlo::Lotto::Data::TrackingConstants::SDK_LEANPLUM,
                                       Make<EventLog>(events));
        app->TrackingManager = tracking;
        facebook = Make<Platform::Facebook::FacebookSDKStandIn>();
        Platform::Facebook::FacebookSDK::SetCurrent(facebook);
    }
    void TearDown() override {
        if (auto manager = Manager()) {
            manager->Clear("UGUI MODAL");
            manager->Clear("UGUI VIEW");
        }
        // Lets work that clearing puts off to a later frame run before tracking is disposed.
        Frames(5);
        if (tracking) tracking->Dispose();
        tracking.reset();
        facebook.reset();
        ScreenTest::TearDown();
    }
    size_t Shares() const { return facebook->CallsOf("ShareLink").size(); }
    static size_t Tweets() { return Platform::ExternalURL::Opened().size(); }

    // Declared before tracking: members are destroyed in reverse order, so the vector outlasts the
    // fixture's hold on the manager whose EventLog refers to it.
    std::vector<std::string> events;
    std::shared_ptr<Vexlo::Common::Tracking::TrackingManager> tracking;
    std::shared_ptr<Platform::Facebook::FacebookSDKStandIn> facebook;
};

}  // namespace GiftPackTesting
