/*
 * Checks the Duz Udu Dira card: its cell counts and progress text, its silence on Keno notices,
 * its banner sizing and its game-over screen. OpenCard puts the board, item counts and prizes into
 * the init data and opens the card from it; the sizing test needs no card. The game-over test
 * swaps the PathGameScreens hook for a recorder, so the card's arguments can be read without a
 * real screen.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "games/instantwin/scratch/ScratchCardNumberVO.h"
#include "games/instantwin/scratch/ViewScratchCardControllerNew.h"
#include "games/instantwin/scratch/ViewScratchDuzUduDiraController.h"
#include "games/instantwin/tests/ScratchCardTestSupport.h"
#include "path/data/InstantWinGamePrizeVO.h"
#include "path/engine/IPathScreen.h"
#include "path/engine/PathGameScreens.h"
#include "path/engine/UserSelectionVO.h"

using namespace ScratchCardTesting;
using Vexlo::Lotto::Data::PrizeType;
using Vexlo::Lotto::Path::PathGameScreens;
using Vexlo::Lotto::Scratch::ViewScratchCardControllerNew;
using Vexlo::Lotto::Scratch::ViewScratchDuzUduDiraController;
using Type = ScratchCardConfigVO::ScratchCardType;

namespace {

class ScratchCardDuzUduDiraTest : public ScratchCardTest {
protected:
    // Writes 1 + 19 = 20 squares. The fillers take the values 60 to 78, above the highest winning
    // number, 52, so 4 stays the only match.
    std::shared_ptr<ViewScratchDuzUduDiraController> OpenCard() {
        std::string squares = R"({"value":4,"matched":true,"prizeValue":500,"prizeValueType":"tokens"})";
        for (int v = 60; v < 79; ++v)
            squares += ",{\"value\":" + std::to_string(v) + ",\"prizeValue\":50}";
        auto init = Init(Type::DUZ_UDU_DIRA,
                         Board(R"({"winningNumbers":[4,9,17,22,30,41,52],"squares":[)" + squares + "]}"));
        init->ConfigVO->CurrentItemCount = 3;
        init->ConfigVO->TotalItemCount = 10;
        std::vector<std::shared_ptr<Vexlo::Lotto::AppLobby::InstantWinGamePrizeVO>> prizes;
        // 16777217 is one more than 2 to the 24th and has no exact 32-bit float, so a token sum
        // that passed through float would come out wrong. The claim code sits on the cash prize,
        // in the middle of the list.
        for (auto [value, type, code] : {std::tuple{uint64_t{500}, PrizeType::Tokens, ""},
                                         {uint64_t{2}, PrizeType::Cash, "CASH-2"},
                                         {uint64_t{16777217}, PrizeType::Tokens, ""}}) {
            auto p = Make<Vexlo::Lotto::AppLobby::InstantWinGamePrizeVO>();
            p->PrizeValue = value;
            p->PrizeType = type;
            p->ClaimCode = code;
            prizes.push_back(p);
        }
        init->Prizes = prizes;
        return Open<ViewScratchDuzUduDiraController>(init);
    }
};

TEST_F(ScratchCardDuzUduDiraTest, HasItsCountsAndProgressAndIgnoresKenoNotices) {
    auto card = OpenCard();
    EXPECT_EQ(card->MatchCells().size(), 7u);
    EXPECT_EQ(card->YourCells().size(), 20u);
    EXPECT_EQ(card->ScratchableTotal(), 27);
    EXPECT_EQ(card->DuzUduDiraContent()->ProgressIdentifier->text(), "Game 3 of 10");
    EXPECT_FALSE(card->DuzUduDiraContent()->ContestContainer->activeSelf()) << "no banner without a contest";
    const size_t dialogs = Vexlo::Lotto::AppContent::Instance()->DialogRequests().size();
    int exits = 0;
    card->OnPathGameExitToMainMenu.Add([&] { ++exits; });
    EXPECT_FALSE(card->ReceiveMessage(ViewScratchCardControllerNew::NOTIFY_KENO_PRE_DRAW_READY, {}));
    EXPECT_FALSE(card->ReceiveMessage(ViewScratchCardControllerNew::NOTIFY_KENO_LIVE_DRAW_READY, {}));
    EXPECT_EQ(Vexlo::Lotto::AppContent::Instance()->DialogRequests().size(), dialogs);
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(card->WasSubmitted());
}

// Both sides shrink by one factor: 1700 × 850 and 600 × 1400 are halved, while the two sizes that
// already fit stay as they are.
TEST_F(ScratchCardDuzUduDiraTest, ContestBannersAreSizedIntoTheirBounds) {
    struct Case {
        float w, h, dw, dh;
    };
    for (const auto& c : {Case{1700, 850, 850, 425}, Case{800, 600, 800, 600}, Case{600, 1400, 300, 700},
                          Case{700, 700, 700, 700}}) {
        const auto size = ViewScratchDuzUduDiraController::ContestBannerSize(c.w, c.h);
        EXPECT_FLOAT_EQ(size.x, c.dw) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(size.y, c.dh) << c.w << "x" << c.h;
    }
}

TEST_F(ScratchCardDuzUduDiraTest, ItsGameOverComesOnceWithTheWholeSumsAndTheCashClaimCode) {
    auto card = OpenCard();
    std::vector<std::string> shown;
    // Notes the arguments as tokens|cash|claim|back|continue|close and returns no screen.
    PathGameScreens::InstantWinGameOverScreen = [&shown](const auto& selection, uint64_t tokens,
                                                         uint64_t cash, const std::string& claim,
                                                         const std::string&, const std::string&) {
        shown.push_back(std::to_string(tokens) + "|" + std::to_string(cash) + "|" + claim + "|" +
                        selection->BackOptionLabel.value_or("") + "|" +
                        selection->ContinueOptionLabel.value_or("") + "|" +
                        std::to_string(selection->ShowCloseOption));
        return std::shared_ptr<Vexlo::Lotto::Path::IPathScreen>();
    };
    card->ShowRewardModal();
    // The second call must add nothing, even though the hook returned a null screen the first
    // time. The tokens add up to 500 + 16777217 = 16777717.
    card->ShowRewardModal();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "16777717|2|CASH-2|BACK HOME|CONTINUE|1");
    EXPECT_TRUE(card->GameOverShown());
}

}  // namespace
