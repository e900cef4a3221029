/*
 * Drives the main menu screen through a simulated engine, checking its panels, swipes, buttons,
 * countdowns, badge and animations. The fixture ties the engine clock, the clock the game server
 * reads and the player's scratch card record to one moment five minutes before a keno draw, so
 * countdown texts come out exact. Tests build a menu through the fixture, step time by hand, then
 * read the controller's state and its content widgets. User data, configuration and the keno clock
 * are reached through the application singleton, so they must be in place before the menu or label
 * that reads them is checked. Tests that loop over cases clear the view and step time on before
 * showing the next menu.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/management/AssetManager.h"
#include "assets/management/AssetModeVO.h"
#include "devserver/GameServer.h"
#include "devserver/KenoSchedule.h"
#include "devtools/legacy/MainMenuBallBounceElement.h"
#include "devtools/legacy/MainMenuKenoCard.h"
#include "devtools/legacy/VevazEdedeMenuLightElement.h"
#include "devtools/legacy/ViewMainMenuContent.h"
#include "devtools/legacy/ViewMainMenuController.h"
#include "devtools/legacy/tests/LegacyScreenTest.h"
#include "engine/core/ColorUtility.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/locale/LocaleManager.h"
#include "framework/system/DateTime.h"
#include "framework/ui/SwipeArea.h"
#include "games/keno/clock/KenoController.h"
#include "games/keno/clock/KenoControllerInitData.h"
#include "lobby/records/MainMenuDataVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"

using namespace LegacyTesting;
using Tarsil::System::DateTime;
using Vexlo::Lotto::Data::MainMenuDataVO;
using Vexlo::Lotto::UI::ViewMainMenuController;
using State = ViewMainMenuController::ViewState;

namespace {

// 18:20 UTC on a winter day.
const int64_t DRAW = Vexlo::DevServer::KenoSchedule::NextDraw(
    DateTime(2026, 12, 27, 18, 0, 30, Tarsil::System::DateTimeKind::Utc).ToUnixTimeMilliseconds());

// Two clocks have to agree here: DateTime, which follows the engine, and m_DeviceMilliseconds,
// which the server reads. A system copies the first into the second as frames run, and code that
// jumps the time sets both by hand.
class MainMenuTest : public LegacyScreenTest {
protected:
    // The base set-up comes first because it provides the server whose clock is replaced here. The
    // player record needs the time already anchored, since its last play is worked out from
    // UtcNow.
    void SetUp() override {
        LegacyScreenTest::SetUp();
        // The server reads a copy of the time rather than calling DateTime itself. The copy is
        // atomic, so it can be read from a thread other than the one running frames.
        server->SetClock([this] { return m_DeviceMilliseconds.load(); });
        m_Publisher = Engine::Runtime::AddSystem(Engine::FramePhase::NativeMessages, [this] {
            m_DeviceMilliseconds = DateTime::UtcNow().ToUnixTimeMilliseconds();
        });
        DateTime::FollowEngineClockFrom(DateTime::FromUnixTimeMilliseconds(DRAW - 300'000));
        // The publisher only writes when a frame runs, so the starting value is stored here; until
        // then a reader would see 0.
        m_DeviceMilliseconds = DRAW - 300'000;
        auto app = AppContent::Instance();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        // An hour between scratch cards. With the last play set 600 seconds back, 3600 - 600 =
        // 3000 seconds remain, which the card timer shows as 00:50:00.
        app->AppData->Config->ScratchCardResetTime = 3600;
        app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
        auto user = Make<Vexlo::Lotto::Data::UserDataVO>();
        user->LastPlayedScratchCardsAt = DateTime::UtcNow().Ticks() - 600 * TICKS_PER_SECOND;
        app->SetUserData(user);
        // A fixed seed makes the random waits, such as the pause between shimmers, the same from
        // run to run.
        Engine::Random::Seed(7);
        // The group the menu's images are cached under has to exist before a menu is shown.
        Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
            "CG_UIImages", Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED,
            Tarsil::Caching::CachingConstants::EXPIRY_THIRTY_DAYS(), false);
    }
    // The publisher's callback captures this fixture, so it is removed before anything else goes.
    // The keno clock lives in the application singleton and would outlast the test, so it is
    // disposed and detached while the base fixture is still up.
    void TearDown() override {
        Engine::Runtime::RemoveSystem(m_Publisher);
        // Only tests that called StartKenoClock have a clock to dispose.
        if (auto clock = AppContent::Instance()->KenoController()) clock->Dispose();
        AppContent::Instance()->SetKenoController(nullptr);
        LegacyScreenTest::TearDown();
    }
    static std::shared_ptr<MainMenuDataVO> Data(bool lotto, bool keno) {
        auto data = Make<MainMenuDataVO>();
        data->ShouldShowLotto = lotto;
        data->ShouldShowKeno = keno;
        return data;
    }
    // Shows the menu behind the loader and waits for its layout; the play-in has just begun.
    std::shared_ptr<ViewMainMenuController> Menu(bool lotto, bool keno) {
        // The completion listener is added before Show, so a play-in cannot finish uncounted.
        auto menu = Make<ViewMainMenuController>(Data(lotto, keno));
        menu->OnPlayInComplete.Add(menu.get(), [this] { ++playedIn; });
        Manager()->Show(menu, true);
        WaitBehindLoader(menu);
        return menu;
    }
    // The app's keno clock, with the device and server clocks five minutes before a draw.
    void StartKenoClock() {
        // Showing a menu has already moved time on, so both clocks are wound back to exactly 300
        // seconds before the draw. The device value is written directly because the clock's first
        // request may be answered before another frame publishes it.
        DateTime::FollowEngineClockFrom(DateTime::FromUnixTimeMilliseconds(DRAW - 300'000));
        m_DeviceMilliseconds = DRAW - 300'000;
        auto clock = Make<Vexlo::Keno::KenoController>(Make<Vexlo::Keno::KenoControllerInitData>());
        AppContent::Instance()->SetKenoController(clock);
        clock->Init();
        // The next draw time stays at MinValue until the server's schedule has arrived, and the
        // labels have nothing to count towards before that.
        RunUntilNetwork([&] { return clock->NextDrawTime() != DateTime::MinValue; });
    }
    static bool Active(const std::shared_ptr<Engine::UI::RectTransform>& rect) {
        return rect->sceneObject()->activeSelf();
    }
    // A finger across the middle of the screen: down, past the drag threshold, then `distance` further.
    static void Swipe(float distance) {
        const Engine::Vector2 from{static_cast<float>(Engine::Screen::width()) / 2,
                                   static_cast<float>(Engine::Screen::height()) / 2};
        // One pixel more than the drag threshold, so the first leg alone starts the drag. The
        // second leg then carries the whole of the distance under test.
        const float threshold = static_cast<float>(Engine::UI::EventSystem::pixelDragThreshold()) + 1;
        // The lead-in goes the same way as the swipe. For -21 the finger moves left by the
        // threshold and then 21 further; a distance of 0 would lead to the right.
        const float sign = distance < 0 ? -1.0f : 1.0f;
        Engine::Testing::UIDriver::DragAlong({from, from + Engine::Vector2{sign * threshold, 0},
                                              from + Engine::Vector2{sign * threshold + distance, 0}});
    }
    // DateTime ticks are 100 nanoseconds long, so 600 seconds are 6,000,000,000 ticks.
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    std::atomic<int64_t> m_DeviceMilliseconds{0};
    int m_Publisher = 0;
    int playedIn = 0;
};

TEST_F(MainMenuTest, SetsUpItsPanelsAsTheDataAsks) {
    struct Case {
        bool lotto, keno;
        State state;
    };
    // With neither game offered the state still falls back to Lotto, although both panels stay
    // inactive.
    for (const Case& c : {Case{true, false, State::Lotto}, Case{false, true, State::Keno},
                          Case{false, false, State::Lotto}}) {
        SCOPED_TRACE(std::to_string(c.lotto) + std::to_string(c.keno));
        // The counter belongs to the fixture, so each pass starts it from zero to see its own
        // play-in only.
        playedIn = 0;
        auto menu = Menu(c.lotto, c.keno);
        const auto& ui = *menu->Content();
        EXPECT_EQ(ScreenTesting::ScreenTest::Active("UGUI VIEW"), menu);
        EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown()) << "the loader goes at set-up";
        EXPECT_EQ(Active(ui.LottoGame), c.lotto);
        EXPECT_EQ(Active(ui.LottoGameBack), c.lotto);
        EXPECT_EQ(Active(ui.LottoBadgeContainer), c.lotto);
        EXPECT_EQ(Active(ui.KenoGame), c.keno);
        EXPECT_EQ(Active(ui.KenoBadgeContainer), c.keno);
        EXPECT_EQ(menu->CurrentViewState(), c.state);
        // The swipe distance scales with the asset multiplier; the swipe test below relies on 20
        // at 1 and 40 at 2.
        EXPECT_EQ(menu->DistanceFromPointer(), 20.0f) << "asset multiplier 1";
        EXPECT_EQ(ui.LottoGamePlayLbl->text(), "PLAY NOW");
        EXPECT_EQ(ui.KenoBannerLbl->text(), Copy("CP_MAIN_MENU_KENO_BANNER_TOKENS"));
        for (const auto& header : ui.KenoCardHeaderLbls)
            EXPECT_EQ(header->text(), "You Could Win\n<b>2,000,000 Tokens!</b>");
        EXPECT_FALSE(ui.BadgeImg->sceneObject()->activeSelf()) << "no badge without the configuration";
        ASSERT_TRUE(menu->CardsParticleRenderTexture());
        EXPECT_EQ(menu->CardsParticleRenderTexture()->width(), 817);
        EXPECT_EQ(menu->KenoBackgroundRenderTexture()->width(), Engine::Screen::width());
        EXPECT_EQ(ui.CardsParticlesRawImage->texture(), menu->CardsParticleRenderTexture());
        EXPECT_TRUE(ScreenTesting::ScreenTest::Active("UGUI HUD")) << "the lotto HUD comes with the play-in";
        // Long enough for the play-in to finish. The count must be exactly one, so a second
        // completion would fail too.
        Advance(3.0);
        EXPECT_EQ(playedIn, 1);
        EXPECT_TRUE(menu->IsGameViewTransitionComplete());
        // The HUD is cleared along with the view, so the next pass cannot find the one left by
        // this menu. The local pointer keeps the controller alive, which lets the disposal and the
        // released texture be checked afterwards.
        Manager()->Clear("UGUI VIEW");
        Manager()->Clear("UGUI HUD");
        Advance(1.0);
        EXPECT_TRUE(menu->IsDisposed());
        EXPECT_TRUE(menu->CardsParticleRenderTexture() == nullptr);
    }
}

TEST_F(MainMenuTest, TheWelcomeNamesThePlayerOnceFullyNamed) {
    AppContent::Instance()->LocaleManager->SetCopy("CP_MAIN_MENU_WELCOME_CARDS_MODE", "Welcome {cv_name}!");
    auto menu = Menu(true, false);
    const auto& ui = *menu->Content();
    EXPECT_FALSE(ui.WelcomeLbl->sceneObject()->activeSelf());
    // Before registration is complete the name is replaced by nothing, which leaves the blank
    // before the exclamation mark.
    EXPECT_EQ(ui.KenoWelcomeLbl->text(), "Welcome !");
    auto pending = AppContent::Instance()->PendingLocalLoadUserData;
    // Setting the name is the first half only; the label is checked once the registered flag has
    // been set as well. Of "Local Player" just the first word is used.
    pending->SetFullName("Local Player");
    AppContent::Instance()->UserData()->SetIsFullRegistered(true);
    EXPECT_EQ(ui.KenoWelcomeLbl->text(), "Welcome Local!");
    AppContent::Instance()->LocaleManager->SetCopy("CP_MAIN_MENU_WELCOME_CARDS_MODE", "Hi {cv_name}");
    // The changed copy is picked up when the record is replaced. The name survives the new record
    // because it comes from the pending local data.
    AppContent::Instance()->SetUserData(Make<Vexlo::Lotto::Data::UserDataVO>());
    EXPECT_EQ(ui.KenoWelcomeLbl->text(), "Hi Local") << "a new player record refreshes it";
    Advance(3.0);
}

TEST_F(MainMenuTest, ASwipeSwitchesPanelsPastItsDistance) {
    struct Case {
        float multiplier;
        float distance;
        bool switches;
    };
    // The distance must be exceeded, not just reached: at multiplier 1 the limit is 20, so -20
    // stays and -21 switches, and at 2 it is 40, so -40 stays and -41 switches. From the lotto
    // panel a drag to the right does nothing, however long.
    for (const Case& c : {Case{1, -21, true}, Case{1, -20, false}, Case{1, 60, false}, Case{2, -40, false},
                          Case{2, -41, true}}) {
        SCOPED_TRACE(std::to_string(c.multiplier) + " " + std::to_string(c.distance));
        // Set before the menu is made, so the menu is built under the multiplier of its case.
        Tarsil::AssetManagement::AssetManager::Instance()->CurrentAssetMode()->AssetMultiplier = c.multiplier;
        auto menu = Menu(true, false);
        Advance(3.0);
        // Drops what the play-in and earlier passes logged, so the transition messages found below
        // belong to this swipe.
        Engine::Log::Clear();
        Swipe(c.distance);
        // The state changes at once with the swipe, while the panels follow over the next seconds;
        // IsLottoGameView and the active flags are therefore read after the wait.
        EXPECT_EQ(menu->CurrentViewState(), c.switches ? State::Keno : State::Lotto);
        Advance(3.0);
        EXPECT_EQ(menu->IsLottoGameView(), !c.switches);
        EXPECT_TRUE(menu->IsGameViewTransitionComplete());
        if (c.switches) {
            const auto& ui = *menu->Content();
            EXPECT_FALSE(Active(ui.LottoGame));
            EXPECT_TRUE(Active(ui.KenoGame));
            EXPECT_TRUE(Engine::Log::Contains("LottoGameTransitionManager - SwipeOut"));
            EXPECT_TRUE(Engine::Log::Contains("KenoGameTransitionManager - SwipeIn"));
        }
        Manager()->Clear("UGUI VIEW");
        Advance(1.0);
    }
}

TEST_F(MainMenuTest, ASecondSwipeDuringASwitchIsIgnoredButTheGameButtonsAreNot) {
    auto menu = Menu(true, false);
    Advance(3.0);
    Swipe(-30);
    ASSERT_EQ(menu->CurrentViewState(), State::Keno);
    ASSERT_FALSE(menu->IsGameViewTransitionComplete());
    // Keeps the second swipe well inside the running switch, and the assertion after it makes sure
    // of that. Otherwise the swipe back would be refused for no tested reason.
    Advance(0.2);
    ASSERT_FALSE(menu->IsGameViewTransitionComplete());
    Swipe(30);
    EXPECT_EQ(menu->CurrentViewState(), State::Keno) << "the switch is still running";
    // The keno panel's lotto button grows in before the switch is done; it does not wait for it.
    Advance(1.3);
    ASSERT_FALSE(menu->IsGameViewTransitionComplete());
    Tap(menu->Content()->LottoGameBtn);
    EXPECT_EQ(menu->CurrentViewState(), State::Lotto) << "the game button does not wait";
    // Leaves time for the interrupted switch and the one back to settle before the panels are
    // compared.
    Advance(4.0);
    EXPECT_TRUE(menu->IsLottoGameView()) << "the view it came back to";
    EXPECT_TRUE(Active(menu->Content()->LottoGame));
    EXPECT_FALSE(Active(menu->Content()->KenoGame));
    Swipe(30);
    EXPECT_EQ(menu->CurrentViewState(), State::Lotto)
        << "a drag to the right from the lotto view does nothing";
}

// Records each colour as the background reaches it. Six entries are awaited for five colours, so
// the last one shows the cycle returning to the first.
TEST_F(MainMenuTest, TheKenoBackgroundCyclesItsFiveColours) {
    auto menu = Menu(false, true);
    const auto& ui = *menu->Content();
    std::vector<std::string> seen;
    // An upper bound of 2520 frames, or 42 seconds at 60 frames a second, so a stalled cycle ends
    // in a failed comparison and not in an endless loop.
    for (int step = 0; step < 6 * 60 * 7 && seen.size() < 6; ++step) {
        // Read before the frame, because the frame that completes a tween may also move the index
        // on; the background must be compared with the colour it was heading for.
        const int index = menu->KenoBGColorsIndex();
        Frames(1, 1.0 / 60);
        // A colour counts once its tween has arrived.
        Engine::Color target;
        Engine::ColorUtility::TryParseHtmlString(menu->KenoBGColor(static_cast<size_t>(index)), target);
        const auto now = ui.KenoGameBackground->color();
        // A colour is held for many frames, so it is added only when it differs from the last one
        // recorded. The tolerance of 0.002 is about half of one 8-bit colour step (1/255 is
        // roughly 0.0039).
        if ((seen.empty() || seen.back() != menu->KenoBGColor(static_cast<size_t>(index))) &&
            std::fabs(now.r - target.r) < 0.002f && std::fabs(now.g - target.g) < 0.002f &&
            std::fabs(now.b - target.b) < 0.002f)
            seen.push_back(menu->KenoBGColor(static_cast<size_t>(index)));
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"#07af16", "#e20000", "#00b4e1", "#ff7e00", "#55529a", "#07af16"}));
}

TEST_F(MainMenuTest, TheScratchCardFanUnlocksOnceItsTimeHasPassed) {
    auto menu = Menu(true, false);
    const auto& ui = *menu->Content();
    // Written again because showing the menu has used up some time, which would otherwise be
    // missing from the countdown.
    AppContent::Instance()->UserData()->LastPlayedScratchCardsAt =
        DateTime::UtcNow().Ticks() - 600 * TICKS_PER_SECOND;
    // A frame of zero length refreshes the label without moving the clock, so the full 3000
    // seconds are still there to read.
    Frames(1, 0);
    EXPECT_EQ(ui.CardsTimerLbl->text(), "00:50:00");
    EXPECT_TRUE(menu->HasShownScratchCards());
    EXPECT_FALSE(menu->IsScratchCardsEnabled());
    Advance(1.5);
    // 3000 - 1.5 = 2998.5 seconds remain, and the fraction is dropped: 49 minutes 58 seconds.
    EXPECT_EQ(ui.CardsTimerLbl->text(), "00:49:58");
    // The hour passes.
    AppContent::Instance()->UserData()->LastPlayedScratchCardsAt =
        DateTime::UtcNow().Ticks() - 3601 * TICKS_PER_SECOND;
    // One frame is enough for the menu to notice that 3601 seconds exceed the 3600 of the
    // configuration. The containers are checked a second later, when the unlock animation has
    // swapped them.
    Frames(1);
    EXPECT_TRUE(menu->IsScratchCardsEnabled());
    EXPECT_TRUE(Active(ui.ScratchCards));
    Advance(1.0);
    EXPECT_TRUE(ui.ScratchCardTransitionManager()->UnlockedContainer->sceneObject()->activeSelf());
    EXPECT_FALSE(ui.ScratchCardTransitionManager()->DisabledContainer->sceneObject()->activeSelf());
}

TEST_F(MainMenuTest, Countdowns) {
    // Hours are not wrapped at a day: 93,909 seconds give 26 hours, 5 minutes and 9 seconds. A
    // negative time is held at zero.
    EXPECT_EQ(ViewMainMenuController::FormatHoursMinutesSeconds(26 * 3600 + 5 * 60 + 9), "26:05:09")
        << "the hours of a day and more";
    EXPECT_EQ(ViewMainMenuController::FormatHoursMinutesSeconds(-5), "00:00:00");
    struct Case {
        float seconds;
        const char* text;  // none: nothing shown
    };
    // Fractions are cut, not rounded, so 1565.7 gives 26:05 and 0.4 gives 00:00. Negative times
    // and NaN return false.
    for (const Case& c : {Case{240, "04:00"}, Case{1565.7f, "26:05"}, Case{0.4f, "00:00"},
                          Case{-1.5f, nullptr}, Case{-90, nullptr}, Case{NAN, nullptr}}) {
        // A refused value must leave the caller's text alone, so the string starts with something
        // recognisable.
        std::string text = "kept";
        EXPECT_EQ(ViewMainMenuController::FormatMinutesAndSeconds(c.seconds, text), c.text != nullptr)
            << c.seconds;
        EXPECT_EQ(text, c.text ? c.text : "kept");
    }

    // The keno labels follow the app's keno clock on the local game server.
    auto menu = Menu(false, true);
    const auto& ui = *menu->Content();
    StartKenoClock();
    Frames(1, 0);
    // The game timers reach zero a minute before the draw, so at 300 seconds they show four
    // minutes, while the live draw label counts the full five.
    EXPECT_EQ(ui.KenoGameTimerLbl->text(), "04:00");
    EXPECT_EQ(ui.KenoGameCardTimerLbl->text(), "04:00");
    EXPECT_EQ(ui.KenoLiveDrawStartingLbl->text(), "Next round starts in 05:00");
    Advance(1.0);
    EXPECT_EQ(ui.KenoGameTimerLbl->text(), "03:59");
}

TEST_F(MainMenuTest, TheBadgeFitsItsBoxOrHides) {
    struct Case {
        const char* media;
        bool shown;
    };
    // The second path does not yield a usable picture; the badge must then stay hidden instead of
    // showing an empty box.
    for (const Case& c : {Case{"media/banners/banner.jpg", true}, Case{"media/broken/notimage.png", false}}) {
        SCOPED_TRACE(c.media);
        auto& config = *AppContent::Instance()->AppData->Config;
        // The configuration is filled in before the menu is made. By the time Menu returns the
        // badge has been decided, so no further wait is needed.
        config.IsMainMenuDynamicImageEnabled = true;
        config.MainMenuDynamicImageURL = server->BaseURL() + c.media;
        auto menu = Menu(true, false);
        const auto& badge = menu->Content()->BadgeImg;
        EXPECT_EQ(badge->sceneObject()->activeSelf(), c.shown);
        if (c.shown) {
            // 20 x 10 into 240 x 240: wider than high, so the width decides.
            EXPECT_EQ(badge->rectTransform()->sizeDelta(), (Engine::Vector2{240, 120}));
        }
        Manager()->Clear("UGUI VIEW");
        Advance(1.0);
    }
}

TEST_F(MainMenuTest, TheButtons) {
    int kenoPaths = 0;
    AppContent::SetKenoPathStarter([&] { ++kenoPaths; });
    auto menu = Menu(false, true);
    Advance(3.0);
    const auto& ui = *menu->Content();
    Tap(ui.KenoPlayBtn);
    // Holds on to the HUD controller, so its disposal can still be asked for after the screen has
    // dropped it.
    const auto hud = ScreenTesting::ScreenTest::Active("UGUI HUD");
    ASSERT_TRUE(hud);
    Frames(1);
    // The keno path waits for the outro: a frame after the tap it has not started, and 1.5 seconds
    // later it has, once.
    EXPECT_EQ(kenoPaths, 0);
    Advance(1.5);
    EXPECT_TRUE(hud->IsDisposed()) << "the HUD went with the outro";
    EXPECT_EQ(kenoPaths, 1);
    Tap(ui.KenoPlayBtn);
    Tap(ui.LottoGameBtn);
    Advance(1.0);
    EXPECT_EQ(kenoPaths, 1) << "a play button takes the listeners with it";
    EXPECT_EQ(menu->CurrentViewState(), State::Keno);
    // The starter refers to a counter local to this test and is kept outside the fixture, so it is
    // detached here.
    AppContent::SetKenoPathStarter(nullptr);
}

TEST_F(MainMenuTest, TheLottoPlayButtonOnlyLetsGo) {
    auto menu = Menu(true, false);
    Advance(3.0);
    Engine::Log::Clear();
    Tap(menu->Content()->ScratchCardsBtn);
    EXPECT_TRUE(Engine::Log::Contains("SCRATCH CARDS CLICKED!"));
    Tap(menu->Content()->LottoPlayBtn);
    Advance(2.0);
    EXPECT_FALSE(Engine::Log::Contains("LOTTO CARDS CLICK")) << "nothing says the lotto path is available";
    // The menu is still up but no longer listens: this button would switch to the keno panel if
    // its listener were left.
    Tap(menu->Content()->KenoGameBtn);
    EXPECT_EQ(menu->CurrentViewState(), State::Lotto) << "the listeners went";
}

// The panels' animations.

TEST_F(MainMenuTest, ALottoBallRollsInByMinus1800DegreesAndOutByPlus1800) {
    auto menu = Menu(true, false);
    Advance(3.0);
    const auto& balls = menu->Content()->LottoGameTransitionManager()->PPBalls;
    ASSERT_FALSE(balls.empty());
    const auto ball = balls[0]->BallImage->rectTransform();
    // Follows the turn frame by frame, each step the short way round.
    const auto turn = [&](double seconds) {
        float total = 0;
        float last = ball->localEulerAngles().z;
        for (int i = 0; i < static_cast<int>(seconds * 120); ++i) {
            Frames(1, 1.0 / 120);
            const float now = ball->localEulerAngles().z;
            // Wraps the difference into -180 to 180. From 350 to 10 the sum is -340 + 540 = 200,
            // less 180 gives 20; from 10 to 350 it is 880, which leaves 160 and gives -20. Adding
            // 540 keeps the argument of fmod from going negative.
            float step = std::fmod(now - last + 540.0f, 360.0f) - 180.0f;
            total += step;
            last = now;
        }
        return total;
    };
    Tap(menu->Content()->KenoGameBtn);
    EXPECT_NEAR(turn(1.2), 1800.0f, 5.0f) << "out to the left";
    Advance(3.0);
    Tap(menu->Content()->LottoGameBtn);
    // The keno panel swipes out first; the ball's starting turn is a whole turn from its rest.
    EXPECT_NEAR(turn(2.2), -1800.0f, 5.0f) << "in from the left";
}

TEST_F(MainMenuTest, LightsShimmerAndPulse) {
    auto menu = Menu(false, true);
    const auto& ui = *menu->Content();
    // The keno card's shimmer runs from -500 to 500 in 0.75 s, linear, once the intro is done, and
    // again after three to five seconds (plus its 0.15 s lead).
    const auto& card = ui.KenoGameTransitionManager()->PrimaryKenoCard;
    ASSERT_TRUE(card);
    EXPECT_EQ(card->NumberColumns().size(), 4u);
    const auto x = [&] { return card->Shimmer->anchoredPosition().x; };
    std::vector<double> starts;
    double t = 0;
    float peak = -500;
    float half = 0;
    double runStart = -1;
    for (int i = 0; i < 12 * 120 && starts.size() < 2; ++i) {
        const float before = x();
        Frames(1, 1.0 / 120);
        t += 1.0 / 120;
        // A run starts on the frame in which the shimmer leaves its resting place at -500. The
        // loop stops at the second start, so the half-way reading comes from the first run.
        if (before <= -500.0f && x() > -500.0f) {
            starts.push_back(t);
            runStart = t;
        }
        // 0.375 seconds are 45 frames after the start. The start is seen up to one frame late, and
        // a frame covers 1000 / 90 = 11.1 units, hence the tolerance of 12 on the half-way
        // position.
        if (runStart >= 0 && std::fabs(t - runStart - 0.375) < 0.004) half = x();
        peak = std::max(peak, x());
    }
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NEAR(half, 0.0f, 12.0f) << "linear: half way at half the time";
    EXPECT_FLOAT_EQ(peak, 500.0f);
    // Start to start is the run, the random wait and the lead: between 3.90 and 5.90 seconds, with
    // 0.02 allowed for frame steps.
    EXPECT_GE(starts[1] - starts[0], 0.75 + 3.0 + 0.15 - 0.02);
    EXPECT_LE(starts[1] - starts[0], 0.75 + 5.0 + 0.15 + 0.02);

    // The lotto panel's lights blink endlessly, the even ones a quarter second behind.
    Tap(ui.LottoGameBtn);
    Advance(0.75);
    const auto& lights = ui.LottoGameTransitionManager()->PPLights;
    ASSERT_GE(lights.size(), 2u);
    // Shorter than the quarter second between the groups, so light 1 is ahead of light 0 when they
    // are compared. Changing either wait moves the comparison to another part of the blink.
    Advance(0.2);
    EXPECT_GT(lights[1]->LightImageOn->color().a, lights[0]->LightImageOn->color().a);
    Advance(10.0);
    EXPECT_TRUE(lights[0]->LightImageOn->enabled()) << "still blinking";

    // The fan's pulse: 1.05 and back twice, a tenth of a second each, then again ten seconds on.
    const auto& fan = ui.ScratchCardTransitionManager();
    // Tick 0 lies far in the past, so the reset time has long gone by and the fan unlocks on the
    // next frame.
    AppContent::Instance()->UserData()->LastPlayedScratchCardsAt = 0;
    Frames(1);
    ASSERT_TRUE(menu->IsScratchCardsEnabled());
    Advance(1.0);  // past the swing open, which scales the cards to 1.15
    peak = 1;
    // Watches eight seconds and keeps the largest scale. The result must be close to 1.05 from
    // both sides, so a missing pulse fails, and so does a leftover of the larger swing.
    for (int i = 0; i < 8 * 60; ++i) {
        Frames(1, 1.0 / 60);
        peak = std::max(peak, fan->CardContainer->localScale().x);
    }
    EXPECT_NEAR(peak, 1.05f, 0.01f);
}

}  // namespace
