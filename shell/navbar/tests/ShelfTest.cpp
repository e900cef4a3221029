/*
 * Puts the shelf under the bar through its states of closed, opening, open and closing, and checks
 * what each popup shows. Most tests call Toggle directly, then let time pass with Advance or
 * Settle, because presses are refused while the shelf moves. The current type changes as a
 * movement starts, while the popup and CanToggle follow when it ends, so many checks come in pairs
 * around a wait. The last two tests look at the uni-nav row's own selection and badge.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/Subscriber.h"
#include "rewards/vip/VIPBadgeController.h"
#include "rewards/vip/VIPStatusDataVO.h"
#include "server/data/CopyConstants.h"
#include "shell/navbar/AbstractShelfContent.h"
#include "shell/navbar/RewardShelfPopup.h"
#include "shell/navbar/TokensQuantityPopup.h"
#include "shell/navbar/tests/NavBarTestSupport.h"

using namespace NavBarTesting;
using Vexlo::Lotto::UI::Lobby::RewardShelfPopup;

namespace {

class ShelfTest : public NavBarTest {
protected:
    void SetUp() override {
        NavBarTest::SetUp();
        OpenBar();
        bar->ShowNavBar();  // the uni-nav row is on the bar's shown part
        Frames(1);
        // Counts the shelf's closing notices in every test. It is added after the bar has opened,
        // so it starts with a closed shelf.
        shelf().OnClosingShelf.Add([this] { ++closings; });
    }
    // The popup's label at a path under the popup.
    std::string Text(const std::string& path) {
        // Needs an open popup, as ShelfContent is null otherwise. A path that is not found gives a
        // text naming it, so the failed comparison says which label is absent.
        auto object = shelf().ShelfContent()->SceneObject()->transform()->Find(path);
        return object ? object->sceneObject()->GetComponent<Engine::UI::Label>()->text()
                      : "(missing " + path + ")";
    }
    int closings = 0;
};

TEST_F(ShelfTest, ASecondPressClosesAndPressesWhileMovingAreRefused) {
    // The return value tells whether the press was accepted, not whether something is open
    // afterwards.
    ASSERT_TRUE(shelf().Toggle(ControlType::Tokens));
    // The type is set as the opening starts, so the two refused presses below must leave it alone.
    EXPECT_EQ(shelf().CurrentControlType(), ControlType::Tokens);
    EXPECT_FALSE(shelf().CanToggle());
    EXPECT_FALSE(shelf().Toggle(ControlType::Tokens)) << "opening";
    EXPECT_FALSE(shelf().Toggle(ControlType::Level)) << "opening";
    // Opening has to be over within 0.55 s, and closing within the 0.75 s used further down.
    Advance(0.55);
    ASSERT_TRUE(shelf().CanToggle()) << "open";
    ASSERT_NE(shelf().ShelfContent(), nullptr);
    EXPECT_FLOAT_EQ(shelf().CanvasGroup()->alpha(), 1);
    EXPECT_FLOAT_EQ(shelf().ShelfContent()->CanvasGroup()->alpha(), 1);
    // The container is as tall as its popup once open, give or take half a unit left by the
    // animation.
    EXPECT_NEAR(shelf().Rect()->sizeDelta().y, shelf().ShelfContent()->Height(), 0.5f);
    EXPECT_EQ(shelf().ShelfContent()->Rectangle()->rect().width, shelf().Rect()->sizeDelta().x)
        << "the popup spans the container";
    EXPECT_EQ(Text("TokensTotal"), "0");
    EXPECT_EQ(Text("MyAllTimeTokensLabel"), "MY ALL TIME TOKENS");

    ASSERT_TRUE(shelf().Toggle(ControlType::Tokens));
    EXPECT_EQ(shelf().CurrentControlType(), ControlType::None) << "set as the close starts";
    EXPECT_FALSE(shelf().Toggle(ControlType::Rewards)) << "closing";
    // Held here because the shelf lets go of its popup when the close ends, and the popup must
    // still be there to be asked whether it was disposed.
    auto popup = shelf().ShelfContent();
    Advance(0.75);
    EXPECT_TRUE(shelf().CanToggle());
    EXPECT_EQ(shelf().ShelfContent(), nullptr);
    EXPECT_TRUE(popup->IsDisposed());
    EXPECT_FLOAT_EQ(shelf().Rect()->sizeDelta().y, 0);
    EXPECT_EQ(closings, 1);
}

TEST_F(ShelfTest, AnotherTypeWaitsUntilTheCloseIsDoneWithoutAClosingNotice) {
    ASSERT_TRUE(shelf().Toggle(ControlType::Rewards));
    Settle();
    // A different type is accepted while the shelf is open, but Rewards has to close first. Until
    // then nothing is current and Tokens is only pending.
    ASSERT_TRUE(shelf().Toggle(ControlType::Tokens));
    EXPECT_EQ(shelf().PendingControlType(), ControlType::Tokens);
    EXPECT_EQ(shelf().CurrentControlType(), ControlType::None);
    // The close ends within this time and the pending popup starts to open at once, so the type is
    // already Tokens though the popup still moves.
    Advance(0.75);
    EXPECT_EQ(shelf().CurrentControlType(), ControlType::Tokens) << "the pending type opens";
    EXPECT_EQ(shelf().PendingControlType(), ControlType::None);
    Settle();
    ASSERT_NE(dynamic_cast<Vexlo::Lotto::UI::Lobby::TokensQuantityPopup*>(shelf().ShelfContent().get()),
              nullptr);
    // Changing the type is not a close. A notice here would make the bar clear the selection of
    // the button just pressed.
    EXPECT_EQ(closings, 0);
    // A touch outside the popup closes the shelf: below it, away from the bar.
    const auto popupAt = Engine::Testing::UIDriver::PointOf(*shelf().ShelfContent()->SceneObject());
    const auto barAt = Engine::Testing::UIDriver::PointOf(*content().TopBarContainer->sceneObject());
    // Goes on along the line from bar to popup, past the popup. With the bar at y 1000 and the
    // popup at 700 the tap lands at 700 - 450 = 250. This works whichever way y runs.
    Engine::Testing::UIDriver::TapAt(popupAt + (popupAt - barAt) * 1.5f);
    Settle();
    EXPECT_EQ(shelf().ShelfContent(), nullptr);
    EXPECT_EQ(closings, 1);
}

TEST_F(ShelfTest, LevelOpensTheLevelUpPopupOnlyWhileASpinWaits) {
    struct Case {
        bool spin;
        ControlType opened;
        const char* header;
    };
    for (const Case& c :
         {Case{false, ControlType::Level, "Ruby"}, Case{true, ControlType::LevelUp, "Level up!"}}) {
        SCOPED_TRACE(c.spin ? "with a spin" : "without a spin");
        SetLevel(c.spin);
        ASSERT_TRUE(shelf().Toggle(ControlType::Level));
        // The shelf stores the type that Level was resolved to, so a waiting spin makes it LevelUp
        // even though Level was pressed.
        EXPECT_EQ(shelf().CurrentControlType(), c.opened);
        Settle();
        // Each popup has its own heading label. Only the start is compared, because GemName has
        // the token range after the name.
        EXPECT_EQ(Text(c.spin ? "Header" : "GemName").rfind(c.header, 0), 0u);
        // The press is resolved again before it is compared, so Level matches the open LevelUp.
        // Otherwise it would count as another type and reopen the shelf.
        ASSERT_TRUE(shelf().Toggle(ControlType::Level)) << "pressing Level again closes it";
        Settle();
        EXPECT_EQ(shelf().CurrentControlType(), ControlType::None);
        EXPECT_EQ(shelf().ShelfContent(), nullptr);
    }
    app->SetRewardsDetailsData(nullptr);
    EXPECT_EQ(ShelfController::ResolveLevelControlType(ControlType::Level), ControlType::Level)
        << "without rewards details there is no spin";
}

TEST_F(ShelfTest, TheLevelUpNoticeClosesByItselfOnlyWithADelayAboveZero) {
    // A spin waits, as for the level-up popup opened by a press.
    SetLevel(true);
    for (float delay : {0.0f, 3.0f}) {
        SCOPED_TRACE(delay);
        config().SetRewardsLevelUpShelfAutoCloseDelay(delay);
        // The notice comes as a message and not as a press, so no button is involved.
        Tarsil::Util::Subscriber::Instance()->Issue(ShelfController::MESSAGE_SHOW_LEVEL_UP);
        EXPECT_EQ(shelf().CurrentControlType(), ControlType::LevelUp);
        Advance(0.55);
        // 3.45 s have now passed since the message, yet a 3 s delay must not have run out. The
        // delay therefore counts from the end of the opening and not from the message.
        Advance(2.9);
        EXPECT_EQ(shelf().CurrentControlType(), ControlType::LevelUp) << "not before the delay";
        // Now 3.1 s after the 0.55 s given for opening, just beyond the delay.
        Advance(0.2);
        EXPECT_EQ(shelf().CurrentControlType(), delay > 0 ? ControlType::None : ControlType::LevelUp);
        // A long wait for the zero case: zero means that the shelf never closes by itself, not
        // that it closes at once.
        Advance(30);
        EXPECT_EQ(shelf().ShelfContent() == nullptr, delay > 0);
        if (delay == 0) {
            // With no delay the popup is still open, so it is closed by hand for the next round to
            // start from a closed shelf.
            shelf().Hide();
            Settle();
        }
    }
}

TEST_F(ShelfTest, RewardsWithoutAPrizeOpensTheRedeemPageAndTheShelfStaysClosedAndFree) {
    SetPrize(false);
    // The press is accepted although no popup opens: it is answered by the redeem page instead,
    // and the shelf stays free for the next press.
    ASSERT_TRUE(shelf().Toggle(ControlType::Rewards));
    EXPECT_EQ(shelf().CurrentControlType(), ControlType::None);
    EXPECT_TRUE(shelf().CanToggle());
    ASSERT_EQ(Browser()->Opened().size(), 1u);
    EXPECT_EQ(Browser()->Opened()[0].url, app->AppendCredentials(REDEEM_URL));
    EXPECT_TRUE(Browser()->Opened()[0].showToolbar);
    Browser()->SendPageMessage("elsewhere");
    // The message is handled in a later frame, so two frames pass before its effect is checked.
    Frames(2);
    EXPECT_TRUE(Browser()->IsOpen());
    // An unknown message is only logged and leaves the page open.
    EXPECT_TRUE(Engine::Log::Contains("path: elsewhere"));
    Browser()->SendPageMessage("CLOSE");
    Frames(2);
    EXPECT_FALSE(Browser()->IsOpen());
    EXPECT_EQ(Browser()->CloseCount(), 1);
    // The shelf stopped listening: a later page of someone else is left alone.
    Browser()->Open("https://other.test/", true);
    // The same request that closed the redeem page. It has no effect here because the shelf
    // listens only for the page it opened itself.
    Browser()->SendPageMessage("close");
    Frames(2);
    EXPECT_TRUE(Browser()->IsOpen());
    // The page is the test's own, so the test closes it.
    Browser()->Close();
}

TEST_F(ShelfTest, VipRunsTheForcedModalAndRefusesPressesUntilItCompletes) {
    // A player the server does not know: nothing opens and every button keeps working.
    user().SetGMT("");
    // Accepted, but no modal is asked for. The shelf must not stay busy, since no completion would
    // come to free it.
    ASSERT_TRUE(shelf().Toggle(ControlType::VIP));
    EXPECT_TRUE(vipRequests.empty());
    EXPECT_TRUE(shelf().CanToggle());
    EXPECT_EQ(shelf().CurrentControlType(), ControlType::None);

    user().SetGMT("G1");
    ASSERT_TRUE(shelf().Toggle(ControlType::VIP));
    EXPECT_EQ(vipRequests, (std::vector<VIPModalRequest>{{false, true, false}}));
    EXPECT_EQ(shelf().CurrentControlType(), ControlType::VIP);
    EXPECT_FALSE(shelf().Toggle(ControlType::Tokens)) << "busy with the modal";
    // The modal's completion is what frees the shelf, with no animation to wait for, so the state
    // can be checked at once.
    lastVIPModal->Finish();
    EXPECT_EQ(shelf().CurrentControlType(), ControlType::None);
    EXPECT_TRUE(shelf().CanToggle());
    // The first press opened nothing and gave no notice, so the completed modal accounts for the
    // only one.
    EXPECT_EQ(closings, 1);

    // Closing while it shows goes through the modal.
    ASSERT_TRUE(shelf().Toggle(ControlType::VIP));
    // Keeps this modal at hand, so the count of close requests is read from the one that Hide has
    // to reach.
    auto modal = lastVIPModal;
    // With a modal showing there is no popup to close, so Hide passes the request on. The scripted
    // modal finishes inside CloseModal, which is why the shelf is free right after.
    shelf().Hide();
    EXPECT_EQ(modal->closeRequests, 1);
    EXPECT_TRUE(shelf().CanToggle());
    EXPECT_EQ(closings, 2);

    // A modal with nothing to show completes inside the press.
    vipModalShows = false;
    // The completion arrives while Toggle is still running. The shelf must not set its busy state
    // after that, or it would stay at VIP and refuse every later press.
    ASSERT_TRUE(shelf().Toggle(ControlType::VIP));
    EXPECT_EQ(shelf().CurrentControlType(), ControlType::None);
    EXPECT_TRUE(shelf().CanToggle());
}

TEST_F(ShelfTest, UnsupportedTypesChangeNothing) {
    for (ControlType type : {ControlType::AppMenu}) {
        EXPECT_FALSE(shelf().Toggle(type));
        EXPECT_TRUE(shelf().CanToggle());
        EXPECT_TRUE(Engine::Log::Contains("UniNavController.ControlType: AppMenu unsupported."));
    }
    // VIP works through Toggle, which runs the modal, but has no popup of its own. Asking for the
    // shelf directly is therefore refused and logged.
    shelf().ShowShelf(ControlType::VIP, 0);
    EXPECT_EQ(shelf().CurrentControlType(), ControlType::None);
    EXPECT_TRUE(Engine::Log::Contains("UniNavController.ControlType: VIP unsupported."));
}

TEST_F(ShelfTest, TheRewardPopupShowsThePrizeAndCutsItsDescriptionAt150Characters) {
    struct Case {
        size_t length;
        std::string shown;
    };
    const std::string base(151, 'd');
    // The lengths lie around the limit: 149 and 150 stay whole, and 151 is cut to 150 with three
    // dots added. The shown text can thus be 153 long.
    for (const Case& c : {Case{149, std::string(149, 'd')}, Case{150, std::string(150, 'd')},
                          Case{151, std::string(150, 'd') + "..."}}) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(RewardShelfPopup::ShortDescription(base.substr(0, c.length)), c.shown);
    }
    // Characters, not bytes: a cut never splits one.
    std::string accented;
    // Each round adds one character of two UTF-8 bytes, so the text has 151 characters in 302
    // bytes.
    for (int i = 0; i < 151; ++i)
        accented += "\xC3\xA9";
    // 150 characters are 300 bytes here. Counting bytes would cut after 75 characters.
    EXPECT_EQ(RewardShelfPopup::ShortDescription(accented), accented.substr(0, 300) + "...");

    user().SetTokens(4321);
    // The description is changed before the press, because the popup takes its texts from the
    // prize as it opens.
    app->AppData->DailyPrize->Description = base;
    ASSERT_TRUE(shelf().Toggle(ControlType::Rewards));
    Settle();
    EXPECT_EQ(Text("ItemDescription"), std::string(150, 'd') + "...");
    EXPECT_EQ(Text("ItemHeading"), "Smart speaker");
    // The 25000 from SetPrize, shown with a thousands separator.
    EXPECT_EQ(Text("ItemCost"), "25,000 TOKENS");
    EXPECT_EQ(Text("TotalTokensAvailable"), "4,321");
    EXPECT_EQ(Text("TokenExchangeLabel"), "Token Exchange");
    EXPECT_EQ(Text("DrawingTonightLabel"), "DRAWING TONIGHT!");
    EXPECT_EQ(Text("AvailableTokensLabel"), "MY AVAILABLE TOKENS FOR EXCHANGE");
    // Its redeem button opens the page and closes the shelf.
    Tap(std::dynamic_pointer_cast<Tarsil::UGUI::BaseLottoUGUIButton>(
        shelf()
            .ShelfContent()
            ->SceneObject()
            ->transform()
            ->Find("RedeemTokensButton")
            ->sceneObject()
            ->GetComponent<Tarsil::UGUI::BaseLottoUGUIButton>()));
    ASSERT_EQ(Browser()->Opened().size(), 1u);
    EXPECT_EQ(Browser()->Opened()[0].url, app->AppendCredentials(REDEEM_URL));
    // The type is cleared within the press, while the popup needs the Settle below to go away.
    EXPECT_EQ(shelf().CurrentControlType(), ControlType::None);
    Settle();
    Browser()->Close();
}

TEST_F(ShelfTest, TheGemPopupShowsTheTokenRangeWithOrWithoutAnUpperBound) {
    struct Case {
        uint64_t max;
        std::string name;
    };
    // The upper bound decides the form of the range: 99999 gives "10,000 - 99,999", and 0 gives
    // "10,000+" in place of a range that ends at zero.
    for (const Case& c :
         {Case{99999, "Ruby <i>10,000 - 99,999 TOKENS</i>"}, Case{0, "Ruby <i>10,000+ TOKENS</i>"}}) {
        SCOPED_TRACE(c.max);
        SetLevel(false, c.max);
        ASSERT_TRUE(shelf().Toggle(ControlType::Level));
        Settle();
        EXPECT_EQ(Text("GemName"), c.name);
        // No spin waits, so the no-spin headline and body are used, joined by a line break.
        EXPECT_EQ(Text("Description"), "Keep going\nEarn more tokens");
        // Closes the popup, so the next round builds a new one from the changed level.
        shelf().Hide();
        Settle();
    }
}

TEST_F(ShelfTest, UniNavToggleKeepsOneSelectionAndDeselectAllKeepsTheCurrentButton) {
    // Called on the row itself and not by a tap, so the shelf takes no part and only the selection
    // changes.
    uniNav().Toggle(ControlType::Tokens);
    EXPECT_EQ(Selected(), std::vector<ControlType>{ControlType::Tokens});
    uniNav().Toggle(ControlType::Level);
    EXPECT_EQ(Selected(), std::vector<ControlType>{ControlType::Level});
    // Unlike the shelf, the row does not switch off on a repeated type.
    uniNav().Toggle(ControlType::Level);
    EXPECT_EQ(Selected(), std::vector<ControlType>{ControlType::Level}) << "the current one stays selected";
    uniNav().DeselectAll();
    EXPECT_TRUE(Selected().empty());
    // Level was the last type toggled before DeselectAll. Skipping it just because the type is
    // unchanged would leave the row with nothing selected.
    uniNav().Toggle(ControlType::Level);
    EXPECT_EQ(Selected(), std::vector<ControlType>{ControlType::Level}) << "selected again after DeselectAll";
    // LevelUp is a type of the shelf only. The old selection goes, and no button takes its place.
    uniNav().Toggle(ControlType::LevelUp);
    EXPECT_TRUE(Selected().empty()) << "a type no button carries only unselects";
    // The selected-state object follows the flag.
    button(ControlType::Rewards)->SetIsSelected(true);
    EXPECT_TRUE(button(ControlType::Rewards)
                    ->SceneObject()
                    ->transform()
                    ->Find("Selected")
                    ->sceneObject()
                    ->activeSelf());

    std::vector<ControlType> clicked;
    uniNav().OnClickButton.Add(
        [&](Engine::Object*, const auto& args) { clicked.push_back(args.ControlType); });
    // Clears the Rewards selection set directly above, so that the empty selection after the tap
    // says something about the tap.
    uniNav().DeselectAll();
    const size_t menuBefore = static_cast<size_t>(menuShows);
    Tap(button(ControlType::AppMenu));
    EXPECT_EQ(clicked, std::vector<ControlType>{ControlType::AppMenu});
    EXPECT_TRUE(Selected().empty()) << "selection is the listener's";
    // The bar listens to the same event and opens the menu, so the test's added listener runs
    // beside the bar's and does not replace it.
    EXPECT_EQ(static_cast<size_t>(menuShows), menuBefore + 1);
}

TEST_F(ShelfTest, UniNavVipStatusWithTheNewVipSwitchedOffLeavesTheBadge) {
    auto status = Make<Vexlo::Common::VIP::Data::VIPStatusDataVO>();
    status->SetBadge(Vexlo::Common::VIP::Data::VIPConstants::BadgeType::VIP);
    user().SetVIPStatus(status);
    // Level 1 differs from the 2 that the record gives, so a badge left alone can be told from one
    // that was set.
    uniNav().SetVIPLevel(1);
    config().SetIsNewVIPActive(false);
    uniNav().ShowVipStatus();
    EXPECT_EQ(uniNav().VipBadgeController()->Level(), 1);
    config().SetIsNewVIPActive(true);
    uniNav().ShowVipStatus();
    // BadgeType::VIP comes out as level 2. The same call now works, so the switch alone held it
    // back before.
    EXPECT_EQ(uniNav().VipBadgeController()->Level(), 2);
}

}  // namespace
