#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "accounts/signin/tests/EmailSignInFixture.h"
#include "devtools/legacy/ViewLoginContent.h"
#include "devtools/legacy/ViewLoginController.h"
#include "engine/io/FileSystem.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "platform/facebook/FacebookSDKStandIn.h"

using namespace EmailSignInTesting;
using Platform::Facebook::FacebookSDK;
using Platform::Facebook::FacebookSDKStandIn;
using Vexlo::Lotto::UI::ViewLoginController;

namespace {

// The old login view over the sign-in machine and the local game server.
class ViewLoginTest : public EmailSignInFlowTest {
protected:
    void SetUp() override {
        EmailSignInFlowTest::SetUp();
        SetConfig(R"("SupportURL":"https://support.test/")");
        sdk = Make<FacebookSDKStandIn>();
        sdk->SetInitialized(true);
        FacebookSDKStandIn::Profile profile;
        profile.Email = "fb-address";
        sdk->SetProfile(profile);
        FacebookSDK::SetCurrent(sdk);
    }
    void TearDown() override {
        // The fixture lets go of its own reference first, then the base class takes its
        // environment down.
        sdk.reset();
        EmailSignInFlowTest::TearDown();
    }
    // Shows the view and runs frames until its play-in starts (its woosh is heard).
    std::shared_ptr<ViewLoginController> View() {
        // Recording starts before the view is shown; started later, it could miss the woosh that
        // marks the beginning of the play-in.
        heard = HearSounds();
        auto view = Make<ViewLoginController>();
        // Counts completions separately from the machine's successes, so a doubled hook in the
        // view would show up as 2 here.
        view->OnLoginComplete.Add(view.get(), [this] { ++completed; });
        Manager()->Show(view, true);
        const auto started = [&] {
            return std::find(heard->begin(), heard->end(), "ZMWOOSH2.wav") != heard->end();
        };
        WaitUntil(started);
        EXPECT_TRUE(started());
        EXPECT_TRUE(view->Content());
        return view;
    }
    // Whether a press of the button starts a flow: the machine's first dialog, or its Facebook log-in.
    bool Responds(const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& button) {
        const size_t dialogs = Dialogs().size();
        const size_t logins = sdk->CallsOf("LogInWithReadPermissions").size();
        Tap(button);
        return Dialogs().size() > dialogs || sdk->CallsOf("LogInWithReadPermissions").size() > logins;
    }
    static std::string Copy(const char* key) { return AppContent::Instance()->LocaleManager->GetCopy(key); }
    std::shared_ptr<FacebookSDKStandIn> sdk;
    std::shared_ptr<std::vector<std::string>> heard;
    int completed = 0;
};

// Follows the intro to its end at 1.5 + 0.15 x 3 = 1.95 s. With frames of a sixtieth of a second,
// the second tap comes at about 1.83 s and is ignored; with its two frames and the last 0.1 s the
// clock reaches about 1.97 s, just past the end.
TEST_F(ViewLoginTest, PlaysInThenOffersTheTwoChoices) {
    auto view = View();
    const auto& ui = *view->Content();
    EXPECT_EQ(Active("UGUI VIEW"), view);
    EXPECT_EQ(ui.FacebookLoginLbl->text(), "SIGN IN WITH FACEBOOK");
    EXPECT_EQ(ui.VexloLoginLbl->text(), "SIGN IN WITH VEXLO ACCOUNT");
    EXPECT_EQ(ui.DescriptionLbl->text(), "Sign in to save your progress and become eligible for prizes.");
    const auto& manager = ui.TransitionManager;
    ASSERT_EQ(manager.TopElements.size(), 4u);
    // The start positions are where the elements rest in the layout, and the end positions are
    // where they wait off to the side: 800 up for the top ones, 800 down for the bottom one. After
    // the intro the top elements are back at their start positions.
    EXPECT_EQ(manager.BottomElementEndPos().y, manager.BottomElementStartPos().y - 800);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(manager.TopElementEndPos()[i].y, manager.TopElementStarPos()[i].y + 800);

    // The intro: 1.5 + 0.15 x 3 s for four top elements; nothing answers before its end (each tap
    // takes two frames).
    Advance(1.0);
    EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown());
    EXPECT_FALSE(Responds(ui.VexloLoginBtn));
    Advance(0.8);
    EXPECT_FALSE(Responds(ui.FacebookLoginBtn)) << "the last top element is still dropping";
    Advance(0.1);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(manager.TopElements[i]->anchoredPosition(), manager.TopElementStarPos()[i]);
    EXPECT_FLOAT_EQ(ui.DescriptionLbl->color().a, 1.0f);
    EXPECT_EQ(std::count(heard->begin(), heard->end(), "ZMWOOSH2.wav"), 1);
    ASSERT_TRUE(Responds(ui.VexloLoginBtn));
    ASSERT_FALSE(heard->empty());
    EXPECT_EQ(heard->back(), "ZMBTN2.wav");
    EXPECT_FALSE(Responds(ui.FacebookLoginBtn)) << "no second flow while one runs";
    // Closing the dialog without a choice counts as a failed flow. The test waits for that failure
    // before it clears the view, so the closing sound is not mixed with a running flow.
    Dialogs().back()->vo->ActionCallbackClose();
    RunUntilNetwork([&] { return watch.failures > 0; });

    Manager()->Clear("UGUI VIEW");
    Advance(1.0);
    EXPECT_EQ(heard->back(), "ZMWOOSH3.wav");
    EXPECT_TRUE(view->IsDisposed());
}

// One sign-in must give exactly one success, one completion and one request to the server. The
// buttons are tried again two seconds later to show that success, unlike failure, does not hook
// them up again.
TEST_F(ViewLoginTest, TheEmailAccountSignsInThroughTheMachine) {
    auto view = View();
    Advance(2.0);
    const auto& ui = *view->Content();
    Engine::Log::Clear();
    ASSERT_TRUE(Responds(ui.VexloLoginBtn));
    Dialogs().back()->vo->ActionCallbackOne();  // "Sign In"
    SignInWith("local.player@example.com", "secret1");
    RunUntilNetwork([this] { return Ended(); });
    EXPECT_EQ(watch.successes, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Engine::Log::Contains("LOGIN COMPLETE"));
    EXPECT_EQ(server->Http().ReceivedOn(LOGIN).size(), 1u);
    Advance(2.0);
    EXPECT_FALSE(Responds(ui.VexloLoginBtn)) << "after a success the buttons stay unhooked";
    EXPECT_FALSE(Responds(ui.FacebookLoginBtn));
}

TEST_F(ViewLoginTest, AFailedFlowWipesTheSavedSignInAndOffersTheChoiceAgain) {
    // The server's answer is chosen before the flow starts, so the first log-in request already
    // meets the locked account.
    server->SetCase(LOGIN, "account-locked");
    const std::string saved = AppContent::Instance()->GetLocalUserDataFilePath();
    auto view = View();
    Advance(2.0);
    // The file is written after the view is up and just before the flow, so only the failed flow
    // can account for its absence at the end.
    Engine::FileSystem::WriteAllText(saved, "saved");
    const auto& ui = *view->Content();
    ASSERT_TRUE(Responds(ui.VexloLoginBtn));
    Dialogs().back()->vo->ActionCallbackOne();
    SignInWith("local.player@example.com", "secret1");
    // The locked account's dialog offers the recovery page; the player leaves it, which ends the flow.
    const size_t before = Dialogs().size();
    RunUntilEnded([&] { return Dialogs().size() > before; });
    ASSERT_GT(Dialogs().size(), before);
    EXPECT_EQ(Dialogs().back()->vo->HeaderKey, "CP_AccountLockedHeader");
    Dialogs().back()->vo->ActionCallbackOne();
    WaitForLaunch();
    ASSERT_TRUE(Browser()->IsOpen());
    Browser()->CancelByPlayer();
    Frames(2);
    EXPECT_EQ(watch.failures, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(Engine::FileSystem::FileExists(saved));
    EXPECT_TRUE(Pending()->EmailAddress.empty()) << "the typed address went with the saved sign-in";
    // The login dialogs sit on a layer of their own, which is emptied and given time to close
    // before the view's button is tapped.
    Manager()->Clear("UGUI USER LOGIN");
    Advance(2.0);
    EXPECT_TRUE(Responds(ui.FacebookLoginBtn)) << "both buttons are back";
}

// Pressed twice across two attempts (the first left hanging by the Facebook page, the player back in
// the app), the button leaves one re-enable command in the resume sequence and one hook per outcome.
TEST_F(ViewLoginTest, AResumeDuringAFacebookFlowBringsTheButtonsBackWithOneCompletionLater) {
    auto view = View();
    Advance(2.0);
    const auto& ui = *view->Content();
    const auto resume = AppContent::Instance()->AppResumeSequence();
    const size_t queued = resume->Count();
    sdk->SetLogInReply(FacebookSDKStandIn::LogInReply::Never);
    ASSERT_TRUE(Responds(ui.FacebookLoginBtn));
    // Holding this pointer keeps the first command alive, so its disposal can be checked and the
    // later comparison is between two distinct objects.
    const auto first = view->SafeAddListenersCommand();
    ASSERT_TRUE(first);
    const size_t afterFirst = resume->Count();
    EXPECT_GT(afterFirst, queued);
    EXPECT_FALSE(Responds(ui.VexloLoginBtn)) << "no second flow while one runs";

    // The player comes back from the Facebook page without an answer: the buttons come back.
    resume->Execute();
    Frames(1);
    EXPECT_TRUE(first->IsDisposed());
    sdk->SetLogInReply(FacebookSDKStandIn::LogInReply::Grant);
    ASSERT_TRUE(Responds(ui.FacebookLoginBtn)) << "the resume re-enabled the buttons";
    EXPECT_NE(view->SafeAddListenersCommand(), first);
    RunUntilEnded();
    EXPECT_EQ(watch.successes, 1);
    EXPECT_EQ(completed, 1) << "one success, one completion";
}

// With n commands queued beforehand, the first press makes n + 1. The second press disposes the
// old command before it leaves its own, so the count stays at n + 1 at most, and disposing the
// view brings it back to n.
TEST_F(ViewLoginTest, ASecondFacebookPressReplacesItsReenableCommand) {
    auto view = View();
    Advance(2.0);
    const auto& ui = *view->Content();
    const auto resume = AppContent::Instance()->AppResumeSequence();
    sdk->SetLogInReply(FacebookSDKStandIn::LogInReply::Never);
    ASSERT_TRUE(Responds(ui.FacebookLoginBtn));
    const auto first = view->SafeAddListenersCommand();
    const size_t afterFirst = resume->Count();
    // The machine gives up on the hanging attempt; the buttons are back and the player tries again.
    M::OnLoginFlowFailure.Invoke(nullptr, Engine::EventArgs::Empty);
    ASSERT_TRUE(Responds(ui.FacebookLoginBtn));
    EXPECT_TRUE(first->IsDisposed()) << "the first command went";
    EXPECT_LE(resume->Count(), afterFirst) << "no second re-enable command";
    Manager()->Clear("UGUI VIEW");
    Advance(2.0);
    EXPECT_TRUE(view->IsDisposed());
    EXPECT_EQ(resume->Count(), afterFirst - 1) << "the view takes its command with it";
}

// The guest handler is called directly and opens a question first. Its second action cancels and
// restores both buttons, and its first goes on to a guest sign-in that must reach the same single
// completion as the other flows.
TEST_F(ViewLoginTest, TheGuestChoiceAsksFirst) {
    auto view = View();
    Advance(2.0);
    const auto& ui = *view->Content();
    view->HandleGuestBtnOnClick();
    ASSERT_FALSE(Dialogs().empty());
    const auto vo = Dialogs().back()->vo;
    // These fields hold text that has already been looked up, despite their names, so they are
    // compared with the copy and not with the key.
    EXPECT_EQ(vo->HeaderKey, Copy("CP_GE_GUESTMODE_HEADER"));
    EXPECT_EQ(vo->MessageKey, Copy("CP_GE_GUESTMODE_BODY"));
    EXPECT_EQ(vo->ActionKeyOne, Copy("CP_GE_CONTINUE"));
    EXPECT_EQ(vo->ActionKeyTwo, Copy("CP_GE_CANCEL"));
    // Listeners are checked directly here, since a tap would test the open dialog as much as the
    // button.
    EXPECT_FALSE(ui.VexloLoginBtn->OnClick.HasListeners());
    vo->ActionCallbackTwo();
    Manager()->Clear("UGUI USER LOGIN");
    Advance(1.0);
    EXPECT_TRUE(ui.VexloLoginBtn->OnClick.HasListeners()) << "cancelling restores the buttons";
    EXPECT_TRUE(ui.FacebookLoginBtn->OnClick.HasListeners());

    view->HandleGuestBtnOnClick();
    Dialogs().back()->vo->ActionCallbackOne();
    RunUntilEnded();
    EXPECT_EQ(watch.successes, 1);
    EXPECT_EQ(completed, 1) << "the guest flow ends as the others do";
}

}  // namespace
