/*
 * Common ground for the did-I-win tests: builders for scripted JSON replies and a fixture that
 * pins the clock, sets the draw day and opens the prompt. Open waits for the prompt's content,
 * OpenAndPlayIn also lets the intro finish, and Reloaded waits out a later fetch. Dates reads back
 * what the server was asked for, so a test can check requests and screen together. The clock
 * override is shared state, set in SetUp and removed in TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/Answer.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/net/Uri.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/system/DateTime.h"
#include "framework/ui/LottoImageEnableUGUIButton.h"
#include "games/lotto/widgets/LottoCardElement.h"
#include "games/lotto/widgets/LottoCardNumberElements.h"
#include "results/lotto/DidIWinCalendarDayElement.h"
#include "results/lotto/DidIWinCalendarPrompt.h"
#include "results/lotto/DidIWinDropdownPrompt.h"
#include "results/lotto/DidIWinPromptContent.h"
#include "results/lotto/DidIWinPromptController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace DidIWinTesting {

using namespace ScreenTesting;
using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::UI::DidIWinCalendarDayElement;
using Vexlo::Lotto::UI::DidIWinDropdownPrompt;
using Vexlo::Lotto::UI::DidIWinPromptController;
using CardType = DidIWinPromptController::CardType;

inline constexpr const char* NON_POWER = "/api/1.1/lotto/show-non-power-prize-lotto-results";
inline constexpr const char* POWER = "/api/1.1/lotto/show-power-prize-lotto-results";

// winning and secondary are raw JSON arrays put in unchanged, so "[]" means no numbers drawn. The
// cards are identical copies, and a count of 0 gives an empty "cards" list.
inline std::string Group(const std::string& name, int cards,
                         const std::string& winning = "[3, 8, 21, 30, 44]",
                         const std::string& secondary = "[7]") {
    std::string list;
    for (int i = 0; i < cards; ++i)
        list += std::string(i ? "," : "") + R"({"vanityName": "Card", "winningNumbers": )" + winning +
                R"(, "secondaryWinningNumbers": )" + secondary + "}";
    return R"({"name": ")" + name + R"(", "cards": [)" + list + "]}";
}
// Wraps the groups, in the order given, in a successful reply; an empty vector gives "data": [].
inline std::string Reply(const std::vector<std::string>& groups) {
    std::string data;
    for (const auto& g : groups)
        data += (data.empty() ? "" : ",") + g;
    return R"({"errorCode": 0, "data": [)" + data + "]}";
}

// The lotto did-I-win prompt against the local game server, opened as the app context opens it, on
// a device clock pinned to Thursday 15 March 2018, noon UTC.
class DidIWinPromptTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        DateTime::SetUtcNowOverride(DateTime(2018, 3, 15, 12, 0, 0, DateTimeKind::Utc));
        SetDrawDay(4);
    }
    void TearDown() override {
        // Without this the pinned time would carry over into later tests in the same process.
        DateTime::SetUtcNowOverride(std::nullopt);
        ScreenTest::TearDown();
    }
    // Creates the app data and config only where they are missing, so other settings stay as they
    // are. Call it before opening a prompt whose first date should follow the new day.
    static void SetDrawDay(int day) {
        auto app = AppContent::Instance();
        if (!app->AppData) app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        if (!app->AppData->Config) app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->AppData->Config->VevazEdedeDrawDay = day;
    }
    std::shared_ptr<DidIWinPromptController> Open() {
        AppContent::Instance()->HandleAppMenuDidIWin();
        std::shared_ptr<DidIWinPromptController> prompt;
        WaitUntil([&] {
            prompt = std::dynamic_pointer_cast<DidIWinPromptController>(Active("UGUI PROMPT"));
            // A prompt that has been disposed ends the wait too, so it is reported below instead
            // of being waited on for content.
            return prompt && (prompt->Content() || prompt->IsDisposed());
        });
        // Records a failure but does not stop the test, so the result can be null or without
        // content; callers assert on it before using it.
        EXPECT_TRUE(prompt && prompt->Content());
        return prompt;
    }
    std::shared_ptr<DidIWinPromptController> OpenAndPlayIn() {
        auto prompt = Open();
        // Long enough for the play-in to end, after which the loader is hidden and the buttons can
        // be tapped.
        Advance(0.7);
        return prompt;
    }
    // Call it after the tap that starts the fetch; with no fetch running the first wait has
    // nothing to wait for. The extra half second lets the screen settle after the reply.
    static void Reloaded(const std::shared_ptr<DidIWinPromptController>& prompt) {
        RunUntilNetwork([&] { return !prompt->IsFetching(); });
        Advance(0.5);
    }
    std::vector<std::string> Dates(const char* path) const {
        std::vector<std::string> dates;
        // Dates come back in order of arrival, so back() is the latest request. They are unescaped
        // to compare with ToShortDateString.
        for (const auto& request : server->Http().ReceivedOn(path))
            for (const auto& [key, value] : request.query)
                if (key == "resultDate") dates.push_back(Engine::Uri::UnescapeDataString(value));
        return dates;
    }
    template <typename C>
    static bool Shown(const std::shared_ptr<C>& c) {
        // A scene object is asked directly, while a component is asked through the object it sits
        // on. Hidden parents count, so a part inside a closed panel is not shown, and null gives
        // false.
        if constexpr (std::is_same_v<C, Engine::SceneObject>)
            return c && c->activeInHierarchy();
        else
            return c && c->sceneObject() && c->sceneObject()->activeInHierarchy();
    }
    static float Height(const std::shared_ptr<Engine::UI::RectTransform>& rect) {
        return rect->sizeDelta().y;
    }
    static std::string Yesterday() { return DateTime::Now().AddDays(-1).ToShortDateString(); }
};

}  // namespace DidIWinTesting
