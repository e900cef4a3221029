/*
 * Covers the daily token leaderboard prompt: how the server's answer and the saved user fill it,
 * how scrolling and its two sliding panels behave, and when its buttons respond. SetUp provides an
 * app configuration with a rules address, which the prize details button uses. Tests that need
 * only the loaded content call Open and WaitForContent; those that press buttons go through
 * OpenAndPlayIn, because presses are ignored until the prompt has slid in. A prompt has to be
 * closed before another can be shown, so the loop over winners clears each one and waits for it to
 * go.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/services/BaseMediator.h"
#include "devserver/Answer.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "games/keno/records/DailyTokenWinnerPrizeVO.h"
#include "games/keno/records/KenoLiveDrawNotificationVO.h"
#include "platform/webview/NativeWebViewStandIn.h"
#include "rewards/prompts/LeaderboardPrizeInfoCell.h"
#include "rewards/prompts/TokenLeaderboardElement.h"
#include "rewards/prompts/TokenLeaderboardPromptContent.h"
#include "rewards/prompts/TokenLeaderboardPromptController.h"
#include "rewards/prompts/TokenLeaderboardPromptInitData.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/LocalUserVO.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::Lotto::UI::TokenLeaderboardPromptController;
using Vexlo::Lotto::UI::TokenLeaderboardPromptInitData;

namespace {

// Answers are scripted and requests counted under this exact string, so its spelling has to stay
// the same as in the address the prompt requests.
constexpr const char* LEADERBOARD = "/api/1.0/keno/get-daily-leaderboad";

class TokenLeaderboardPromptTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        tracking = std::make_unique<Vexlo::Testing::TrackingRecorder>();
        auto app = AppContent::Instance();
        // The configuration hangs off the app data, so both objects are created here before any
        // prompt opens.
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->AppData->Config->KenoTokenLeaderboardRulesURL = "https://keno.test/leaderboard-rules";
    }
    void TearDown() override {
        // The recorder goes first, before the base fixture is torn down.
        tracking.reset();
        ScreenTest::TearDown();
    }

    std::shared_ptr<TokenLeaderboardPromptController> Open() {
        return Manager()->Show(
            Make<TokenLeaderboardPromptController>(std::make_shared<TokenLeaderboardPromptInitData>()));
    }
    // The network and the engine clock in turns (the loader slides on the way) until the layout
    // has arrived.
    static bool WaitForContent(const std::shared_ptr<TokenLeaderboardPromptController>& prompt) {
        // A disposed prompt ends the wait as well; the result then tells the caller that there is
        // no content to read.
        WaitUntil([&] { return prompt->Content() || prompt->IsDisposed(); });
        return prompt->Content() != nullptr;
    }
    std::shared_ptr<TokenLeaderboardPromptController> OpenAndPlayIn() {
        auto prompt = Open();
        EXPECT_TRUE(WaitForContent(prompt));
        // Enough for the slide-in to finish, after which the buttons listen. The check above does
        // not stop the test, so the prompt is returned even if its content did not arrive.
        Advance(0.6);
        return prompt;
    }
    // Takes scene objects directly. Everything else goes to the template below, which needs a
    // component with a scene object of its own; both ask whether the parents are active too.
    static bool Shown(const std::shared_ptr<Engine::SceneObject>& o) { return o->activeInHierarchy(); }
    template <typename T>
    static bool Shown(const std::shared_ptr<T>& c) {
        return c->sceneObject()->activeInHierarchy();
    }

    std::unique_ptr<Vexlo::Testing::TrackingRecorder> tracking;
};

TEST_F(TokenLeaderboardPromptTest, TheDaysLeadersThePlayersTotalAndTheTiersFillThePrompt) {
    auto saved = Make<Vexlo::Lotto::Data::LocalUserVO>();
    saved->SetFullName("Jordan Avery");
    // Set before the prompt opens, as the name is read from the saved user while the prompt fills.
    AppContent::Instance()->PendingLocalLoadUserData = saved;
    auto prompt = Open();
    EXPECT_EQ(prompt->ContentRequiredLibraries(),
              (std::vector<std::string>{"LibraryL30TokenLeaderboardAssets", "LibraryLottoHUDAssets",
                                        "LibraryL30ViewMiniPathChoicesAssets"}));
    ASSERT_TRUE(WaitForContent(prompt));
    const auto calls = server->Http().ReceivedOn(LEADERBOARD);
    // Also guards the indexing below: with no request received there would be no first element.
    ASSERT_EQ(calls.size(), 1u);
    bool gmt = false;
    // The query is a list of pairs, so it is searched in full; a match found once is kept whatever
    // follows.
    for (const auto& [key, value] : calls[0].query)
        gmt = gmt || (key == "gmt" && value == "G-1");
    EXPECT_TRUE(gmt) << "asked for the signed-in player";
    EXPECT_TRUE(Engine::Log::Contains("Load Keno Leaderboard - SUCCESS"));

    const auto& ui = *prompt->Content();
    // Of the saved full name just the part before the space is shown: "Jordan Avery" becomes
    // "Jordan".
    EXPECT_EQ(ui.MyNameLbl->text(), "Jordan");
    EXPECT_EQ(ui.MyTokenAmountLbl->text(), "12,500");
    EXPECT_EQ(ui.Visuals->localScale(), Vexlo::Lotto::AspectRatioUtil::GetFullScale());
    // Computed by the helper for the current screen, so the expected height follows the aspect
    // ratio instead of being a fixed number.
    EXPECT_FLOAT_EQ(ui.ScrollViewPort->sizeDelta().y,
                    Vexlo::Lotto::AspectRatioUtil::GetScaledScreenHeight(1152, 800));
    EXPECT_FLOAT_EQ(prompt->ScreenHeight, 1080);

    // The count must be right before rows 0 and 11 are indexed further down.
    ASSERT_EQ(prompt->Rows().size(), 12u);
    std::vector<bool> backgrounds;
    for (const auto& row : prompt->Rows()) {
        EXPECT_EQ(row->transform()->parent(), ui.LeaderboardContainer);
        backgrounds.push_back(row->Background->enabled());
    }
    // Four rows are enough to show the alternation: indexes 0 and 2 without a background, 1 and 3
    // with one.
    EXPECT_EQ(std::vector<bool>(backgrounds.begin(), backgrounds.begin() + 4),
              (std::vector<bool>{false, true, false, true}))
        << "the first row has none, then every other";
    const auto& first = *prompt->Rows()[0];
    EXPECT_EQ(first.RankLbl->text(), "1");
    EXPECT_EQ(first.NameLbl->text(), "Beth A.");
    EXPECT_EQ(first.TokenAmountLbl->text(), "2,450,000");
    EXPECT_EQ(prompt->Rows()[11]->RankLbl->text(), "12");
    // This element stays inactive, so the list shows just the twelve rows checked above.
    EXPECT_FALSE(ui.TokenLeaderboardElementCopy->sceneObject()->activeSelf());

    // A default-constructed init data holds the same tier texts as the prompt was given, so the
    // cells are compared with their source. Status and reward belong together by index.
    const TokenLeaderboardPromptInitData tiers;
    ASSERT_EQ(ui.LeaderboardPrizeInfoCells.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(ui.LeaderboardPrizeInfoCells[i]->LevelLbl->text(),
                  tiers.VEXLO_LEADERBOARD_REWARDS_STATUS[i]);
        EXPECT_EQ(ui.LeaderboardPrizeInfoCells[i]->PrizeLbl->text(), tiers.VEXLO_LEADERBOARD_REWARDS[i]);
    }
    // Written out in full because the loop above compares with the init data and would not notice
    // a wrong text there.
    EXPECT_EQ(ui.LeaderboardPrizeInfoCells[6]->LevelLbl->text(), "SILVER\n<size=50%>(2,500 - 99,999 TOKENS)");
    EXPECT_EQ(ui.LeaderboardInfoHDRLbl->text(), "Want to be a Top Token Leader?");
    std::vector<std::string> heads;
    // Gathers the fixed captions so that one comparison reports all of them, in this order.
    for (const auto& l :
         {ui.DailyTokenTotal2Lbl, ui.TokenCopyLbl, ui.RankLbl, ui.NameLbl, ui.StatusLbl, ui.TotalTokensLbl})
        heads.push_back(l->text());
    EXPECT_EQ(heads, (std::vector<std::string>{"My Daily Token Total", "TOKENS", "Rank", "Name", "Status",
                                               "Total Tokens"}));
    // The caption is a label somewhere below the button's own object, hence the search through its
    // children.
    EXPECT_EQ(ui.RewardDetailsBtn->SceneObject()->GetComponentInChildren<Engine::UI::Label>()->text(),
              "Token Leader Reward Details");
    EXPECT_EQ(ui.PrizeDetailsBtn->SceneObject()->GetComponentInChildren<Engine::UI::Label>()->text(),
              "Token Leader Prize Details");
    EXPECT_EQ(ui.DailyTokenHeaderLbl->text(), "DAILY TOKEN\nLEADERBOARD");
    EXPECT_EQ(ui.DailyTokenSubheaderLbl->text(), "Daily Skelmo Token\nLeaders Win Cash!");
    EXPECT_TRUE(Shown(ui.Chevron));
    EXPECT_FALSE(Shown(ui.NoWinners));
    EXPECT_EQ(tracking->Events(), (std::vector<std::string>{"KENO_TOKEN_LEADERBOARD"}));
    // Time for the loader to leave the screen; it may still be sliding when the content arrives.
    Advance(0.6);
    EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown());
}

struct WinnerCase {
    // Name of the prepared server answer; empty selects the default one.
    const char* fixture;
    // Whether yesterday had a winner. If not, the label saying so takes the winner's place.
    bool present;
    // Whether the winner got money. It decides the text colour and which of the two icons is
    // visible.
    bool cash;
    const char* amount;
    // Whether today's list has entries. This is separate from yesterday's winner and controls the
    // chevron and the text for an empty list.
    bool rows;
};

TEST_F(TokenLeaderboardPromptTest, YesterdaysWinnerIsShownByItsPrizeOrTheNoWinnerTexts) {
    const WinnerCase cases[] = {
        {"", true, true, "$250", true},
        {"token-winner", true, false, "2,875,000", true},  // no cash: the tokens won, not "$0"
        {"empty", false, false, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        // Chosen before opening, since the prompt sends its request while it loads. Each round
        // sets it again, so no earlier choice carries over.
        server->SetCase(LEADERBOARD, c.fixture);
        auto prompt = OpenAndPlayIn();
        ASSERT_TRUE(prompt->Content());
        const auto& ui = *prompt->Content();
        EXPECT_EQ(Shown(ui.YesterdaysWinner), c.present);
        EXPECT_EQ(Shown(ui.NoWinnersYesterdayLbl), !c.present);
        if (c.present) {
            // The amount and the word beside it share one colour, taken from the layout's two
            // settings by the kind of prize.
            const Engine::Color colour = c.cash ? ui.CashTextColor : ui.TokenTextColor;
            EXPECT_EQ(ui.YesterdaysWinnerTokenAmountLbl->text(), c.amount);
            EXPECT_EQ(ui.YesterdaysWinnerTokenAmountLbl->color(), colour);
            EXPECT_EQ(ui.YesterdaysWinnerWonLbl->color(), colour);
            EXPECT_EQ(Shown(ui.YesterdaysWinnerCashIcon), c.cash);
            // Exactly one icon is shown: for the token winner the cash icon has to be off as well
            // as the token icon on.
            EXPECT_EQ(Shown(ui.YesterdaysWinnerTokenIcon), !c.cash);
        }
        EXPECT_EQ(prompt->m_HasWinners(), c.rows);
        EXPECT_EQ(Shown(ui.Chevron), c.rows);
        EXPECT_EQ(Shown(ui.NoWinners), !c.rows);
        if (!c.rows) {
            EXPECT_EQ(ui.NoWinnersLbl->text(), "NO WINNERS TODAY");
            EXPECT_EQ(ui.ScrollRect->content(), nullptr) << "an empty list cannot scroll";
            EXPECT_EQ(ui.MyNameLbl->text(), "Player") << "no saved name";
        }
        // Without this the next round's prompt would not be shown, because a leaderboard that is
        // still open keeps a second one out.
        prompt->ClearSelf();
        Advance(0.6);
        EXPECT_TRUE(prompt->IsDisposed());
    }
}

TEST_F(TokenLeaderboardPromptTest,
       ScrollingSwapsTheCloseButtonAndTheHiddenChevronAndFadesTheChevronAtTheBottom) {
    auto prompt = OpenAndPlayIn();
    const auto& ui = *prompt->Content();
    // Lets the chevron settle at full opacity before the first reading.
    Advance(0.3);
    EXPECT_FALSE(Shown(ui.HiddenChevron));
    EXPECT_TRUE(Shown(ui.CloseButton));
    EXPECT_FLOAT_EQ(ui.Chevron->alpha(), 1);
    struct Step {
        float position;
        bool hiddenChevron, close;
        float chevron;
    };
    // Position 1 is the top and 0 the bottom. The order matters: 0.2 comes after 0 to show that
    // the faded chevron returns, and the final 1 brings the close button back.
    const Step steps[] = {
        {0.5f, true, false, 1}, {0, true, false, 0}, {0.2f, true, false, 1}, {1, false, true, 1}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.position);
        ui.ScrollRect->SetVerticalNormalizedPosition(s.position);
        // The swap is expected at once, before any time passes, while the chevron's opacity is
        // read only after its fade has had 0.3 s.
        EXPECT_EQ(Shown(ui.HiddenChevron), s.hiddenChevron);
        EXPECT_EQ(Shown(ui.CloseButton), s.close);
        Advance(0.3);
        EXPECT_FLOAT_EQ(ui.Chevron->alpha(), s.chevron);
    }
}

TEST_F(TokenLeaderboardPromptTest, BackToTopEndsExactlyAtTheTopAfterAQuarterSecondAndAPressRestartsIt) {
    auto prompt = OpenAndPlayIn();
    const auto& ui = *prompt->Content();
    // Starts at the bottom, so the tween has the full distance from 0 to 1 to cover.
    ui.ScrollRect->SetVerticalNormalizedPosition(0);
    ASSERT_TRUE(Shown(ui.BackToTopBtn));
    Tap(ui.BackToTopBtn);
    Advance(0.1);
    // After 0.1 s of 0.25 s a linear move is at about 0.4; the wide bounds leave room for a frame
    // more or less.
    const float partWay = ui.ScrollRect->verticalNormalizedPosition();
    EXPECT_GT(partWay, 0.2f);
    EXPECT_LT(partWay, 0.8f) << "linear over 0.25 s";
    Tap(ui.BackToTopBtn);  // restarts from here
    Advance(0.2);
    // Counted from the first press 0.3 s have passed, so the original tween would have ended. The
    // restarted one runs from about 0.4 and has covered four fifths of the rest, which gives about
    // 0.88.
    EXPECT_LT(ui.ScrollRect->verticalNormalizedPosition(), 1) << "the restarted tween has not ended";
    Advance(0.1);
    // Compared without tolerance: the close button returns at the top, so the tween must end on 1
    // itself and not just near it.
    EXPECT_EQ(ui.ScrollRect->verticalNormalizedPosition(), 1.0f);
    EXPECT_TRUE(Shown(ui.CloseButton));
    EXPECT_FALSE(Shown(ui.HiddenChevron));
}

TEST_F(TokenLeaderboardPromptTest, EachPanelSlidesUpFromBelowAndItsCloseButtonSlidesItAway) {
    auto prompt = OpenAndPlayIn();
    const auto& ui = *prompt->Content();
    const float screen = static_cast<float>(Engine::Screen::height());
    struct Case {
        const char* name;
        std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> opener, close;
        std::shared_ptr<Engine::UI::RectTransform> panel;
        // Where the panel lies when open, as remembered by the content; the panel must come back
        // to it after each close.
        Engine::Vector2 rest;
    };
    const Case cases[] = {
        {"info", ui.InfoBtn, ui.LeaderboardInfoCloseButton, ui.LeaderboardInfoRootRT,
         ui.m_initialLeaderboardInfoPosition},
        {"prize info", ui.RewardDetailsBtn, ui.LeaderboardPrizeInfoCloseButton, ui.LeaderboardPrizeInfoRootRT,
         ui.m_initialLeaderboardPrizeInfoPosition},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(Shown(c.panel));
        Tap(c.opener);
        ASSERT_TRUE(Shown(c.panel));
        // Half a screen is a looser limit than the full one it starts from, so a frame that runs
        // during the tap does not fail the check. With a height of 1080 the panel must be over 540
        // below its rest.
        EXPECT_LT(c.panel->anchoredPosition().y, c.rest.y - screen / 2) << "starts a screen below";
        Advance(0.55);
        EXPECT_EQ(c.panel->anchoredPosition(), c.rest);
        Tap(c.close);
        Advance(0.3);
        // The panel stays active while it moves and is hidden only at the end, between 0.3 and 0.6
        // s after the press.
        EXPECT_TRUE(Shown(c.panel)) << "sliding away";
        Advance(0.3);
        EXPECT_FALSE(Shown(c.panel));
        EXPECT_EQ(c.panel->anchoredPosition(), c.rest) << "back at its rest for the next time";
        // Shown twice, one close still hides it.
        Tap(c.opener);
        // Pressed again while the first slide-in is still running, so the two openings overlap.
        Tap(c.opener);
        Advance(0.55);
        Tap(c.close);
        Advance(0.6);
        EXPECT_FALSE(Shown(c.panel));
        EXPECT_FALSE(prompt->IsClearRequested()) << "the panels leave the prompt open";
    }
}

TEST_F(TokenLeaderboardPromptTest, PrizeDetailsOpensTheRulesPageAndCloseClosesThePrompt) {
    auto prompt = Open();
    ASSERT_TRUE(WaitForContent(prompt));
    const auto& ui = *prompt->Content();
    // No time has been advanced since the content arrived, so the slide-in is not over and this
    // press must have no effect.
    Tap(ui.CloseButton);
    EXPECT_FALSE(prompt->IsClearRequested()) << "the buttons listen once the prompt is in";
    Advance(0.6);
    Tap(ui.PrizeDetailsBtn);
    // The log line serves as evidence that the page was requested with the configured address.
    EXPECT_TRUE(Engine::Log::Contains("ShowNativeWebview: https://keno.test/leaderboard-rules, True"));
    Tap(ui.CloseButton);
    EXPECT_TRUE(prompt->IsClearRequested());
    EXPECT_TRUE(Engine::Log::Contains("Close Button Clicked"));
    Advance(0.6);
    EXPECT_TRUE(prompt->IsDisposed());
}

// Players' names show as typed, markup and placeholders included.
TEST_F(TokenLeaderboardPromptTest, NamesShowLiterally) {
    auto saved = Make<Vexlo::Lotto::Data::LocalUserVO>();
    saved->SetFullName("<i>Jo</i> Avery");
    AppContent::Instance()->PendingLocalLoadUserData = saved;
    // One answer carries markup in two places, yesterday's winner and a row; the saved name above
    // supplies the third.
    server->Http().ScriptNext(LEADERBOARD, Vexlo::DevServer::Answer::Json(
                                               R"({"errorCode": 0, "userRank": {"rank": 3, "tokenCount": 10},
                "yesterdaysWinner": {"name": "<color=#F00>Eve", "state": "OH", "tokenTotal": 5, "cashReward": 0},
                "dailyLeaderboard": [{"rank": 1, "name": "<b>x</b>{cv_name}", "dailyCreditTotal": 9}]})"));
    auto prompt = Open();
    ASSERT_TRUE(WaitForContent(prompt));
    // Works on the text after markup parsing, so a tag that had been interpreted would no longer
    // be there to compare. The three-byte sequence is cut out first, each search starting from the
    // front again.
    auto shown = [](const std::shared_ptr<Engine::UI::Label>& label) {
        std::string text = label->parsedText();
        for (size_t at; (at = text.find("\xE2\x80\x8B")) != std::string::npos;)
            text.erase(at, 3);
        return text;
    };
    ASSERT_EQ(prompt->Rows().size(), 1u);
    // Neither the tags nor the name in braces may be replaced.
    EXPECT_EQ(shown(prompt->Rows()[0]->NameLbl), "<b>x</b>{cv_name}");
    EXPECT_EQ(shown(prompt->Content()->YesterdaysWinnerNameLbl), "<color=#F00>Eve");
    // The first name is cut at the space, so the closing tag stays with it and "Avery" is dropped.
    EXPECT_EQ(shown(prompt->Content()->MyNameLbl), "<i>Jo</i>");
    prompt->ClearSelf();
    Advance(0.6);
}

// The rules address comes from the server: anything but a web page is refused.
TEST_F(TokenLeaderboardPromptTest, TheRulesLinkOpensOnlyAWebPage) {
    // Becomes the current web view before the prompt opens and keeps a list of the addresses it
    // was asked to open.
    auto view = Make<Platform::WebView::NativeWebViewStandIn>();
    Platform::WebView::NativeWebView::SetCurrent(view);
    auto prompt = OpenAndPlayIn();
    ASSERT_TRUE(prompt->Content());
    // A reference into the live configuration: each assignment in the loop changes what the next
    // press uses, so the address has to be read at the press and not when the prompt opens.
    auto& rules = AppContent::Instance()->AppData->Config->KenoTokenLeaderboardRulesURL;
    for (const char* url : {"javascript:alert(document.cookie)", "file:///data/user/0/app/files/user.dat",
                            "https://keno.test/leaderboard-rules"}) {
        rules = url;
        Tap(prompt->Content()->PrizeDetailsBtn);
    }
    // Exactly one entry for three presses. The web page comes last, which also shows that a
    // refused address leaves the button working.
    EXPECT_EQ(view->Opened(), std::vector<std::string>{"https://keno.test/leaderboard-rules"});
    prompt->ClearSelf();
    Advance(0.6);
}

TEST_F(TokenLeaderboardPromptTest, ASecondLeaderboardWhileOneIsShownDoesNothing) {
    auto first = OpenAndPlayIn();
    auto second = Open();
    // A few frames in which the second prompt could have replaced the first or asked the server.
    Frames(5);
    EXPECT_EQ(Active("UGUI PROMPT"), first);
    EXPECT_FALSE(first->IsClearRequested());
    // Still the first prompt's single request, so the second one did not load anything.
    EXPECT_EQ(server->Http().CountOn(LEADERBOARD), 1u);
    // The second prompt did not get on screen, so it is disposed by hand instead of through
    // closing.
    second->Dispose();
}

TEST_F(TokenLeaderboardPromptTest, ANearDrawingWithCardsPlayedAsksTheKenoBusForTheNotice) {
    AppContent::Instance()->Init();  // the context's buses
    SignIn();
    auto prompt = OpenAndPlayIn();
    // The result tells whether the prompt took the message. The pre-draw notice is taken with a
    // payload of 1 and of 0, the live-draw one is not, and none of them closes the prompt.
    EXPECT_TRUE(prompt->ReceiveMessage("NOTIFY_KENO_PRE_DRAW_READY", int32_t{1}));
    EXPECT_TRUE(prompt->ReceiveMessage("NOTIFY_KENO_PRE_DRAW_READY", int32_t{0}));
    EXPECT_FALSE(prompt->ReceiveMessage("NOTIFY_KENO_LIVE_DRAW_READY", int32_t{1}));
    EXPECT_FALSE(prompt->IsClearRequested());
}

TEST_F(TokenLeaderboardPromptTest, APrizeReadsAsCashOrTokens) {
    struct Case {
        int32_t amount;
        Vexlo::Lotto::Data::PrizeType type;
        const char* text;
    };
    // Cash alone gets the dollar sign. A prize without a kind reads like tokens, so an amount of 0
    // gives "0 TOKENS".
    const Case cases[] = {{1000, Vexlo::Lotto::Data::PrizeType::Cash, "$1,000 CASH"},
                          {25000, Vexlo::Lotto::Data::PrizeType::Tokens, "25,000 TOKENS"},
                          {0, Vexlo::Lotto::Data::PrizeType::None, "0 TOKENS"}};
    for (const auto& c : cases) {
        Vexlo::Lotto::Data::DailyTokenWinnerPrizeVO prize;
        prize.Amount = c.amount;
        prize.Type = c.type;
        // Called on the class itself, so no prompt or server answer is needed for these cases.
        EXPECT_EQ(TokenLeaderboardPromptController::FormatPrizeText(prize), c.text);
    }
}

}  // namespace
