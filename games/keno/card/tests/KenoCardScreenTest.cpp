/*
 * Drives the keno card from opening to submission and checks what the player sees and what the
 * card reports back. The KenoCardLayoutTest cases call the controller's static calculations with
 * no card on screen. The KenoCardTest cases open a card through the fixture, tap its buttons and
 * let time pass with Advance, so an animation check depends on the sum of the waits before it.
 * Clock values that shape the opening are set before Open or OpenPlaying, and the callbacks a card
 * raises end up in the fixture's counters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/system/DateTime.h"
#include "games/keno/card/KenoCardCompleteElement.h"
#include "games/keno/card/KenoCardCompleteNumberElement.h"
#include "games/keno/card/tests/KenoCardTestSupport.h"
#include "path/load/ViewPathGameController.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/LocalUserVO.h"
#include "shell/context/AppContent.h"
#include "shell/screens/GenericErrorController.h"

namespace {

using namespace KenoCardTesting;
using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;
using Vexlo::Keno::KenoCardCompleteElement;
using Vexlo::Lotto::AppContent;

// The expected sizes lie on one straight line over width / height: 109 at 1.25 and 89 at 2.0, so
// 1.625, halfway between, gives 99. At 2.4 the line simply carries on: 89 - 20 * 0.4 / 0.75 =
// 78.3333. A smaller cell goes with more padding cells, 4 at 109 and 6 at 89.
TEST(KenoCardLayoutTest, TheCellFollowsTheScreensRatioAndLeavesRoomForTheTitle) {
    const struct {
        int32_t width, height;
        float cell;
        int32_t padding;
    } cases[] = {{1250, 1000, 109, 4}, {2000, 1000, 89, 6}, {1625, 1000, 99, 5}, {2400, 1000, 78.3333f, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // CellSize takes no arguments and reads the screen, so the resolution has to be in place
        // before it is called.
        Engine::Screen::SetResolution(c.width, c.height);
        EXPECT_NEAR(ViewKenoCardsController::CellSize(), c.cell, 0.01) << "not clamped";
        EXPECT_EQ(ViewKenoCardsController::PaddingCells(ViewKenoCardsController::CellSize()), c.padding);
    }
    // A cell size of zero must give no padding cells.
    EXPECT_EQ(ViewKenoCardsController::PaddingCells(0), 0);
}

// The label is month, day, two-digit year, 12-hour time and ET, run together. In these cases the
// minute goes to the nearest multiple of five, up or down: 15:21 UTC is 10:21 Eastern and shows
// 10:20, while 14:59:30 UTC is 9:59:30 and shows 10:00, carrying into the hour. The offset follows
// daylight saving: 20:40 UTC on March 7 is five hours back, 03:40PM, but 23:39 UTC on July 4 is
// four, 07:39 and so 07:40PM.
TEST(KenoCardLayoutTest, TheDrawTimeSnapsToTheContestsMinuteInEasternTime) {
    const struct {
        DateTime draw;
        const char* shown;
    } cases[] = {
        {DateTime(2026, 3, 7, 20, 40, 0, DateTimeKind::Utc), "03072603:40PMET"},
        {DateTime(2026, 1, 12, 14, 59, 30, DateTimeKind::Utc), "01122610:00AMET"},
        {DateTime(2026, 1, 12, 15, 21, 0, DateTimeKind::Utc), "01122610:20AMET"},
        {DateTime(2026, 1, 12, 15, 5, 0, DateTimeKind::Utc), "01122610:05AMET"},
        {DateTime(2026, 7, 4, 23, 39, 0, DateTimeKind::Utc), "07042607:40PMET"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ViewKenoCardsController::DrawTimeLabel(c.draw), c.shown);
}

// Seconds are rounded before they are split, so 59.9996 becomes 01:00 and not 00:59 or 00:60.
// Whole hours drop out: 3725 s is 62 min 5 s and shows 02:05. Negative times show as zero.
TEST(KenoCardLayoutTest, TheCountdownShowsMinutesAndSecondsNeverBelowZero) {
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{75, "01:15"},       {-3, "00:00"},   {0, "00:00"},
                 {59.9996f, "01:00"}, {3725, "02:05"}, {599, "09:59"}};
    for (const auto& c : cases)
        EXPECT_EQ(ViewKenoCardsController::CountdownLabel(c.seconds), c.shown) << c.seconds;
}

TEST_F(KenoCardTest, TheCardShowsItsGridTextsAndClock) {
    // Init copies this index into the card's data, so setting it after the opening would be too
    // late. Index 2 is shown as card 03, counting from one.
    clock->cardIndex = 2;
    auto card = OpenPlaying();
    const auto& ui = *card->Content();
    ASSERT_EQ(card->KenoNumberButtons().size(), 80u);
    for (int32_t n = 1; n <= 80; ++n) {
        // The button for number n sits at index n - 1, an order TapNumber relies on too.
        const auto& b = card->KenoNumberButtons()[static_cast<size_t>(n - 1)];
        EXPECT_EQ(b->Number(), n);
        EXPECT_TRUE(b->NumberLbl->enabled()) << "punched in by the entrance";
    }
    EXPECT_EQ(card->KenoNumberButtons()[4]->NumberLbl->text(), "05");
    // Padding cells share the grid with the number buttons and are told apart only by their object
    // name. The expected count is computed from the same cell size, so it follows the fixture's
    // resolution.
    int32_t padding = 0;
    for (size_t i = 0; i < ui.KenoNumbersGrid->transform()->childCount(); ++i)
        padding += ui.KenoNumbersGrid->transform()->GetChild(i)->sceneObject()->name() == "GridPadding";
    EXPECT_EQ(padding, ViewKenoCardsController::PaddingCells(ViewKenoCardsController::CellSize()));
    // The button used as the pattern for copies must stay hidden, or the grid would show one cell
    // too many.
    EXPECT_FALSE(ui.KenoNumberButtonCopy->SceneObject()->activeSelf());
    EXPECT_EQ(ui.HeaderLbl->text(), "You Could Win\n<b>2,000,000 Tokens!</b>");
    EXPECT_EQ(ui.QuickPickBtnLbl->text(), "QUICK PICK");
    EXPECT_EQ(ui.SubmitBtnLbl->text(), "SUBMIT");
    EXPECT_EQ(ui.ClearBtnLbl->text(), "CLEAR");
    EXPECT_EQ(ui.RulesBtnLbl->text(), "OFFICIAL RULES");
    EXPECT_EQ(ui.FactsBtnLbl->text(), "SWEEPSTAKES FACTS");
    EXPECT_EQ(ui.KenoCardNumberLbl->text(), "03");
    EXPECT_EQ(ui.DateTimeLbl->text(), "03072603:40PMET");
    // The test clock does not run down by itself, so its 75 s still read 01:15 after the two
    // seconds of entrance.
    EXPECT_EQ(ui.TimerLbl->text(), "01:15");
    // The card asks the clock again while it is open: one frame is enough for the new value to
    // reach the label, and the overdue -3 s shows as zero.
    clock->secondsToShutdown = -3;
    Frames(1);
    EXPECT_EQ(ui.TimerLbl->text(), "00:00");
    EXPECT_EQ(ui.CardBackground->color(), clock->GetKenoColorForCard(2));
    EXPECT_TRUE(ui.TokenTimeElements.front()->activeSelf());
    EXPECT_FALSE(ui.CashTimeElements.front()->activeSelf());
    EXPECT_EQ(card->BackgroundRenderTexture()->width(), 1920);
    EXPECT_FALSE(ui.CompletedParticles->activeSelf());
}

TEST_F(KenoCardTest, ACashContestShowsTheCashHeaderOnTheCardAndItsTiles) {
    // The cash flag is set before opening because the header texts are checked straight after it.
    // The card and its current tile each have a header label, and both must switch to the money
    // amount.
    clock->cash = true;
    auto card = OpenPlaying();
    EXPECT_EQ(card->Content()->HeaderLbl->text(), "You Could Win\n<b>$1,000,000.00!</b>");
    EXPECT_TRUE(card->Content()->CashTimeElements.front()->activeSelf());
    EXPECT_EQ(card->Content()->CurrentKenoCardCompleteElement->m_HeaderLbl->text(),
              "You Could Win\n<b>$1,000,000.00!</b>");
}

// Follows one card through nine picks, the tenth, a refused eleventh, a deselection and a
// replacement. Submit may be enabled only while exactly ten numbers are picked, and its label
// fades to half alpha otherwise.
TEST_F(KenoCardTest, SubmitTurnsOnWithTheTenthPickAndAFullCardTakesNoMore) {
    auto card = OpenPlaying();
    EXPECT_FALSE(SubmitEnabled(card));
    EXPECT_FLOAT_EQ(SubmitAlpha(card), 0.5f);
    // The numbers are tapped out of order so that the sorted list checked after the submission
    // can't come from the tap order.
    for (int32_t n : {5, 17, 3, 80, 41, 22, 9, 60, 33})
        TapNumber(card, n);
    EXPECT_EQ(card->SelectedKenoNumbers().size(), 9u);
    EXPECT_FALSE(SubmitEnabled(card));
    EXPECT_FLOAT_EQ(SubmitAlpha(card), 0.5f);
    TapNumber(card, 1);
    EXPECT_TRUE(SubmitEnabled(card));
    EXPECT_FLOAT_EQ(SubmitAlpha(card), 1.0f);
    TapNumber(card, 70);
    EXPECT_EQ(card->SelectedKenoNumbers().size(), 10u);
    EXPECT_FALSE(card->KenoNumberButtons()[69]->IsSelected()) << "a full card takes no more";
    // Tapping a picked number again takes it back, which also works on a full card. The count
    // drops to nine, so 18 can then take the place of 17 in the submitted list.
    TapNumber(card, 17);
    EXPECT_FALSE(card->KenoNumberButtons()[16]->IsSelected());
    EXPECT_EQ(card->KenoNumberButtons()[16]->NumberLbl->color(),
              card->KenoNumberButtons()[16]->NormalFontColor());
    EXPECT_FALSE(SubmitEnabled(card)) << "a deselected number disables submit again";
    TapNumber(card, 18);
    // Submitting writes the picks into the shared selection object and raises OnSubmitReady, which
    // the fixture counts in submits.
    Engine::Testing::UIDriver::Tap(*card->Content()->SubmitBtn->SceneObject());
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(selection->KenoNumbers, (std::vector<int32_t>{1, 3, 5, 9, 18, 22, 33, 41, 60, 80}))
        << "the picks go sorted, whatever the tap order";
    EXPECT_EQ(card->CurrentViewState, ViewKenoCardsController::ViewState::SubmittingGame);
    EXPECT_TRUE(card->IsClosingFromSubmit());
    Engine::Testing::UIDriver::Tap(*card->Content()->SubmitBtn->SceneObject());
    EXPECT_EQ(submits, 1) << "the buttons are let go once submitted";
    // Enable hooks the buttons up again after a submission, so the same ten picks can be sent a
    // second time.
    card->Enable();
    Engine::Testing::UIDriver::Tap(*card->Content()->SubmitBtn->SceneObject());
    EXPECT_EQ(submits, 2);
}

// The third argument opens the card outside a path. A full card then raises OnRequiresRegistration
// in place of OnSubmitReady, and the shared selection must stay empty.
TEST_F(KenoCardTest, OffAPathSubmitOnlyAsksForRegistration) {
    auto card = OpenPlaying(10, 80, false);
    Engine::Testing::UIDriver::Tap(*card->Content()->QuickPickBtn->SceneObject());
    // Ten numbers lighting up 0.1 s apart need about 0.9 s, so 1.5 s lets the quick pick finish
    // before submit is tapped.
    Advance(1.5);
    Engine::Testing::UIDriver::Tap(*card->Content()->SubmitBtn->SceneObject());
    EXPECT_EQ(registrations, 1);
    EXPECT_EQ(submits, 0);
    EXPECT_TRUE(selection->KenoNumbers.empty());
}

// Three numbers are tapped first, so the quick pick has seven left to draw. SelectedKenoNumbers
// holds all ten at once, while the buttons light up later; the test checks the two separately.
TEST_F(KenoCardTest, QuickPickFillsTheCardInAscendingOrderWhileClearAndQuickPickWait) {
    auto card = OpenPlaying();
    for (int32_t n : {50, 2, 31})
        TapNumber(card, n);
    Engine::Testing::UIDriver::Tap(*card->Content()->QuickPickBtn->SceneObject());
    ASSERT_EQ(card->SelectedKenoNumbers().size(), 10u) << "appended at once";
    std::vector<int32_t> added;
    // The tapped numbers keep the first three places, so the drawn ones start at index 3. Only
    // this part has to be ascending, since 50, 2, 31 stay in tap order.
    for (size_t i = 3; i < 10; ++i)
        added.push_back(card->SelectedKenoNumbers()[i]->Number());
    EXPECT_TRUE(std::is_sorted(added.begin(), added.end()));
    for (int32_t n : added)
        EXPECT_TRUE(n != 50 && n != 2 && n != 31);
    // The list is sorted, so equal numbers would stand next to each other and adjacent_find is
    // enough to prove there are none.
    EXPECT_EQ(std::adjacent_find(added.begin(), added.end()), added.end()) << "distinct";
    // They light up one by one, 0.1 s apart, and the clear and quick-pick buttons wait meanwhile.
    Engine::Testing::UIDriver::Tap(*card->Content()->ClearBtn->SceneObject());
    EXPECT_EQ(card->SelectedKenoNumbers().size(), 10u) << "clear waits for the quick pick";
    // Every 0.1 s one more lights up, lowest first: what is lit is always the lowest ones drawn.
    std::vector<size_t> litOverTime;
    // Sampling starts 0.05 s in, so each look falls midway between two lightings and small timing
    // differences can't change the count. The looks come at 0.05, 0.15 and so on up to 0.75 s: one
    // number is lit at the first, four at 0.35 s and all seven by 0.65 s.
    Advance(0.05);
    for (int step = 0; step < 8; ++step) {
        size_t lit = 0;
        bool prefix = true;
        for (size_t k = 0; k < added.size(); ++k) {
            const bool on = card->KenoNumberButtons()[static_cast<size_t>(added[k] - 1)]->IsSelected();
            // Here lit counts the lit numbers before position k, so it equals k only if there was
            // no gap. With positions 0 and 2 lit, lit is 1 at k = 2 and the prefix is broken.
            if (on && lit != k) prefix = false;
            lit += on;
        }
        EXPECT_TRUE(prefix) << "step " << step;
        litOverTime.push_back(lit);
        Advance(0.1);
    }
    EXPECT_EQ(litOverTime.front(), 1u) << "the first at once";
    EXPECT_EQ(litOverTime[3], 4u);
    EXPECT_EQ(litOverTime.back(), 7u);
    // Takes the total to 1.05 s, well past the last lighting, so that submit and clear can be
    // expected to respond.
    Advance(0.2);
    EXPECT_TRUE(SubmitEnabled(card));
    Engine::Testing::UIDriver::Tap(*card->Content()->ClearBtn->SceneObject());
    EXPECT_TRUE(card->SelectedKenoNumbers().empty()) << "clear works again after the quick pick";
    EXPECT_TRUE(Selected(card).empty());
    EXPECT_FALSE(SubmitEnabled(card));
}

// The card wants 12 picks from only 10 numbers. The draw has to stop at the ten that exist and log
// the shortage, and submit stays off because the required count can't be reached.
TEST_F(KenoCardTest, QuickPickOnACardAskingForMorePicksThanNumbersDrawsWhatThereIs) {
    auto card = OpenPlaying(12, 10);
    Engine::Testing::UIDriver::Tap(*card->Content()->QuickPickBtn->SceneObject());
    Advance(1.5);
    EXPECT_EQ(Selected(card).size(), 10u);
    EXPECT_FALSE(SubmitEnabled(card)) << "twelve picks are never there";
    EXPECT_TRUE(Engine::Log::Contains("the card asks for 12 more picks but 10 numbers are left"));
    // With no numbers left to draw, a second quick pick must leave the ten picks as they are.
    Engine::Testing::UIDriver::Tap(*card->Content()->QuickPickBtn->SceneObject());
    Advance(0.1);
    EXPECT_EQ(Selected(card).size(), 10u) << "and the buttons work again";
}

// The four tiles cover the cards of the contest except the current one, in index order. Those with
// an index below the current one count as complete: at index 1 the tiles are 0, 2, 3, 4 and only 0
// is complete.
TEST_F(KenoCardTest, TheTilesShowTheContestsOtherCards) {
    const struct {
        int32_t index;
        std::vector<int32_t> cards;
        std::vector<bool> complete;
    } cases[] = {{0, {1, 2, 3, 4}, {false, false, false, false}},
                 {1, {0, 2, 3, 4}, {true, false, false, false}},
                 {4, {0, 1, 2, 3}, {true, true, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        clock->cardIndex = c.index;
        // Init reads the clock's index anew on each pass, so the assignment above has to come
        // first. The entrance isn't played, as the tiles are already filled once the content is
        // there.
        auto card = Open(Init());
        const auto& tiles = card->Content()->KenoCardCompleteElements;
        ASSERT_EQ(tiles.size(), 4u);
        for (size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_EQ(tiles[i]->CardIndex, c.cards[i]);
            EXPECT_EQ(tiles[i]->IsComplete(), c.complete[i]);
            EXPECT_EQ(tiles[i]->m_CardNumberLbl->text(), fmt::format("{:02}", c.cards[i] + 1));
            ASSERT_EQ(tiles[i]->UserNumbers().size(), 99u);
            // A complete tile shows 01 to 10 in its colour, the rest in white.
            for (size_t n = 0; n < 99; ++n) {
                const bool picked = c.complete[i] && n < 10;
                EXPECT_EQ(tiles[i]->UserNumbers()[n]->IsSelected(), picked);
                // A complete tile uses the colour of its own card and not that of the card being
                // played.
                EXPECT_EQ(tiles[i]->UserNumbers()[n]->m_NumberLbl->color(),
                          picked ? clock->GetKenoColorForCard(c.cards[i]) : Engine::Color::white());
            }
        }
        const auto& current = card->Content()->CurrentKenoCardCompleteElement;
        EXPECT_EQ(current->CardIndex, c.index);
        EXPECT_FALSE(current->IsComplete());
        EXPECT_FLOAT_EQ(current->m_Overlay->fillAmount(), 0);
        EXPECT_FALSE(current->m_CompletedLbl->sceneObject()->activeSelf());
        // Removes this card and gives it time to go before the next pass opens another in the same
        // content group.
        Manager()->GetContentGroup("UGUI VIEW")->Clear();
        Advance(1.5);
    }
}

// The tile has cells for 1 to 99, more than the card's 80 numbers, so 99 is marked while 0, 100
// and -2 are skipped and logged. One bad number must not stop those after it: 56 comes last and is
// still marked.
TEST_F(KenoCardTest, TheCurrentTileMarksThePicksAndSkipsNumbersItHasNoCellFor) {
    auto card = Open(Init());
    const auto& tile = card->Content()->CurrentKenoCardCompleteElement;
    tile->UpdateSelectedNumbers({4, 0, 99, 100, -2, 56});
    std::vector<int32_t> shown;
    for (size_t n = 0; n < tile->UserNumbers().size(); ++n)
        if (tile->UserNumbers()[n]->IsSelected()) shown.push_back(static_cast<int32_t>(n + 1));
    EXPECT_EQ(shown, (std::vector<int32_t>{4, 56, 99}));
    EXPECT_TRUE(Engine::Log::Contains("no cell for the number 100"));
    EXPECT_TRUE(Engine::Log::Contains("no cell for the number 0"));
    EXPECT_TRUE(Engine::Log::Contains("no cell for the number -2"));
}

// The stamp runs in sequence: the overlay fills from 0 to 0.5 s, the check mark from 0.5 to 1.0 s,
// then the label is typed. The looks at 0.25 and 0.75 s fall in the middle of a fill, hence the
// expected 0.5 with a small tolerance.
TEST_F(KenoCardTest, TheTileIsStampedOverlayThenCheckThenTheTypedLabel) {
    auto card = Open(Init());
    const auto& tile = card->Content()->CurrentKenoCardCompleteElement;
    tile->DOComplete();
    Advance(0.25);
    EXPECT_NEAR(tile->m_Overlay->fillAmount(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(tile->m_CheckMark->fillAmount(), 0);
    Advance(0.5);
    EXPECT_FLOAT_EQ(tile->m_Overlay->fillAmount(), 1);
    EXPECT_NEAR(tile->m_CheckMark->fillAmount(), 0.5f, 0.02f);
    EXPECT_FALSE(tile->m_CompletedLbl->sceneObject()->activeSelf());
    Advance(0.5);
    EXPECT_TRUE(tile->m_CompletedLbl->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(tile->m_CheckMark->fillAmount(), 1);
    const std::string halfway = tile->m_CompletedLbl->text();
    EXPECT_FALSE(halfway.empty());
    // COMPLETED has nine letters, so a shorter, non-empty text at 1.25 s shows that typing is
    // under way.
    EXPECT_LT(halfway.size(), 9u);
    Advance(0.3);
    EXPECT_EQ(tile->m_CompletedLbl->text(), "COMPLETED");
}

// A notice that arrives during the entrance is accepted but held, and neither the end of the
// entrance nor the submission releases it. The HUD's completion message does.
TEST_F(KenoCardTest, MessagesHeldDuringTheEntranceAreReplayedAfterTheSubmission) {
    // Open returns before the entrance has played, which is what makes the next message arrive
    // early; OpenPlaying would miss that case.
    auto card = Open(Init());
    EXPECT_TRUE(card->ReceiveMessage("NOTIFY_KENO_PRE_DRAW_READY", int32_t{2}));
    EXPECT_FALSE(card->OpenDialog()) << "held while the card comes in";
    Advance(2.0);
    EXPECT_FALSE(card->OpenDialog()) << "not replayed at play-in";
    Engine::Testing::UIDriver::Tap(*card->Content()->QuickPickBtn->SceneObject());
    Advance(1.5);
    Engine::Testing::UIDriver::Tap(*card->Content()->SubmitBtn->SceneObject());
    card->ReceiveMessage("KENO_HUD_PROGRESS_UPDATE_COMPLETE", {});
    ASSERT_TRUE(card->OpenDialog()) << "the held notice is replayed once the HUD is done";
    EXPECT_EQ(continues, 0);
    // The first completion message was used up by the held notice. A second one finds nothing
    // waiting and raises OnPathGameContinuePath.
    card->ReceiveMessage("KENO_HUD_PROGRESS_UPDATE_COMPLETE", {});
    EXPECT_EQ(continues, 1) << "with nothing held, the path goes on";
}

// The number sent with the message picks the notice: with 3 the player may stay as long as they
// like, with 0 the card leaves for the lobby by itself.
TEST_F(KenoCardTest, ThePreDrawNoticesAskForTheDrawingOrTheLobby) {
    auto card = OpenPlaying();
    card->ReceiveMessage("NOTIFY_KENO_PRE_DRAW_READY", int32_t{3});
    ASSERT_TRUE(card->OpenDialog());
    EXPECT_EQ(card->OpenDialog()->ContentGroupID(), "UGUI KENO NOTIFICATION");
    // Longer than the ten seconds after which the other notice leaves, so a timeout here would
    // show up in exits.
    Advance(11);
    EXPECT_EQ(exits, 0) << "a player who played may stay";

    // The name carries markup on purpose. The notice must keep its text but drop the tags, or a
    // player's name could format the message.
    AppContent::Instance()->PendingLocalLoadUserData->SetFullName(std::string("<b>Robin</b> Quill"));
    card->ReceiveMessage("NOTIFY_KENO_PRE_DRAW_READY", int32_t{0});
    ASSERT_TRUE(card->OpenDialog());
    const std::string message = card->OpenDialog()->DataVO()->MessageKey;
    EXPECT_EQ(message.find("<b>"), std::string::npos) << message;
    EXPECT_NE(message.find("Robin"), std::string::npos) << message;
    // The two waits bracket the timeout: nothing has happened at 9.5 s, and at 10.1 s the exit has
    // been raised once and the dialog is gone.
    Advance(9.5);
    EXPECT_EQ(exits, 0);
    Advance(0.6);
    EXPECT_EQ(exits, 1) << "the no-cards notice returns to the lobby after 10 s";
    EXPECT_FALSE(card->OpenDialog());
}
}  // namespace
