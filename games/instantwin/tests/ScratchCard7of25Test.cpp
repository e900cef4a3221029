/*
 * Plays the match-7-of-25 card, whose board can hold multiplier squares that show an icon in place
 * of a number. The tests check the layout of such a board, the early ending once the seven winning
 * numbers are uncovered, and the how-to-play modal. That modal comes up by itself for a new player
 * and again through the help button, and it greets the player by name. The modal tests have to set
 * up the app content first, because tutorial flags, copy and the player's name live there and not
 * in the card.
 */
#include <gtest/gtest.h>

#include "assets/services/TutorialManager.h"
#include "engine/core/Log.h"
#include "engine/ui/RawImage.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/instantwin/scratch/MultiplierScratchCardHowToPlayController.h"
#include "games/instantwin/scratch/ScratchCardNumberVO.h"
#include "games/instantwin/scratch/ViewScratchCard7of25Controller.h"
#include "games/instantwin/tests/ScratchCardTestSupport.h"
#include "server/data/AppDataVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"

using namespace ScratchCardTesting;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Scratch::MultiplierScratchCardHowToPlayContent;
using Vexlo::Lotto::Scratch::MultiplierScratchCardHowToPlayController;
using Vexlo::Lotto::Scratch::ViewScratchCard7of25Controller;
using Type = ScratchCardConfigVO::ScratchCardType;

namespace {

// The example board: 4 and 22 matched, a matched multiplier of value 10, 22 more squares.
std::string ExampleBoard() {
    std::string squares = R"({"value":4,"matched":true,"prizeValue":5,"prizeValueType":"MONETARY"},)"
                          R"({"value":22,"matched":true,"prizeValue":100,"prizeValueType":"tokens"},)"
                          R"({"value":10,"matched":true,"multiplier":true})";
    // Adds 22 squares to the first three, which makes 25. Their values are v + 30, so 60 to 81,
    // clear of the winning numbers, whose highest is 52. They have no "matched" key and no prize
    // type.
    for (int v = 30; v < 52; ++v)
        squares += ",{\"value\":" + std::to_string(v + 30) + ",\"prizeValue\":50}";
    return R"({"winningNumbers":[4,9,17,22,30,41,52],"squares":[)" + squares + "]}";
}

class ScratchCard7of25Test : public ScratchCardTest {
protected:
    std::shared_ptr<ViewScratchCard7of25Controller> OpenCard() {
        auto init = Init(Type::MATCH_7_OF_25, Board(ExampleBoard()));
        // Both icon addresses differ, so the layout test can tell which one was picked. They are
        // set before Open because the cells get their icon path during the layout.
        init->ConfigVO->Multiplier10xIcon = "http://media.test/10x.png";
        init->ConfigVO->Multiplier5xIcon = "http://media.test/5x.png";
        return Open<ViewScratchCard7of25Controller>(init);
    }
};

TEST_F(ScratchCard7of25Test, TheExampleBoardLaysOutAsStated) {
    auto card = OpenCard();
    EXPECT_EQ(Numbers(card->MatchCells()), (std::vector<int32_t>{4, 9, 17, 22, 30, 41, 52}));
    // Three squares are marked as matched, but the multiplier forms no pair: its value 10 is not a
    // winning number.
    ASSERT_EQ(card->MatchNumbers().size(), 2u);
    int multipliers = 0, shown = 0;
    for (const auto& cell : card->YourCells()) {
        if (cell->Info()->Multiplier) {
            ++multipliers;
            // The square's value of 10 selects the 10x icon. It is not kept as a number: the
            // record holds -1, so the multiplier cannot be taken for a playable 10.
            EXPECT_EQ(cell->Info()->MultiplierIconPath, "http://media.test/10x.png");
            EXPECT_EQ(cell->Info()->Number, -1);
            EXPECT_FALSE(cell->NumberTxt->sceneObject()->activeSelf()) << "only its icon";
        } else if (cell->Info()->IsUsed) {
            ++shown;
        }
    }
    EXPECT_EQ(multipliers, 1);
    // 25 squares less the one multiplier leave 24 that show a number.
    EXPECT_EQ(shown, 24);
    // "MONETARY" is cash.
    EXPECT_EQ(card->MatchNumbers()[0].second->PrizeTypeTxt->text(), "Dollars");
}

TEST_F(ScratchCard7of25Test, TheSeventhWinningNumberEndsTheCardOnce) {
    auto card = OpenCard();
    for (const auto& cell : card->MatchCells())
        Uncover(*cell);
    // Only the seven match cells are uncovered at this point; the player's 25 cells are all still
    // covered, and the card ends regardless.
    EXPECT_TRUE(card->EarlyOut());
    EXPECT_TRUE(card->IsRevealed());
    Advance(4.0);
    EXPECT_EQ(submits, 1);
    // Uncovers the remaining 25 cells after the submit, which must not start a second ending.
    for (const auto& cell : card->YourCells())
        Uncover(*cell);
    Advance(4.0);
    EXPECT_EQ(submits, 1) << "uncovering after the end does not end it again";
}

TEST_F(ScratchCard7of25Test, HelpAndTheFirstPlayHelpShowTheMultiplierHowToPlayForced) {
    auto app = AppContent::Instance();
    // The first-play help depends on the tutorial being switched on, on user data and on a
    // tutorial manager, so all of these stand before the card is opened.
    app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
    app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
    app->AppData->Config->TutorialEnabled = true;
    app->SetUserData(Make<Vexlo::Lotto::Data::UserDataVO>());
    app->TutorialManager = Make<Vexlo::Lotto::Manager::TutorialManager>();
    auto card = OpenCard();
    card->HandlePostRegistrationSuccess();
    std::shared_ptr<MultiplierScratchCardHowToPlayController> modal;
    // Waits for the modal's content as well as the modal itself, because the play button is
    // reached through the content.
    RunUntilNetwork([&] {
        modal = std::dynamic_pointer_cast<MultiplierScratchCardHowToPlayController>(Active("UGUI MODAL"));
        return modal && modal->Content();
    });
    ASSERT_TRUE(modal) << "a new player's first 7-of-25 card shows the how-to-play";
    // The flag this card sets carries the name of the 7-of-15 card; search for that name when
    // tracing why the help did or did not appear.
    EXPECT_TRUE(app->TutorialManager->IsFlagPassed("TutorialScratchCard7of15"));
    Advance(1.0);
    ScreenTest::Tap(modal->Content()->PlayNow);
    Advance(1.0);
    // The first modal has to be gone before the help button is tried, or the next wait would find
    // the old one and prove nothing.
    EXPECT_TRUE(modal->IsDisposed() || Active("UGUI MODAL") != modal);

    // The flag is already passed by now, so this shows that the help button does not depend on it.
    ScreenTest::Tap(card->BaseContent()->HelpBtn);
    RunUntilNetwork([&] {
        return std::dynamic_pointer_cast<MultiplierScratchCardHowToPlayController>(Active("UGUI MODAL")) !=
               nullptr;
    });
    EXPECT_TRUE(std::dynamic_pointer_cast<MultiplierScratchCardHowToPlayController>(Active("UGUI MODAL")));
}

TEST_F(ScratchCard7of25Test, TheHowToPlayGreetsThePlayerWithTheNameAsPlainText) {
    auto app = AppContent::Instance();
    // The greeting joins stored copy with the player's name, so the locale manager, the default
    // copy and the name are all in place before the modal is made.
    app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
    Vexlo::Lotto::Data::CopyConstants::InitDefaultCopy(app->LocaleManager);
    app->PendingLocalLoadUserData->SetFullName("Ann <b>Lee</b>");
    auto modal = Make<MultiplierScratchCardHowToPlayController>();
    Manager()->Show(modal, true);
    // A modal that is disposed while loading also ends the wait; the assertion after it then
    // reports the missing content.
    RunUntilNetwork([&] { return modal->IsDisposed() || modal->Content() != nullptr; });
    ASSERT_TRUE(modal->Content());
    const auto& details = *modal->Content()->Details;
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(details.text().rfind("Welcome, Ann <", 0), 0u) << details.text();
    // The bytes E2 80 8B are a zero-width space in UTF-8. Placed after each "<", it keeps "<b>"
    // from being read as a tag, so the name appears with its brackets and is not set in bold. The
    // literal is split before "b>" because b is a hex digit and would otherwise be read as part of
    // the \x8B escape.
    EXPECT_NE(details.parsedText().find("<\xE2\x80\x8B"
                                        "b>Lee<\xE2\x80\x8B/b>"),
              std::string::npos)
        << "the name's markup shows as text: " << details.parsedText();
}

}  // namespace
