#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/Uri.h"
#include "framework/data/SerializationUtil.h"
#include "games/keno/records/KenoModeGamePlayVO.h"
#include "results/keno/KenoDidIWinPromptContent.h"
#include "results/keno/KenoDidIWinPromptController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace KenoDidIWinTesting {

using ScreenTesting::AppContent;
using Vexlo::Lotto::UI::KenoDidIWinPromptController;

constexpr const char* PREVIOUS = "/api/1.0/keno/load-previous-did-i-wins";
constexpr const char* DRAWING = "/api/1.0/keno/load-did-i-win";
// The pay lists of the local server's configuration.
constexpr const char* PAY_LISTS =
    R"({"cashTimePayouts": [{"cash": [0, 0, 0, 0, 0, 0, 0, 10, 100, 1000, 100000]},
    {"tokens": [0, 0, 0, 10, 20, 50, 100, 250, 500, 1000, 5000]}],
    "standardPayouts": [{"tokens": [0, 0, 0, 10, 20, 50, 100, 250, 500, 1000, 5000]}]})";

// The did-I-win prompt against the local game server, with the app data's keno pay lists.
class KenoDidIWinTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        tracking = std::make_unique<Vexlo::Testing::TrackingRecorder>();
        SetPayLists(PAY_LISTS);
        // Known drawings and cards, not the local server's own record of this player.
        for (const char* path :
             {PREVIOUS, DRAWING, "/api/1.0/keno/load-drawing", "/api/1.0/keno/load-previous-drawings"})
            server->Http().SetCase(path, "sample");
    }
    void TearDown() override {
        tracking.reset();
        ScreenTest::TearDown();
    }
    static void SetPayLists(const std::string& json) {
        auto app = ScreenTesting::AppContent::Instance();
        if (!app->AppData) app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        if (!app->AppData->Config) app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->AppData->GamePlayKenoMode = Tarsil::Data::SerializationUtil::DeserializeFromJSONString<
            Vexlo::Lotto::Data::KenoModeGamePlayVO>(json);
    }

    std::shared_ptr<KenoDidIWinPromptController> Open() {
        return Manager()->Show(Make<KenoDidIWinPromptController>());
    }
    // Until the layout is in (or the prompt has gone); whether it came.
    static bool WaitForContent(const std::shared_ptr<KenoDidIWinPromptController>& prompt) {
        WaitUntil([&] { return prompt->Content() || prompt->IsDisposed(); });
        return prompt->Content() != nullptr;
    }
    // Shown, in and listening.
    std::shared_ptr<KenoDidIWinPromptController> OpenAndPlayIn() {
        auto prompt = Open();
        EXPECT_TRUE(WaitForContent(prompt));
        Advance(0.6);
        return prompt;
    }
    // Until the fetch of a page has been answered and its page has slid in.
    static void WaitForPage(const std::shared_ptr<KenoDidIWinPromptController>& prompt) {
        WaitUntil([&] { return !prompt->IsSwipeLocked() || prompt->IsDisposed(); });
    }
    // Frames of no engine time until the fetch in flight has been answered and applied: its page
    // is built and stands at the start of its slide.
    static void Answered(const std::shared_ptr<KenoDidIWinPromptController>& prompt) {
        RunUntilNetwork([&] { return prompt->IsDisposed() || !prompt->IsFetching(); });
    }
    static bool Shown(const std::shared_ptr<Engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
    template <typename C>
    static bool Shown(const std::shared_ptr<C>& c) {
        return c && c->sceneObject() && c->sceneObject()->activeInHierarchy();
    }
    // The drawing date parameter of each did-I-win request so far, as sent.
    std::vector<std::string> DrawingDates() const {
        std::vector<std::string> dates;
        for (const auto& request : server->Http().ReceivedOn(DRAWING))
            for (const auto& [key, value] : request.query)
                if (key == "drawingDate") dates.push_back(Engine::Uri::UnescapeDataString(value));
        return dates;
    }
    // A previous-drawings answer from (epoch milliseconds, played) pairs, in the order given.
    static std::string Drawings(const std::vector<std::pair<int64_t, bool>>& drawings) {
        std::string list;
        int id = 1;
        for (const auto& [ms, played] : drawings) {
            if (!list.empty()) list += ",";
            list += R"({"gameId": )" + std::to_string(id++) + R"(, "drawDate": )" + std::to_string(ms) +
                    R"(, "played": )" + (played ? "true" : "false") + R"(, "cashDrawing": false})";
        }
        return R"({"errorCode": 0, "drawings": [)" + list + "]}";
    }

    std::unique_ptr<Vexlo::Testing::TrackingRecorder> tracking;
};

}  // namespace KenoDidIWinTesting
