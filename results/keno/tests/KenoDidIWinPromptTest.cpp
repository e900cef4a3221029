#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/Answer.h"
#include "engine/core/Log.h"
#include "engine/testing/UIDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/SwipeArea.h"
#include "games/keno/records/KenoPreviousDidIWinsVO.h"
#include "results/keno/KenoDidIWinCalendarPrompt.h"
#include "results/keno/KenoDidIWinCardElement.h"
#include "results/keno/KenoDidIWinNumberElement.h"
#include "results/keno/KenoPayTablePrompt.h"
#include "results/keno/tests/KenoDidIWinTestSupport.h"
#include "server/data/GenericErrorDataVO.h"

using namespace KenoDidIWinTesting;
using Vexlo::DevServer::Answer;

namespace {

// 15 June 2020, 19:20, 19:00 and 18:40 UTC: the local server's three drawings, newest first, its
// clock standing five minutes after the first.
constexpr const char* NEWEST = "06/15/2020 15:20:00";
// Drawing dates in requests are Eastern time on a 24-hour clock; in June 19:00 UTC is 15:00.
constexpr const char* MIDDLE = "06/15/2020 15:00:00";
constexpr const char* OLDEST = "06/15/2020 14:40:00";

// Builds a drawing's reply. The numbers go in as given, and the tests here pass between one and
// three; without further arguments the reply has no cards and is a token drawing.
std::string Answer20(const std::string& numbers, const std::string& cards = "[]", bool cash = false) {
    return R"({"errorCode": 0, "winningNumbers": )" + numbers + R"(, "cardResults": )" + cards +
           R"(, "cashDrawing": )" + (cash ? "true" : "false") + "}";
}

// The labels in display order, as text, so the expected values need the leading zero: 2 reads
// "02".
std::vector<std::string> Texts(
    const std::vector<std::shared_ptr<Vexlo::Lotto::UI::KenoDidIWinNumberElement>>& balls) {
    std::vector<std::string> texts;
    for (const auto& ball : balls)
        texts.push_back(ball->Number->text());
    return texts;
}

class KenoDidIWinPromptTest : public KenoDidIWinTest {
protected:
    void SetUp() override {
        KenoDidIWinTest::SetUp();
        // The time is 19:25 UTC, or 15:25 Eastern. A fixed clock keeps the three drawing dates,
        // which the tests compare literally, the same on any day the tests run.
        server->SetClock([] { return int64_t{1592249100000}; });
    }
};

TEST_F(KenoDidIWinPromptTest, TheNewestDrawingOpensBehindTheLoaderWithItsNumbersAndCards) {
    auto prompt = Open();
    Frames(3);
    Engine::WebRequest::WaitForNetwork(0.05);
    Frames(3);
    // Checked part way through loading; the prompt has not played in yet.
    EXPECT_TRUE(AppContent::Instance()->IsViewLottoLoaderShown()) << "the loader covers the fetches";
    ASSERT_TRUE(WaitForContent(prompt));
    ASSERT_EQ(server->Http().CountOn(PREVIOUS), 1u);
    const auto requests = server->Http().ReceivedOn(DRAWING);
    ASSERT_EQ(requests.size(), 1u);
    // The date travels percent-encoded: %2F for the slash, %20 for the space and %3A for the
    // colon.
    EXPECT_NE(requests[0].queryString.find("drawingDate=06%2F15%2F2020%2015%3A20%3A00"), std::string::npos)
        << requests[0].queryString;

    const auto& ui = *prompt->Content();
    EXPECT_EQ(ui.DrawingHeaderLbl->text(),
              "Winning numbers from Token Drawing on June 15, 2020 at 3:20 PM ET");
    EXPECT_EQ(prompt->WinningNumberElements().size(), 20u);
    // Each ball of the drawing counts as picked, while on a card below that state marks the
    // numbers that were drawn.
    for (const auto& ball : prompt->WinningNumberElements()) {
        EXPECT_TRUE(ball->IsPicked());
        EXPECT_EQ(ball->transform()->parent(), ui.DrawingNumbersContainer);
    }
    EXPECT_EQ(prompt->WinningNumberElements()[0]->Number->text(), "01");
    EXPECT_FALSE(Shown(ui.DrawingNumbersPending));

    ASSERT_EQ(prompt->CardElements().size(), 1u);
    const auto& card = *prompt->CardElements()[0];
    EXPECT_EQ(card.CardNumberLbl->text(), "01");
    // The card's picks keep their order, and the flags gathered next are compared in the same
    // order.
    EXPECT_EQ(Texts(card.Numbers()), (std::vector<std::string>{"03", "17", "42"}));
    std::vector<bool> picked;
    for (const auto& ball : card.Numbers()) {
        picked.push_back(ball->IsPicked());
        EXPECT_EQ(ball->SelectedImg->enabled(), ball->IsPicked());
        EXPECT_EQ(ball->Number->color(), ball->IsPicked() ? ball->PickedColor : ball->BaseColor);
    }
    EXPECT_EQ(picked, (std::vector<bool>{false, true, false})) << "only 17 was drawn";
    EXPECT_EQ(card.TokenAwardLbl->text(), "No Tokens");
    EXPECT_FALSE(Shown(card.TokenIcon));
    EXPECT_FALSE(Shown(card.CashAwardLbl));
    EXPECT_FALSE(Shown(card.MessageLbl));

    // The newest drawing is at the front of the list, so there is nothing to the right of it and
    // older ones lie to the left.
    EXPECT_FALSE(Shown(ui.RightArrowBtn)) << "the newest drawing";
    EXPECT_TRUE(Shown(ui.LeftArrowBtn));
    EXPECT_EQ(ui.AwardLbl->text(), "AWARDS");
    EXPECT_EQ(ui.YourPicksLbl->text(), "YOUR APP PICKS");
    EXPECT_EQ(ui.ChooseDrawingLbl->text(), "CHOOSE A DRAWING");
    EXPECT_EQ(ui.InfoPromptHDRLbl->text(), "How to Play?");
    EXPECT_FALSE(Shown(ui.KenoDidIWinNumberElementCopy)) << "the templates are hidden";
    EXPECT_FALSE(Shown(ui.KenoDidIWinCardElementCopy));
    EXPECT_FALSE(Shown(ui.PromptBlocker));
    // The whole list is compared, so a second opening event would fail as well. It is tracked
    // before the play-in.
    EXPECT_EQ(tracking->Events(), (std::vector<std::string>{"KENO_DID_I_WIN_OPEN"}));

    Advance(0.6);
    EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown()) << "play-in hides the loader";
    EXPECT_EQ(Active("UGUI PROMPT"), prompt);
}

TEST_F(KenoDidIWinPromptTest, ArrowsPageToOlderAndNewerDrawingsAndASecondTapDuringTheSlideIsIgnored) {
    auto prompt = OpenAndPlayIn();
    const auto& ui = *prompt->Content();
    // Holding the card keeps the object alive, so that it can still be asked later whether it was
    // disposed.
    const auto firstCard = prompt->CardElements().at(0);

    Tap(ui.LeftArrowBtn);
    // The lock is set by the tap itself, before the reply is there, so no other page can be asked
    // for while this one is fetched.
    EXPECT_TRUE(prompt->IsSwipeLocked());
    Answered(prompt);
    EXPECT_EQ(DrawingDates(), (std::vector<std::string>{NEWEST, MIDDLE}));
    // The older page comes in from the left while the old one leaves to the right.
    EXPECT_FLOAT_EQ(ui.KenoCardsContainer->anchoredPosition().x, -1440);
    EXPECT_FLOAT_EQ(ui.DrawingNumbersContainer->anchoredPosition().x, -1440);
    EXPECT_EQ(prompt->LastCardElements(),
              (std::vector<std::shared_ptr<Vexlo::Lotto::UI::KenoDidIWinCardElement>>{firstCard}));
    // The outgoing cards move to a second container, which lets both pages slide at the same time.
    EXPECT_EQ(firstCard->transform()->parent(), ui.LastKenoCardsContainer);
    Advance(0.25);
    // Half of the 0.5 seconds has passed, so the incoming page has covered half of its way from
    // -1440 to 0 and the outgoing one half of its way from 0 to 1440.
    EXPECT_FLOAT_EQ(ui.KenoCardsContainer->anchoredPosition().x, -720) << "linear over half a second";
    EXPECT_FLOAT_EQ(ui.LastKenoCardsContainer->anchoredPosition().x, 720);
    // This tap falls into the middle of the slide; the request count further down shows that it
    // was ignored.
    Tap(ui.LeftArrowBtn);
    Advance(0.25);
    EXPECT_FALSE(prompt->IsSwipeLocked());
    EXPECT_FLOAT_EQ(ui.KenoCardsContainer->anchoredPosition().x, 0);
    EXPECT_EQ(DrawingDates().size(), 2u) << "taps during the slide change nothing";
    EXPECT_TRUE(prompt->LastCardElements().empty());
    EXPECT_TRUE(firstCard->IsDisposed()) << "the outgoing page goes once it is out";
    // The middle drawing has a newer and an older neighbour, so both arrows show.
    EXPECT_TRUE(Shown(ui.RightArrowBtn));
    EXPECT_TRUE(Shown(ui.LeftArrowBtn));

    Tap(ui.RightArrowBtn);
    Answered(prompt);
    EXPECT_EQ(DrawingDates().back(), NEWEST);
    EXPECT_FLOAT_EQ(ui.KenoCardsContainer->anchoredPosition().x, 1440)
        << "a newer page comes in from the right";
    WaitForPage(prompt);
    EXPECT_FALSE(Shown(ui.RightArrowBtn));
}

TEST_F(KenoDidIWinPromptTest, AtTheOldestDrawingAFurtherChangeUnlocksAtOnceAndChangesNothing) {
    auto prompt = OpenAndPlayIn();
    const auto& ui = *prompt->Content();
    // Two steps lead from the newest of the three drawings to the oldest.
    for (int i = 0; i < 2; ++i) {
        Tap(ui.LeftArrowBtn);
        WaitForPage(prompt);
    }
    EXPECT_EQ(DrawingDates().back(), OLDEST);
    EXPECT_FALSE(Shown(ui.LeftArrowBtn));
    ASSERT_EQ(prompt->SelectedDay(), prompt->PreviousDidIWins().back());
    // A drag towards older drawings at the oldest one.
    Engine::Testing::UIDriver::Drag(*ui.SwipeArea->sceneObject(), {200, 0});
    // Checked before any frame runs: with no older drawing there is no request and no slide that
    // could release the lock later, so it has to be free again at once.
    EXPECT_FALSE(prompt->IsSwipeLocked());
    Frames(2);
    // Three requests for three pages; the drag added none.
    EXPECT_EQ(DrawingDates().size(), 3u);
    EXPECT_EQ(prompt->SelectedDay(), prompt->PreviousDidIWins().back());
}

TEST_F(KenoDidIWinPromptTest, ADragChangesThePageOnceUntilTheNewPageHasSlidIn) {
    auto prompt = OpenAndPlayIn();
    const auto& ui = *prompt->Content();
    const auto at = Engine::Testing::UIDriver::PointOf(*ui.SwipeArea->sceneObject());
    // Rightwards, by one unit and then much further in the same drag.
    Engine::Testing::UIDriver::DragAlong({at, {at.x + 1, at.y}, {at.x + 60, at.y}, {at.x + 300, at.y}});
    Answered(prompt);
    EXPECT_EQ(DrawingDates(), (std::vector<std::string>{NEWEST, MIDDLE}));
    WaitForPage(prompt);
    // Leftwards: back to the newer drawing.
    Engine::Testing::UIDriver::DragAlong({at, {at.x - 2, at.y}, {at.x - 60, at.y}, {at.x - 200, at.y}});
    Answered(prompt);
    EXPECT_EQ(DrawingDates().back(), NEWEST);
    // One request for the opening and one for each of the two drags.
    EXPECT_EQ(DrawingDates().size(), 3u);
}

TEST_F(KenoDidIWinPromptTest, OnlyTheNewestRequestsReplyFillsThePage) {
    auto prompt = OpenAndPlayIn();
    // Calls go out one at a time: the earlier fetch is answered first, and dropped.
    server->Http().ScriptNext(DRAWING, Answer::Json(Answer20("[11, 12]")));
    server->Http().ScriptNext(DRAWING, Answer::Json(Answer20("[33, 34, 35]")));
    const auto drawings = prompt->PreviousDidIWins();
    // Called directly and without waiting in between, so the second request is made while the
    // first is still open.
    prompt->RetrieveCards(drawings[1]);
    prompt->RetrieveCards(drawings[2]);
    Answered(prompt);
    // Both requests reach the server; what is dropped is the reply to the earlier one.
    EXPECT_EQ(DrawingDates(), (std::vector<std::string>{NEWEST, MIDDLE, OLDEST}));
    EXPECT_EQ(Texts(prompt->WinningNumberElements()), (std::vector<std::string>{"33", "34", "35"}));
    EXPECT_EQ(prompt->SelectedDay(), drawings[2]);
    // The one outgoing card is the opening page's. Had the dropped reply built a page too, that
    // page, which has no cards, would be the one going out and this list would be empty.
    EXPECT_EQ(prompt->LastCardElements().size(), 1u) << "one page built, over the first";
    WaitForPage(prompt);
    // Checked again after the slide, in case a late reply replaced the page.
    EXPECT_EQ(Texts(prompt->WinningNumberElements()), (std::vector<std::string>{"33", "34", "35"}));
}

TEST_F(KenoDidIWinPromptTest, AReplyWithoutCardsBuildsItsNumbersAndSlides) {
    auto prompt = OpenAndPlayIn();
    const auto& ui = *prompt->Content();
    // Taken before the change, to compare with the width after a page that has no cards to
    // measure.
    const float leftHeader = ui.CardsHeaderLeftPanel->sizeDelta().x;
    server->Http().SetCase(DRAWING, "empty");
    Tap(ui.LeftArrowBtn);
    Answered(prompt);
    EXPECT_TRUE(prompt->CardElements().empty());
    EXPECT_TRUE(prompt->WinningNumberElements().empty());
    EXPECT_TRUE(Shown(ui.DrawingNumbersPending)) << "not drawn yet";
    // A page with nothing on it still slides, and its end releases the lock as usual.
    EXPECT_FLOAT_EQ(ui.KenoCardsContainer->anchoredPosition().x, -1440);
    EXPECT_FLOAT_EQ(ui.CardsHeaderLeftPanel->sizeDelta().x, leftHeader)
        << "no cards, the headers keep their size";
    WaitForPage(prompt);
    EXPECT_FALSE(prompt->IsSwipeLocked());

    // A scripted reply goes ahead of the "empty" case, which is still set. This one has numbers
    // but no cards, so the pending notice depends on the numbers alone.
    server->Http().ScriptNext(DRAWING, Answer::Json(Answer20("[2, 4, 6]")));
    Tap(ui.LeftArrowBtn);
    Answered(prompt);
    EXPECT_EQ(Texts(prompt->WinningNumberElements()), (std::vector<std::string>{"02", "04", "06"}));
    EXPECT_TRUE(prompt->CardElements().empty());
    EXPECT_FALSE(Shown(ui.DrawingNumbersPending));
}

TEST_F(KenoDidIWinPromptTest, ThePageAlignsEveryCardWithItsWidestAndSizesTheHeaders) {
    // The first card has two picks and the others ten, so its own width would be smaller than
    // theirs.
    server->Http().ScriptNext(DRAWING, Answer::Json(Answer20("[1, 2, 3]", R"([
            {"cardIndex": 0, "userNumbers": [1, 2], "numberOfMatches": 2, "status": "completed"},
            {"cardIndex": 1, "userNumbers": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], "numberOfMatches": 3, "status": "completed"},
            {"cardIndex": 2, "userNumbers": [4, 5, 6, 7, 8, 9, 10, 11, 12, 13], "numberOfMatches": 0, "status": "completed"}])")));
    auto prompt = Open();
    ASSERT_TRUE(WaitForContent(prompt));
    const auto& ui = *prompt->Content();
    const auto& cards = prompt->CardElements();
    ASSERT_EQ(cards.size(), 3u);
    const float widest = cards[1]->NumbersContainer->rect().width;
    // Without this the comparison below would also pass if no card had been laid out and all
    // widths were 0.
    EXPECT_GT(widest, 0);
    for (const auto& card : cards)
        EXPECT_FLOAT_EQ(card->NumbersContainer->rect().width, widest);
    // The headers follow the panels of a widest card, so that the columns line up with the cards
    // below.
    EXPECT_FLOAT_EQ(ui.CardsHeaderLeftPanel->sizeDelta().x, cards[1]->LeftPanelWidth());
    EXPECT_FLOAT_EQ(ui.CardsHeaderRightPanel->sizeDelta().x, cards[1]->RightPanelWidth());
    // Three matches pay 10 tokens.
    EXPECT_EQ(cards[1]->TokenAwardLbl->text(), "10");
    EXPECT_TRUE(Shown(cards[1]->TokenIcon));
}

TEST_F(KenoDidIWinPromptTest, KenoMaintenanceClosesThePromptAtOpeningOrWhenALaterPageReportsIt) {
    // Opening makes both calls, first the list of drawings and then the newest drawing, and either
    // of them can report maintenance. In the second round the list is answered normally.
    for (const char* path : {PREVIOUS, DRAWING}) {
        SCOPED_TRACE(path);
        server->Http().ScriptNext(path, Answer::Json(R"({"errorCode": 104})"));
        auto prompt = Open();
        EXPECT_FALSE(WaitForContent(prompt));
        Advance(0.6);
        EXPECT_TRUE(prompt->IsDisposed()) << "closed before it showed";
        // The play-in, which normally hides the loader, does not happen here, so the loader has to
        // go on this path as well.
        EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown());
        EXPECT_FALSE(Active("UGUI PROMPT"));
    }

    auto prompt = OpenAndPlayIn();
    server->Http().ScriptNext(DRAWING, Answer::Json(R"({"errorCode": 104})"));
    Tap(prompt->Content()->LeftArrowBtn);
    Answered(prompt);
    // On a prompt already on show the close is requested first, and the disposal follows once it
    // has had time to go.
    EXPECT_TRUE(prompt->IsClearRequested());
    Advance(0.6);
    EXPECT_TRUE(prompt->IsDisposed());
}

TEST_F(KenoDidIWinPromptTest, APlayerWithoutPastDrawingsSeesTheEmptyPage) {
    server->Http().SetCase(PREVIOUS, "empty");
    auto prompt = OpenAndPlayIn();
    ASSERT_TRUE(prompt->Content());
    const auto& ui = *prompt->Content();
    // Without a past drawing there is no date to ask for, so the second call is left out and the
    // content still loads.
    EXPECT_EQ(server->Http().CountOn(DRAWING), 0u);
    // The panel that otherwise announces a drawing still to come carries the message here.
    EXPECT_EQ(ui.DrawingNumbersPendingLbl->text(), "There are no played games.");
    EXPECT_TRUE(Shown(ui.DrawingNumbersPending));
    EXPECT_EQ(ui.DrawingHeaderLbl->text(), "");
    EXPECT_FALSE(Shown(ui.LeftArrowBtn));
    EXPECT_FALSE(Shown(ui.RightArrowBtn));
    EXPECT_FALSE(Shown(ui.ChooseTimeBtn));
    EXPECT_TRUE(ui.KenoDidIWinCalendarPrompt->DayElements().empty()) << "no calendar without drawings";
    EXPECT_EQ(Active("UGUI PROMPT"), prompt);
}

TEST_F(KenoDidIWinPromptTest, AFailedFirstCallShowsTheFatalErrorAndThePromptNeverComesIn) {
    // The error code differs from the maintenance one above: that closes the prompt quietly, this
    // one brings up a fatal dialog.
    server->Http().ScriptNext(PREVIOUS, Answer::Json(R"({"errorCode": 999, "errorDescription": "no"})"));
    auto prompt = Open();
    EXPECT_FALSE(WaitForContent(prompt));
    const auto& requests = AppContent::Instance()->DialogRequests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().kind, AppContent::DialogRequest::Kind::Fatal);
    EXPECT_EQ(requests.back().errorContext, "HandleLoadPreviousKenoDidIWinsServiceFailure");
    EXPECT_EQ(requests.back().vo->HeaderKey, "ERROR");
    EXPECT_EQ(requests.back().vo->MessageKey, "Out of sync with server");
    // The opening is tracked only for a prompt that got its content.
    for (const auto& event : tracking->Events())
        EXPECT_NE(event, "KENO_DID_I_WIN_OPEN");
}

TEST_F(KenoDidIWinPromptTest, ThePayTableButtonsOpenTheDrawingsKindAndTheOther) {
    struct Case {
        bool cashDrawing;
        bool tempButton;
        bool cashLayout;
    };
    // The main button opens the table of the drawing's own kind and the temporary one the other,
    // so the cash layout is expected exactly when cashDrawing and tempButton differ.
    for (const auto& c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true},
                          Case{true, true, false}}) {
        SCOPED_TRACE(std::string(c.cashDrawing ? "cash" : "token") + (c.tempButton ? " temp" : " main"));
        server->Http().ScriptNext(DRAWING, Answer::Json(Answer20("[1]", "[]", c.cashDrawing)));
        auto prompt = OpenAndPlayIn();
        ASSERT_TRUE(prompt->Content());
        const auto& ui = *prompt->Content();
        EXPECT_NE(ui.DrawingHeaderLbl->text().find(c.cashDrawing ? "Cash Drawing" : "Token Drawing"),
                  std::string::npos);
        Tap(c.tempButton ? ui.TEMP_CashPayTableBtn : ui.PayTableBtn);
        Advance(0.6);
        const auto& table = *ui.KenoPayTablePrompt;
        EXPECT_TRUE(Shown(ui.PromptBlocker));
        EXPECT_EQ(table.IsCash(), c.cashLayout);
        EXPECT_EQ(Shown(table.CashLayout), c.cashLayout);
        EXPECT_EQ(Shown(table.TokenLayout), !c.cashLayout);
        EXPECT_EQ(table.Visuals->anchoredPosition(), (Engine::Vector2{0, 0}));
        // After closing, the table is hidden and parked 1000 up, and the blocker has gone, so the
        // page below can be used again.
        Tap(table.CloseBtn);
        Advance(0.6);
        EXPECT_FALSE(Shown(ui.PromptBlocker));
        EXPECT_FALSE(Shown(table.Visuals->sceneObject()));
        EXPECT_EQ(table.Visuals->anchoredPosition(), (Engine::Vector2{0, 1000}));
        // Ends this prompt before the next round scripts its reply and opens another.
        prompt->ClearSelf();
        Advance(0.6);
    }
}

// A page built while the previous one still slides (a calendar pick, or a reply that arrives during
// the slide) sends the page that was sliding out away at once, rather than leaving it behind.
TEST_F(KenoDidIWinPromptTest, APageBuiltDuringASlideDisposesThePageThatWasSlidingOut) {
    auto prompt = OpenAndPlayIn();
    const auto& ui = *prompt->Content();
    const auto first = prompt->CardElements().at(0);
    Tap(ui.LeftArrowBtn);
    Answered(prompt);
    ASSERT_TRUE(prompt->IsSwipeLocked());
    const auto second = prompt->CardElements().at(0);
    // A direct call is not held back by the lock that stops arrow taps, so a third page is
    // requested while the first is sliding out and the second is coming in.
    prompt->RetrieveCards(prompt->PreviousDidIWins().back());
    Answered(prompt);
    Frames(1, 0);
    // The container for outgoing cards holds one page at a time: the first is disposed, and the
    // second takes its place.
    EXPECT_TRUE(first->IsDisposed()) << "the first page is gone";
    EXPECT_EQ(prompt->LastCardElements(),
              (std::vector<std::shared_ptr<Vexlo::Lotto::UI::KenoDidIWinCardElement>>{second}));
    // Counts the objects in the container itself, which would reveal a card that was dropped from
    // the list but left in the scene.
    EXPECT_EQ(ui.LastKenoCardsContainer->childCount(), 1u);
    WaitForPage(prompt);
    EXPECT_TRUE(second->IsDisposed());
    EXPECT_EQ(ui.LastKenoCardsContainer->childCount(), 0u);
    EXPECT_FALSE(prompt->IsSwipeLocked());
}

TEST_F(KenoDidIWinPromptTest, TheHowToPlayPanelRisesFromBelowAndGoesBack) {
    auto prompt = OpenAndPlayIn();
    const auto& ui = *prompt->Content();
    // A label that showed the bare key would mean the default copy has no entry for it.
    EXPECT_NE(ui.InfoPromptBodyLbl->text(), "CP_KENO_DIW_INFO_BDY") << "the default copy's text";
    Tap(ui.InfoBtn);
    EXPECT_TRUE(Shown(ui.InfoPromptRootGO));
    Advance(0.6);
    EXPECT_EQ(ui.InfoPromptRootRT->anchoredPosition(), ui.m_initialInfoPromptPosition);
    Tap(ui.InfoPromptCloseButton);
    // The two waits add up to 0.6 seconds: at 0.45 the panel is still moving, and by 0.6 it is
    // hidden.
    Advance(0.45);
    EXPECT_LT(ui.InfoPromptRootRT->anchoredPosition().y, ui.m_initialInfoPromptPosition.y)
        << "on its way down";
    Advance(0.15);
    EXPECT_FALSE(Shown(ui.InfoPromptRootGO));
    // Once hidden, the panel is put back at its open position, not left below.
    EXPECT_EQ(ui.InfoPromptRootRT->anchoredPosition(), ui.m_initialInfoPromptPosition);
}

TEST_F(KenoDidIWinPromptTest, TheTimeListsOverlayFadesOutAtTheBottomAndBackIn) {
    // A day of 72 drawings, 20 minutes apart: more times than the list shows at once.
    std::vector<std::pair<int64_t, bool>> day;
    // The base is 7 February 2021, 05:00 UTC, midnight Eastern, and 1200000 ms are 20 minutes. i =
    // 71 gives 23:40, so all 72 drawings fall on one Eastern day. Counting down puts the newest
    // first.
    for (int i = 71; i >= 0; --i)
        day.push_back({1612674000000LL + i * 1200000LL, true});
    server->Http().ScriptNext(PREVIOUS, Answer::Json(Drawings(day)));
    auto prompt = OpenAndPlayIn();
    ASSERT_TRUE(prompt->Content());
    const auto& ui = *prompt->Content();
    Tap(ui.ChooseTimeBtn);
    Advance(0.6);
    // Position 0 is the bottom of the list, where no more times follow and the overlay fades out.
    ui.TimeViewScrollRect->SetVerticalNormalizedPosition(0);
    Advance(0.25);
    const float halfway = ui.TimeViewScrollOverlay->alpha();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    // Further scrolls at the bottom do not restart the fade.
    ui.TimeViewScrollRect->SetVerticalNormalizedPosition(0);
    // The fade has now had 0.55 seconds in all. Had the second scroll started it afresh, it would
    // have had 0.3 and would not be at 0 yet.
    Advance(0.3);
    EXPECT_FLOAT_EQ(ui.TimeViewScrollOverlay->alpha(), 0);
    // Anywhere above the bottom brings the overlay back, here from halfway up the list.
    ui.TimeViewScrollRect->SetVerticalNormalizedPosition(0.5f);
    Advance(0.6);
    EXPECT_FLOAT_EQ(ui.TimeViewScrollOverlay->alpha(), 1);
}

}  // namespace
