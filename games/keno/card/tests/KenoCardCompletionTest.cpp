/*
 * Plays the keno card's entrance, tile swap, completion and submission with time moved on by hand,
 * and checks what holds at chosen moments. A test opens a card through the fixture, taps it or
 * calls into it, then uses Advance, Frames or WaitUntil before it looks. The first tests work on
 * the transition manager; the SelfSubmittingCardTest ones follow the card's own request to its HUD
 * or dialog, with a scripted server answer where a refusal is wanted. Counters such as submits,
 * exits and continues show which callbacks have been raised.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "devserver/Answer.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/ContentGroup.h"
#include "games/keno/card/KenoCardCompleteElement.h"
#include "games/keno/card/KenoCardCompleteNumberElement.h"
#include "games/keno/card/ViewKenoCardsTransitionManager.h"
#include "games/keno/card/tests/KenoCardTestSupport.h"
#include "games/keno/hud/KenoProgressBarHUDContent.h"
#include "games/keno/hud/KenoProgressBarHUDController.h"
#include "games/lotto/hud/LottoHUDController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "shell/context/AppContent.h"
#include "shell/screens/GenericErrorController.h"

namespace {

using namespace KenoCardTesting;
using Vexlo::DevServer::Answer;
using Vexlo::Keno::KenoCardCompleteElement;
using Vexlo::Keno::ViewKenoCardsTransitionManager;
using Vexlo::Lotto::AppContent;

constexpr const char* PLAY_CARD = "/api/1.0/keno/play-card";

int32_t TileCard(const std::shared_ptr<Engine::UI::RectTransform>& tile) {
    return tile->sceneObject()->GetComponent<KenoCardCompleteElement>()->CardIndex;
}

TEST_F(KenoCardTest, TheEntranceMeasuresTheColumnsOnceAndPopsThemInTurn) {
    auto card = Open(Init());
    const auto& tm = card->Content()->TransitionManager;
    Advance(0.2);
    EXPECT_EQ(tm->ColumnMeasurements(), 1);
    const auto& columns = tm->SortedKenoNumbers();
    ASSERT_EQ(columns.size(), 11u) << "the layout's eleven columns";
    // 80 numbers do not divide evenly by 11, so the columns cannot all be the same length; the sum
    // of their sizes is checked instead.
    size_t buttons = 0;
    for (size_t c = 0; c < columns.size(); ++c) {
        buttons += columns[c].size();
        for (const auto& b : columns[c]) {
            // One x for the whole column, compared with its first button; together with the rising
            // x from column to column this proves the sorting.
            auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(b->transform());
            auto first =
                std::dynamic_pointer_cast<Engine::UI::RectTransform>(columns[c].front()->transform());
            EXPECT_FLOAT_EQ(rect->anchoredPosition().x, first->anchoredPosition().x);
        }
        if (c > 0) {
            auto prev =
                std::dynamic_pointer_cast<Engine::UI::RectTransform>(columns[c - 1].front()->transform());
            auto here = std::dynamic_pointer_cast<Engine::UI::RectTransform>(columns[c].front()->transform());
            EXPECT_LT(prev->anchoredPosition().x, here->anchoredPosition().x);
        }
    }
    EXPECT_EQ(buttons, 80u);
    // The grid's last row reaches below the footer anchor in this layout: the cells lose 5 once.
    const float cell = ViewKenoCardsController::CellSize();
    EXPECT_FLOAT_EQ(card->Content()->KenoNumbersGrid->cellSize().y, cell - 5);
    EXPECT_FLOAT_EQ(card->Content()->KenoNumbersGrid->cellSize().x, cell);

    // The numbers pop in column by column, 0.025 s apart, once the header and footer are in.
    Advance(0.8);
    tm->PlayInNumbers();
    Frames(1);
    // Column c starts c times 0.025 s in. After one frame column 3, due at 0.075 s, is still
    // hidden; 0.06 s later column 2, due at 0.05 s, has to be in.
    EXPECT_TRUE(columns[0].front()->NumberLbl->enabled());
    EXPECT_FALSE(columns[3].front()->NumberLbl->enabled());
    Advance(0.06);
    EXPECT_TRUE(columns[2].front()->NumberLbl->enabled());
    // A second entrance must reuse the first measurement: another shrink would leave the height at
    // cell - 10.
    tm->PlayIn();
    Advance(0.2);
    EXPECT_EQ(tm->ColumnMeasurements(), 1) << "a second entrance measures nothing";
    EXPECT_FLOAT_EQ(card->Content()->KenoNumbersGrid->cellSize().y, cell - 5) << "and shrinks nothing";
}

TEST_F(KenoCardTest, TheSecondCardSwapsWithTheThirdAndTheLastSwapsWithNone) {
    clock->cardIndex = 1;
    auto card = Open(Init());
    const auto& tm = card->Content()->TransitionManager;
    // A multiset keeps duplicates, so a tile dealt twice would fail the check. Card 1 itself is
    // left out of the five, and 2 is next in line.
    std::multiset<int32_t> cards;
    for (const auto& tile : tm->ShuffledElements())
        cards.insert(TileCard(tile));
    EXPECT_EQ(cards, (std::multiset<int32_t>{0, 2, 3, 4}));
    EXPECT_EQ(tm->NextCardIndex(), 2);

    const auto& current = tm->CurrentCompleteCard;
    tm->PlayInComplete();
    Advance(1.2);
    const auto c = current->anchoredPosition();
    const auto cParent = current->parent();
    tm->ShuffleCards();
    ASSERT_TRUE(tm->SwappedWith());
    const auto& next = tm->SwappedWith();
    EXPECT_EQ(TileCard(next), 2);
    const auto n = next->anchoredPosition();
    const auto nParent = next->parent();
    Advance(0.1);
    EXPECT_NEAR(current->anchoredPosition().x, c.x, 0.5) << "x waits until 0.1 s";
    // This reaches 0.3 s. The move runs from 0.1 s to 0.5 s, so it has done (0.3 - 0.1) / 0.4 =
    // 0.5 of the way.
    Advance(0.2);
    // Linear: half-way at 0.3 s.
    EXPECT_NEAR(current->anchoredPosition().x, c.x + (n.x - c.x) / 2, 2.0);
    EXPECT_EQ(current->parent(), nParent) << "the parents are swapped at 0.25 s";
    EXPECT_EQ(next->parent(), cParent);
    Advance(0.3);
    EXPECT_NEAR(next->localScale().x, 1.19f, 0.01);
    tm->Kill();

    // The contest's last card has nothing to trade places with.
    Manager()->GetContentGroup("UGUI VIEW")->Clear();
    Advance(1.5);
    clock->cardIndex = 4;
    auto last = Open(Init());
    const auto& lastTm = last->Content()->TransitionManager;
    const auto before = lastTm->CurrentCompleteCard->anchoredPosition();
    auto sequence = lastTm->ShuffleCards();
    EXPECT_FALSE(lastTm->SwappedWith());
    // With no partner ShuffleCards still returns a sequence, only an empty one, so a caller can
    // use it without a special case.
    EXPECT_EQ(sequence->itemCount(), 0u);
    Advance(1.0);
    EXPECT_EQ(lastTm->CurrentCompleteCard->anchoredPosition(), before);
}

TEST_F(KenoCardTest, ASubmittedCardPlaysOutWithItsCompletion) {
    clock->cardIndex = 1;
    auto card = OpenPlaying();
    for (int32_t n : {9, 3, 77, 41, 12, 5, 60, 18, 33, 70})
        TapNumber(card, n);
    Engine::Testing::UIDriver::Tap(*card->Content()->SubmitBtn->SceneObject());
    ASSERT_EQ(submits, 1);
    int outs = 0;
    card->OnPlayOutComplete().Add([&outs] { ++outs; });
    card->Close();
    Frames(1);
    // The content and tm are held by value, because tm is still asked about its HUD after the card
    // has played out.
    const auto content = card->Content();
    const auto& c = *content;
    const auto tm = c.TransitionManager;
    EXPECT_TRUE(c.CompletedParticles->activeSelf());
    std::vector<int32_t> marked;
    // Index i stands for number i + 1, so the marks come out ascending whatever the order of the
    // taps: 9, 3, 77 are found as 3, 9, 77.
    for (size_t i = 0; i < c.CurrentKenoCardCompleteElement->UserNumbers().size(); ++i)
        if (c.CurrentKenoCardCompleteElement->UserNumbers()[i]->IsSelected())
            marked.push_back(static_cast<int32_t>(i + 1));
    EXPECT_EQ(marked, (std::vector<int32_t>{3, 5, 9, 12, 18, 33, 41, 60, 70, 77}));
    EXPECT_TRUE(c.TmCompleteVisuals->sceneObject()->activeSelf());
    // The token HUD comes with the completion, with the keno logo only.
    WaitUntil([&] {
        return std::dynamic_pointer_cast<Vexlo::Lotto::UI::LottoHUDController>(Active("UGUI HUD")) != nullptr;
    });
    EXPECT_TRUE(tm->HudController());
    // Drop and fly-in (to 1.1 s), the stamp (1.5 s), the swap (0.5 s), the way out (1.1 s).
    Advance(2.0);
    // 2.0 s falls inside the stamp, which runs from 1.1 s to 2.6 s. The whole way adds up to 4.2
    // s, so the card is not out yet here, while 5.0 s is past the end.
    EXPECT_FLOAT_EQ(c.CurrentKenoCardCompleteElement->m_Overlay->fillAmount(), 1);
    EXPECT_EQ(outs, 0);
    Advance(3.0);
    EXPECT_EQ(outs, 1);
    EXPECT_FALSE(tm->HudController()) << "the token HUD is let go";
}

// The older caller's road: the card plays its numbers itself and answers the server's verdicts.
class SelfSubmittingCardTest : public KenoCardTest {
protected:
    // AppData is replaced after Init and SignIn, so whatever they put there is dropped and the
    // tests start from this config alone.
    void SetUp() override {
        KenoCardTest::SetUp();
        AppContent::Instance()->Init();
        SignIn();
        auto& appData = AppContent::Instance()->AppData;
        appData = Make<Vexlo::Lotto::Data::AppDataVO>();
        appData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        appData->Config->ShouldShowWeeklyEntires = true;
    }
    // Returns a card whose submission has been started. HandlePostRegistrationSuccess is called
    // directly, without a tap on Submit, so no registration is counted yet; a special answer for
    // PLAY_CARD has to be scripted before this call.
    std::shared_ptr<ViewKenoCardsController> Submitted() {
        auto card = OpenPlaying(10, 80, false);
        Engine::Testing::UIDriver::Tap(*card->Content()->QuickPickBtn->SceneObject());
        // The HUD's progress update of the card's entrance ends first.
        WaitUntil([] {
            // Log text is the signal here: starting earlier could let the entrance's own update
            // pass for the submission's.
            return Engine::Log::Contains("m_IsUpdatingContestEntries=False, m_IsUpdatingProgress=False");
        });
        Advance(0.5);
        card->HandlePostRegistrationSuccess();
        return card;
    }
    std::shared_ptr<Vexlo::Lotto::UI::GenericErrorController> Dialog(
        const std::string& group = "UGUI ERROR") {
        std::shared_ptr<Vexlo::Lotto::UI::GenericErrorController> dialog;
        WaitUntil([&] {
            dialog = std::dynamic_pointer_cast<Vexlo::Lotto::UI::GenericErrorController>(Active(group));
            return dialog != nullptr;
        });
        return dialog;
    }
};

TEST_F(SelfSubmittingCardTest, ACleanAnswerShowsTheSubmissionBarThenTheEntries) {
    auto card = Submitted();
    std::shared_ptr<Vexlo::Keno::KenoProgressBarHUDController> hud;
    WaitUntil([&] {
        hud = std::dynamic_pointer_cast<Vexlo::Keno::KenoProgressBarHUDController>(Active("UGUI KENO HUD"));
        return hud && hud->Content() && hud->IsUpdatingContestEntries();
    });
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->Content()->SubmissionLbl->text(), "Submitting...");
    EXPECT_EQ(card->CurrentViewState, ViewKenoCardsController::ViewState::PostSubmit);
    EXPECT_TRUE(card->IsClosingFromSubmit());
    const auto plays = server->Http().ReceivedOn(PLAY_CARD);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_NE(plays[0].queryString.find("pathGameSetItemId=70"), std::string::npos);
    // Just after the bar appears the path must still be waiting; 4 s later it has gone on, and
    // only once.
    EXPECT_EQ(continues, 0) << "the path goes on once the HUD is done";
    Advance(4.0);
    EXPECT_EQ(continues, 1);
}

TEST_F(SelfSubmittingCardTest, TheServersRefusalsAskThePlayer) {
    {
        // The answer is used up by the next play-card request, so it must be queued before
        // Submitted() sends one.
        server->Http().ScriptNext(PLAY_CARD, Answer::Json(R"({"errorCode":315})"));
        auto card = Submitted();
        auto dialog = Dialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->DataVO()->HeaderKey, "OOPS!");
        EXPECT_EQ(dialog->DataVO()->ActionKeyOne, "TRY AGAIN");
        EXPECT_EQ(card->OpenDialog(), dialog);
        dialog->DataVO()->ActionCallbackOne();
        Engine::Testing::UIDriver::Tap(*card->Content()->SubmitBtn->SceneObject());
        // The tap is the first one on Submit in this block, so a count of 1 shows that the button
        // reacts again.
        EXPECT_EQ(registrations, 1) << "the buttons are back for other numbers";
        // Both groups are emptied so that the next block's Dialog() can't pick up this dialog.
        Manager()->GetContentGroup("UGUI ERROR")->Clear();
        Manager()->GetContentGroup("UGUI VIEW")->Clear();
        Advance(1.5);
    }
    {
        server->Http().ScriptNext(PLAY_CARD, Answer::Json(R"({"errorCode":312})"));
        auto card = Submitted();
        auto dialog = Dialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->DataVO()->MessageKey,
                  "The Keno Live Draw is about to begin.\nNo more entries are allowed.");
        EXPECT_EQ(dialog->DataVO()->ActionKeyOne, "Back to Lobby");
        EXPECT_EQ(dialog->DataVO()->ActionKeyTwo, "Let's Go");
        dialog->DataVO()->ActionCallbackTwo();
        EXPECT_EQ(preDraws, 1);
        dialog->DataVO()->ActionCallbackOne();
        EXPECT_EQ(exits, 1);
        Manager()->GetContentGroup("UGUI ERROR")->Clear();
        Manager()->GetContentGroup("UGUI VIEW")->Clear();
        Advance(1.5);
    }
    {
        // Five failures are queued so that a repeated request meets the 500 too instead of the
        // server's usual answer.
        for (int i = 0; i < 5; ++i)
            server->Http().ScriptNext(PLAY_CARD, Answer::Status(500, "down"));
        auto card = Submitted();
        WaitUntil([&] { return Engine::Log::Contains("HandlePlayKenoCardServiceFailure"); });
        EXPECT_TRUE(Engine::Log::Contains("HandlePlayKenoCardServiceFailure"));
        // The state is PostSubmit, as after a clean answer, but here the card must not be closing.
        EXPECT_EQ(card->CurrentViewState, ViewKenoCardsController::ViewState::PostSubmit);
        EXPECT_FALSE(card->IsClosingFromSubmit());
    }
}

TEST_F(KenoCardTest, BackToLobbyOnTheNoCardsNoticeCancelsTheAutomaticReturn) {
    auto card = OpenPlaying();
    card->ReceiveMessage("NOTIFY_KENO_PRE_DRAW_READY", int32_t{0});
    ASSERT_TRUE(card->OpenDialog());
    card->OpenDialog()->DataVO()->ActionCallbackOne();
    EXPECT_EQ(exits, 1);
    // Waiting 11 s gives a return that is still pending time to fire; it would raise exits to 2.
    Advance(11);
    EXPECT_EQ(exits, 1) << "the automatic return was cancelled";
}

}  // namespace
