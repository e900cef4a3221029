/*
 * Tests the rewarded-video prompt and its result modal: which handler an answer runs and when, and
 * how both greet the player and print the tokens. The fixture provides copy and an unnamed local
 * player, and Open shows either kind of modal through the manager and waits for its play-in.
 * Handlers write into a shared string, so that order and repetition can be read from the text, and
 * the greeting test swaps the pending player before it builds its modals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/modals/RewardedVideoInitData.h"
#include "lobby/modals/ViewRewardedVideoContent.h"
#include "lobby/modals/ViewRewardedVideoControllers.h"
#include "server/data/CopyConstants.h"
#include "server/data/LocalUserVO.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::UI::RewardedVideoPromptInitData;
using Vexlo::Lotto::UI::RewardedVideoResultInitData;
using Vexlo::Lotto::UI::ViewRewardedVideoPromptController;
using Vexlo::Lotto::UI::ViewRewardedVideoResultController;

class RewardedVideoModalsTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto app = AppContent::Instance();
        app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
        Vexlo::Lotto::Data::CopyConstants::InitDefaultCopy(app->LocaleManager);
        app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
    }
    // A template because prompt and result are separate controller types; apart from showing and
    // loading, it needs nothing of them but OnPlayInComplete.
    template <typename T>
    void Open(const std::shared_ptr<T>& modal) {
        Manager()->Show(modal, false);
        WaitLoaded(modal);
        auto played = std::make_shared<bool>(false);
        modal->OnPlayInComplete.Add([played] { *played = true; });
        RunUntil([played] { return *played; }, 3.0);
    }
};

// Each button runs its own handler, before the prompt plays out; the first answer unhooks all
// three, so a press during the play-out runs nothing more; a prompt without handlers just closes.
TEST_F(RewardedVideoModalsTest, ThePromptRunsOneHandlerForTheFirstAnswerBeforeItPlaysOut) {
    struct Case {
        const char* name;
        int button;  // 0 yes, 1 no, 2 close
        bool handlers;
        const char* heard;
    };
    // Close is heard as "no", so leaving the prompt counts as a refusal. The rows without handlers
    // expect silence and a normal close.
    const Case cases[] = {{"yes", 0, true, "yes"},
                          {"no", 1, true, "no"},
                          {"close", 2, true, "no"},
                          {"yes without handlers", 0, false, ""},
                          {"close without handlers", 2, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Shared with the handlers, which are stored in the modal's data and may live longer than
        // this pass of the loop.
        auto heard = std::make_shared<std::string>();
        auto played = std::make_shared<bool>(false);
        // Left empty when the row has no handlers. Calling an empty std::function throws, so the
        // prompt must test for one before it runs an answer.
        std::function<void()> yes, no;
        if (c.handlers) {
            // The prefix records order: a handler run after the play-out has ended writes
            // "late-yes;", which can never equal the expected "yes".
            yes = [heard, played] { *heard += *played ? "late-yes;" : "yes"; };
            no = [heard, played] { *heard += *played ? "late-no;" : "no"; };
        }
        auto modal = Make<ViewRewardedVideoPromptController>(Make<RewardedVideoPromptInitData>(
            2500, yes, no, ViewRewardedVideoPromptController::LAYOUT_PORTRAIT));
        Open(modal);
        modal->OnPlayOutComplete().Add([played] { *played = true; });
        const auto content = modal->Content();
        EXPECT_EQ(content->TokenText->text(), "2500");
        const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> buttons[] = {content->YesBtn, content->NoBtn,
                                                                              content->CloseBtn};
        Tap(buttons[c.button]);
        EXPECT_EQ(*heard, c.heard);
        // Presses that reach the buttons while the prompt plays out.
        for (const auto& other : buttons) {
            // The loop goes through all three buttons, the one already pressed included, so both a
            // repeated and a different answer are tried.
            auto press = Make<Engine::UI::PointerEventData>();
            other->HandlePointerClick(*press);
        }
        RunUntil([&] { return modal->IsDisposed(); }, 3.0);
        EXPECT_TRUE(*played);
        // Compared again after the extra presses: a handler still hooked would have made it
        // "yesyes" or "yesno".
        EXPECT_EQ(*heard, c.heard);
    }
}

// Both greetings take the first name, escaped for the rich-text label, or the generic name; the
// tokens show as plain digits; the result closes on either button.
TEST_F(RewardedVideoModalsTest, BothModalsGreetTheFirstNameOrTheGenericNameAndShowPlainDigits) {
    struct Case {
        const char* name;
        // With no value SetFullName is not called at all, which is the case that leads to the
        // generic "Friend".
        std::optional<std::string> fullName;
        const char* prompt;
        const char* result;
    };
    // In the tag row a zero-width space follows "<". Here the literal needs no split, because the
    // "i" after \x8B is not a hex digit.
    const Case cases[] = {
        {"a first name", std::string("Ann Lee"), "Great Job Ann!", "Way To Go Ann!"},
        {"no name", std::nullopt, "Great Job Friend!", "Way To Go Friend!"},
        {"a tag in the name", std::string("<i>Ann"), "Great Job <\xE2\x80\x8Bi>Ann!",
         "Way To Go <\xE2\x80\x8Bi>Ann!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto local = Make<Vexlo::Lotto::Data::LocalUserVO>();
        if (c.fullName) local->SetFullName(c.fullName);
        // Must come before the modals are made, as their greetings are taken from this player.
        AppContent::Instance()->PendingLocalLoadUserData = local;

        // Built with null handlers and ended by ClearSelf, since only its greeting matters here.
        auto prompt = Make<ViewRewardedVideoPromptController>(Make<RewardedVideoPromptInitData>(
            2500, nullptr, nullptr, ViewRewardedVideoPromptController::LAYOUT));
        Open(prompt);
        EXPECT_EQ(prompt->Content()->HeaderText->text(), c.prompt);
        prompt->ClearSelf();
        RunUntil([&] { return prompt->IsDisposed(); }, 3.0);

        // Pairs the close button with the portrait layout and the continue button with the other
        // one, so two passes reach both layouts and both buttons, though not every combination.
        for (bool useContinue : {false, true}) {
            auto result = Make<ViewRewardedVideoResultController>(Make<RewardedVideoResultInitData>(
                2500, useContinue ? ViewRewardedVideoResultController::LAYOUT
                                  : ViewRewardedVideoResultController::LAYOUT_PORTRAIT));
            Open(result);
            EXPECT_EQ(result->Content()->HeaderText->text(), c.result);
            // Plain digits mean no thousands separator: "2500" and not "2,500".
            EXPECT_EQ(result->Content()->TokenText->text(), "2500");
            Tap(useContinue ? result->Content()->ContinueBtn : result->Content()->CloseBtn);
            RunUntil([&] { return result->IsDisposed(); }, 3.0);
            EXPECT_TRUE(result->IsDisposed());
        }
    }
}

}  // namespace
