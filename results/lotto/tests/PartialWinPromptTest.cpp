/*
 * Tests the whole partial-win prompt from loading to disposal: which layout and texts a state
 * gives, when rows and totals count, when buttons answer, what is credited and how the info bubble
 * behaves. Each test builds a record of wins, shows a prompt for it through the screen manager and
 * steps time forward to known points of the intro, the counting or the outro. Times count from the
 * moment Show returns. Tests that show several prompts clear the group and wait two seconds in
 * between, because all of them use the same group and an old prompt has to be disposed before the
 * next appears.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "framework/core/Settings.h"
#include "games/lotto/records/PartialWinDataVO.h"
#include "platform/device/ExternalURL.h"
#include "results/lotto/PartialWinElement.h"
#include "results/lotto/PartialWinInitData.h"
#include "results/lotto/PartialWinPromptContent.h"
#include "results/lotto/PartialWinPromptController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using namespace ScreenTesting;
using Vexlo::Lotto::Data::PartialWinDataVO;
using Vexlo::Lotto::UI::PartialWinElement;
using Vexlo::Lotto::UI::PartialWinInitData;
using Vexlo::Lotto::UI::PartialWinPromptContent;
using Vexlo::Lotto::UI::PartialWinPromptController;
using WinState = PartialWinPromptController::WIN_STATES;

constexpr char CASH_PAGE[] = "https://cash.example/claim";

class PartialWinPromptTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto data = Make<Vexlo::Lotto::Data::AppDataVO>();
        data->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        // The page that a row's message button opens in the bubble test.
        data->Config->CashInfoUrl = CASH_PAGE;
        AppContent::Instance()->AppData = data;
    }
    void TearDown() override {
        if (auto manager = Manager()) manager->Clear("UGUI PROMPT");
        // Gives a prompt that is still up when a test ends time to play out and be disposed before
        // the base fixture goes.
        Advance(2);
        ScreenTest::TearDown();
    }

    // Sets the banked award and the figures of the plain card row. Cash, jackpots and the other
    // kinds of card keep their defaults, and tests that need them set them on the result.
    static std::shared_ptr<PartialWinDataVO> Wins(uint64_t award, int32_t cards, int32_t tokens) {
        auto wins = Make<PartialWinDataVO>();
        wins->PartialAwardAmount = award;
        wins->PartialWinCards = cards;
        wins->PartialWinTokens = tokens;
        return wins;
    }
    // Shown in its group, its layout set up (the intro about to start).
    std::shared_ptr<PartialWinPromptController> Show(const std::shared_ptr<PartialWinDataVO>& wins,
                                                     WinState state) {
        auto prompt = Make<PartialWinPromptController>(Make<PartialWinInitData>(wins, state));
        Manager()->Show(prompt);
        // Loading can take any number of frames. Waiting for it here puts time zero at the start
        // of the intro, so the sums of seconds in the tests hold.
        WaitLoaded(prompt);
        return prompt;
    }
    // Asks for the object's own flag and not its parents', so a part can count as shown while the
    // layout around it is hidden.
    static bool Shown(const std::shared_ptr<Engine::SceneObject>& o) { return o->activeSelf(); }
    template <typename T>
    static bool Shown(const std::shared_ptr<T>& c) {
        return c->sceneObject()->activeSelf();
    }
    static uint64_t Balance() { return AppContent::Instance()->UserData()->TokensBalance(); }
};

TEST_F(PartialWinPromptTest, EachStateShowsItsOwnLayoutAndTexts) {
    // The flags are the expected visibility of each part. The alternate flag also stands for its
    // opposite: the bottom container and both particle images show exactly when the alternate
    // background doesn't.
    struct Case {
        const char* name;
        WinState state;
        int32_t cards;
        bool processing, matched, today, banked, close, alternate, goIntoPath;
    };
    const Case cases[] = {
        {"processing", PartialWinPromptController::SERVER_PROCESSING, 2, true, false, false, false, false,
         true, false},
        {"previous days", PartialWinPromptController::PREVIOUS_DAYS_WINS, 2, false, true, false, true, true,
         false, false},
        {"today", PartialWinPromptController::TODAYS_WINS, 2, false, false, true, false, false, true, true},
        // A record without wins falls back on the processing layout and keeps its state.
        {"previous days without wins", PartialWinPromptController::PREVIOUS_DAYS_WINS, 0, true, false, false,
         false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Award and tokens are the same in all cases, so for the previous days the card count
        // alone decides: 2 gives the matched layout, 0 gives the processing one even though 40 and
        // 200 are present.
        auto prompt = Show(Wins(40, c.cards, 200), c.state);
        const auto& ui = *prompt->Content();
        // State reports what was asked for, not the layout on view, so the last case still answers
        // with the previous days' state.
        EXPECT_EQ(prompt->State(), c.state);
        EXPECT_EQ(prompt->GoIntoLottoPathGame(), c.goIntoPath);
        EXPECT_EQ(Shown(ui.ProcessingLayout), c.processing);
        EXPECT_EQ(Shown(ui.MatchedLayout), c.matched);
        EXPECT_EQ(Shown(ui.TodayLayout), c.today);
        EXPECT_EQ(Shown(ui.BankedTokens), c.banked);
        EXPECT_EQ(Shown(ui.CloseBtn), c.close);
        EXPECT_EQ(Shown(ui.AlternateBackground), c.alternate);
        EXPECT_EQ(Shown(ui.BottomMonetContainer), !c.alternate);
        EXPECT_EQ(Shown(ui.TokenParticlesLeftRawImage), !c.alternate);
        EXPECT_EQ(Shown(ui.TokenParticlesRightRawImage), !c.alternate);
        EXPECT_EQ(ui.CongratulationsLabel->text(), "Great Job,");
        // No name has been given in this test, so the general form of address appears. The next
        // test covers a given name.
        EXPECT_EQ(ui.UserNameLabel->text(), "Friend");
        if (c.processing) {
            EXPECT_EQ(ui.ProcessingDescriptionLbl->text(), "Yesterday's Quibbo Nightly Drawing is Underway!");
            EXPECT_EQ(ui.ProcessingDidIWinLbl->text(),
                      "YOU could become our next MILLIONAIRE! Come back soon to see the <#4dc03e>CHECK MY "
                      "NUMBERS</color> page and find out if you Scored Tokens or Won Cash!");
        }
        if (c.today) {
            EXPECT_EQ(ui.TodayDescriptionLbl->text(),
                      "PLAY ALL of today's Quibbo Cards and we'll <#4cea69>DOUBLE</color> your "
                      "<#4cea69>TOKENS!</color>");
            EXPECT_EQ(ui.TodayHeaderLbl->text(), "<#4cea69>Score More on the Double,</color>");
            EXPECT_EQ(ui.TodayuserNameLbl->text(), "Friend");
            EXPECT_EQ(ui.PlayNowBtnLbl->text(), "PLAY NOW!");
        }
        // The particles' camera films into one screen-sized texture that both images show.
        const auto texture = prompt->TokenParticleRenderTexture();
        ASSERT_TRUE(texture);
        EXPECT_TRUE(texture->IsCreated());
        EXPECT_EQ(texture->width(), Engine::Screen::width());
        EXPECT_EQ(texture->height(), Engine::Screen::height());
        EXPECT_EQ(texture->depth(), 24);
        EXPECT_EQ(ui.TokenParticlesCamera->targetTexture(), texture);
        // The camera has rendered once by the time the layout is set up.
        EXPECT_EQ(ui.TokenParticlesCamera->renderCount(), 1);
        EXPECT_EQ(ui.TokenParticlesLeftRawImage->texture(), texture);
        EXPECT_EQ(ui.TokenParticlesRightRawImage->texture(), texture);
        // Outside the processing state the two images sit under the banked tokens (also when the
        // matched layout fell back on the processing one).
        const bool underBank = c.state != PartialWinPromptController::SERVER_PROCESSING;
        EXPECT_EQ(ui.TokenParticlesLeftRawImage->transform()->parent() == ui.ParticleBankedTokenContainer,
                  underBank);
        Manager()->Clear("UGUI PROMPT");
        Advance(2);
        EXPECT_TRUE(prompt->IsDisposed());
        EXPECT_FALSE(texture->IsCreated()) << "released with the prompt";
    }
}

TEST_F(PartialWinPromptTest, ThePlayersOwnNameIsShownEscaped) {
    auto local = Make<Vexlo::Lotto::Data::LocalUserVO>();
    local->SetFullName(std::string("Ann <b>Lee"));
    // The prompt takes the player's name from this pending record, so it has to be in place before
    // Show.
    AppContent::Instance()->PendingLocalLoadUserData = local;
    for (WinState state :
         {PartialWinPromptController::PREVIOUS_DAYS_WINS, PartialWinPromptController::TODAYS_WINS}) {
        auto prompt = Show(Wins(40, 2, 200), state);
        const auto& ui = *prompt->Content();
        // The three bytes are the UTF-8 form of the zero-width space, U+200B. Put right after the
        // '<', it keeps the label from reading <b> as a tag while the name looks unchanged. The
        // literal is cut in two because b is a hex digit and would otherwise be taken into the
        // \x8B escape.
        const std::string escaped =
            "Ann <\xE2\x80\x8B"
            "b>Lee";
        EXPECT_EQ(ui.UserNameLabel->text(), escaped);
        if (state == PartialWinPromptController::TODAYS_WINS) {
            // Today's layout has a name label of its own, which needs the same escaping.
            EXPECT_EQ(ui.TodayuserNameLbl->text(), escaped);
        }
        Manager()->Clear("UGUI PROMPT");
        Advance(2);
    }
}

TEST_F(PartialWinPromptTest, MatchedRowsRollOneAfterAnotherHalfASecondApart) {
    struct Row {
        const char* row;
        // Seconds after Show returned. The rows of a case are listed in the order in which they
        // start.
        float startsAt;
        const char* text;
        const char* amount;
    };
    struct Case {
        const char* name;
        std::shared_ptr<PartialWinDataVO> wins;
        std::vector<std::string> hidden;
        std::vector<Row> rows;
    };
    // Cash and a jackpot put two rows ahead of the counting ones, so the first count starts at
    // 2.25 s, two half-second steps after the 1.25 s of a record without them.
    auto mixed = Wins(1234567, 3, 300);
    mixed->PartialWinCash = 25;
    // This flag brings up the jackpot row. The Megaprize row is for cards, none are set here, and
    // so it stays hidden.
    mixed->MegaPrizeJackpot = true;
    mixed->VevazEdedeCards = 2;
    mixed->VevazEdedeTokens = 500;
    // An award of 0 doesn't keep the rows from showing. The figures above a thousand check that
    // both the card count and the tokens are written with separators, as 1,200 and 1,500.
    auto everything = Wins(0, 1200, 1500);
    everything->VevazEdedeCards = 1;
    everything->VevazEdedeTokens = 10;
    everything->MegaPrizeCards = 4;
    everything->MegaPrizeTokens = 40;
    const std::vector<Case> cases = {
        {"cash, a jackpot, power-prize and lotto cards",
         mixed,
         {"PartialWinMegaprize"},
         {{"PartialWinVevazEdede", 2.25f,
           "You matched numbers of <#4cea69>2</color> VevazEdede Cards this week!", "500"},
          {"PartialWinElement", 2.75f, "You matched numbers of <#4cea69>3</color> Quibbo Cards yesterday!",
           "300"}}},
        {"lotto cards only",
         Wins(40, 3, 300),
         {"PartialWinCash", "PartialWinJackpot", "PartialWinVevazEdede", "PartialWinMegaprize"},
         {{"PartialWinElement", 1.25f, "You matched numbers of <#4cea69>3</color> Quibbo Cards yesterday!",
           "300"}}},
        {"every kind of card, no cash",
         everything,
         {"PartialWinCash", "PartialWinJackpot"},
         {{"PartialWinVevazEdede", 1.25f,
           "You matched numbers of <#4cea69>1</color> VevazEdede Cards this week!", "10"},
          {"PartialWinMegaprize", 1.75f,
           "You matched numbers on <#4cea69>4</color> Megaprize cards this week!", "40"},
          {"PartialWinElement", 2.25f,
           "You matched numbers of <#4cea69>1,200</color> Quibbo Cards yesterday!", "1,500"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto prompt = Show(c.wins, PartialWinPromptController::PREVIOUS_DAYS_WINS);
        const auto& ui = *prompt->Content();
        // Turns a name from the table into the row of the current prompt. A name that isn't listed
        // falls through to the plain card row, so a misspelt one would test that row without
        // complaint.
        const auto row = [&ui](const std::string& name) -> std::shared_ptr<PartialWinElement> {
            if (name == "PartialWinCash") return ui.PartialWinCash;
            if (name == "PartialWinJackpot") return ui.PartialWinJackpot;
            if (name == "PartialWinVevazEdede") return ui.PartialWinVevazEdede;
            if (name == "PartialWinMegaprize") return ui.PartialWinMegaprize;
            return ui.PartialWinElement;
        };
        for (const auto& name : c.hidden)
            EXPECT_FALSE(Shown(row(name))) << name;
        EXPECT_EQ(Shown(ui.PartialWinCash), c.wins->HasCash());
        EXPECT_EQ(Shown(ui.PartialWinJackpot), c.wins->HasJackpot());
        for (const auto& r : c.rows) {
            EXPECT_TRUE(Shown(row(r.row))) << r.row;
            EXPECT_EQ(row(r.row)->DescriptionLbl->text(), r.text) << r.row;
            // Shown from the start with a 0, long before its own count begins.
            EXPECT_EQ(row(r.row)->TokensAmountLbl->text(), "0") << r.row;
        }
        // Stepped through: each row shows 0 until its start, counts after it and ends a second later.
        double now = 0;
        // Moves to a point in time by advancing only the difference, so the points must come in
        // rising order. For starts at 1.25, 1.75 and 2.25 s they are 1.2, 1.45, 1.7, 1.95, 2.2 and
        // 2.45 s.
        const auto until = [&now](double at) {
            Advance(at - now);
            now = at;
        };
        for (const auto& r : c.rows) {
            until(r.startsAt - 0.05);
            EXPECT_EQ(row(r.row)->TokensAmountLbl->text(), "0") << r.row << " before its start";
            until(r.startsAt + 0.2);
            EXPECT_NE(row(r.row)->TokensAmountLbl->text(), "0") << r.row << " counting";
            // At 0.2 s of a one-second roll the number must lie strictly between 0 and the full
            // amount, so a jump straight to the end fails too.
            EXPECT_NE(row(r.row)->TokensAmountLbl->text(), r.amount) << r.row << " counting";
        }
        // The last row ends last, because each roll takes a second and the starts only rise. The
        // earlier rows must still hold their final amounts here.
        until(c.rows.back().startsAt + 1.0 + 1.0 / 60);
        for (const auto& r : c.rows)
            EXPECT_EQ(row(r.row)->TokensAmountLbl->text(), r.amount) << r.row;
        Manager()->Clear("UGUI PROMPT");
        Advance(2);
    }
}

TEST_F(PartialWinPromptTest, TheBankedTotalRollsUpOverTwoSeconds) {
    struct Case {
        // The largest case is above what 32 bits can hold, so an amount cut down anywhere on its
        // way to the label would give a wrong text.
        uint64_t award;
        const char* half;
        const char* end;
    };
    // Out-quad: three quarters of the way at half the time.
    const Case cases[] = {
        {0, "0", "0"}, {4000, "3,000", "4,000"}, {9000000000ULL, "6,750,000,000", "9,000,000,000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.award);
        // The single card is there to get the matched layout, which comes with the banked total.
        auto prompt = Show(Wins(c.award, 1, 10), PartialWinPromptController::PREVIOUS_DAYS_WINS);
        const auto& ui = *prompt->Content();
        EXPECT_EQ(ui.AwardedTokens->text(), "0");
        Advance(1.0);
        EXPECT_EQ(ui.AwardedTokens->text(), c.half);
        // One second plus a frame completes the two-second roll, with the final update included.
        Advance(1.0 + 1.0 / 60);
        EXPECT_EQ(ui.AwardedTokens->text(), c.end);
        Manager()->Clear("UGUI PROMPT");
        Advance(2);
    }
}

TEST_F(PartialWinPromptTest, ButtonsAnswerOnlyAfterTheIntroAndEachClosesThePrompt) {
    struct Case {
        const char* name;
        WinState state;
        int32_t cards;
        // Follows the layout on view: 3.25 s for the matched one, 3.0 s for the others, including
        // the fallback for previous days without wins.
        double listensAt;
        // Which button the layout of the state shows.
        std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> PartialWinPromptContent::*button;
        // Follows the state and not the layout: previous days without wins show the processing
        // layout but still credit the award of 700, while the processing state credits nothing.
        uint64_t credited;
    };
    const Case cases[] = {
        {"previous days: close", PartialWinPromptController::PREVIOUS_DAYS_WINS, 2, 3.25,
         &PartialWinPromptContent::CloseBtn, 700},
        {"processing: did I win", PartialWinPromptController::SERVER_PROCESSING, 2, 3.0,
         &PartialWinPromptContent::DidIWinBtn, 0},
        {"today: play now", PartialWinPromptController::TODAYS_WINS, 2, 3.0,
         &PartialWinPromptContent::PlayNowBtn, 0},
        {"previous days without wins: did I win", PartialWinPromptController::PREVIOUS_DAYS_WINS, 0, 3.0,
         &PartialWinPromptContent::DidIWinBtn, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t before = Balance();
        // Starts listening before Show, so that the sound of the prompt coming in is caught as
        // well.
        auto heard = HearSounds();
        auto prompt = Show(Wins(700, c.cards, 20), c.state);
        auto played = std::make_shared<int>(0);
        prompt->OnPlayOutComplete.Add([played] { ++*played; });
        const auto button = (*prompt->Content()).*c.button;
        ASSERT_TRUE(Shown(button));
        // A tap takes two frames: the last tap before listening ends by the time they come on.
        Advance(c.listensAt - 0.1);
        EXPECT_FALSE(prompt->AreListenersOn());
        Tap(button);
        EXPECT_FALSE(prompt->IsClearRequested()) << "a tap during the intro does nothing";
        // For the matched layout this adds up to 3.15 s, two frames of tapping and 0.1 s, about
        // 3.28 s in all, just past the 3.25 s at which the buttons come on.
        Advance(0.1);
        EXPECT_TRUE(prompt->AreListenersOn());
        EXPECT_FLOAT_EQ(
            prompt->Content()->CloseBtn->sceneObject()->GetComponent<Engine::UI::Image>()->color().a, 1.0f)
            << "the close button has faded in";
        // The first tap that counts does everything at once: it requests the clearing, credits the
        // award, stops the fountain and turns the listeners off, so that a further tap has nothing
        // to act on.
        Tap(button);
        EXPECT_TRUE(prompt->IsClearRequested());
        EXPECT_EQ(Balance(), before + c.credited);
        EXPECT_FALSE(prompt->AreListenersOn());
        EXPECT_TRUE(prompt->Content()->TokenFountainParticles->isStopped());
        // The outro takes 0.85 s, then the group hears of the play-out and disposes the prompt.
        Advance(0.8);
        // At most about 0.83 s have passed since the press, the frames of the tap included, so the
        // outro is still running.
        EXPECT_EQ(*played, 0);
        EXPECT_FALSE(prompt->IsDisposed());
        Advance(0.1);
        EXPECT_EQ(*played, 1);
        EXPECT_TRUE(prompt->IsDisposed());
        EXPECT_EQ(Active("UGUI PROMPT"), nullptr);
        // Checked again after disposal, because a second credit during the play-out would not have
        // shown in the earlier check.
        EXPECT_EQ(Balance(), before + c.credited) << "credited once";
        EXPECT_EQ(*heard, (std::vector<std::string>{"ZMWOOSH2.wav", "ZMBTN3.wav", "ZMWOOSH3.wav"}))
            << "in, the one press that acts, out";
    }
}

TEST_F(PartialWinPromptTest, TheIntroRaisesTheLayoutsFromBelowAndTheOutroSinksThem) {
    auto prompt = Show(Wins(40, 2, 20), PartialWinPromptController::PREVIOUS_DAYS_WINS);
    const auto& ui = *prompt->Content();
    const auto banked = ui.BankedTokens->transform();
    auto bankedRect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(banked);
    auto matchedRect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(ui.MatchedLayout->transform());
    ASSERT_TRUE(bankedRect && matchedRect);
    // Show returns with the layouts already moved 1600 units down for the intro, so the resting
    // height is the current one plus 1600.
    const float bankedY = bankedRect->anchoredPosition().y + 1600;
    const float matchedY = matchedRect->anchoredPosition().y + 1600;
    Advance(0.75);
    EXPECT_NEAR(bankedRect->anchoredPosition().y, bankedY - 1600, 1.0) << "still below at 0.75 s";
    // Half a second for the banked tokens to rise, plus a small margin. The time is now 1.26 s.
    Advance(0.5 + 0.01);
    EXPECT_NEAR(bankedRect->anchoredPosition().y, bankedY, 0.01);
    // The matched layout arrives a quarter of a second after the banked tokens, so it is checked
    // at 1.51 s.
    Advance(0.25);
    EXPECT_NEAR(matchedRect->anchoredPosition().y, matchedY, 0.01);
    // Passes the rest of the 3.25 s that the matched layout needs before its close button answers.
    Advance(3.25 - 1.51);
    Tap(ui.CloseBtn);
    Advance(0.86);
    EXPECT_TRUE(prompt->IsDisposed());
    // The rects are held by the test, so the end of the outro can still be read after the prompt
    // is disposed: both layouts are back at 1600 below their resting height.
    EXPECT_NEAR(bankedRect->anchoredPosition().y, bankedY - 1600, 0.01);
    EXPECT_NEAR(matchedRect->anchoredPosition().y, matchedY - 1600, 0.01);
}

TEST_F(PartialWinPromptTest, TheCashAndJackpotRowsOpenAndCloseTheInfoBubble) {
    // The setting goes in before the default copy is made, so that the help text checked below
    // contains this address.
    Tarsil::Core::Settings::Set("CopyConstants.HelpSiteURL", "https://help.test");
    Vexlo::Lotto::Data::CopyConstants::InitDefaultCopy(AppContent::Instance()->LocaleManager);
    struct Case {
        const char* name;
        std::shared_ptr<PartialWinElement> PartialWinPromptContent::*row;
        bool throughMessage;  // else the bubble's own close button
    };
    const Case cases[] = {
        {"cash row, message button", &PartialWinPromptContent::PartialWinCash, true},
        {"jackpot row, close button", &PartialWinPromptContent::PartialWinJackpot, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No cards at all: cash and a jackpot alone are enough for the matched layout with its
        // rows.
        auto wins = Wins(40, 0, 0);
        // The cash and jackpot rows can be fed by more than one field. The row test uses
        // PartialWinCash and MegaPrizeJackpot, this one the other pair.
        wins->VevazEdedeCash = 5;
        wins->PartialWinJackpot = true;
        auto prompt = Show(wins, PartialWinPromptController::PREVIOUS_DAYS_WINS);
        const auto& ui = *prompt->Content();
        const auto row = ui.*c.row;
        EXPECT_FALSE(Shown(ui.InfoPanel));
        Tap(row->InfoBtn);
        EXPECT_FALSE(Shown(ui.InfoPanel)) << "not before the buttons answer";
        // A full 3.25 s on top of the frames of the first tap, so the buttons are surely
        // answering.
        Advance(3.25);
        Tap(row->InfoBtn);
        EXPECT_TRUE(Shown(ui.InfoPanel));
        EXPECT_EQ(
            ui.InfoPanelMessage->text(),
            "Congratulations! You're a Winner! You will receive a check through the mail or instructions on "
            "how to claim your prize within the next 3-5 weeks!");
        EXPECT_EQ(ui.InfoPanelHelpCopy->text(),
                  "Questions? Please go to <u><#3399cc>https://help.test</color></u>");
        // The bubble needs a quarter of a second to reach its full scale of 1.
        Advance(0.25);
        EXPECT_NEAR(ui.InfoPanel->localScale().x, 1.0f, 0.001f);
        const size_t opened = Platform::ExternalURL::Opened().size();
        // The message button belongs to the row, the close button to the bubble. Both send the
        // bubble away, but only the first opens the cash page.
        Tap(c.throughMessage ? row->MessageBtn : ui.InfoPanelCloseBtn);
        EXPECT_EQ(Platform::ExternalURL::Opened().size(), opened + (c.throughMessage ? 1 : 0));
        if (c.throughMessage) {
            EXPECT_EQ(Platform::ExternalURL::Opened().back(), CASH_PAGE);
        }
        Advance(0.1);
        EXPECT_TRUE(Shown(ui.InfoPanel)) << "shrinking";
        // A quarter of a second after the tap the bubble must be gone; at 0.1 s it was still on
        // its way.
        Advance(0.15);
        EXPECT_FALSE(Shown(ui.InfoPanel));
        EXPECT_FALSE(prompt->IsClearRequested()) << "the bubble is not the prompt";
        // The prompt itself is still open, as closing the bubble left it alone, so the test clears
        // it before the next case.
        Manager()->Clear("UGUI PROMPT");
        Advance(2);
    }
}

}  // namespace
