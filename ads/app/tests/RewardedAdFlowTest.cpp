/*
 * Runs the rewarded-ad command against the dev server, from the offer prompt through the video to
 * the report and the result screen. The fixture replaces both screens with test modals that record
 * what they were given. Each test scripts an ad handle, starts the command on it and, where an
 * offer is due, answers the prompt through the captured callbacks. Outcomes are read from the
 * requests the server received, the tracking events, the screens and the state of the command.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/app/RewardedVideoScreens.h"
#include "ads/app/ShowRewardedAdHandleCommand.h"
#include "ads/framework/tests/ScriptedAdHandle.h"
#include "devserver/GameServer.h"
#include "path/load/RewardedAdVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using AdTesting::ScriptedAdHandle;
using Tarsil::Ads::Handle::AdHandleState;
using Tarsil::Command::CommandStateEnum;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::RewardedVideoScreens;
using Vexlo::Lotto::ShowRewardedAdHandleCommand;
using Vexlo::Testing::TrackingRecorder;

namespace {

constexpr const char* SUBMIT = "/api/2.0/user/submit-rewarded-ad";

// What the player does with the offer prompt.
enum class Answer { Yes, No, Close };

// The prompt and result members keep the last screen shown, so a test that runs the command more
// than once has to reset whatever it later checks for null.
class RewardedAdFlowTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        tracking = std::make_unique<TrackingRecorder>();
        auto app = AppContent::Instance();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        // The silent-load test depends on this figure: it looks at the command after 2.9 seconds
        // and again after 3.1.
        app->AppData->Config->SetAdLoadTimeoutSeconds(3);
        auto& screens = RewardedVideoScreens::Current();
        // The callbacks are stored instead of run, so the test decides when the player answers and
        // how.
        screens.Prompt = [this](uint64_t tokens, std::function<void()> yes, std::function<void()> no,
                                const std::string& prefab) -> RewardedVideoScreens::Screen {
            promptTokens = tokens;
            promptPrefab = prefab;
            onYes = std::move(yes);
            onNo = std::move(no);
            prompt = Make<TestModal>(Engine::Vector2{0, 0});
            return prompt;
        };
        screens.Result = [this](uint64_t tokens, const std::string& prefab) -> RewardedVideoScreens::Screen {
            resultTokens = tokens;
            resultPrefab = prefab;
            result = Make<TestModal>(Engine::Vector2{0, 0});
            return result;
        };
    }
    void TearDown() override {
        AppContent::Instance()->TrackingManager->Dispose();
        ScreenTest::TearDown();
    }

    // Starts the command on a fixed offer. The key LOCAL-AD-1 comes back in the report and the 500
    // tokens in the prompt, so the expectations in the tests must change along with these values.
    std::shared_ptr<ShowRewardedAdHandleCommand> Start(const std::shared_ptr<ScriptedAdHandle>& handle,
                                                       bool skip = false,
                                                       const std::string& orientation = "") {
        auto command = Make<ShowRewardedAdHandleCommand>(
            handle, Make<Vexlo::Lotto::Data::RewardedAdVO>("RewardedPost", "LOCAL-AD-1", 500), skip,
            orientation);
        // The tests read the state after completion and dispose the command themselves, so
        // completing must not dispose it first.
        command->SetWillDisposeOnComplete(false);
        command->Execute();
        return command;
    }

    // Answers the prompt once it is up; the prompt runs its handler, then closes.
    void AnswerPrompt(Answer answer) {
        // Waits until the prompt has finished playing in, not just until it exists, so that the
        // answer comes at a point where a player could give it.
        WaitUntil([this] { return prompt && prompt->playInCompletions > 0; });
        if (answer == Answer::Yes) onYes();
        if (answer == Answer::No) onNo();
        // Close gets here without having run either callback, so for that answer the closing of
        // the screen is all the command hears.
        prompt->ClearSelf();
    }

    static bool Done(const std::shared_ptr<ShowRewardedAdHandleCommand>& c) {
        return c->State() == CommandStateEnum::COMPLETE;
    }

    // Reduces each report to "key:watched", so that one comparison of vectors checks the ad key,
    // the flag and the number of reports together. A query with adKey=LOCAL-AD-1 and watched=True
    // becomes "LOCAL-AD-1:True"; a parameter absent from the query leaves its part empty.
    std::vector<std::string> Watched() const {
        std::vector<std::string> out;
        for (const auto& request : server->Http().ReceivedOn(SUBMIT)) {
            std::string watched, key;
            for (const auto& [k, v] : request.query) {
                if (k == "watched") watched = v;
                if (k == "adKey") key = v;
            }
            out.push_back(key + ":" + watched);
        }
        return out;
    }

    std::unique_ptr<TrackingRecorder> tracking;
    std::shared_ptr<TestModal> prompt, result;
    std::function<void()> onYes, onNo;
    // Optional, so that a screen that was not shown differs from one shown with zero tokens.
    std::optional<uint64_t> promptTokens, resultTokens;
    std::string promptPrefab, resultPrefab;
};

// Takes a loaded ad through four endings. In each of them exactly one report reaches the server,
// and it says True only when the video was really shown; the apology belongs to a failed show, not
// to a player who declines or closes the offer.
TEST_F(RewardedAdFlowTest, EachAnswerToTheOfferIsReportedAndAnsweredByItsScreen) {
    struct Case {
        const char* name;
        Answer answer;
        // Has an effect only after a Yes, since the other answers do not start the video.
        bool showWorks;
        std::vector<std::string> report;
        bool resultScreen;
        bool apology;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"watched",
         Answer::Yes,
         true,
         {"LOCAL-AD-1:True"},
         true,
         false,
         {"RewardedPopup_Displayed", "RewardedPopup_Yes"}},
        {"failed to show",
         Answer::Yes,
         false,
         {"LOCAL-AD-1:False"},
         false,
         true,
         {"RewardedPopup_Displayed", "RewardedPopup_Yes"}},
        {"declined",
         Answer::No,
         true,
         {"LOCAL-AD-1:False"},
         false,
         false,
         {"RewardedPopup_Displayed", "RewardedPopup_No"}},
        {"closed", Answer::Close, true, {"LOCAL-AD-1:False"}, false, false, {"RewardedPopup_Displayed"}},
    };
    auto app = AppContent::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's log, the recorder and the result screen outlive a single case. Without this
        // clearing, a report or screen from one case would be counted in the next.
        server->Http().ClearReceived();
        tracking->Clear();
        result.reset();
        resultTokens.reset();
        // The list of dialog requests is not cleared between cases, so an apology is recognised by
        // the list growing past this size.
        const size_t dialogsBefore = app->DialogRequests().size();
        auto handle = Make<ScriptedAdHandle>();
        handle->Force(AdHandleState::LoadComplete);
        handle->showAtOnce = c.showWorks;
        auto command = Start(handle);
        AnswerPrompt(c.answer);
        EXPECT_EQ(promptTokens, 500u);
        EXPECT_EQ(handle->shows, 0) << "the video waits for the prompt to go";
        if (c.resultScreen) {
            // Set only by the Result factory in SetUp; it was reset at the start of the case, so a
            // screen found here belongs to this run.
            WaitUntil([&] { return result && result->playInCompletions > 0; });
            // The server's figure, not the offer's.
            EXPECT_EQ(resultTokens, 750u);
            EXPECT_FALSE(Done(command)) << "it waits for the result screen to close";
            result->ClearSelf();
        }
        if (c.apology) {
            WaitUntil([&] { return app->DialogRequests().size() > dialogsBefore; });
            const auto& vo = app->DialogRequests().back().vo;
            EXPECT_EQ(vo->HeaderKey, "Oops!");
            EXPECT_EQ(vo->MessageKey, "There was an error showing your video.");
            // The predicate does the closing as well as the waiting: it polls until the error
            // group has an active dialog, asks that dialog to close and so ends the wait. A dialog
            // that is already closing is not asked again.
            WaitUntil([&] {
                auto group = app->ContentManager->GetContentGroup("UGUI ERROR");
                auto dialog = group ? group->ActiveController() : nullptr;
                if (dialog && !dialog->IsClearRequested()) dialog->ClearSelf();
                return dialog != nullptr;
            });
        }
        WaitUntil([&] { return Done(command); });
        EXPECT_EQ(Watched(), c.report);
        // A Yes counts one show even when that show fails, so the "failed to show" case expects 1
        // here together with a report of False.
        EXPECT_EQ(handle->shows, c.answer == Answer::Yes ? 1 : 0);
        EXPECT_EQ(result != nullptr, c.resultScreen);
        EXPECT_EQ(app->DialogRequests().size() > dialogsBefore, c.apology);
        EXPECT_EQ(tracking->Events(), c.events);
        for (const auto& d : tracking->Deliveries())
            EXPECT_FALSE(d.hadParams) << d.event;
        command->Dispose();
    }
}

// Here the show was started by someone else, so the command has no offer to make and only passes
// on how that show ends.
TEST_F(RewardedAdFlowTest, AHandleAlreadyShowingIsReportedByItsShowAndShowsNothing) {
    for (bool works : {true, false}) {
        server->Http().ClearReceived();
        tracking->Clear();
        auto handle = Make<ScriptedAdHandle>();
        handle->Force(AdHandleState::Showing);
        auto command = Start(handle);
        // The show ends after Start, so the command must already be listening to the handle at
        // this point or the outcome would not reach the report.
        handle->FinishShow(works);
        WaitUntil([&] { return Done(command); });
        EXPECT_EQ(Watched(), std::vector<std::string>{works ? "LOCAL-AD-1:True" : "LOCAL-AD-1:False"});
        EXPECT_FALSE(prompt);
        EXPECT_FALSE(result);
        EXPECT_TRUE(tracking->Events().empty());
        command->Dispose();
    }
}

// Covers three ways to end up without an ad. The first two finish inside Execute, so their state
// is checked without any waiting; the third is driven by the clock.
TEST_F(RewardedAdFlowTest, ASkippedFailedOrSilentLoadEndsWithoutPromptOrReport) {
    // Skipped: an idle handle with the skip setting.
    auto idle = Make<ScriptedAdHandle>();
    auto skipped = Start(idle, true);
    EXPECT_TRUE(Done(skipped));
    // An idle handle would otherwise have to be loaded first, so zero loads shows that the skip
    // setting acts before the command asks for an ad.
    EXPECT_EQ(idle->loads, 0);
    skipped->Dispose();

    // A load of its own that fails.
    auto failing = Make<ScriptedAdHandle>();
    // The scripted load fails within the call itself, which is why the command is complete as soon
    // as Start returns.
    failing->loadAtOnce = false;
    auto failed = Start(failing);
    EXPECT_TRUE(Done(failed));
    EXPECT_EQ(failing->loads, 1);
    failed->Dispose();

    // Someone else's load without a time-out that never answers: waited for the ad-load time-out.
    auto silent = Make<ScriptedAdHandle>();
    silent->Force(AdHandleState::Loading);
    auto waiting = Start(silent);
    // The two steps bracket the time-out of 3 seconds: 2.9 is still inside it and 2.9 + 0.2 = 3.1
    // is past it.
    Advance(2.9);
    EXPECT_FALSE(Done(waiting));
    Advance(0.2);
    EXPECT_TRUE(Done(waiting));
    // Having given up, the command must be off the handle's event, or a late success would call
    // into a finished command.
    EXPECT_EQ(silent->OnLoadSuccess().Count(), 0u);
    waiting->Dispose();

    // Gives anything delayed a few frames to surface, so the checks below also rule out a late
    // prompt, report or event.
    Frames(5);
    EXPECT_FALSE(prompt);
    EXPECT_EQ(server->Http().CountOn(SUBMIT), 0u);
    EXPECT_TRUE(tracking->Events().empty());
}

TEST_F(RewardedAdFlowTest, AFailedReportShowsNoResultAndTheOrientationPicksTheLayouts) {
    // The server still receives the report but answers it with an error, so the request is seen
    // with True while no result screen follows.
    server->SetCase("api/2.0/user/submit-rewarded-ad", "server-error");
    auto handle = Make<ScriptedAdHandle>();
    handle->Force(AdHandleState::LoadComplete);
    handle->showAtOnce = true;
    auto command = Start(handle, false, "portrait");
    AnswerPrompt(Answer::Yes);
    WaitUntil([&] { return Done(command); });
    EXPECT_EQ(Watched(), std::vector<std::string>{"LOCAL-AD-1:True"});
    EXPECT_FALSE(result);
    // Compared letter for letter, so the spelling in the command and the one here have to change
    // together.
    EXPECT_EQ(promptPrefab, "ViewRewardededVideoPromptPortrait_TProc.prefab");
    command->Dispose();

    // Asked of the command directly, because no result screen opens in this run to record its
    // prefab.
    EXPECT_EQ(ShowRewardedAdHandleCommand::ResultPrefab("portrait"),
              "ViewRewardedVideoResultPortrait_TProc.prefab");
    // Landscape and the empty orientation, which is Start's default, share the plain layouts.
    for (const char* other : {"landscape", ""}) {
        EXPECT_EQ(ShowRewardedAdHandleCommand::PromptPrefab(other), "ViewRewardedVideo_TProc.prefab");
        EXPECT_EQ(ShowRewardedAdHandleCommand::ResultPrefab(other), "ViewRewardedVideoResult_TProc.prefab");
    }
}

}  // namespace
