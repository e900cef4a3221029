/*
 * Drives the bar through the app context and simulated taps, then checks which parts are switched
 * on, what the labels show and which outside calls arrived. The fixture from NavBarTestSupport.h
 * supplies the player, configuration and counters such as menuShows and loginSuccesses. Tests
 * change the data, ask the bar to refresh, and wait out animations with Advance or Settle. The
 * sign-in events are shared statics on SignIn, so EndTheFlow raises them by hand where a player
 * would finish a dialog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIQuery.h"
#include "rewards/vip/VIPBadgeController.h"
#include "rewards/vip/VIPStatusDataVO.h"
#include "server/data/UIConstants.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/navbar/tests/NavBarTestSupport.h"

using namespace NavBarTesting;
using SignIn = Vexlo::Lotto::Login::ZombluUserLoginUtil;

namespace {

// This test makes the bar itself instead of calling LoadBar, because it needs the gap between
// InitNavBar and the end of loading.
TEST_F(NavBarTest, RequestsBeforeTheLayoutIsReadyAreDroppedAndTheTopBarStartsHidden) {
    app->InitNavBar();
    bar = std::dynamic_pointer_cast<ViewNavBarController>(app->NavController);
    ASSERT_NE(bar, nullptr) << "the app context makes the registered bar";
    // Both requests land in that gap. The checks after WaitLoaded tell dropping from queueing: a
    // queued request would take effect as soon as the layout was ready.
    app->ShowNavbar();
    app->ShowVipStatus();
    EXPECT_FALSE(bar->IsReady());
    WaitLoaded(bar);
    EXPECT_EQ(Active("UGUI NAVBAR"), bar);
    EXPECT_TRUE(bar->IsReady());
    EXPECT_FALSE(IsOn(content().TopBarContainer)) << "the early show was dropped";
    EXPECT_FALSE(IsOn(content().GemHolder));
    EXPECT_EQ(content().VipBadgeController()->Level(), -1) << "the early badge request was dropped";
    // The same call as before loading, now on a ready bar, so the earlier lack of effect came from
    // its timing and not from the call.
    app->ShowNavbar();
    EXPECT_TRUE(IsOn(content().TopBarContainer));
    app->HideNavbar();
    EXPECT_FALSE(IsOn(content().TopBarContainer));
}

TEST_F(NavBarTest, TheMenuHandlerIsAttachedAtMostOnceAndHideNavBarDetachesIt) {
    OpenBar();
    // Repeated shows must share one handler, so that the single HideNavBar below detaches
    // everything.
    for (int i = 0; i < 3; ++i)
        bar->ShowNavBar();
    bar->HideNavBar();
    EXPECT_FALSE(bar->IsHamburgerAttached());
    bar->ShowNavBar();
    bar->ShowNavBar();
    ASSERT_TRUE(bar->IsHamburgerAttached());
    Tap(content().MenuButton);
    // Both counters matter here: two attached handlers would show the menu and hide it again
    // within one press, giving 1 and 1 instead of 1 and 0.
    EXPECT_EQ(menuShows, 1) << "one press, one toggle";
    EXPECT_EQ(menuHides, 0);
    // The fixture's menuShowing became true with the first press, so the same handler now takes
    // the hide branch.
    Tap(content().MenuButton);
    EXPECT_EQ(menuShows, 1);
    EXPECT_EQ(menuHides, 1);

    bar->DisableHamburger();
    Tap(content().MenuButton);
    // The sum is 2 from the one show and one hide above, so either kind of toggle would be
    // noticed.
    EXPECT_EQ(menuShows + menuHides, 2) << "a detached handler toggles nothing";
    bar->EnableHamburger();
    bar->EnableHamburger();
    // The menu was last hidden, so this press shows it and menuShows goes from 1 to 2.
    Tap(content().MenuButton);
    EXPECT_EQ(menuShows, 2);
}

// Covers all eight combinations of the three flags. With rewards off only the old row is on,
// whatever the account. With rewards on, the new row and the shelf are on together with one
// account choice: sign-in and register for a guest, complete registration for a member without a
// password, user controls for a member with one.
TEST_F(NavBarTest, RowsAndAccountButtonsFollowTheRewardsFlagGuestAndPassword) {
    OpenBar();
    struct Row {
        bool rewards, guest, password;
        bool oldNav, newNav, userControls, completeReg, signIn, reg, shelf;
    };
    const std::vector<Row> rows = {
        {false, false, false, true, false, false, false, false, false, false},
        {false, false, true, true, false, false, false, false, false, false},
        {false, true, false, true, false, false, false, false, false, false},
        {false, true, true, true, false, false, false, false, false, false},
        {true, false, false, false, true, false, true, false, false, true},
        {true, false, true, false, true, true, false, false, false, true},
        {true, true, false, false, true, false, false, true, true, true},
        {true, true, true, false, true, false, false, true, true, true},
    };
    // One bar runs through all the rows, so each row after the first also checks that parts left
    // on by the row before are switched off again.
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << "rewards=" << r.rewards << " guest=" << r.guest << " password=" << r.password);
        config().SetIsRewardsEnabled(r.rewards);
        user().SetUserType(r.guest ? GUEST : GOLD);
        user().SetIsPasswordPresent(r.password);
        // The refresh comes after all three values are set, so the bar is judged on the whole row
        // and not on a mix of two rows.
        app->UpdateNav();
        EXPECT_EQ(IsOn(content().OldUniNav), r.oldNav);
        EXPECT_EQ(IsOn(content().NewUniNav), r.newNav);
        EXPECT_EQ(IsOn(content().UserControlsContainer), r.userControls);
        EXPECT_EQ(IsOn(content().CompleteRegButton), r.completeReg);
        EXPECT_EQ(IsOn(content().SignInButton), r.signIn);
        EXPECT_EQ(IsOn(content().RegisterButton), r.reg);
        EXPECT_EQ(IsOn(content().ShelfController), r.shelf);
    }
    EXPECT_TRUE(Engine::Log::Contains("InitUniNav isGuest=True, isPassword=True"));
}

// The screens under the bar's group (the views) count on it: hidden, no part of it takes a tap
// anywhere; shown, it takes taps only in its strip across the top (the lobby is laid out below it).
TEST_F(NavBarTest, TheHiddenBarTakesNoTapAndTheShownBarOnlyItsTopStrip) {
    OpenBar();
    // Hits are matched against this object, because the point under test may belong to another
    // screen in the same scene.
    const auto root = bar->GetContent<Tarsil::Content::AbstractContent>()->sceneObject();
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // Where the menu button sits tells which way the screen's y runs.
    bar->ShowNavBar();
    // A frame passes so that the button's position is asked for after the show has taken effect.
    Frames(1);
    Engine::Vector2 menu;
    ASSERT_TRUE(Engine::UI::EventSystem::ScreenPointOf(*content().MenuButton->sceneObject(), menu));
    // The menu button sits in the top strip, so a y in the larger half of the range means that y
    // grows upwards.
    const bool yUp = menu.y > height / 2;
    // The bar's strip is 240 of the layout's 1080 units high.
    const float strip = height * 240.0f / 1080.0f;
    // What of the bar takes a tap at the points beyond `fromTop` pixels below the top edge.
    const auto barHits = [&](float fromTop) {
        std::vector<std::string> hits;
        // Samples a grid with 40 pixel steps, starting 10 pixels in from the left and 10 below the
        // given offset, so no sample lies exactly on the edge of the strip.
        for (float x = 10; x < width; x += 40)
            for (float down = fromTop + 10; down < height; down += 40) {
                // `down` is measured from the top edge. On a screen 1080 high with y running
                // upwards, down = 10 becomes y = 1070.
                const Engine::Vector2 point{x, yUp ? height - down : down};
                auto hit = Engine::UI::EventSystem::ObjectAt(point);
                if (!hit) continue;
                // What takes the tap may lie deep inside the bar, so the parents are walked until
                // the bar's root is found. A hit with no such parent belongs to something else and
                // is not counted.
                for (auto t = hit->transform(); t; t = t->parent())
                    if (t->sceneObject() == root) {
                        hits.push_back(Engine::UI::UIQuery::PathOf(*hit));
                        // Ends only the walk up the parents; the grid goes on with its next point.
                        break;
                    }
            }
        // std::unique removes only neighbouring duplicates, so the paths are sorted first. A part
        // wider than 40 pixels is hit several times but is reported once.
        std::sort(hits.begin(), hits.end());
        hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
        return hits;
    };
    // One player for each layout in the table of the previous test: the old row, user controls,
    // complete registration, and the guest's two buttons.
    const struct {
        bool rewards, guest, password;
    } players[] = {{false, false, true}, {true, false, true}, {true, false, false}, {true, true, false}};
    for (const auto& p : players) {
        SCOPED_TRACE(testing::Message()
                     << "rewards=" << p.rewards << " guest=" << p.guest << " password=" << p.password);
        config().SetIsRewardsEnabled(p.rewards);
        user().SetUserType(p.guest ? GUEST : GOLD);
        user().SetIsPasswordPresent(p.password);
        app->UpdateNav();
        // Hiding comes after UpdateNav, so the parts that the refresh has just switched on must
        // not take taps either.
        app->HideNavbar();
        Frames(1);
        EXPECT_EQ(barHits(0), std::vector<std::string>{}) << "the hidden bar";
        app->ShowNavbar();
        Frames(1);
        // Guards the check below it: if the sampling found nothing at all, an empty list under the
        // strip would prove nothing.
        EXPECT_FALSE(barHits(0).empty()) << "the shown bar takes its own taps";
        EXPECT_EQ(barHits(strip), std::vector<std::string>{}) << "below the shown bar's strip";
    }
}

// With the switch on and a VIP record present, the record gives the badge level and the button is
// on unless the player is a guest. Otherwise the segment decides about the button and the level is
// 2.
TEST_F(NavBarTest, TheVipButtonAndBadgeFollowTheNewVipSwitchOrTheVipSegment) {
    OpenBar();
    using Badge = Vexlo::Common::VIP::Data::VIPConstants::BadgeType;
    struct Row {
        bool newVip, hasStatus, guest, inVipSegment;
        bool button;
        int32_t badge;
    };
    const std::vector<Row> rows = {
        {true, true, false, false, true, 3},    // the record's badge
        {true, true, true, true, false, 3},     // a guest never sees the button
        {true, false, false, true, true, 2},    // no record: the segment and level 2
        {false, true, false, false, false, 2},  // switched off: the segment, level 2
        {false, true, false, true, true, 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "newVip=" << r.newVip << " status=" << r.hasStatus
                                        << " guest=" << r.guest << " segment=" << r.inVipSegment);
        config().SetIsNewVIPActive(r.newVip);
        if (r.hasStatus) {
            auto status = Make<Vexlo::Common::VIP::Data::VIPStatusDataVO>();
            // VIPElite comes out as level 3, which differs from the fallback level 2, so a row's
            // level shows which source was used.
            status->SetBadge(Badge::VIPElite);
            user().SetVIPStatus(status);
        } else {
            // The record is cleared explicitly, since the same player is reused and would keep the
            // one from the row before.
            user().SetVIPStatus(nullptr);
        }
        user().SetUserType(r.guest ? GUEST : GOLD);
        user().CurrentSegments =
            r.inVipSegment ? std::vector<std::string>{"CUSTV"} : std::vector<std::string>{};
        // Three rows in succession expect level 2. Resetting to -1 makes each of them prove that
        // ShowVipBadges set the level again.
        content().VipBadgeController()->SetVIPLevel(-1);
        bar->ShowVipBadges();
        EXPECT_EQ(IsOn(content().VIPButton), r.button);
        EXPECT_EQ(content().VipBadgeController()->Level(), r.badge);
        // The badge is shown even in the rows where the button is off; the two are decided
        // separately.
        EXPECT_TRUE(content().VipBadgeController()->IsShown());
        // The row's badge follows the record only.
        EXPECT_EQ(uniNav().VipBadgeController()->Level(), r.newVip && r.hasStatus ? r.badge : -1);
        uniNav().VipBadgeController()->SetVIPLevel(-1);
    }
}

TEST_F(NavBarTest, TheTokenCountRunsFromZeroToTheDisplayedTokensInTwoSeconds) {
    user().SetTokens(1234567);
    // LoadBar is used because it lets no engine time pass, so the label can still be read at its
    // starting value of 0.
    LoadBar();
    const auto& label = content().CurrentTokensLbl;
    EXPECT_EQ(label->text(), "0");
    Advance(1.0);
    // Only the limits of the halfway value are checked, not its exact number, so the test does not
    // depend on the curve of the count.
    const std::string halfway = label->text();
    EXPECT_NE(halfway, "0");
    EXPECT_NE(halfway, "1,234,567");
    EXPECT_NE(halfway.find(','), std::string::npos) << halfway << " has its thousands separators";
    // The clock stands at 1.95 s after this step and at 2.05 s after the next, so the two readings
    // enclose the 2 s end.
    Advance(0.95);
    EXPECT_NE(label->text(), "1,234,567") << "not before 2 s";
    Advance(0.1);
    EXPECT_EQ(label->text(), "1,234,567");
}

TEST_F(NavBarTest, TheTokenCountFollowsEveryChangeOfThePlayersTokensAndANewPlayer) {
    user().SetTokens(2500);
    LoadBar();
    const auto& label = content().CurrentTokensLbl;
    // A little more than the 2 s a count takes, so the label has reached its end value before the
    // next change.
    Advance(2.1);
    ASSERT_EQ(label->text(), "2,500");
    // The lobby's answer brings the balance, a prompt credits tokens.
    user().SetTokens(12500);
    // Halfway through the count from 2,500 to 12,500. The 1.1 s further down brings it to 2.1 s
    // and so past the end.
    Advance(1.0);
    EXPECT_NE(label->text(), "12,500") << "the label counts on, it does not jump";
    EXPECT_NE(label->text(), "0") << "it counts on from what it showed";
    Advance(1.1);
    EXPECT_EQ(label->text(), "12,500");
    // 12,500 + 500 gives the 13,000 expected below.
    user().AddTokens(500);
    Advance(2.1);
    EXPECT_EQ(label->text(), "13,000");
    // With the all-time total shown, a change of the total moves the label too.
    config().ShouldShowAllTimeTokenBalance = true;
    // 40,000 is far from the 13,000 spendable tokens, so the label shows which of the two numbers
    // it was taken from.
    user().SetTokensCreditTotal(40000);
    Advance(2.1);
    EXPECT_EQ(label->text(), "40,000");
    // Switched back before the player changes, so that the 700 below is read from the new player's
    // spendable tokens.
    config().ShouldShowAllTimeTokenBalance = false;

    // Another player: the label follows the new record.
    auto next = Make<Vexlo::Lotto::Data::UserDataVO>(false);
    // The tokens are set before the record is handed over, so the bar has to read the balance when
    // the player changes and cannot wait for a change within the record.
    next->SetTokens(700);
    app->SetUserData(next);
    Advance(2.1);
    EXPECT_EQ(label->text(), "700");
    // A change made after the swap, 700 + 300, shows that the label listens to the new record too
    // and did not just read it once.
    next->AddTokens(300);
    Advance(2.1);
    EXPECT_EQ(label->text(), "1,000");
}

TEST_F(NavBarTest, TheRankButtonTracksBeforeTheRewardsPageOpens) {
    Vexlo::Testing::TrackingRecorder tracking;
    // Holds the number of open pages at each delivery. {0} means tracked once with no page open
    // yet; {1} would mean the page came first, and two entries that the press was tracked twice.
    std::vector<size_t> pagesOpenAtTracking;
    tracking.OnDelivery([&](const auto& delivery) {
        if (delivery.event == "MAINMENU_REWARDS") pagesOpenAtTracking.push_back(NativePages().size());
    });
    OpenBar();
    bar->ShowNavBar();
    Tap(content().RankButton);
    ASSERT_EQ(pagesOpenAtTracking, std::vector<size_t>{0});
    ASSERT_EQ(NativePages().size(), 1u);
    // rfind with position 0 compares only the start, so further parameters may follow the
    // configured address.
    EXPECT_EQ(NativePages()[0].rfind("https://rewards.test/?from=app", 0), 0u) << NativePages()[0];
}

// The flow a button starts waits for the player on its first dialog; the test ends it as the flow
// ends: a failure, or a success (after the main-view refresh when asked).
void EndTheFlow(bool succeeds, bool withRefresh) {
    // A failure returns early, so withRefresh has no effect on it.
    if (!succeeds) {
        SignIn::OnLoginFlowFailure.Invoke(nullptr);
        return;
    }
    // The refresh goes first and already ends the flow for a bar that awaits it. The success after
    // it is then the second end, which must not count again.
    if (withRefresh) SignIn::OnLoginFlowMainViewRefresh.Invoke(nullptr);
    SignIn::OnLoginFlowSuccess.Invoke(nullptr);
}

// Complete registration, ended either way: the lobby shows once per press, and the bar stops
// listening, so a later sign-in that it did not start shows nothing.
TEST_F(NavBarTest, CompleteRegistrationShowsTheLobbyOnceEitherWayAndStopsListening) {
    // Set before the bar opens, so the complete registration button is already on in the first
    // layout.
    user().SetIsPasswordPresent(false);
    OpenBar();
    bar->ShowNavBar();  // the account buttons are on the bar's shown part
    ASSERT_TRUE(IsOn(content().CompleteRegButton));
    // The events are static and may have other listeners, so the counts before the press are the
    // baseline, not zero.
    const size_t successListeners = SignIn::OnLoginFlowSuccess.Count();
    const size_t failureListeners = SignIn::OnLoginFlowFailure.Count();
    struct Case {
        const char* name;
        bool succeeds;
        const char* logged;
    };
    // Both cases press the same bar in turn, so the success case also shows that a failed flow
    // leaves the button usable.
    for (const Case& c :
         {Case{"failure", false, "HandleLoginFailure"}, Case{"success", true, "HandleLoginSuccess"}}) {
        SCOPED_TRACE(c.name);
        // lobbyShows adds up over both cases, so each is measured from its own start.
        const int before = lobbyShows;
        Tap(content().CompleteRegButton);
        EXPECT_EQ(lobbyShows, before) << "nothing before the flow ends";
        EndTheFlow(c.succeeds, false);
        EXPECT_EQ(lobbyShows, before + 1);
        EXPECT_TRUE(Engine::Log::Contains(c.logged));
        EXPECT_EQ(bar->LoginFlowListenerCount(), 0u);
        EXPECT_EQ(SignIn::OnLoginFlowSuccess.Count(), successListeners);
        EXPECT_EQ(SignIn::OnLoginFlowFailure.Count(), failureListeners);
        // Both events are raised again without a press. A listener that had been left behind would
        // raise lobbyShows to before + 2.
        SignIn::OnLoginFlowSuccess.Invoke(nullptr);
        SignIn::OnLoginFlowFailure.Invoke(nullptr);
        EXPECT_EQ(lobbyShows, before + 1) << "a flow the bar did not start shows no lobby";
    }
}

TEST_F(NavBarTest, SignInAndRegisterHandTheirSuccessToTheAppOnceAndForgetAFailure) {
    // With rewards enabled by the fixture, a guest has both the sign-in and the register button.
    user().SetUserType(GUEST);
    OpenBar();
    bar->ShowNavBar();
    for (const char* which : {"sign in", "register"}) {
        SCOPED_TRACE(which);
        // `which` becomes a std::string first, because comparing two character pointers would
        // compare addresses and not text.
        const auto& pressed =
            std::string(which) == "sign in" ? content().SignInButton : content().RegisterButton;
        ASSERT_TRUE(IsOn(pressed));
        const int before = loginSuccesses;
        // The flow's sign-in dialog covers the bar until the player closes it.
        const auto closeTheDialog = [this] {
            // Empties the login layer in place of a player closing the dialog. Settle then lets a
            // second pass, so the dialog no longer covers the button at the next tap.
            app->ContentManager->Clear(Vexlo::Lotto::Data::UIConstants::LAYER_UGUI_USER_LOGIN);
            Settle();
        };
        Tap(pressed);
        // The failure is tried first, so the successful press after it also proves that the button
        // starts a new flow.
        EndTheFlow(false, false);
        closeTheDialog();
        EXPECT_EQ(bar->LoginFlowListenerCount(), 0u) << "a failed flow leaves no listener";
        SignIn::OnLoginFlowSuccess.Invoke(nullptr);
        EXPECT_EQ(loginSuccesses, before) << "a failure restarts nothing, nor does a later sign-in";

        // Success comes twice (the main-view refresh, then the flow's success): one restart.
        Tap(pressed);
        // Raises the refresh and then the success. Handing on both would give before + 2.
        EndTheFlow(true, true);
        closeTheDialog();
        EXPECT_EQ(loginSuccesses, before + 1);
        EXPECT_EQ(bar->LoginFlowListenerCount(), 0u);
        // Raised with no press in between, so neither event may reach the app through the bar.
        SignIn::OnLoginFlowMainViewRefresh.Invoke(nullptr);
        SignIn::OnLoginFlowSuccess.Invoke(nullptr);
        EXPECT_EQ(loginSuccesses, before + 1) << "a later unrelated sign-in does not restart the app";
    }
}

TEST_F(NavBarTest, TheTokensAndVipButtonsRedeemAndAskForTheForcedVipModal) {
    OpenBar();
    bar->ShowNavBar();
    config().SetIsNewVIPActive(true);
    user().SetVIPStatus(Make<Vexlo::Common::VIP::Data::VIPStatusDataVO>());
    // The switch and the record were set after the bar opened, so the bar needs this call to bring
    // up the VIP button. The player is gold, hence no segment is needed.
    bar->ShowVipBadges();
    Tap(content().TokensButton);
    ASSERT_EQ(NativePages().size(), 1u) << "a gold player goes to the redemption page";
    Tap(content().VIPButton);
    // The order is acknowledgement, force, auto-close: one request, forced, that does not close by
    // itself.
    ASSERT_EQ(vipRequests, (std::vector<VIPModalRequest>{{false, true, false}}));
    // Completes the modal's command, so it is not left executing when the test ends.
    lastVIPModal->Finish();
}

TEST_F(NavBarTest, UniNavClicksRouteToTheMenuTheShelfAndTheSelection) {
    OpenBar();
    bar->ShowNavBar();
    Frames(1);  // the row's components start once shown
    // The app-menu button: selection cleared, shelf closed, menu shown.
    Tap(button(ControlType::Tokens));
    // The shelf refuses presses while it moves, so each step waits for it to stand still before
    // the next press.
    Settle();
    ASSERT_EQ(Selected(), std::vector<ControlType>{ControlType::Tokens});
    Tap(button(ControlType::AppMenu));
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(menuShows, 1);
    // The type is cleared as soon as the close starts, while the popup goes only when the close
    // has finished. That is why ShelfContent is checked after Settle.
    EXPECT_EQ(shelf().CurrentControlType(), ControlType::None);
    Settle();
    EXPECT_EQ(shelf().ShelfContent(), nullptr);

    // Rewards with a prize: selected and opened; the shelf's close clears the selection.
    Tap(button(ControlType::Rewards));
    Settle();
    EXPECT_EQ(Selected(), std::vector<ControlType>{ControlType::Rewards});
    EXPECT_EQ(shelf().CurrentControlType(), ControlType::Rewards);
    Tap(button(ControlType::Rewards));
    Settle();
    EXPECT_TRUE(Selected().empty()) << "the closed shelf unselects every button";

    // A press the shelf refuses (it is closing) leaves the selection as it is.
    Tap(button(ControlType::Level));
    Settle();
    Tap(button(ControlType::Level));
    ASSERT_FALSE(shelf().CanToggle());
    // The selection is taken as it stands during the close, because what matters is that the
    // refused press does not change it.
    const auto during = Selected();
    Tap(button(ControlType::Tokens));
    EXPECT_EQ(Selected(), during);
    Settle();

    // Rewards without a prize: nothing selected, the redeem page opens, the shelf stays closed.
    SetPrize(false);
    Tap(button(ControlType::Rewards));
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(shelf().CurrentControlType(), ControlType::None);
    // The earlier Rewards presses had a prize and used the shelf, so this is the first page opened
    // in the test.
    ASSERT_EQ(Browser()->Opened().size(), 1u);
}

}  // namespace
