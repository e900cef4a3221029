/*
 * Drives the lottery card screen through simulated taps and simulated time, and compares the picks
 * row, the widgets and the submissions with expected values. A test opens a card from a shape
 * (pick count, number pool, power settings, jackpot, orientation), usually waits until the main
 * phase accepts input, then taps and advances the clock past each animation before it looks.
 * Submissions and exits collect in shared state that outlives a card, so loops that count
 * submissions clear the list per round. Dialogs and tips are found through named content groups,
 * and those left open are cleared before the next card. Tests that need app-wide services put them
 * on the shared AppContent instance and take them off again at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/services/TutorialManager.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/audio/AudioElement.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/ContentManager.h"
#include "games/lotto/card/VevazEdedeEncouragementPromptContent.h"
#include "games/lotto/card/VevazEdedeEncouragementPromptController.h"
#include "games/lotto/card/ViewCoachingBubbleContent.h"
#include "games/lotto/card/ViewCoachingBubbleController.h"
#include "games/lotto/card/tests/LottoCardTestSupport.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "shell/context/AppContent.h"
#include "shell/screens/GenericErrorContent.h"
#include "shell/screens/GenericErrorController.h"

using namespace LottoCardTesting;
using Numbers = std::vector<int32_t>;
using Vexlo::Lotto::AppContent;

namespace {

TEST_F(LottoCardTest, EachKindOfCardSubmitsExactlyThePicksMade) {
    struct Case {
        const char* name;
        CardShape shape;
        // Order matters here: the taps are also the expected row, while the numbers field below is
        // the order expected in the submission. The plain card is tapped 12, 3, 40 and so on but
        // submits 1, 3, 7; the pick-4 card submits 9, 3, 17, 1 as tapped.
        Numbers taps;
        int32_t powerTap;  // 0: none
        const char* labelBefore;
        Numbers numbers;
        Numbers secondary;
    };
    // The fifth value of a shape is a power number chosen beforehand. With 7 there, the card
    // submits 7 as its secondary pick without a tap for it; with 0 and a power pick of 1, the card
    // needs its second step.
    const Case cases[] = {
        {"plain card",
         {8, 40},
         {12, 3, 40, 7, 21, 1, 33, 18},
         0,
         "SUBMIT",
         {1, 3, 7, 12, 18, 21, 33, 40},
         {}},
        {"chosen power number",
         {8, 40, 1, 20, 7},
         {5, 2, 9, 14, 8, 30, 22, 11},
         0,
         "SUBMIT",
         {2, 5, 8, 9, 11, 14, 22, 30},
         {7}},
        {"two-step card",
         {8, 40, 1, 20, 0, 10000},
         {6, 4, 2, 8, 10, 12, 14, 16},
         13,
         "CONTINUE",
         {2, 4, 6, 8, 10, 12, 14, 16},
         {13}},
        {"pick-4 card in pick order", {4, 20}, {9, 3, 17, 1}, 0, "SUBMIT", {9, 3, 17, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list still holds the previous round's submission, and the check for exactly one
        // entry below would fail without this.
        submits.clear();
        auto card = OpenPlaying(c.shape);
        // The button is checked before each tap, so an eight-pick card is seen disabled with 0 to
        // 7 picks and enabled only at the eighth.
        for (int32_t n : c.taps) {
            EXPECT_FALSE(SubmitEnabled(card)) << "before the pick is complete";
            TapNumber(card, n);
        }
        EXPECT_EQ(Row(card), c.taps) << "the row shows the picks in the order made";
        EXPECT_TRUE(SubmitEnabled(card));
        if (c.shape.powerPick == 0 || c.shape.powerNumber > 0)
            EXPECT_EQ(SubmitLabel(card), c.labelBefore);
        else
            EXPECT_EQ(SubmitLabel(card), c.labelBefore);
        Tap(card->Content()->SubmitBtn);
        if (c.powerTap) {
            EXPECT_TRUE(submits.empty()) << "continue moves to the power step";
            EXPECT_FALSE(SubmitEnabled(card));
            EXPECT_EQ(SubmitLabel(card), "SUBMIT");
            // Step two is still sliding in after the tap; the power grid is tapped only once the
            // slide has had time to end.
            Advance(0.9);
            TapPower(card, c.powerTap);
            Advance(0.5);
            ASSERT_TRUE(SubmitEnabled(card));
            Tap(card->Content()->SubmitBtn);
            EXPECT_TRUE(submits.empty()) << "the encouragement prompt comes first";
            auto prompt =
                std::dynamic_pointer_cast<Vexlo::Lotto::Cards::VevazEdedeEncouragementPromptController>(
                    Active("UGUI PROMPT"));
            ASSERT_NE(prompt, nullptr);
            // The prompt's controller becomes active before its content has loaded, so the labels
            // and buttons can be used only once Content is set.
            RunUntilNetwork([&] { return prompt->Content() != nullptr; });
            Advance(0.6);
            EXPECT_EQ(prompt->Content()->PowerNumberLbl->text(), std::to_string(c.powerTap));
            // The second tap stands for an impatient player: the submission count below must still
            // be one.
            Tap(prompt->Content()->ContinueBtn);
            Tap(prompt->Content()->ContinueBtn);
            Advance(0.6);
        }
        ASSERT_EQ(submits.size(), 1u);
        EXPECT_EQ(submits[0].Numbers(), c.numbers);
        // The secondary list must be present even when it is empty: a plain card submits an empty
        // list, not a missing value.
        ASSERT_TRUE(submits[0].SecondaryNumbers().has_value());
        EXPECT_EQ(*submits[0].SecondaryNumbers(), c.secondary);
        // Submitted: the buttons are unhooked.
        Tap(card->Content()->SubmitBtn);
        TapNumber(card, c.taps[0]);
        EXPECT_EQ(submits.size(), 1u);
        card->Close();
        // Close is given a second to finish before disposal is checked.
        Advance(1);
        EXPECT_TRUE(card->IsDisposed());
    }
}

}  // namespace

namespace {

using Vexlo::Lotto::Cards::PickedNumberElement;
using Vexlo::Lotto::Cards::ViewCoachingBubbleController;

// Gives the tip that is up in the modal group, or null both when the group has no active
// controller and when the active one is of another type. That lets a test use it to prove that no
// tip appeared.
std::shared_ptr<ViewCoachingBubbleController> Bubble() {
    return std::dynamic_pointer_cast<ViewCoachingBubbleController>(
        Vexlo::Lotto::AppContent::Instance()
            ->ContentManager->GetContentGroup("UGUI MODAL")
            ->ActiveController());
}

TEST_F(LottoCardTest, AnUnpickOnAPick4CardIsRefusedWithATipATapOnAFullCardSilently) {
    // Each way the player closes the tip early, and none (the tip's 10 s).
    struct Case {
        const char* name;
        // An empty function converts to false, which sends the case down the waiting branch
        // instead of tapping anything.
        std::function<void(const std::shared_ptr<ViewLottoCardDSController>&)> act;  // none: wait
        // Whether the action should ask the tip to clear. Help is the one action here that leaves
        // it up.
        bool closes;
    };
    const Case cases[] = {
        {"10 s after its play-in", nullptr, true},
        {"clear", [](const auto& card) { Tap(card->Content()->ClearBtn); }, true},
        {"quick pick", [](const auto& card) { Tap(card->Content()->QuickPlayBtn); }, true},
        {"an enabled submit", [](const auto& card) { Tap(card->Content()->SubmitBtn); }, true},
        {"close", [](const auto& card) { Tap(card->Content()->CloseBtn); }, true},
        {"help", [](const auto& card) { Tap(card->Content()->HelpBtn); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto card = OpenPlaying({4, 20});
        // Four picks fill the card, which also enables the submit button that one of the cases
        // taps.
        for (int32_t n : {5, 9, 2, 14})
            TapNumber(card, n);
        // 9 is already the second pick, so this tap would be an unpick on an ordinary card.
        TapNumber(card, 9);
        EXPECT_EQ(Row(card), (Numbers{5, 9, 2, 14})) << "the unpick changed nothing";
        auto bubble = Bubble();
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(card->Pick4CoachingBubble(), bubble);
        RunUntilNetwork([&] { return bubble->Content() != nullptr; });
        EXPECT_EQ(
            bubble->Content()->m_Text->text(),
            "Individual numbers cannot be deselected. Please press \"CLEAR\" to remove all numbers and try "
            "again.");
        // The tip's expected height is the bar's local y plus the bar's height plus a gap of 40,
        // read from the live layout so that it holds for whatever size the bar has.
        const auto bar = card->Content()->BottomBar;
        EXPECT_EQ(bubble->Content()->m_Bubble->anchoredPosition(),
                  Engine::Vector2(0, bar->localPosition().y + bar->sizeDelta().y + 40));
        Advance(0.4);
        if (!c.act) {
            // From the loaded tip, 0.4 + 9.9 = 10.3 s must not clear it and 10.5 s must. A delay
            // counted from the start of the play-in would have run out at 10 s and fail the first
            // check.
            Advance(9.9);
            EXPECT_FALSE(bubble->IsClearRequested()) << "the delay counts from the end of the play-in";
            Advance(0.2);
        } else {
            c.act(card);
        }
        // The request must come in the same tap, while the disposal is checked only after the tip
        // has had a second to play out.
        EXPECT_EQ(bubble->IsClearRequested(), c.closes);
        Advance(1);
        // Once the tip is gone the card must also drop its own pointer to it, or it would go on
        // reporting a disposed tip.
        if (c.closes) {
            EXPECT_TRUE(bubble->IsDisposed());
            EXPECT_EQ(card->Pick4CoachingBubble(), nullptr);
        }
        // Close and help open a dialog, and help leaves the tip up as well. Both groups are
        // emptied so that the next round finds only its own controllers.
        Manager()->Clear("UGUI ERROR");
        Manager()->Clear("UGUI MODAL");
        card->Close();
        Advance(1);
    }

    // A full card refuses a new number without a tip.
    auto card = OpenPlaying({8, 40});
    for (int32_t n = 1; n <= 8; ++n)
        TapNumber(card, n);
    TapNumber(card, 20);
    // Two frames give a wrongly raised tip the chance to show up before its absence is checked.
    Frames(2);
    EXPECT_EQ(Row(card), (Numbers{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Bubble(), nullptr);
    // An unpick on an ordinary card works and keeps the row compact.
    TapNumber(card, 3);
    EXPECT_EQ(Row(card), (Numbers{1, 2, 4, 5, 6, 7, 8}));
    // The list holds one cell per possible pick, filled or not, so it stays at 8 while the row
    // shrinks to 7.
    EXPECT_EQ(card->PickedNumberList().size(), 8u);
}

TEST_F(LottoCardTest, TheMainPhaseStartsAtTheIntrosEndOrOnceAtASkip) {
    struct Case {
        const char* name;
        CardShape shape;
        double mainAt;
    };
    // Each start time is bracketed by 0.1 s: a plain card has not started at 3.4 s and has at 3.6
    // s, and a card with a jackpot changes between 4.9 s and 5.1 s.
    for (const Case& c : {Case{"plain", {8, 40}, 3.5}, Case{"power prize", {8, 40, 1, 20, 9, 10000}, 5.0}}) {
        SCOPED_TRACE(c.name);
        auto card = Open(Init(c.shape));
        Advance(c.mainAt - 0.1);
        EXPECT_FALSE(card->IsMainStarted());
        Advance(0.2);
        EXPECT_TRUE(card->IsMainStarted());
        EXPECT_FALSE(card->Content()->IntroContainer->activeSelf());
        // The jackpot label is read after the intro, when the count-up must have reached its full
        // amount.
        if (c.shape.jackpot) {
            EXPECT_EQ(card->Content()->VevazEdedeJackpotAmountLbl->text(), "$10,000.00");
        }
        card->Close();
        Advance(1);
    }

    // The count-up runs over 1.5 s after the 0.5 s delay.
    auto counting = Open(Init({8, 40, 1, 20, 0, 10000}));
    // This is halfway through the count-up. Only the two end values are ruled out, so the check
    // does not depend on the easing curve.
    Advance(0.5 + 0.75);
    const std::string half = counting->Content()->VevazEdedeJackpotAmountLbl->text();
    EXPECT_NE(half, "$0.00");
    EXPECT_NE(half, "$10,000.00");
    counting->Close();
    Advance(1);

    // A skip starts the main phase at once; the intro's own end does not start it again.
    auto init = Init({8, 40, 1, 20, 0, 10000});
    init->ContestBannerImage = Make<Engine::Texture2D>(1700, 600);
    // The tutorial's switch and its manager have to be in place before the card opens, since the
    // skip below starts the main phase, and with it the tutorial, at once.
    AppContent::Instance()->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
    AppContent::Instance()->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
    AppContent::Instance()->AppData->Config->TutorialEnabled = true;
    AppContent::Instance()->TutorialManager = Make<Vexlo::Lotto::Manager::TutorialManager>();
    // The log may already hold this line from cards opened earlier, so the test compares the
    // growth of the count and not the count itself.
    const int before = LogCount("[PP] - Starting Main");
    auto card = Open(init);
    Advance(1);
    Engine::Testing::UIDriver::Tap(*card->Content()->SkipIntroButton->sceneObject());
    EXPECT_TRUE(card->IsMainStarted());
    const auto tutorial = card->TutorialSequence();
    EXPECT_NE(tutorial, nullptr);
    // With the second before the skip this makes 6 s, past the 5 s at which an intro with a
    // jackpot ends by itself.
    Advance(5);
    EXPECT_EQ(LogCount("[PP] - Starting Main"), before + 1);
    EXPECT_EQ(card->TutorialSequence(), tutorial) << "the tutorial started once";
    EXPECT_TRUE(card->Content()->ContestContainer->activeSelf());
    EXPECT_EQ(card->Content()->ContestBannerImageRect->sizeDelta(), Engine::Vector2(850, 300));
    card->Close();
    Advance(1);
    // AppContent is shared with the other tests, so what was installed above is removed again. The
    // manager is disposed of while the app data still exists.
    AppContent::Instance()->TutorialManager->Dispose();
    AppContent::Instance()->TutorialManager.reset();
    AppContent::Instance()->AppData.reset();
}

TEST_F(LottoCardTest, TheContestBannerIsSizedAndItsCloseHooksTheCard) {
    struct Case {
        int32_t w, h;
        Engine::Vector2 shown;
    };
    // The expected sizes agree with a fit inside 850 by 700 that keeps the proportions: 1700 x 600
    // is halved for its width, 500 x 1400 is halved for its height, and 800 x 700 already fits.
    for (const Case& c :
         {Case{1700, 600, {850, 300}}, Case{500, 1400, {250, 700}}, Case{800, 700, {800, 700}}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        auto init = Init({8, 40});
        init->ContestBannerImage = Make<Engine::Texture2D>(c.w, c.h);
        auto card = OpenPlaying({});
        card->Close();
        Advance(1);
        card = Open(init);
        Advance(3.6);
        const auto& ui = card->Content();
        ASSERT_TRUE(ui->ContestContainer->activeSelf());
        EXPECT_EQ(ui->ContestBannerImageRect->sizeDelta(), c.shown);
        const auto at = ui->ContestBannerImageRect->localPosition();
        // The close button sits 25 beyond half the shown size on both axes. For a banner shown at
        // 850 x 300 that is 425 + 25 = 450 to the right and 150 + 25 = 175 up from the banner's
        // position.
        EXPECT_EQ(ui->ContestBannerCloseBtn->transform()->localPosition(),
                  Engine::Vector3(at.x + c.shown.x / 2 + 25, at.y + c.shown.y / 2 + 25, at.z));
        Advance(0.5);
        EXPECT_EQ(ui->TransitionContestBannerContainer->localScale(), Engine::Vector3(1, 1, 1));
        Tap(ui->ContestBannerCloseBtn);
        // The blocker goes off in the same tap, before the banner has finished shrinking.
        EXPECT_FALSE(ui->ContestBlocker->activeSelf());
        Advance(0.5);
        EXPECT_EQ(ui->TransitionContestBannerContainer->localScale(), Engine::Vector3(0, 0, 0));
        TapNumber(card, 4);
        EXPECT_EQ(Row(card), (Numbers{4})) << "the grid works after the banner's hide";
        card->Close();
        Advance(1);
    }
}

TEST_F(LottoCardTest, ASeededQuickPickGivesTheSamePicksAndSubmitsWhatTheRowShows) {
    std::vector<Numbers> runs;
    for (int run = 0; run < 2; ++run) {
        // Seeded before the card opens, so that everything the card draws at random starts from
        // the same state in both runs.
        Engine::Random::Seed(2024);
        submits.clear();
        auto card = OpenPlaying({8, 40});
        // Two picks by hand leave six for the quick pick, and 30 before 2 makes any sorting of the
        // row visible.
        TapNumber(card, 30);
        TapNumber(card, 2);
        Tap(card->Content()->QuickPlayBtn);
        const Numbers row = Row(card);
        ASSERT_EQ(row.size(), 8u);
        EXPECT_EQ(row[0], 30);
        EXPECT_EQ(row[1], 2) << "the player's picks stay";
        // The new picks show 0.2 s apart: the third cell pops in at once, the fourth after 0.2 s.
        const auto& cells = card->PickedNumberList();
        EXPECT_EQ(cells[2]->PickedState, PickedNumberElement::State::QuickPicked);
        Frames(3);
        EXPECT_GT(cells[2]->SelectedContainer->transform()->localScale().x, 0.0f);
        EXPECT_EQ(cells[3]->SelectedContainer->transform()->localScale().x, 0.0f);
        // 1.6 s outlasts the delays of the six new cells, the last of which starts after 5 x 0.2 =
        // 1 s.
        Advance(0.2 * 8);
        // A second quick pick replaces only the quick picks.
        Tap(card->Content()->QuickPlayBtn);
        Advance(0.2 * 8);
        const Numbers again = Row(card);
        EXPECT_EQ(again[0], 30);
        EXPECT_EQ(again[1], 2);
        int picked = 0;
        // All the buttons are counted, so a number from the first quick pick that stayed
        // highlighted would push the total above 8.
        for (const auto& button : card->NumberButtons())
            picked += button->CurrentState() != Vexlo::Lotto::Data::LottoNumberVO::State::Unselected;
        EXPECT_EQ(picked, 8) << "the buttons show the eight picks";
        Tap(card->Content()->SubmitBtn);
        ASSERT_EQ(submits.size(), 1u);
        // Here 30 goes out before 2, unlike the hand-tapped eight-number cards, whose numbers go
        // out ascending. A change to the order at submit has to keep both results.
        EXPECT_EQ(submits[0].Numbers(), again) << "submitted in the order the row shows";
        runs.push_back(again);
        card->Close();
        Advance(1);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(LottoCardTest, StepTwoSlidesInAndThePowerBallFollowsThePick) {
    auto card = OpenPlaying({8, 40, 1, 20, 0, 5000});
    const auto& ui = card->Content();
    EXPECT_TRUE(ui->VevazEdedeHeaderStep1->sceneObject()->activeSelf());
    Tap(ui->QuickPlayBtn);
    Advance(2);
    // Recorded before the tap, because the submit moves the step-two card to x = 1500 at once and
    // this is the place it must slide back to.
    const Engine::Vector2 laidOut = ui->TransitionLottoCardStep2->anchoredPosition();
    Tap(ui->SubmitBtn);
    EXPECT_FALSE(card->IsOnStepOne());
    EXPECT_TRUE(ui->TransitionLottoCardStep2->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(ui->TransitionLottoCardStep2->anchoredPosition().x, 1500);
    EXPECT_FALSE(SubmitEnabled(card)) << "the submit follows the power pick now";
    Advance(0.85);
    EXPECT_EQ(ui->TransitionLottoCardStep2->anchoredPosition(), laidOut);
    EXPECT_FALSE(ui->TransitionLottoCard->sceneObject()->activeSelf());
    EXPECT_TRUE(ui->VevazEdedeHeaderStep2->sceneObject()->activeSelf());

    // The step-two card covers the main grid; the power grid takes the taps.
    const Numbers mainPicks = Row(card);
    TapPower(card, 6);
    Advance(0.4);
    EXPECT_EQ(Row(card), mainPicks);
    EXPECT_TRUE(ui->PowerNumberBallBG->activeSelf());
    EXPECT_EQ(ui->VevazEdedeSelectedNumber2Lbl->text(), "6");
    EXPECT_EQ(ui->TransitionVevazEdedeBall->localScale(), Engine::Vector3(1, 1, 1));
    EXPECT_FALSE(ui->TransitionPickNumberMessage->sceneObject()->activeSelf());
    // Another number: the ball hides, then shows the new pick.
    TapPower(card, 11);
    // The ball is fully shown both before and after the change, so only the smallest scale seen
    // along the way can prove that it hid.
    float smallest = 1;
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        smallest = std::min(smallest, ui->TransitionVevazEdedeBall->localScale().x);
    }
    EXPECT_LT(smallest, 0.05f) << "the ball hid between the two picks";
    EXPECT_EQ(ui->VevazEdedeSelectedNumber2Lbl->text(), "11");
    EXPECT_EQ(ui->TransitionVevazEdedeBall->localScale(), Engine::Vector3(1, 1, 1));
    EXPECT_TRUE(SubmitEnabled(card));
    // A tap on the picked number undoes and picks it again: only clear undoes a pick of one.
    TapPower(card, 11);
    Advance(0.7);
    EXPECT_TRUE(SubmitEnabled(card));
    Tap(ui->ClearBtn);
    // The background goes off with the tap itself; the ball gets time to play its hide before its
    // object is checked.
    EXPECT_FALSE(ui->PowerNumberBallBG->activeSelf());
    Advance(0.5);
    EXPECT_FALSE(SubmitEnabled(card));
    EXPECT_FALSE(ui->TransitionVevazEdedeBall->sceneObject()->activeSelf());
    // Clear with no power pick still hooks the bottom buttons again at once.
    Tap(ui->ClearBtn);
    Tap(ui->QuickPlayBtn);
    Advance(0.5);
    EXPECT_TRUE(SubmitEnabled(card));
    card->Close();
    Advance(1);
}

TEST_F(LottoCardTest, OnlyTheStepTwoCardAsksForThePowerNumber) {
    struct Case {
        const char* name;
        CardShape shape;
        bool stepTwo;
    };
    const std::vector<Case> cases = {
        {"plain", {5, 40, 0, 0, 0, 0}, false},
        {"plain portrait", {5, 40, 0, 0, 0, 0, "portrait"}, false},
        {"power number chosen", {8, 40, 1, 20, 7, 5000}, false},
        {"power number open", {8, 40, 1, 20, 0, 5000}, true},
        {"power number open portrait", {8, 40, 1, 20, 0, 5000, "portrait"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto card = OpenPlaying(c.shape);
        const auto& ui = card->Content();
        // Looks at the whole parent chain: the message's own flag can be on while the step that
        // contains it is off, and then the player does not see it.
        const auto shown = [](const auto& part) { return part->sceneObject()->activeInHierarchy(); };
        EXPECT_FALSE(shown(ui->TransitionPickNumberMessage)) << "no power step is up";
        EXPECT_FALSE(ui->PowerNumberBallBG->activeInHierarchy());
        if (c.stepTwo) {
            Tap(ui->QuickPlayBtn);
            Advance(2);
            Tap(ui->SubmitBtn);
            Advance(0.85);
            EXPECT_TRUE(shown(ui->TransitionPickNumberMessage)) << "the power step asks for its number";
            TapPower(card, 3);
            Advance(0.5);
            EXPECT_FALSE(shown(ui->TransitionPickNumberMessage)) << "the ball replaces the message";
            EXPECT_TRUE(ui->PowerNumberBallBG->activeInHierarchy());
        }
        card->Close();
        Advance(1);
    }
}

TEST_F(LottoCardTest, CloseAsksFirstAndHelpNamesTheSubmitButton) {
    auto card = OpenPlaying({8, 40});
    Tap(card->Content()->CloseBtn);
    auto dialog = std::dynamic_pointer_cast<Vexlo::Lotto::UI::GenericErrorController>(Active("UGUI ERROR"));
    ASSERT_NE(dialog, nullptr);
    WaitLoaded(dialog);
    Advance(0.5);
    Tap(card->Content()->QuickPlayBtn);
    EXPECT_TRUE(Row(card).empty()) << "the card's buttons wait for the answer";
    // The first button means stay: the exit count must remain 0 and the card's own buttons must
    // work again.
    Tap(dialog->Content()->ActionButtonOne);
    Advance(0.6);
    EXPECT_EQ(exits, 0);
    Tap(card->Content()->QuickPlayBtn);
    EXPECT_EQ(Row(card).size(), 8u) << "resumed: the card works";
    Tap(card->Content()->CloseBtn);
    dialog = std::dynamic_pointer_cast<Vexlo::Lotto::UI::GenericErrorController>(Active("UGUI ERROR"));
    ASSERT_NE(dialog, nullptr);
    WaitLoaded(dialog);
    Advance(0.5);
    // Tapped twice to show that one dialog can count only one exit.
    Tap(dialog->Content()->ActionButtonTwo);
    Tap(dialog->Content()->ActionButtonTwo);
    Advance(0.6);
    EXPECT_EQ(exits, 1);
    card->Close();
    Advance(1);

    struct Case {
        const char* name;
        CardShape shape;
        const char* word;
    };
    for (const Case& c :
         {Case{"plain", {8, 40}, "SUBMIT"}, Case{"two-step, step one", {8, 40, 1, 20}, "CONTINUE"},
          Case{"chosen power number", {8, 40, 1, 20, 4}, "SUBMIT"}}) {
        SCOPED_TRACE(c.name);
        auto help = OpenPlaying(c.shape);
        Tap(help->Content()->HelpBtn);
        auto shown =
            std::dynamic_pointer_cast<Vexlo::Lotto::UI::GenericErrorController>(Active("UGUI ERROR"));
        ASSERT_NE(shown, nullptr);
        WaitLoaded(shown);
        // The word is searched for with its quotation marks, so the help text must name the button
        // and not merely use the word in a sentence.
        EXPECT_NE(shown->Content()->MessageLabel->text().find(std::string("\"") + c.word + "\""),
                  std::string::npos)
            << shown->Content()->MessageLabel->text();
        Manager()->Clear("UGUI ERROR");
        help->Close();
        Advance(1);
    }
}

// The card's rules and facts buttons open the init data's pages through the path-game base, which
// opens only web pages.
TEST_F(LottoCardTest, RulesAndFactsButtonsOpenOnlyWebPages) {
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case& c : {Case{"https://example.test/rules", true}, Case{"javascript:alert(1)", false},
                          Case{"file:///data/x", false}}) {
        SCOPED_TRACE(c.url);
        // Both buttons are tried with each address, on a fresh card each time, because the address
        // is part of the init data.
        for (bool rules : {true, false}) {
            auto init = Init({8, 40});
            (rules ? init->RulesURL : init->FactsURL) = c.url;
            auto card = Open(init);
            Engine::Testing::UIDriver::Tap(*card->Content()->SkipIntroButton->sceneObject());
            Advance(5.5);
            // Emptied right before the tap, so that a match can come only from this button. An
            // address that is refused must leave no such line.
            Engine::Log::Clear();
            Tap(rules ? card->Content()->RulesBtn : card->Content()->FactsBtn);
            EXPECT_EQ(Engine::Log::Contains(std::string("ShowNativeWebview: ") + c.url), c.opens);
            card->Close();
            Advance(1);
        }
    }
}

TEST_F(LottoCardTest, TheGridFollowsTheScreensShape) {
    struct Case {
        const char* name;
        int32_t width, height;
        std::string orientation;
        int32_t pool;
        int32_t columns;
        Engine::Vector2 cell;
    };
    // t = (0.5625 - 0.555) / 0.245 for 16:9 landscape; portrait t = (0.5625 - 0.5) / 0.3.
    const float t = (0.5625f - 0.555f) / 0.245f;
    // About 0.2083, which makes the portrait cell 97.92 wide and 111.88 high.
    const float tp = (0.5625f - 0.5f) / 0.3f;
    // The pool changes the cell height through the row count. At 12 columns 48 numbers fill 4 rows
    // but 54 need a fifth, so the cell drops to about 63.37; at 10 columns 48 numbers take 5 rows
    // at 90, and 40 take 4 rows at 105.
    const Case cases[] = {
        {"16:9 landscape", 1920, 1080, "landscape", 48, 12, {115 - t * 20, 73 + t * 17}},
        {"16:9 landscape, 54 numbers",
         1920,
         1080,
         "landscape",
         54,
         12,
         {115 - t * 20, 73 + t * 17 - (10 + t * 5)}},
        {"16:9 portrait", 1080, 1920, "portrait", 48, 6, {100 - tp * 10, 115 - tp * 15}},
        {"4:5 landscape", 1500, 1200, "landscape", 48, 10, {95, 90}},
        {"4:5 landscape, 40 numbers", 1500, 1200, "landscape", 40, 10, {95, 105}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the card opens, so that the grid is built for this screen shape.
        Engine::Screen::SetResolution(c.width, c.height);
        CardShape shape{8, c.pool};
        shape.orientation = c.orientation;
        auto card = OpenPlaying(shape);
        const auto& grid = card->Content()->LottoNumberContainer;
        EXPECT_EQ(grid->constraintCount(), c.columns);
        EXPECT_NEAR(grid->cellSize().x, c.cell.x, 0.01);
        EXPECT_NEAR(grid->cellSize().y, c.cell.y, 0.01);
        EXPECT_EQ(card->NumberButtons().size(), static_cast<size_t>(c.pool));
        card->Close();
        Advance(1);
    }
}

TEST_F(LottoCardTest, APickedCellShowsItsNumberAtOnceAndPopsInAfterItsDelay) {
    auto card = OpenPlaying({8, 40});
    // A copy of the shared pointer, so that the cell can still be examined after DestroyCell.
    auto cell = card->PickedNumberList()[0];
    cell->ActivateCell(27, PickedNumberElement::State::QuickPicked, 0.5f);
    EXPECT_EQ(cell->CellNumber->text(), "27");
    Advance(0.4);
    EXPECT_EQ(cell->SelectedContainer->transform()->localScale().x, 0.0f);
    Advance(0.4);
    EXPECT_GT(cell->SelectedContainer->transform()->localScale().x, 0.0f);
    // Only the picked flag is reset; number and ID keep their old values. Code that wants to know
    // whether a cell holds a pick must therefore ask IsPicked and not the ID.
    cell->Deativate();
    EXPECT_FALSE(cell->IsPicked);
    EXPECT_EQ(cell->CellNumber->text(), "27") << "the old number stays";
    EXPECT_EQ(cell->ID, 27);
    cell->ActivateCell(3, PickedNumberElement::State::UserPicked, 1.0f);
    // Destroyed while its pop-in still has 1 s to wait. The 1.5 s below run past that moment, so
    // the pending animation must cope with the cell being gone.
    cell->DestroyCell();
    Advance(1.5);
    EXPECT_TRUE(cell->IsDisposed());
    card->Close();
    Advance(1);
}

}  // namespace

// The card's buttons sound through the app's audio manager: a quick pick plays the button clip,
// the submit the submit clip.
TEST_F(LottoCardTest, QuickPickAndSubmitSoundThroughTheAppsAudioManager) {
    auto app = Vexlo::Lotto::AppContent::Instance();
    app->AudioManager = Tarsil::Audio::AudioManager::Create();
    auto card = OpenPlaying({8, 40});
    // Lists the clips now sounding, one entry per audio element under the active holder. An
    // element without a clip shows as "(none)", so it still counts as a sound.
    auto playing = [&] {
        std::vector<std::string> clips;
        const auto holder = app->AudioManager->AudioElementActiveHolder();
        for (size_t i = 0; i < holder->childCount(); ++i)
            if (auto element =
                    holder->GetChild(i)->sceneObject()->GetComponent<Tarsil::Audio::AudioElement>())
                clips.push_back(element->Clip() ? element->Clip()->name() : "(none)");
        return clips;
    };
    EXPECT_TRUE(playing().empty());
    // Rules and facts sound once each, through the path-game base.
    for (const auto& button : {card->Content()->RulesBtn, card->Content()->FactsBtn}) {
        Tap(button);
        // Comparing the whole list checks the number of sounds as well as the clip: a button that
        // sounded twice would give two entries.
        EXPECT_EQ(playing(), (std::vector<std::string>{"ZMBTN2"}));
        Advance(1);
        EXPECT_TRUE(playing().empty());
    }
    Tap(card->Content()->QuickPlayBtn);
    EXPECT_EQ(playing(), (std::vector<std::string>{"ZMBTN2"}));
    // 1.6 s for the cells to pop in and another second for the button clip to leave the active
    // holder, so that the next list holds the submit clip alone.
    Advance(0.2 * 8 + 1);
    Tap(card->Content()->SubmitBtn);
    EXPECT_EQ(playing(), (std::vector<std::string>{"ZMBTN3"}));
    ASSERT_EQ(submits.size(), 1u);
    card->Close();
    Advance(1);
    // The manager was installed for this test alone, so it is disposed of and then removed from
    // the shared app content.
    app->AudioManager->Dispose();
    app->AudioManager.reset();
}
