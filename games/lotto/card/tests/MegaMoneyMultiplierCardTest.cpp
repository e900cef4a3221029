/*
 * Drives the multiplier card through its two steps, picking eight of thirty numbers and revealing
 * the multiplier, and checks what the player sees and what the card raises. The type string given
 * to Open chooses the step: "multiplierCard" brings up the pick panel, "multiplierReveal" the
 * machine, and an unknown type neither. Time moves only as the tests advance it, so many checks
 * sit just before and just after the moment an animation should reach. The fixture's submits,
 * completes and exits add up over a whole test, across every card it opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Animator.h"
#include "engine/testing/UIDriver.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/lotto/card/LottoCardNumberButton.h"
#include "games/lotto/card/LottoCardNumberManager.h"
#include "games/lotto/card/PickedNumberElement.h"
#include "games/lotto/multiplier/MegaMoneyMultiplierParts.h"
#include "games/lotto/multiplier/ViewMegaMoneyMultiplierCardContent.h"
#include "games/lotto/multiplier/ViewMegaMoneyMultiplierCardController.h"
#include "shell/screens/GenericErrorContent.h"
#include "shell/screens/GenericErrorController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using Numbers = std::vector<int32_t>;
using Vexlo::Lotto::Cards::LottoCardNumberButton;
using Vexlo::Lotto::Cards::LottoCardNumberManager;
using Vexlo::Lotto::Cards::MegaMoneyMultiplierCardInitData;
using Vexlo::Lotto::Cards::MegaMultiplierSubmitGameEventArgs;
using Vexlo::Lotto::Cards::PickedNumberElement;
using Vexlo::Lotto::Cards::ViewMegaMoneyMultiplierCardContent;
using Vexlo::Lotto::Cards::ViewMegaMoneyMultiplierCardController;
using State = Vexlo::Lotto::Data::LottoNumberVO::State;

// The multiplier card against the packed game data, opened as its node opens it, with what it
// raised noted.
class MegaMoneyMultiplierCardTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
        // Quick pick draws at random; the fixed seed gives the same draw on every run.
        Engine::Random::Seed(11);
    }

    std::shared_ptr<ViewMegaMoneyMultiplierCardController> Open(const std::string& type,
                                                                int32_t multiplier = 4, Numbers picks = {}) {
        // The cards here all pick 8 of 30. Only the multiplier and the picks already made vary,
        // and those two matter to the reveal step.
        auto init =
            std::make_shared<MegaMoneyMultiplierCardInitData>(type, 8, 30, multiplier, std::move(picks));
        auto card = Make<ViewMegaMoneyMultiplierCardController>(init);
        card->OnSubmit.Add([this](Engine::Object*, const MegaMultiplierSubmitGameEventArgs& args) {
            // Only the numbers are kept, in the order the card sent them, so a test can check the
            // sorting too.
            submits.push_back(args.Numbers());
        });
        card->OnComplete.Add([this] { ++completes; });
        card->OnPathGameExitToMainMenu.Add([this] { ++exits; });
        Manager()->Show(card);
        RunUntilNetwork([&] { return card->IsDisposed() || card->Content() != nullptr; });
        EXPECT_FALSE(card->IsDisposed());
        return card;
    }
    // Opened and played in (the cover goes after 3 s).
    std::shared_ptr<ViewMegaMoneyMultiplierCardController> OpenPlaying(const std::string& type,
                                                                       int32_t multiplier = 4,
                                                                       Numbers picks = {}) {
        auto card = Open(type, multiplier, std::move(picks));
        // 3.1 s is just past the cover's 3 s, so taps reach the card from here on.
        Advance(3.1);
        return card;
    }
    static std::shared_ptr<LottoCardNumberManager> Panel(
        const std::shared_ptr<ViewMegaMoneyMultiplierCardController>& c) {
        // Null when the type is not a pick step, so TapNumber may be used only on a card opened as
        // "multiplierCard".
        return c->Content()->GetLottoCardNumberManager();
    }
    static void TapNumber(const std::shared_ptr<ViewMegaMoneyMultiplierCardController>& card, int32_t n) {
        Engine::Testing::UIDriver::Tap(
            *Panel(card)->NumberButtons().at(static_cast<size_t>(n - 1))->SceneObject());
    }
    static Numbers Row(const std::vector<std::shared_ptr<PickedNumberElement>>& cells) {
        Numbers shown;
        // Reads the cells from left to right and skips the free ones, so the result shows the
        // order of the picks but not where a gap lies.
        for (const auto& cell : cells)
            if (cell->IsPicked) shown.push_back(cell->ID);
        return shown;
    }
    static std::string Text(const std::shared_ptr<Engine::UI::Label>& label) {
        return label ? label->text() : "<none>";
    }
    static bool Shown(const std::shared_ptr<Engine::UI::RectTransform>& rect) {
        // Looks at the object's own flag only; a hidden parent does not make it count as hidden.
        return rect && rect->sceneObject()->activeSelf();
    }
    static int LogCount(const std::string& text) {
        int n = 0;
        for (const auto& line : Engine::Log::Lines())
            n += line.text.find(text) != std::string::npos;
        return n;
    }

    std::vector<Numbers> submits;
    int completes = 0;
    int exits = 0;
};

// The cell size is a straight line through the two points named below, falling by 15 over an
// aspect change of 0.245, or about 61.22 per unit. 2400x1080 has aspect 0.45, which gives 80 +
// 0.105 * 61.22 = 86.43; 1200x1080 has 0.9, which gives 65 - 0.1 * 61.22 = 58.88. A clamp would
// return 80 and 65 for these two. 1080x1350 shows that portrait and landscape count alike.
TEST_F(MegaMoneyMultiplierCardTest, ThePickPanelSizesItsCellsByTheScreensShapeWithoutClamping) {
    struct Case {
        int32_t width, height;
        float cell;
    };
    // Aspect (shorter over longer) 0.555 gives 80, 0.8 gives 65; beyond them the line goes on.
    const Case cases[] = {
        {2000, 1110, 80}, {1350, 1080, 65}, {1080, 1350, 65}, {2400, 1080, 86.43f}, {1200, 1080, 58.88f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The resolution is set before the card opens, so the panel is laid out for this case's
        // shape.
        Engine::Screen::SetResolution(c.width, c.height);
        auto card = Open("multiplierCard");
        EXPECT_NEAR(Panel(card)->CellSize().x, c.cell, 0.02);
        EXPECT_NEAR(card->Content()->m_NumberContainer->cellSize().y, c.cell, 0.02);
        // Takes this card away before the next case opens its own at another resolution.
        Manager()->Clear("UGUI VIEW");
        Advance(1);
    }
}

// Follows one pick from the first tap to the submit: order of tapping in the row, ascending order
// in the event, and no submit before the eighth number.
TEST_F(MegaMoneyMultiplierCardTest, PicksFillTheRowUnpicksCompactItAndOnlyAFullPickSubmitsAscending) {
    auto card = OpenPlaying("multiplierCard");
    const auto& c = card->Content();
    EXPECT_EQ(Text(c->m_Step1Header), "STEP 1");
    EXPECT_EQ(Text(c->m_Step1Description), "Pick 8 numbers and press Continue! \nYou Could Win $25,000.00!");
    auto panel = Panel(card);
    ASSERT_EQ(panel->NumberButtons().size(), 30u);
    EXPECT_EQ(panel->PickedNumberList().size(), 8u);

    for (int32_t n : {21, 4, 17})
        TapNumber(card, n);
    EXPECT_EQ(Row(panel->PickedNumberList()), (Numbers{21, 4, 17})) << "each tap fills the first free cell";
    // Keeps the last cell so the check after the unpick can tell a new cell from the old one moved
    // along.
    const auto last = panel->PickedNumberList().back();
    // Tapping a picked number again takes it out. 4 sat in the middle, so 17 moves up behind 21
    // and the row still has eight cells.
    TapNumber(card, 4);
    EXPECT_EQ(Row(panel->PickedNumberList()), (Numbers{21, 17}));
    EXPECT_EQ(panel->PickedNumberList().size(), 8u)
        << "a fresh cell takes the removed one's place at the end";
    EXPECT_NE(panel->PickedNumberList().back(), last);
    Advance(0.6);

    // 21 and 17 are still picked, so these five make seven, one short of a full pick.
    for (int32_t n : {30, 1, 9, 12, 26})
        TapNumber(card, n);
    Tap(c->m_ContinueBtn);
    Advance(2);
    EXPECT_TRUE(submits.empty()) << "seven picks do not submit";
    // 5 is the eighth number and completes the pick; 6 comes too late and must be missing from the
    // submitted numbers as well.
    TapNumber(card, 5);
    TapNumber(card, 6);
    EXPECT_EQ(Row(panel->PickedNumberList()).size(), 8u) << "a ninth pick is refused";
    // Two taps with no time between them must still raise a single submit.
    Tap(c->m_ContinueBtn);
    Tap(c->m_ContinueBtn);
    Advance(3);
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(submits[0], (Numbers{1, 5, 9, 12, 17, 21, 26, 30}));
}

// Quick pick settles its numbers in the number manager and the row at once, while the buttons
// follow one at a time. Until they are done the card ignores quick pick, clear and continue, which
// the test probes by tapping in the middle of the run.
TEST_F(MegaMoneyMultiplierCardTest, QuickPickUnhooksTheButtonsAndLightsItsPicksColumnByColumn) {
    auto sounds = HearSounds();
    auto card = OpenPlaying("multiplierCard");
    auto panel = Panel(card);
    const auto& c = card->Content();
    // One number picked by hand first, to show that quick pick fills up the remaining seven and
    // leaves it alone.
    TapNumber(card, 3);
    Advance(0.6);
    Tap(c->m_QuickPickBtn);
    EXPECT_EQ(std::count(sounds->begin(), sounds->end(), "ZMBTN2.wav"), 1);
    auto first = panel->NumberManager()->GetSelectedNumbers();
    ASSERT_EQ(first.size(), 8u);
    // The row shows the quick picks at once; the buttons light one by one, 0.1 s apart.
    EXPECT_EQ(Row(panel->PickedNumberList()).size(), 8u);
    // Counts only buttons in the QuickSelected state, so the 3 picked by hand is not among them.
    const auto lit = [&] {
        std::vector<std::shared_ptr<LottoCardNumberButton>> on;
        for (const auto& b : panel->NumberButtons())
            if (b->CurrentState() == State::QuickSelected) on.push_back(b);
        return on;
    };
    // Had this tap been heard, the eight selected numbers would be gone at the next check.
    Tap(c->m_ClearBtn);
    EXPECT_EQ(panel->NumberManager()->GetSelectedNumbers().size(), 8u) << "the three buttons are unhooked";
    // Half an interval a step: each step sees at most one more button light.
    std::vector<std::shared_ptr<LottoCardNumberButton>> order;
    // 16 steps of 0.05 s make 0.8 s, enough for seven buttons 0.1 s apart. Collecting each button
    // the first time it is seen lit yields the lighting order.
    for (int step = 0; step < 16; ++step) {
        for (const auto& b : lit())
            if (std::find(order.begin(), order.end(), b) == order.end()) order.push_back(b);
        // Step 6 is 0.3 s into the run, with buttons still to light. The click sound is the
        // evidence: its count stays at 1 if the tap is not heard.
        if (step == 6) {
            Tap(c->m_QuickPickBtn);
            EXPECT_EQ(std::count(sounds->begin(), sounds->end(), "ZMBTN2.wav"), 1) << "still unhooked";
        }
        Advance(0.05);
    }
    // The loop looks before it advances, so one more look is needed for a button lit in the last
    // step.
    for (const auto& b : lit())
        if (std::find(order.begin(), order.end(), b) == order.end()) order.push_back(b);
    ASSERT_EQ(order.size(), 7u) << "the seven quick picks, the player's own 3 kept";
    const auto at = [](const std::shared_ptr<LottoCardNumberButton>& b) {
        return std::dynamic_pointer_cast<Engine::UI::RectTransform>(b->transform())->anchoredPosition();
    };
    for (size_t i = 1; i < order.size(); ++i) {
        const auto a = at(order[i - 1]), b = at(order[i]);
        // Columns run left to right, and within a column the higher button comes first, as y grows
        // upwards.
        EXPECT_TRUE(a.x < b.x || (a.x == b.x && a.y > b.y)) << "x ascending, then y descending";
    }
    EXPECT_TRUE(submits.empty());

    // A second quick pick returns the first draw's picks at once, without a punch.
    Advance(1);
    // No time passes between this tap and the scale check, so a returned button must already be at
    // scale 1. The hand-picked 3 is not returned and is looked for in the new row below.
    Tap(c->m_QuickPickBtn);
    for (const auto& b : panel->NumberButtons())
        if (b->CurrentState() == State::Unselected) {
            EXPECT_EQ(b->transform()->localScale().x, 1.0f);
        }
    Advance(1);
    const auto row = Row(panel->PickedNumberList());
    EXPECT_EQ(row.size(), 8u);
    EXPECT_NE(std::find(row.begin(), row.end(), 3), row.end()) << "the player's own pick stays";
    // Hooked again: clear empties the pick.
    Tap(c->m_ClearBtn);
    Advance(1);
    EXPECT_TRUE(panel->NumberManager()->GetSelectedNumbers().empty());
    EXPECT_TRUE(Row(panel->PickedNumberList()).empty());
}

// Times from the tap on Continue: at 0.5 s the top bar is on its way, at 1.05 s it has arrived and
// the loading panel is showing, and at 1.3 s the panel is in place and the submit has been raised.
TEST_F(MegaMoneyMultiplierCardTest, ContinueRaisesTheTopBarSlidesInTheLoadingPanelThenSubmits) {
    auto card = OpenPlaying("multiplierCard");
    const auto& c = card->Content();
    // Resting position of the pick step. The mask starts with no height and is opened to 590 by
    // the same move that lifts the bar to 240.
    EXPECT_EQ(c->m_Step2Topbar->localPosition().y, -326);
    EXPECT_EQ(c->m_BackgroundMask->sizeDelta(), Engine::Vector2(1440, 0));
    EXPECT_FALSE(Shown(c->m_LoadingMultiplierModal));
    for (int32_t n : {30, 2, 14, 7, 22, 9, 18, 11})
        TapNumber(card, n);
    Tap(c->m_ContinueBtn);
    Advance(0.5);
    // Strictly between start and end, which shows that the bar travels and does not jump.
    EXPECT_GT(c->m_Step2Topbar->localPosition().y, -326);
    EXPECT_LT(c->m_Step2Topbar->localPosition().y, 240);
    Advance(0.55);
    EXPECT_EQ(c->m_Step2Topbar->localPosition().y, 240);
    EXPECT_EQ(c->m_BackgroundMask->sizeDelta(), Engine::Vector2(1440, 590));
    EXPECT_TRUE(Shown(c->m_LoadingMultiplierModal));
    EXPECT_EQ(Text(c->m_LoadingMultiplierHeader), "LOADING MULTIPLIER...");
    EXPECT_TRUE(submits.empty()) << "the panel is still sliding in";
    Advance(0.25);
    EXPECT_EQ(c->m_LoadingMultiplierModal->localPosition().x, 0);
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(submits[0], (Numbers{2, 7, 9, 11, 14, 18, 22, 30}));
    // Submitted: the close button is unhooked.
    Tap(c->m_CloseBtn);
    Advance(0.5);
    EXPECT_EQ(Active("UGUI ERROR"), nullptr);
}

// Plays the whole reveal once for each multiplier. The top prize of $25,000 is multiplied for the
// text, so 4 gives $100,000.00. The value 3 has no ball or cell of its own: it falls back to the
// 2X text while nothing lights up.
TEST_F(MegaMoneyMultiplierCardTest, TheRevealRunsOnTheEasedTimelineAndShowsTheMultipliersReward) {
    struct Case {
        int32_t multiplier;
        int index;  // ball face and top-bar cell; -1 none
        const char* header;
        const char* description;
    };
    const Case cases[] = {
        {2, 0, "Wow!  DOUBLE The Money!", "2X means you could Win $50,000.00!"},
        {4, 1, "Yes!  Four Times The Fortune!", "4X means you could Win $100,000.00!"},
        {5, 2, "Hooray! Five Times The Pay!", "5X means you could Win $125,000.00!"},
        {10, 3, "You got the MAX!", "10X means you could Win $250,000.00!"},
        {3, -1, "Wow!  DOUBLE The Money!", "2X means you could Win $50,000.00!"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.multiplier);
        // The counter belongs to the fixture and would otherwise carry over from the case before.
        completes = 0;
        auto card = Open("multiplierReveal", k.multiplier, {3, 8, 12, 19, 20, 24, 27, 29});
        const auto& c = card->Content();
        EXPECT_EQ(Row(c->PickedNumberList()), (Numbers{3, 8, 12, 19, 20, 24, 27, 29}));
        EXPECT_EQ(c->m_Step2Topbar->localPosition().y, 240);
        EXPECT_EQ(c->m_MultiplierMachine->localPosition().y, -1000);
        // The intro: 1 s of delay, then 2.2 s of timeline; Play is not heard before its end.
        Advance(3.1);
        EXPECT_FALSE(c->IsPlayListened());
        EXPECT_FALSE(card->Content()->IntroContainer->sceneObject()->activeSelf()) << "the cover has gone";
        Tap(c->m_PlayBtn);
        // An empty state shows that the early tap started nothing on the machine.
        EXPECT_EQ(c->m_MultiplierMachineAnimator->currentState(), "");
        Advance(0.15);
        EXPECT_TRUE(c->IsPlayListened());
        EXPECT_EQ(c->m_MultiplierMachine->localPosition().y, -400);
        EXPECT_EQ(c->m_ButtonAndTable->localPosition().y, -400);
        EXPECT_EQ(c->m_Arrow->anchoredPosition().x, 0);
        EXPECT_EQ(c->m_MultiplierMachineAnimator->currentState(), "Idle");

        Tap(c->m_PlayBtn);
        EXPECT_EQ(c->m_MultiplierMachineAnimator->currentState(), "Reveal");
        Tap(c->m_PlayBtn);
        const auto body = c->m_SelectedMultiplierBall->RectTransformBody;
        // Times are counted from the tap on Play. 2.55 s is just before the ball starts to move at
        // about 2.63 s, and 0.2 s later it must have left -470.
        Advance(2.55);
        EXPECT_EQ(body->localPosition().y, -470) << "timeline position 4.0 comes at about 2.63 s";
        Advance(0.2);
        EXPECT_GT(body->localPosition().y, -470);
        Advance(0.6);  // 3.35 s: before position 4.75 (about 3.47 s)
        for (const auto& cell : c->m_MultiplierCells)
            EXPECT_FALSE(cell->IsLit());
        // Now 3.55 s, past position 4.75 at about 3.47 s, where the machine flashes and the cell
        // and ball face are chosen.
        Advance(0.2);
        EXPECT_EQ(c->m_MultiplierMachineAnimator->currentState(), "Flash");
        // The index is cast to int so that -1 matches no cell; compared as size_t it would turn
        // into a huge number.
        for (size_t i = 0; i < c->m_MultiplierCells.size(); ++i)
            EXPECT_EQ(c->m_MultiplierCells[i]->IsLit(), static_cast<int>(i) == k.index) << i;
        for (size_t i = 0; i < c->m_SelectedMultiplierBall->MultiplierBalls.size(); ++i)
            EXPECT_EQ(c->m_SelectedMultiplierBall->MultiplierBalls[i]->sceneObject()->activeSelf(),
                      static_cast<int>(i) == k.index);
        EXPECT_FALSE(Shown(c->m_ResultsModal));
        // Brings the time to 5.65 s, just past the results at 5.5 s.
        Advance(2.1);
        EXPECT_TRUE(Shown(c->m_ResultsModal)) << "the results at 5.5 s";
        Advance(0.3);
        EXPECT_EQ(Text(c->m_RewardHeader), k.header);
        EXPECT_EQ(Text(c->m_RewardDescription), k.description);
        // The second tap must not complete the card again. The reveal ends in OnComplete and
        // leaves submits empty.
        Tap(c->m_CompleteBtn);
        Tap(c->m_CompleteBtn);
        Advance(0.2);
        EXPECT_EQ(completes, 1);
        EXPECT_TRUE(submits.empty());
        Manager()->Clear("UGUI VIEW");
        Advance(1);
    }
}

// A type the card does not know is no failure to load: the card opens, logs the problem once and
// offers no pick panel or Play, but the player can still get out through the close button.
TEST_F(MegaMoneyMultiplierCardTest, AnUnknownStepLogsAndLeavesOnlyRulesFactsAndClose) {
    auto card = OpenPlaying("multiplier");
    EXPECT_EQ(LogCount("The Mega Money Multiplier Phase flags are wrong"), 1);
    const auto& c = card->Content();
    EXPECT_EQ(c->GetLottoCardNumberManager(), nullptr);
    EXPECT_TRUE(c->PickedNumberList().empty());
    // With the time already advanced this is more than 7 s, well past the 3.2 s after which a
    // reveal card would listen to Play.
    Advance(4);
    EXPECT_FALSE(c->IsPlayListened());
    Tap(c->m_CloseBtn);
    Advance(0.5);
    EXPECT_NE(std::dynamic_pointer_cast<Vexlo::Lotto::UI::GenericErrorController>(Active("UGUI ERROR")),
              nullptr);
}

// Runs through both answers on one card: the first button closes the dialog and keeps the picks,
// the second leaves the card. Neither answer may submit the three numbers.
TEST_F(MegaMoneyMultiplierCardTest, CloseAsksFirstYesKeepsTheCardAndItsPicksNoLeavesWithoutSubmitting) {
    auto card = OpenPlaying("multiplierCard");
    const auto& c = card->Content();
    for (int32_t n : {5, 6, 7})
        TapNumber(card, n);
    Tap(c->m_CloseBtn);
    auto dialog = std::dynamic_pointer_cast<Vexlo::Lotto::UI::GenericErrorController>(Active("UGUI ERROR"));
    ASSERT_NE(dialog, nullptr);
    // The dialog's labels and buttons exist only once its content has loaded, so the wait comes
    // before they are read or tapped.
    WaitLoaded(dialog);
    Advance(0.5);
    const auto& locale = Vexlo::Lotto::AppContent::Instance()->LocaleManager;
    const std::string key = "CP_LottoCardsCloseConfirmationHeader";
    // Without a locale manager the expected header is the copy key itself.
    EXPECT_EQ(dialog->Content()->HeaderLabel->text(), locale ? locale->GetCopy(key) : key);
    Tap(dialog->Content()->ActionButtonOne);
    Advance(0.6);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(Row(Panel(card)->PickedNumberList()), (Numbers{5, 6, 7}));

    Tap(c->m_CloseBtn);
    // The second tap on close brings up a dialog of its own, so it is fetched and awaited afresh.
    dialog = std::dynamic_pointer_cast<Vexlo::Lotto::UI::GenericErrorController>(Active("UGUI ERROR"));
    ASSERT_NE(dialog, nullptr);
    WaitLoaded(dialog);
    Advance(0.5);
    Tap(dialog->Content()->ActionButtonTwo);
    Advance(0.6);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(submits.empty());
}

}  // namespace
