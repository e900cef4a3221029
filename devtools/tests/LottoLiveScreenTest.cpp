/*
 * Opens the Lotto Live screen through the screen manager and checks how its state drives the
 * overlay, the messages, the panels and the button handlers. Open waits for the content, and the
 * tests then step past the play-in before tapping, because the screen ignores taps until it is
 * over. States are reached either by tapping the video, which steps through them in a fixed cycle,
 * or by setting them directly. Two further tests cover the placeholder formatting of live copy and
 * the buttons of the debug view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/ViewDebugController.h"
#include "devtools/live/ViewLottoLiveController.h"
#include "devtools/live/ViewLottoLiveInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UIDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "shell/screens/ViewLottoLoaderController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using namespace Vexlo::Lotto::Live::UI;
using States = LottoLiveStates;
using Vexlo::Lotto::AppContent;

// Adds the opening of the screen and null-tolerant readers for its content to the shared screen
// fixture.
class LottoLiveScreenTest : public ScreenTesting::ScreenTest {
protected:
    std::shared_ptr<ViewLottoLiveController> Open() {
        auto screen = Make<ViewLottoLiveController>(Make<LottoLiveInitData>());
        Manager()->Show(screen, false);
        // Stops on disposal as well as on content, so a screen that closes itself while loading
        // ends the wait at once. The expectations below then tell the two outcomes apart.
        WaitUntil([&] { return screen->IsDisposed() || screen->Content() != nullptr; });
        EXPECT_FALSE(screen->IsDisposed());
        EXPECT_NE(screen->Content(), nullptr);
        // Gives null when there is no content, so callers assert on the result before they
        // dereference Content.
        return screen->Content() ? screen : nullptr;
    }
    // A null object counts as inactive, so a check that something is hidden also holds when the
    // object is absent.
    static bool Active(const std::shared_ptr<Engine::SceneObject>& object) {
        return object && object->activeInHierarchy();
    }
    // Expected texts are looked up by key in the current locale, so these tests do not depend on
    // the wording of the copy.
    static std::string Copy(const char* key) { return AppContent::Instance()->LocaleManager->GetCopy(key); }
    // A missing label reads as empty text, the same as a label that has been cleared.
    static std::string Text(const std::shared_ptr<Engine::UI::Label>& label) {
        return label ? label->text() : "";
    }
    static Engine::Color Overlay(const ViewLottoLiveController& screen) {
        return screen.Content()->VideoOverlayImage->color();
    }
    // The overload above hides the inherited function of the same name, as C++ name lookup stops
    // at the nearest class. This forwarder keeps the lookup by group available here.
    static std::shared_ptr<Tarsil::Content::AbstractContentController> Active(const std::string& group) {
        return ScreenTest::Active(group);
    }
};

// Compares the channels exactly, without a tolerance. That works for colours that are assigned and
// not computed, and values such as 0.5 have an exact float form.
bool Same(Engine::Color a, Engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(LottoLiveScreenTest, TapsOnTheVideoStepThroughEveryStateAndBackAfterThePlayIn) {
    auto screen = Open();
    ASSERT_NE(screen, nullptr);
    const auto& c = *screen->Content();
    EXPECT_EQ(screen->CurrentState(), States::Countdown);
    // Nothing answers during the play-in.
    Tap(c.VideoOverlayButton);
    EXPECT_EQ(screen->CurrentState(), States::Countdown);
    // Steps past the play-in, after which the same tap that did nothing above moves the state on.
    Advance(1.6);
    EXPECT_FALSE(Active(c.LottoSplashContainerGO)) << "the splash goes once played in";
    std::vector<States> seen;
    // Nine taps from Countdown visit the eight other states and then return to Countdown, so the
    // last entry proves that the cycle wraps round.
    for (int i = 0; i < 9; ++i) {
        Tap(c.VideoOverlayButton);
        seen.push_back(screen->CurrentState());
    }
    EXPECT_EQ(seen, (std::vector<States>{States::CheckIn, States::CheckedIn, States::JustMissed,
                                         States::ReplayCountdown, States::ReplayReady, States::ReplayPending,
                                         States::AllPlayed, States::TechnicalDifficulty, States::Countdown}));
    // The cycle has ended on Countdown, so these lines also show that its header and timer are
    // right after a full round.
    EXPECT_TRUE(Active(c.VideoHeaderGO));
    EXPECT_EQ(Text(c.CountdownInfo->m_TimerLabel), "12:34");
    EXPECT_EQ(Text(c.LobbyButtonLabel), Copy("CP_LOTTOLIVE_LOBBY"));
}

// Jumps between states out of their tapping order, so a state has to set up the video area by
// itself and cannot lean on what its usual predecessor left behind.
TEST_F(LottoLiveScreenTest, EachStateSetsTheVideoAreaAndItsPanel) {
    auto screen = Open();
    ASSERT_NE(screen, nullptr);
    Advance(1.6);
    const auto& c = *screen->Content();
    // Transparent has an alpha of 0 and lets the video through, while grey is opaque and covers
    // it.
    const Engine::Color transparent{0, 0, 0, 0}, grey{0.5f, 0.5f, 0.5f, 1};
    screen->SetCurrentLottoLiveState(States::CheckIn);
    EXPECT_TRUE(Same(Overlay(*screen), transparent));
    EXPECT_FALSE(Active(c.VideoPlayButtonGO));
    EXPECT_FALSE(Active(c.VideoReplayButtonGO));
    screen->SetCurrentLottoLiveState(States::ReplayPending);
    EXPECT_TRUE(Same(Overlay(*screen), grey));
    EXPECT_EQ(Text(c.VideoMessageLabel), Copy("CP_LOTTOLIVE_VIDEO_REPLAY_PENDING"));
    EXPECT_EQ(Text(c.ReplayInfo->m_TimerLabel), "12:34:56");
    screen->SetCurrentLottoLiveState(States::TechnicalDifficulty);
    EXPECT_TRUE(Same(Overlay(*screen), grey));
    EXPECT_EQ(Text(c.VideoMessageLabel), Copy("CP_LOTTOLIVE_VIDEO_TECHNICAL_DIFFICULTIES"));
    // This state has no panel of its own, and the replay panel shown by the state before it must
    // be gone.
    EXPECT_EQ(screen->CurrentElement(), nullptr);
    EXPECT_FALSE(Active(c.ReplayInfo->sceneObject()));
    screen->SetCurrentLottoLiveState(States::JustMissed);
    EXPECT_TRUE(Same(Overlay(*screen), ViewLottoLiveController::VIDEO_OVERLAY_COLOR));
    EXPECT_TRUE(Active(c.VideoPlayButtonGO));
    // The message of the technical difficulty state was still set a moment ago, so the empty text
    // shows that it is cleared on the way.
    EXPECT_EQ(Text(c.VideoMessageLabel), "");
}

TEST_F(LottoLiveScreenTest, TheCheckInButtonsSwapThePanelOnlyWhileItShows) {
    auto screen = Open();
    ASSERT_NE(screen, nullptr);
    Advance(1.6);
    // A reference into the content, valid while the screen pointer above is held.
    const auto& info = *screen->Content()->CheckInInfo;
    screen->SetCurrentLottoLiveState(States::CheckIn);
    EXPECT_TRUE(Active(info.m_CheckInButton->sceneObject()));
    EXPECT_FALSE(Active(info.m_CheckedInButton->sceneObject()));
    Tap(info.m_CheckInButton);
    // The tap changes the panel's own state and swaps which of its two buttons is active; the
    // second tap below swaps them back.
    EXPECT_EQ(info.State(), CheckedInState::YesCheckedIn);
    EXPECT_EQ(Text(info.m_CheckInHeaderLabel), Copy("CP_LOTTOLIVE_CHECKED_IN_HEADER"));
    EXPECT_TRUE(Active(info.m_CheckedInButton->sceneObject()));
    Tap(info.m_CheckedInButton);
    EXPECT_EQ(info.State(), CheckedInState::NotCheckedIn);
    // Leaving the state unhooks both: a click reaching the hidden panel does nothing.
    screen->SetCurrentLottoLiveState(States::JustMissed);
    // Both buttons are counted, including the one that was inactive when the state was left, since
    // a handler left on either could still answer.
    EXPECT_EQ(info.m_CheckInButton->OnClick.Count(), 0u);
    EXPECT_EQ(info.m_CheckedInButton->OnClick.Count(), 0u);
}

TEST_F(LottoLiveScreenTest, ReplayReadyHooksPlayNowAndLeavingUnhooksIt) {
    auto screen = Open();
    ASSERT_NE(screen, nullptr);
    Advance(1.6);
    const auto& replay = *screen->Content()->ReplayInfo;
    screen->SetCurrentLottoLiveState(States::ReplayCountdown);
    // The countdown precedes the ready state and must leave the button without a handler, so play
    // cannot start early.
    EXPECT_EQ(replay.m_PlayNowButton->OnClick.Count(), 0u);
    screen->SetCurrentLottoLiveState(States::ReplayReady);
    // Exactly one handler: a second would run the action twice for a single click.
    EXPECT_EQ(replay.m_PlayNowButton->OnClick.Count(), 1u);
    EXPECT_TRUE(Active(replay.m_PlayNowButtonGO));
    screen->SetCurrentLottoLiveState(States::AllPlayed);
    EXPECT_EQ(replay.m_PlayNowButton->OnClick.Count(), 0u);
}

TEST_F(LottoLiveScreenTest, TheLobbyButtonBringsTheLobbyBack) {
    auto screen = Open();
    ASSERT_NE(screen, nullptr);
    Advance(1.6);
    Tap(screen->Content()->LobbyButton);
    // The request arriving at the server is the sign that the lobby is being loaded, so the test
    // waits for that and not for a lobby screen.
    WaitUntil([&] { return !server->Http().ReceivedOn("/api/2.0/lotto/load-lobby").empty(); });
    EXPECT_FALSE(server->Http().ReceivedOn("/api/2.0/lotto/load-lobby").empty());
    // The test still holds the screen, so its content can be read after the screen has been left.
    EXPECT_EQ(screen->Content()->VideoOverlayButton->OnClick.Count(), 0u) << "its buttons let go";
}

TEST(LottoLiveCopy, AMissingOrMalformedPlaceholderStaysAsText) {
    // Without an app context the key is the copy.
    EXPECT_EQ(FormatLiveCopy("A {0} B {1}", {"x", "y"}), "A x B y");
    // Placeholders go by index and not by position. With one argument, {0} becomes x and {1} has
    // no value, so it stays as written.
    EXPECT_EQ(FormatLiveCopy("A {1} B {0}", {"x"}), "A {1} B x");
    // None of these braces encloses a complete number, so the text must come back unchanged
    // instead of failing or losing characters.
    EXPECT_EQ(FormatLiveCopy("{ {x} {0 {}", {"x"}), "{ {x} {0 {}");
    // A dollar sign in front of a placeholder is ordinary text, which lets an amount of 100.00
    // come out as $100.00.
    EXPECT_EQ(FormatLiveCopy("${0}!", {"100.00"}), "$100.00!");
}

TEST_F(LottoLiveScreenTest, TheDebugViewsButtonsOpenTheMenuAndTheLobby) {
    auto app = AppContent::Instance();
    // The menu has to be built before the hamburger button can open it.
    app->InitAppMenu();
    auto view = app->ShowDebugView();
    ASSERT_NE(view, nullptr);
    WaitUntil([&] { return view->IsDisposed() || view->Content() != nullptr; });
    ASSERT_NE(view->Content(), nullptr);
    Advance(0.5);
    Tap(view->Content()->HamburgerMenuButton);
    WaitUntil([&] { return app->IsAppMenuShowing(); });
    EXPECT_TRUE(app->IsAppMenuShowing());
    // The menu is hidden and given a second to go before the lobby button underneath is tapped.
    app->HideAppMenu();
    Advance(1);
    Tap(view->Content()->AppLobbyButton);
    WaitUntil([&] { return !server->Http().ReceivedOn("/api/2.0/lotto/load-lobby").empty(); });
    EXPECT_FALSE(server->Http().ReceivedOn("/api/2.0/lotto/load-lobby").empty());
}

}  // namespace
