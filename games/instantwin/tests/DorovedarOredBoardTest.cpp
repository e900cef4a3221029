/*
 * Drives the word-square scratch board from JSON card data through to its result modal and checks
 * colours, texts, timing and the number of submits. OpenBoard builds the card and shows it through
 * BoardTest::Open, which also counts each OnSubmit in submits. The tests then scratch letters with
 * DragOnto or tap Reveal all, move time on with Advance, and poll for modals with RunUntilNetwork.
 * Time adds up across the Advance calls of a test, so changing one step shifts every later check.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "assets/services/TutorialManager.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "games/instantwin/boards/ViewDorovedarOredController.h"
#include "games/instantwin/tests/BoardTestSupport.h"
#include "path/data/DorovedarOredCardGameDataVO.h"
#include "path/data/DorovedarOredConfigVO.h"
#include "server/data/AppDataVO.h"

namespace {

using namespace BoardTesting;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::AppLobby::DorovedarOredCardGameDataVO;
using Vexlo::Lotto::Data::DorovedarOredConfigVO;
using Vexlo::Lotto::Scratch::CrosswordCell;
using Vexlo::Lotto::Scratch::DorovedarOredHelpModalController;
using Vexlo::Lotto::Scratch::DorovedarOredInitData;
using Vexlo::Lotto::Scratch::DorovedarOredPayoutModalController;
using Vexlo::Lotto::Scratch::DorovedarOredResultsModalController;
using Vexlo::Lotto::Scratch::ViewDorovedarOredController;

// The same colours as in OpenBoard's JSON, where the hex digits run red, green, blue, alpha:
// 0xFFFF00FF is {1, 1, 0, 1}. Change both places together.
const Engine::Color NORMAL{1, 1, 1, 1};
const Engine::Color MATCHED{1, 1, 0, 1};
const Engine::Color FULL{0, 1, 0, 1};

// The tolerance of 0.01 is wider than one byte step, 1/255 or about 0.004, so rounding in the
// colour conversion passes. Alpha counts too, so a transparent white does not equal NORMAL.
bool Near(const Engine::Color& a, const Engine::Color& b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
           std::abs(a.a - b.a) < 0.01f;
}

class DorovedarOredBoardTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        AppContent::Instance()->Init();
        // Not the first board: the help modal stays away unless a test asks for it.
        AppContent::Instance()->TutorialManager->SaveFlag(ViewDorovedarOredController::TUTORIAL_FLAG, true);
    }
    // won is spliced in as the name of the card's pay table row, and letters as the raw inside of
    // a JSON array, so its quotes and commas must be part of the argument. The squares are fixed:
    // index 0 is an E with status 2, 1 is blocked, 2 is a lower-case e, 3 is an E without a status
    // and 4 is an X with status 1.
    std::shared_ptr<ViewDorovedarOredController> OpenBoard(const std::string& won = "2 Words",
                                                           const std::string& letters = R"("E","-","X")") {
        auto data = Read<DorovedarOredCardGameDataVO>(
            R"({"gameId": 62, "squareNormalBgColor": "0xFFFFFFFF", "squareMatchedBgColor": "0xFFFF00FF",
                "squareMatchedFullBgColor": "0x00FF00FF", "scratchLetterTextColor": "0x112233FF",
                "payTable": [{"name": "1 Word", "prizeType": "Token", "amount": 50},
                             {"name": "2 Words", "prizeType": "Cash", "amount": 1000}],
                "card": {"payTable": ")" +
            won + R"(", "squares": [{"letter": "E", "matchedStatus": 2}, {"letter": "-"}, {"letter": "e"},
                {"letter": "E"}, {"letter": "X", "matchedStatus": 1}]}, "pickedLetters": [)" +
            letters + "]}");
        auto init = std::make_shared<DorovedarOredInitData>(nullptr, data,
                                                            std::make_shared<DorovedarOredConfigVO>(*data),
                                                            "CG_ScratchCardsDorovedarOred", true);
        auto board = Open<ViewDorovedarOredController>(init);
        Frames(2);
        return board;
    }
    static Engine::Color Bg(const CrosswordCell& cell) { return cell.Background->color(); }
    // Null while no modal is up or while the active one is of another type, so callers poll for it
    // and then check Content() as well.
    static std::shared_ptr<DorovedarOredResultsModalController> Results() {
        return std::dynamic_pointer_cast<DorovedarOredResultsModalController>(Active("UGUI MODAL"));
    }
};

TEST_F(DorovedarOredBoardTest, BlockedSquaresStayBlackAndALetterLightsOnlyItsOwnCase) {
    auto board = OpenBoard();
    EXPECT_EQ(board->Content()->ScratchAreaHeader->text(), "REVEAL YOUR LETTERS");
    const auto& grid = board->Content()->CrosswordList();
    // An ASSERT, because the lines below index the list and a shorter one would be read out of
    // bounds.
    ASSERT_EQ(grid.size(), 5u);
    EXPECT_FALSE(grid[1]->IsEnabled);
    EXPECT_TRUE(Near(Bg(*grid[1]), Engine::Color::black()));
    EXPECT_TRUE(Near(grid[1]->Letter->color(), Engine::Color::black()));
    const auto& letters = board->Content()->ScratchLettersList();
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_TRUE(Near(letters[0]->Letter->color(), {0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1}));
    // The letter cells have a white background with alpha 0, which differs from NORMAL only in
    // alpha.
    EXPECT_TRUE(Near(Bg(*letters[0]), {1, 1, 1, 0}));
    // Only two of the three letters are scratched. The X stays covered, so the board is not
    // complete and submits must still be 0 at the end.
    DragOnto(*letters[0]->sceneObject());
    DragOnto(*letters[1]->sceneObject());
    Advance(0.2);
    // Square 0 has status 2 but shows the plain matched colour here, since the full colour comes
    // only once the board is complete.
    EXPECT_TRUE(Near(Bg(*grid[0]), MATCHED));
    EXPECT_TRUE(Near(Bg(*grid[3]), MATCHED));
    EXPECT_TRUE(Near(Bg(*grid[2]), NORMAL)) << "no lower-case e";
    EXPECT_TRUE(Near(Bg(*grid[1]), Engine::Color::black())) << "a picked \"-\" lights no blocked square";
    EXPECT_EQ(submits, 0);
}

// Follows one finished board along its timeline. The checks at 0.4, 0.65 and 1.25 s fall before,
// during and after the flash that starts at 0.5 s.
TEST_F(DorovedarOredBoardTest, TheLastLetterFlashesTheWordsShowsTheAwardAndSubmitsOnce) {
    // The run's own screen, narrower than the layout.
    Engine::Screen::SetResolution(1280, 800);
    auto board = OpenBoard();
    const auto& grid = board->Content()->CrosswordList();
    for (const auto& letter : board->Content()->ScratchLettersList())
        DragOnto(*letter->sceneObject());
    ASSERT_TRUE(board->Content()->IsComplete());
    // The completed word flashes 0.5 s after the coating starts to fade; the other squares do not.
    Advance(0.4);
    EXPECT_TRUE(Near(Bg(*grid[0]), MATCHED));
    Advance(0.25);
    EXPECT_FALSE(Near(Bg(*grid[0]), MATCHED));
    Advance(0.6);
    // An odd number of yoyo loops ends on the target colour: there, back, there, back, there. An
    // even number would leave the square on MATCHED.
    EXPECT_TRUE(Near(Bg(*grid[0]), FULL)) << "five yoyo loops end on the full colour";
    // The X has status 1, so it is matched without belonging to a completed word and keeps its
    // colour.
    EXPECT_TRUE(Near(Bg(*grid[4]), MATCHED));
    RunUntilNetwork([&] { return Results() && Results()->Content(); });
    auto results = Results();
    ASSERT_TRUE(results);
    // Both texts come from the pay table row the card names, here 1000 for "2 Words". The amount
    // is unformatted, unlike in the pay table modal, where 1000 reads $1,000.
    EXPECT_EQ(results->Content()->Matches->text(), "2 Words");
    EXPECT_EQ(results->Content()->Rewards->text(), "1000");
    EXPECT_TRUE(Near(results->Content()->Background->color(), FULL));
    // Reveal all is dead after a board finished by scratching.
    Tap(board->Content()->RevealAllBtn);
    // In after 0.7 s, out two seconds later, gone 0.5 s after that.
    Advance(1.7);
    EXPECT_EQ(submits, 0) << "two seconds after playing in, then the play-out";
    Advance(0.6);
    EXPECT_EQ(submits, 1);
    Tap(board->Content()->RevealAllBtn);
    // Longer than the modal's whole run of 0.7 + 2 + 0.5 = 3.2 s, so a second submit caused by the
    // tap would have time to show.
    Advance(6.0);
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(Results());
}

// Finishes the board with Reveal all instead of scratching, and this way must also end in exactly
// one submit.
TEST_F(DorovedarOredBoardTest, NothingWonReadsNoMatchesWithoutAReward) {
    auto board = OpenBoard("", "");
    Tap(board->Content()->RevealAllBtn);
    RunUntilNetwork([&] { return Results() && Results()->Content(); });
    ASSERT_TRUE(Results());
    EXPECT_EQ(Results()->Content()->Matches->text(), "NO MATCHES");
    // The reward label has to be switched off, not merely left blank.
    EXPECT_FALSE(Results()->Content()->Rewards->sceneObject()->activeSelf());
    // Covers the 3.2 s the results modal needs to play in, stay and play out, after which the
    // submit is due.
    Advance(4.0);
    EXPECT_EQ(submits, 1);
}

// The row without a prize type is dropped, but the others keep their index from the server's list,
// and shading goes by that index. Rows 3 and 5 are therefore shaded, though they are the third and
// fifth visible; counting visible rows from 0 would shade 2 and 4 instead. "Token" and "Tokens"
// read alike, and "Cash" and "monetary" both give a dollar amount with bonus tokens.
TEST_F(DorovedarOredBoardTest, ThePayTableReadsFindAndAwardAndShadesTheServersOddRows) {
    auto data = Read<DorovedarOredCardGameDataVO>(R"({"payTable": [
        {"name": "1 Word", "prizeType": "Token", "amount": 50}, {"name": "no type", "amount": 5},
        {"name": "2 Words", "prizeType": "Tokens", "amount": 250}, {"name": "3 Words", "prizeType": "Cash", "amount": 1000},
        {"name": "4 Words", "prizeType": "monetary", "amount": 2500}, {"name": "5 Words", "prizeType": "Token", "amount": 9}]})");
    auto modal = Make<DorovedarOredPayoutModalController>(data->PaytableData);
    Manager()->Show(modal);
    WaitLoaded(modal);
    EXPECT_EQ(modal->HeaderCell()->QuantityLbl->text(), "FIND");
    EXPECT_EQ(modal->HeaderCell()->AwardLbl->text(), "AWARD");
    std::vector<std::string> rows;
    for (const auto& [source, cell] : modal->Cells()) {
        const bool shaded = Near(cell->Background->color(), {203 / 255.0f, 205 / 255.0f, 209 / 255.0f, 1});
        rows.push_back(std::to_string(source) + " " + cell->QuantityLbl->text() + " | " +
                       cell->AwardLbl->text() + (shaded ? " shaded" : ""));
    }
    EXPECT_EQ(rows,
              (std::vector<std::string>{"0 1 Word | 50 Tokens", "2 2 Words | 250 Tokens",
                                        "3 3 Words | $1,000 + Bonus Tokens shaded",
                                        "4 4 Words | $2,500 + Bonus Tokens", "5 5 Words | 9 Tokens shaded"}));
}

TEST_F(DorovedarOredBoardTest, TheHelpOpensItselfOnTheFirstBoardOnlyWithThePlayButton) {
    auto app = AppContent::Instance();
    app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
    app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
    app->AppData->Config->TutorialEnabled = true;
    SignIn();
    // Undoes the flag that SetUp saved as passed, which would keep the help closed. It must come
    // before OpenBoard, as the help opens by itself with the board.
    app->TutorialManager->SaveFlag(ViewDorovedarOredController::TUTORIAL_FLAG, false);
    auto board = OpenBoard();
    RunUntilNetwork([&] {
        auto help = std::dynamic_pointer_cast<DorovedarOredHelpModalController>(Active("UGUI MODAL"));
        return help && help->Content();
    });
    auto help = std::dynamic_pointer_cast<DorovedarOredHelpModalController>(Active("UGUI MODAL"));
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->PlayMode());
    EXPECT_TRUE(help->Content()->PlayBtn->sceneObject()->activeSelf());
    EXPECT_FALSE(help->Content()->CloseBtn->sceneObject()->activeSelf());
    EXPECT_EQ(help->Content()->Header->text(), "HOW TO PLAY");
    Advance(1.0);
    Tap(help->Content()->PlayBtn);
    Advance(1.0);
    // Compares with this help modal and not with null, so another modal in the group would not
    // fail the check.
    EXPECT_NE(Active("UGUI MODAL"), help);
    EXPECT_TRUE(
        AppContent::Instance()->TutorialManager->IsFlagPassed(ViewDorovedarOredController::TUTORIAL_FLAG));
    // The flag saved by the first board is still set, so this second one must come up without the
    // help.
    OpenBoard();
    Advance(1.0);
    EXPECT_FALSE(std::dynamic_pointer_cast<DorovedarOredHelpModalController>(Active("UGUI MODAL")));
}

// The scale is the aspect ratio over 1.8: 1800 x 1000 gives 1, and 2000 x 1000 gives 2 / 1.8,
// about 1.111, which turns 68 into about 75.6 and 90 into 100.
TEST_F(DorovedarOredBoardTest, AWideCanvasEnlargesTheCells) {
    struct Case {
        int width, height;
        float factor;
    };
    for (const auto& c : {Case{1800, 1000, 1.0f}, Case{2000, 1000, 2.0f / 1.8f}}) {
        SCOPED_TRACE(c.width);
        // Set before the board opens, so that each board is laid out for its own resolution.
        Engine::Screen::SetResolution(c.width, c.height);
        auto board = OpenBoard();
        EXPECT_NEAR(board->Content()->CellScale(), c.factor, 1e-4);
        EXPECT_NEAR(board->Content()->m_CrosswordContainer->cellSize().x, 68 * c.factor, 1e-3);
        EXPECT_NEAR(board->Content()->m_ScratchCardContainer->cellSize().x, 90 * c.factor, 1e-3);
    }
}

}  // namespace

namespace {

// Unnamed namespaces in one source file are the same namespace, so the fixture and names declared
// above are visible here.
TEST_F(DorovedarOredBoardTest, ThePayTableButtonOpensThePayTableWithoutASound) {
    auto board = OpenBoard();
    // Lets the sounds of the opening pass before recording starts, so that only what the tap
    // causes is heard.
    Advance(8.0);
    auto sounds = HearSounds();
    Tap(board->Content()->PaytableBtn);
    RunUntilNetwork([] {
        return std::dynamic_pointer_cast<DorovedarOredPayoutModalController>(Active("UGUI MODAL")) != nullptr;
    });
    EXPECT_TRUE(std::dynamic_pointer_cast<DorovedarOredPayoutModalController>(Active("UGUI MODAL")));
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(sounds->empty()) << sounds->front();
}

}  // namespace
