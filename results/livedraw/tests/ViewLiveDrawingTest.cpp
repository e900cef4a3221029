/*
 * Tests the drawing screen by itself: a test writes the server's answer as JSON, opens the screen
 * on it and follows the reveal in engine time. Open waits for the content, UntilDrawing runs
 * frames until the sequence exists, and from that moment RevealTimes or Advance measures seconds
 * against the expected schedule. When the sequence is over, a live drawing is tracked and asks for
 * a dialog, while a replay stays up without either. The pay lists and the user set up by the
 * fixture decide the amounts the tests expect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/keno/records/KenoDrawingCardResultVO.h"
#include "results/livedraw/LiveDrawingCardElement.h"
#include "results/livedraw/LiveDrawingCardNumberElement.h"
#include "results/livedraw/LiveDrawingInitData.h"
#include "results/livedraw/LiveDrawingNumberElement.h"
#include "results/livedraw/ViewLiveDrawingContent.h"
#include "results/livedraw/ViewLiveDrawingController.h"
#include "results/livedraw/tests/LiveDrawTestSupport.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/RewardErrorDataVO.h"
#include "server/data/UserDataVO.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using namespace LiveDrawTesting;
using Vexlo::Lotto::Data::KenoLiveDrawVO;
using Vexlo::Lotto::UI::LiveDrawingCardElement;
using Vexlo::Lotto::UI::LiveDrawingInitData;
using Vexlo::Lotto::UI::ViewLiveDrawingContent;
using Vexlo::Lotto::UI::ViewLiveDrawingController;
using Kind = Vexlo::Lotto::AppContent::DialogRequest::Kind;

namespace {

// The helpers add this much for each Frames(1), so measured times hold only as long as it equals
// the step that Frames takes.
constexpr double FRAME = 1.0 / 60.0;

// Joins the card objects into a JSON array with commas between them; an empty list gives "[]".
std::string Cards(const std::vector<std::string>& cards) {
    std::string out;
    for (const auto& c : cards)
        out += (out.empty() ? "" : ",") + c;
    return "[" + out + "]";
}
// Builds one card result as JSON. The picks go in as they are and must already be a JSON array,
// "[]" for none. The match count isn't worked out from the picks or the drawn numbers, which lets
// a test claim 3 matches in a drawing without numbers, or 14 on a card.
std::string Card(int index, const std::string& status, const std::string& picks, int matches) {
    return R"({"gameId":1,"cardIndex":)" + std::to_string(index) + R"(,"status":")" + status +
           R"(","userNumbers":)" + picks + R"(,"numberOfMatches":)" + std::to_string(matches) + "}";
}
// The picks 1 to 10, so a drawing that contains 1 to 6 matches six of them.
const std::string TEN = "[1,2,3,4,5,6,7,8,9,10]";

class ViewLiveDrawingTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        tracking = std::make_unique<Vexlo::Testing::TrackingRecorder>();
        SetPayLists();
        // A balance is needed for the test that checks the credit of won tokens; 1000 is just a
        // starting value, and the test compares the difference.
        auto user = Make<Vexlo::Lotto::Data::UserDataVO>();
        user->AddTokens(1000);
        AppContent::Instance()->SetUserData(user);
    }
    void TearDown() override {
        tracking.reset();
        ScreenTest::TearDown();
    }

    // Hands the parsed drawing straight to the screen, with no command or request involved. On
    // return the content is loaded, but the drawing's sequence may not have been built yet. The
    // default time, 19:19 UTC, is the one shown as 3:20 PM ET.
    std::shared_ptr<ViewLiveDrawingController> Open(const std::string& json, bool live, bool cash,
                                                    DateTime at = At(19, 19)) {
        auto screen = Make<ViewLiveDrawingController>(
            std::make_shared<LiveDrawingInitData>(Drawing(json), Make<KenoLiveDrawVO>(at, live, cash)));
        Manager()->Show(screen, true);
        WaitLoaded(screen);
        return screen;
    }
    // Frames until the drawing's sequence has been built (the play-in has ended).
    static void UntilDrawing(const std::shared_ptr<ViewLiveDrawingController>& screen) {
        // Gives up after 1200 frames, 20 seconds at 60 frames a second, so a sequence that is
        // never built fails the test instead of hanging it.
        for (int i = 0; i < 60 * 20 && !screen->DrawingSequence(); ++i)
            Frames(1);
        // A fatal assertion in a helper ends just the helper: the calling test goes on after it.
        ASSERT_TRUE(screen->DrawingSequence());
    }
    // Seconds from the drawing's start at which cells light up, in order, over the span.
    static std::vector<double> RevealTimes(const std::shared_ptr<ViewLiveDrawingController>& screen,
                                           double span) {
        std::vector<double> times;
        // Remembers which cells have been seen lit, so each is recorded once, at the first frame
        // where its background is no longer fully transparent. Time counts from the call, which is
        // why UntilDrawing has to come directly before.
        std::vector<bool> lit(screen->DrawingNumbers().size(), false);
        for (double t = 0; t < span; t += FRAME) {
            Frames(1);
            for (size_t i = 0; i < lit.size(); ++i) {
                const auto& bg = screen->DrawingNumbers()[i]->SelectedBG;
                if (!lit[i] && bg->color().a > 0) {
                    lit[i] = true;
                    // The frame has already run when the cell is examined, so its time is the end
                    // of that frame.
                    times.push_back(t + FRAME);
                }
            }
        }
        return times;
    }
    static std::vector<std::string> Texts(
        const std::vector<std::shared_ptr<Vexlo::Lotto::UI::LiveDrawingCardNumberElement>>& cells) {
        std::vector<std::string> out;
        for (const auto& c : cells)
            out.push_back(c->NumberLbl->text());
        return out;
    }
    const Vexlo::Testing::TrackingRecorder::Delivery* Tracked(const std::string& event) const {
        // Returns the first delivery with that name, or null. The pointer leads into the
        // recorder's own list, so it's meant for use right away.
        for (const auto& d : tracking->Deliveries())
            if (d.event == event) return &d;
        return nullptr;
    }
    static std::string Param(const Vexlo::Testing::TrackingRecorder::Delivery& d, const std::string& key) {
        for (const auto& [k, v] : d.params)
            if (k == key) return v;
        // A missing parameter gives a visible text that matches no expected number, so the
        // comparison fails and shows the reason.
        return "(none)";
    }
    static const AppContent::DialogRequest* LastDialog() {
        // Null if no dialog was asked for. The pointer refers to an entry in the context's list
        // and has to be used before a further dialog is added.
        const auto& all = AppContent::Instance()->DialogRequests();
        return all.empty() ? nullptr : &all.back();
    }

    std::unique_ptr<Vexlo::Testing::TrackingRecorder> tracking;
};

TEST_F(ViewLiveDrawingTest, ALiveTokenDrawingWithoutCardsRevealsItsNumbersAndEndsWithNoWins) {
    auto screen = Open(R"({"errorCode":0,"winningNumbers":[5,17,33],"cardResults":[],"cashDrawing":false})",
                       true, false);
    const auto& c = *screen->Content();
    ASSERT_EQ(screen->DrawingNumbers().size(), 99u);
    // The cells run from 1 to 99 and are labelled with two digits, so number n sits at index n -
    // 1.
    EXPECT_EQ(screen->DrawingNumbers().front()->NumberLbl->text(), "01");
    EXPECT_EQ(screen->DrawingNumbers()[6]->NumberLbl->text(), "07");
    EXPECT_EQ(screen->DrawingNumbers().back()->NumberLbl->text(), "99");
    EXPECT_EQ(c.BannerLbl->text(), "LIVE TOKEN DRAWING NOW!");
    EXPECT_EQ(c.DrawTimeLbl->text(), "3:20 PM ET");
    EXPECT_TRUE(c.DrawTimeLbl->sceneObject()->activeSelf());
    EXPECT_FALSE(c.ChooseTimeBtn->SceneObject()->activeSelf());
    EXPECT_FALSE(c.MainMenuBtn->SceneObject()->activeSelf());

    UntilDrawing(screen);
    const auto reveals = RevealTimes(screen, 4.0);
    ASSERT_EQ(reveals.size(), 3u);
    // Expected at 0.5, 1.5 and 2.5 seconds. Two frames of tolerance, about 0.033 s, absorb the
    // rounding to whole frames.
    EXPECT_NEAR(reveals[0], 0.5, 2 * FRAME);
    EXPECT_NEAR(reveals[1] - reveals[0], 1.0, 2 * FRAME);
    EXPECT_NEAR(reveals[2] - reveals[1], 1.0, 2 * FRAME);
    for (int n : {5, 17, 33})
        EXPECT_GT(screen->DrawingNumbers()[n - 1]->SelectedBG->color().a, 0) << n;
    // Index 5 is number 6, the neighbour of the drawn 5, and catches a reveal that is off by one.
    EXPECT_EQ(screen->DrawingNumbers()[5]->SelectedBG->color().a, 0);

    // The sequence ends with the last number's select (3.5 s: no card flips after it); the results
    // come 1.5 s later.
    Advance(0.85);
    // RevealTimes has used 4.0 seconds and 0.85 have followed, so this is 4.85 s, just before the
    // results at 5.0. The next step reaches 5.15 s, just after them.
    EXPECT_FALSE(Engine::Log::Contains("Cash Value"));
    Advance(0.3);
    EXPECT_TRUE(Engine::Log::Contains("Cash Value: 0 Token Value: 0"));
    EXPECT_TRUE(Engine::Log::Contains("No Win"));
    const auto* dialog = LastDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->kind, Kind::Generic);
    EXPECT_EQ(dialog->vo->HeaderKey, "No Wins");
    EXPECT_EQ(dialog->vo->MessageKey, "Please Play Again");
    EXPECT_EQ(dialog->vo->ActionKeyOne, "CONTINUE");
    const auto* done = Tracked("KENO_LIVEDRAW_COMPLETE");
    ASSERT_TRUE(done);
    EXPECT_EQ(Param(*done, "Played"), "0");
    EXPECT_EQ(Param(*done, "Tokens"), "0");
    EXPECT_EQ(Param(*done, "Cash"), "0");

    bool playedOut = false;
    screen->OnPlayOutComplete.Add(screen, [&playedOut] { playedOut = true; });
    // Calling the dialog's callback stands for pressing CONTINUE: the screen has to play out,
    // raise OnPlayOutComplete and be disposed.
    dialog->vo->ActionCallbackOne();
    Advance(2.0);
    EXPECT_TRUE(playedOut);
    EXPECT_TRUE(screen->IsDisposed());
}

TEST_F(ViewLiveDrawingTest, AReplayShowsItsTimeAndBothButtonsAndNoDialog) {
    auto screen = Open(R"({"errorCode":0,"winningNumbers":[5,17,33],"cardResults":[],"cashDrawing":true})",
                       false, true);
    const auto& c = *screen->Content();
    EXPECT_EQ(c.BannerLbl->text(), "3:20 PM ET CASH DRAWING!");
    EXPECT_TRUE(c.ChooseTimeBtn->SceneObject()->activeSelf());
    EXPECT_TRUE(c.MainMenuBtn->SceneObject()->activeSelf());
    EXPECT_FALSE(c.DrawTimeLbl->sceneObject()->activeSelf());
    // The same three numbers bring a live drawing's results after 5 seconds, so the 8 seconds
    // below are long enough for a dialog to turn up if a replay asked for one.
    const size_t dialogs = AppContent::Instance()->DialogRequests().size();
    UntilDrawing(screen);
    Advance(8);
    EXPECT_EQ(AppContent::Instance()->DialogRequests().size(), dialogs);
    EXPECT_FALSE(Tracked("KENO_LIVEDRAW_COMPLETE"));
    EXPECT_FALSE(Engine::Log::Contains("Cash Value"));
    EXPECT_FALSE(screen->IsDisposed()) << "a replay stays";
}

TEST_F(ViewLiveDrawingTest, ACashWinShowsTheCardsAmountsAndTheCashRewardAndCreditsItsTokensOnce) {
    // Six of the ten picks drawn.
    auto screen =
        Open(R"({"errorCode":0,"winningNumbers":[1,2,3,4,5,6,40,41],"cashDrawing":true,"cardResults":)" +
                 Cards({Card(0, "completed", TEN, 6)}) + "}",
             true, true);
    ASSERT_EQ(screen->DrawingCards().size(), 1u);
    const auto& card = *screen->DrawingCards()[0];
    // Six matches on the cash-time lists: index 6 gives 5 cash and 200 tokens.
    EXPECT_EQ(card.CashAmountLbl->text(), "$5!");
    EXPECT_EQ(card.TokenAmountLbl->text(), "200!");
    UntilDrawing(screen);
    Advance(20);
    EXPECT_FALSE(card.IsFront()) << "flipped to its back";
    const auto* dialog = LastDialog();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->kind, Kind::Reward);
    auto reward = std::dynamic_pointer_cast<Vexlo::Lotto::Data::RewardErrorDataVO>(dialog->vo);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->MessageKey, "You won up to $5\nPlease check your email for more details.");
    EXPECT_EQ(reward->CashReward, 5u);
    // The total counts tokens on the standard list, where six matches give 100. The 200 on the
    // card's label comes from the cash-time list.
    EXPECT_EQ(reward->TokenReward, 100u);
    const auto* done = Tracked("KENO_LIVEDRAW_COMPLETE");
    ASSERT_TRUE(done);
    EXPECT_EQ(Param(*done, "Played"), "1");
    EXPECT_EQ(Param(*done, "Tokens"), "100");
    EXPECT_EQ(Param(*done, "Cash"), "5");

    // Read after the reward has been asked for but before CONTINUE, so the difference measured
    // below is the credit that closing the dialog brings.
    const auto before = AppContent::Instance()->UserData()->TokensBalance();
    WaitUntil(
        [] { return Active("UGUI ERROR") != nullptr && Active("UGUI ERROR")->IsInTransition() == false; });
    Advance(6);
    // CONTINUE: the dialog's own call, then the screen closes itself.
    reward->ActionCallbackOne();
    // Opening and closing transitions take engine time, which is why the dialog is first left to
    // settle and is then given 3 seconds to go.
    Active("UGUI ERROR")->ClearSelf();
    Advance(3);
    EXPECT_EQ(AppContent::Instance()->UserData()->TokensBalance(), before + 100);
    // Another 3 seconds with an unchanged balance show that the credit isn't repeated.
    Advance(3);
    EXPECT_EQ(AppContent::Instance()->UserData()->TokensBalance(), before + 100);
}

TEST_F(ViewLiveDrawingTest, CardsThatWereNotPlayedShowXAndNeverMatchOrFlip) {
    // One card that was played beside three that weren't, each with a different status. Only
    // didNotPlay has a marker of its own; toBeDrawn and failed show neither marker.
    auto screen = Open(R"({"errorCode":0,"winningNumbers":[1,2,3],"cashDrawing":false,"cardResults":)" +
                           Cards({Card(0, "completed", TEN, 3), Card(1, "didNotPlay", "[]", 0),
                                  Card(2, "toBeDrawn", "[]", 0), Card(3, "failed", "[]", 0)}) +
                           "}",
                       true, false);
    const auto& cards = screen->DrawingCards();
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_EQ(cards[0]->CardNumberLbl->text(), "01");
    EXPECT_EQ(cards[0]->CardNumberBackLbl->text(), "01");
    EXPECT_EQ(cards[0]->MatchedLbl->text(), "MATCHED: 3");
    EXPECT_TRUE(cards[0]->Completed->activeSelf());
    EXPECT_TRUE(cards[1]->DidNotPlay->activeSelf());
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(Texts(cards[i]->Numbers()), std::vector<std::string>(10, "X")) << i;
        // 1 was drawn, so a card that took its X cells for numbers, or matched regardless of its
        // status, would show up here.
        EXPECT_FALSE(cards[i]->Contains(1)) << i;
        EXPECT_FALSE(cards[i]->WasPlayed()) << i;
        if (i > 1) {
            EXPECT_FALSE(cards[i]->Completed->activeSelf()) << i;
            EXPECT_FALSE(cards[i]->DidNotPlay->activeSelf()) << i;
        }
    }
    UntilDrawing(screen);
    Advance(20);
    EXPECT_FALSE(cards[0]->IsFront());
    for (size_t i = 1; i < 4; ++i)
        EXPECT_TRUE(cards[i]->IsFront()) << i;
    // Whatever their status, the card results count on the standard list: 10 for three matches.
    EXPECT_EQ(screen->TokenWinValue(), 10u);
    // The three cards without a play are in the results but don't count as played.
    EXPECT_EQ(screen->CardsPlayed(), 1);
}

TEST_F(ViewLiveDrawingTest, TheStaggerOfTheCardsAccumulatesBetweenNumbers) {
    struct Case {
        int cards;
        double gap;
    };
    // The gaps can be worked out as one second plus 0.1 s times the sum of the card positions:
    // five cards give 1 + 0.1 * (0+1+2+3+4) = 2.0, ten give 1 + 4.5 = 5.5. A stagger that didn't
    // add up from card to card would come out far shorter.
    for (const Case& c : {Case{5, 2.0}, Case{10, 5.5}}) {
        // Picks from 61 to 70 can't match the drawn 5 and 17, so the gap measured is the stagger
        // alone.
        std::vector<std::string> cards;
        for (int i = 0; i < c.cards; ++i)
            cards.push_back(Card(i, "completed", "[61,62,63,64,65,66,67,68,69,70]", 0));
        auto screen = Open(R"({"errorCode":0,"winningNumbers":[5,17],"cashDrawing":false,"cardResults":)" +
                               Cards(cards) + "}",
                           false, false);
        UntilDrawing(screen);
        // The second number is due at 0.5 s plus the gap, so a span of the gap plus one second
        // takes it in.
        const auto reveals = RevealTimes(screen, c.gap + 1.0);
        ASSERT_EQ(reveals.size(), 2u) << c.cards;
        EXPECT_NEAR(reveals[1] - reveals[0], c.gap, 2 * FRAME) << c.cards;
        // The first round's screen is closed and given time to go before the next case opens its
        // own.
        screen->ClearSelf();
        Advance(3);
    }
}

TEST_F(ViewLiveDrawingTest, WithNoNumbersThePlayedCardsFlipFromOneAndAQuarterSecondsOn) {
    auto screen = Open(R"({"errorCode":0,"winningNumbers":[],"cashDrawing":false,"cardResults":)" +
                           Cards({Card(0, "completed", TEN, 0), Card(1, "completed", TEN, 0)}) + "}",
                       false, false);
    UntilDrawing(screen);
    const auto& first = *screen->DrawingCards()[0];
    // Stays at -1 if no flip is seen within 2 seconds, which then fails the comparison with 1.15.
    // A rotation's w is the cosine of half its angle, 1 unturned and 0 at 180 degrees, so below
    // 0.5 means turned by more than 120 degrees. The absolute value is taken because w and -w can
    // describe the same rotation.
    double startedAt = -1;
    for (double t = 0; t < 2.0 && startedAt < 0; t += FRAME) {
        Frames(1);
        // The flip turns the hidden back over as it starts.
        if (std::abs(first.CardBack->localRotation().w) < 0.5f) startedAt = t + FRAME;
    }
    EXPECT_NEAR(startedAt, 1.15, 2 * FRAME);
}

TEST_F(ViewLiveDrawingTest, TheBackShowsOnlyWhatTheMatchesPay) {
    auto screen = Open(R"({"errorCode":0,"winningNumbers":[],"cashDrawing":false,"cardResults":)" +
                           Cards({Card(0, "completed", TEN, 0), Card(1, "completed", TEN, 3)}) + "}",
                       false, false);
    UntilDrawing(screen);
    // The first flip starts at about 1.15 s, so after 4 seconds both cards lie on their backs.
    Advance(4);
    const auto& nothing = *screen->DrawingCards()[0];
    const auto& tokens = *screen->DrawingCards()[1];
    ASSERT_FALSE(nothing.IsFront());
    EXPECT_TRUE(nothing.NoMatchesContainer->sceneObject()->activeSelf());
    EXPECT_FALSE(nothing.TokenContainer->sceneObject()->activeSelf());
    EXPECT_FALSE(nothing.CashContainer->sceneObject()->activeSelf());
    EXPECT_EQ(nothing.NoMatchesLbl->text(), "NO MATCHES");
    EXPECT_FALSE(tokens.NoMatchesContainer->sceneObject()->activeSelf());
    EXPECT_TRUE(tokens.TokenContainer->sceneObject()->activeSelf());
    // Three matches on the standard list pay 10 tokens and no cash. With nothing to add them to,
    // the plus is hidden and the token block moves to the middle, which the anchor and pivot of
    // 0.5 check.
    EXPECT_FALSE(tokens.PlusIcon->sceneObject()->activeSelf());
    EXPECT_EQ(tokens.TokenContainer->anchorMin(), (Engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(tokens.TokenContainer->pivot(), (Engine::Vector2{0.5f, 0.5f}));
}

TEST_F(ViewLiveDrawingTest, TheEdgeButtonsFlipOnlyAfterTheAutomaticFlipAndNotDuringOne) {
    auto screen = Open(R"({"errorCode":0,"winningNumbers":[],"cashDrawing":false,"cardResults":)" +
                           Cards({Card(0, "completed", TEN, 0)}) + "}",
                       false, false);
    const auto& card = screen->DrawingCards()[0];
    Tap(card->TopBtn);
    EXPECT_TRUE(card->IsFront()) << "before the automatic flip";
    UntilDrawing(screen);
    // The automatic flip begins at about 1.15 s, so 1.5 s falls inside it; 1.5 s more is enough
    // for it to end and for the buttons to become active.
    Advance(1.5);  // mid-flip
    EXPECT_FALSE(card->IsListening());
    Advance(1.5);
    ASSERT_FALSE(card->IsFront());
    ASSERT_TRUE(card->IsListening());
    Tap(card->LeftBtn);
    EXPECT_FALSE(card->IsListening()) << "a flip runs";
    // If this tap counted, a second flip would follow and the card wouldn't be resting on its
    // front at the end.
    Tap(card->RightBtn);
    Advance(1.2);
    EXPECT_TRUE(card->IsFront()) << "one flip back, the tap during it did nothing";
    EXPECT_TRUE(card->IsListening());
}

// What the server may send that the screen has no place for: a number off the board is skipped,
// a match count past the pay lists pays nothing, a played card short of picks shows "X".
TEST_F(ViewLiveDrawingTest, OutOfRangeServerDataIsSkippedAndReportedOnce) {
    // Three kinds of bad data at once: 0 and 120 lie outside the 99 cells, 14 lies past the lists'
    // last index of 10, and the card has three picks for its ten cells.
    auto screen = Open(R"({"errorCode":0,"winningNumbers":[0,5,120],"cashDrawing":true,"cardResults":)" +
                           Cards({Card(0, "completed", "[5,6,7]", 14)}) + "}",
                       true, true);
    const auto& card = *screen->DrawingCards()[0];
    EXPECT_EQ(Texts(card.Numbers()),
              (std::vector<std::string>{"05", "06", "07", "X", "X", "X", "X", "X", "X", "X"}));
    EXPECT_EQ(card.TokenValue(), 0u);
    EXPECT_EQ(card.CashValue(), 0u);
    // Each log line that contains the text adds one. The drawing has several faults, yet the
    // expected total is 1, so they have to be reported together.
    int reports = 0;
    for (const auto& line : Engine::Log::Lines())
        reports += line.text.find("the drawing holds data it cannot show") != std::string::npos;
    EXPECT_EQ(reports, 1);
    UntilDrawing(screen);
    // Three seconds would be enough for all three reveals, at 0.5, 1.5 and 2.5 s, so a single one
    // means that the other two were skipped.
    const auto reveals = RevealTimes(screen, 3.0);
    EXPECT_EQ(reveals.size(), 1u) << "only 5 is on the board";
    Advance(6);
    EXPECT_EQ(screen->TokenWinValue(), 0u);
    EXPECT_EQ(screen->CashWinValue(), 0u);
}

// A cash winner is told so even when the drawing brings no tokens.
TEST_F(ViewLiveDrawingTest, ALiveCashWinWithoutTokensGetsTheCashReward) {
    // Replaces the lists from SetUp before the screen opens. Seven matches still give 50 cash, but
    // every token amount is 0, so a dialog chosen by tokens alone would say that nothing was won.
    SetPayLists(
        R"({"cashTimePayouts":[{"cash":[0,0,0,0,0,0,5,50,500,5000,100000]},{"tokens":[0,0,0,0,0,0,0,0,0,0,0]}],
                    "standardPayouts":[{"tokens":[0,0,0,0,0,0,0,0,0,0,0]}]})");
    auto screen = Open(R"({"errorCode":0,"winningNumbers":[],"cashDrawing":true,"cardResults":)" +
                           Cards({Card(0, "completed", TEN, 7)}) + "}",
                       true, true);
    UntilDrawing(screen);
    Advance(5);
    const auto* dialog = LastDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->kind, Kind::Reward);
    EXPECT_TRUE(Engine::Log::Contains("Cash Win"));
    EXPECT_FALSE(Engine::Log::Contains("No Win"));
}

TEST_F(ViewLiveDrawingTest, TheDrawingTimeSnapsToTheTenMinuteMarkAMinuteAway) {
    // Each text can be reached by adding one minute and then moving to a ten-minute mark if that
    // is one minute away: 18 becomes 19 and goes up to 20, 20 becomes 21 and goes back to 20, 19
    // lands on 20 directly, while 15 gives 16 and 31 gives 32 because no mark is near enough.
    const std::pair<int, const char*> cases[] = {{18, "3:20 PM ET"}, {19, "3:20 PM ET"}, {20, "3:20 PM ET"},
                                                 {15, "3:16 PM ET"}, {29, "3:30 PM ET"}, {30, "3:30 PM ET"},
                                                 {31, "3:32 PM ET"}};
    for (const auto& [minute, shown] : cases)
        EXPECT_EQ(ViewLiveDrawingContent::DisplayedDrawingTime(At(19, minute)), shown) << minute;
}

}  // namespace
