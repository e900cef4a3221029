/*
 * Drives the Power Ball board through opening, launch, submit, registration and disposal, and
 * checks what a player would see and hear. The fixture builds the init data, shows the board and
 * keeps a record of the sounds, submits and registration requests that the tests read afterwards.
 * Time moves on only when a test waits for it, mostly through Advance, so the waits in one test
 * add up and their order matters. The last test does the same for the DS board, which gets its
 * pictures by path instead of from a packed library.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/caching/LoadLottoCardSpriteAtlasLookupCommand.h"
#include "assets/management/AssetManager.h"
#include "devserver/GameServer.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/UIDriver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/MusicPlayer.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/ballpath/BallPathAnimator.h"
#include "games/lotto/records/PowerBallConfigVO.h"
#include "games/powerball/BallTarget.h"
#include "games/powerball/ViewPowerBallContent.h"
#include "games/powerball/ViewPowerBallController.h"
#include "games/powerball/ViewPowerBallInitData.h"
#include "path/data/InstantWinGamePrizeVO.h"
#include "path/data/PowerBallGameDataVO.h"
#include "path/engine/PathDataVO.h"
#include "path/engine/PathNodeCacheVO.h"
#include "path/load/PrizeDataVO.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

namespace PB = Vexlo::Lotto::Game::PowerBall;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::PrizeType;
using Prize = std::pair<PrizeType, uint64_t>;

// The board with its theme step reachable, for a theme that lost a sprite after loading.
class Board : public PB::ViewPowerBallController {
public:
    using ViewPowerBallController::ApplyTheme;
    using ViewPowerBallController::ViewPowerBallController;
};

// The live board on the packed layout and theme library, opened as its path node opens it.
class PowerBallBoardTest : public ScreenTesting::ScreenTest {
protected:
    // The resolution is set before a board opens because the trail texture is expected to be
    // created at exactly 1920 by 1080. The music player is built on the app's audio manager, so it
    // comes after the base set-up.
    void SetUp() override {
        ScreenTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
        sounds = HearSounds();
        auto app = AppContent::Instance();
        app->MusicPlayer = Make<Tarsil::Audio::MusicPlayer>(app->AudioManager, -2);
    }
    void TearDown() override {
        // The exchange empties the app's pointer before the player is disposed, so nothing can
        // reach a disposed player through the app singleton. A null player is skipped.
        if (auto music = std::exchange(AppContent::Instance()->MusicPlayer, nullptr)) music->Dispose();
        ScreenTest::TearDown();
    }

    // Turns type and value pairs into prize records, in the order given, and packs them with a
    // config whose three label colours are read back by the label test. The ball number is always
    // "7"; fromPath decides whether a launch has to ask for registration first.
    static std::shared_ptr<PB::ViewPowerBallInitData> Init(const std::vector<Prize>& prizes,
                                                           bool fromPath = true) {
        std::vector<std::shared_ptr<Vexlo::Lotto::AppLobby::InstantWinGamePrizeVO>> list;
        for (const auto& [type, value] : prizes) {
            auto prize = Make<Vexlo::Lotto::AppLobby::InstantWinGamePrizeVO>();
            prize->PrizeType = type;
            prize->PrizeValue = value;
            list.push_back(prize);
        }
        auto config = std::make_shared<Vexlo::Lotto::Data::PowerBallConfigVO>();
        config->PrizeLabelFaceColor = Engine::Color::white();
        config->BallNumberLabelFaceColor = Engine::Color(1, 1, 0, 1);
        config->BallNumberLabelOutlineColor = Engine::Color::black();
        auto library =
            Tarsil::AssetManagement::AssetManager::Instance()->GetLibraryVO("LibraryGVKPowerBallDaytime");
        // A fatal ASSERT cannot be used in a function that returns a value, so after a failure
        // here the init data is still built, with a null library.
        EXPECT_NE(library, nullptr) << "the theme library is packed with the game data";
        return Make<PB::ViewPowerBallInitData>(44, 12, config, false, "7", library, list, "CG_PowerBall",
                                               fromPath, "", nullptr, "", "", "", "");
    }
    // Handlers are added before Show, so an event raised while the board loads is counted too. The
    // board comes back loaded but with its play-in still to run; a test that taps the launch
    // button should use OpenIdle.
    std::shared_ptr<Board> Open(const std::shared_ptr<PB::ViewPowerBallInitData>& init) {
        auto board = Make<Board>(init);
        board->OnSubmit.Add([this](Engine::Object* sender, const Engine::EventArgs&) {
            ++submits;
            submitSender = sender;
        });
        board->OnRequiresRegistration.Add([this] { ++registrations; });
        Manager()->Show(board, true);
        WaitLoaded(board);
        return board;
    }
    // Opens the board and lets its play-in finish.
    std::shared_ptr<Board> OpenIdle(const std::vector<Prize>& prizes, bool fromPath = true) {
        auto board = Open(Init(prizes, fromPath));
        // The background, board and rules are all in place by 1.55 s, so 1.6 s leaves the board
        // idle with its buttons listening.
        Advance(1.6);
        return board;
    }
    // Counts exact matches of the clip name over the whole test so far. The list is never cleared
    // here, so a second check in the same test sees the earlier plays as well.
    int Heard(const std::string& clip) const {
        int n = 0;
        for (const auto& s : *sounds)
            n += s == clip;
        return n;
    }
    // The texts come back in cup order, so index i of the result belongs to cup i.
    static std::vector<std::string> Values(const PB::ViewPowerBallContent& c) {
        std::vector<std::string> v;
        for (const auto& cup : c.BallTargets)
            v.push_back(cup->PrizeValueText->text());
        return v;
    }
    static void TapLaunch(const std::shared_ptr<Board>& board) {
        Engine::Testing::UIDriver::Tap(*board->Content()->LaunchBtn->sceneObject());
    }

    // Shared with the sound recorder, so the list grows while the test runs.
    std::shared_ptr<std::vector<std::string>> sounds;
    int submits = 0;
    int registrations = 0;
    // Does not own the sender; it is only compared by address with the board that was opened.
    Engine::Object* submitSender = nullptr;
};

// Fixes both random sources for each case and compares the chosen cup, all eleven value labels and
// the draws that were made. A prize already on a cup picks that cup without a draw; any other
// value is written on a drawn cup and on its mirror.
TEST_F(PowerBallBoardTest, TheWonPrizeChoosesItsCupOrRelabelsTwoMirroredCups) {
    struct Case {
        const char* name;
        std::vector<Prize> prizes;
        int32_t draw;  // the injected cup draw in [0, 5)
        float side;    // the injected side draw: above 0.5 the left cup
        int32_t target;
        std::vector<int32_t> relabelled;
        const char* value;
    };
    // The mirror of cup i is 10 - i. Draw 2 with side 0.9 keeps cup 2 and relabels 2 and 8; draw 4
    // with side 0.1 goes to 10 - 4 = 6 and relabels 4 and 6. A side of exactly 0.5 is not above
    // 0.5, so draw 0 ends in cup 10.
    const Case cases[] = {
        {"cash 500 is cup 0, never 10", {{PrizeType::Cash, 500}}, 3, 0.9f, 0, {}, ""},
        {"cash 300 and 200 sum to cup 0",
         {{PrizeType::Cash, 300}, {PrizeType::Cash, 200}},
         3,
         0.9f,
         0,
         {},
         ""},
        {"cash wins over tokens", {{PrizeType::Cash, 100}, {PrizeType::Tokens, 2000}}, 3, 0.9f, 3, {}, ""},
        {"tokens 20,000 is cup 8", {{PrizeType::Tokens, 20000}}, 3, 0.9f, 8, {}, ""},
        {"tokens 750, left cup", {{PrizeType::Tokens, 750}}, 2, 0.9f, 2, {2, 8}, "750"},
        {"tokens 750, mirror cup", {{PrizeType::Tokens, 750}}, 4, 0.1f, 6, {4, 6}, "750"},
        {"tokens 750, an even draw goes to the mirror",
         {{PrizeType::Tokens, 750}},
         0,
         0.5f,
         10,
         {0, 10},
         "750"},
        {"no prizes", {}, 1, 0.7f, 1, {1, 9}, "0"},
    };
    // The labels before any relabelling, by cup index. Where a value stands twice the lower index
    // is expected: $500 is on cups 0 and 10 and gives 0, $100 is on 3 and 7 and gives 3, 20,000 is
    // on 8 and 9 and gives 8.
    const std::vector<std::string> table = {"$500",  "1,000", "1,000",  "$100",   "2,000", "$10,000",
                                            "2,000", "$100",  "20,000", "20,000", "$500"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so each case starts with no recorded draws.
        std::vector<std::pair<int32_t, int32_t>> asked;
        // Both sources have to be in place before Open, because the cup is already chosen when it
        // returns.
        PB::PowerBallRandom::Range = [&](int32_t min, int32_t max) {
            asked.emplace_back(min, max);
            return c.draw;
        };
        PB::PowerBallRandom::Value = [&] { return c.side; };
        auto board = Open(Init(c.prizes));
        EXPECT_EQ(board->CurrentTargetIndex(), c.target);
        // Works on a copy, so the relabelling of one case does not leak into the next.
        auto expected = table;
        for (int32_t i : c.relabelled)
            expected[static_cast<size_t>(i)] = c.value;
        EXPECT_EQ(Values(*board->Content()), expected);
        if (!c.relabelled.empty()) {
            // Exactly one draw, with 5 as the excluded upper bound, gives cups 0 to 4 and, by
            // mirroring, 6 to 10. Cup 5 is its own mirror and could not form a pair.
            EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{0, 5}})) << "cup 5 is never drawn";
            for (int32_t i : c.relabelled)
                EXPECT_EQ(board->Content()->BallTargets[static_cast<size_t>(i)]->PrizeTypeText->text(),
                          "tokens");
        } else {
            EXPECT_TRUE(asked.empty()) << "a shown prize draws nothing";
        }
        // Closes this board and lets its play-out finish before the next case opens another one.
        board->CloseGame();
        Advance(1.5);
    }
}

// Looks at the board straight after loading, before any launch, and then applies the theme a
// second time with one sprite taken away.
TEST_F(PowerBallBoardTest,
       SetUpLabelsTheCupsAndBallRestsTheBallAndSpringDimsTheGlowsAndMakesTheTrailTexture) {
    auto board = Open(Init({{PrizeType::Cash, 500}}));
    const auto& c = *board->Content();
    // Fatal on purpose: the loop below indexes both lists up to 10, and a shorter list would be
    // read past its end.
    ASSERT_EQ(c.BallTargets.size(), 11u);
    ASSERT_EQ(c.BallTargetGlowElements.size(), 11u);
    const char* types[] = {"dollars", "tokens",  "tokens", "dollars", "tokens", "dollars",
                           "tokens",  "dollars", "tokens", "tokens",  "dollars"};
    for (size_t i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.BallTargets[i]->PrizeTypeText->text(), types[i]);
        // Each cup carries its texts twice, as a label and as an overlay, and the two must agree.
        EXPECT_EQ(c.BallTargets[i]->PrizeTypeOverlayText->text(), types[i]);
        EXPECT_EQ(c.BallTargets[i]->PrizeValueOverlayText->text(), c.BallTargets[i]->PrizeValueText->text());
    }
    EXPECT_EQ(c.BallNumber->text(), "7");
    ASSERT_EQ(c.tokens10000Lbl.size(), 1u);
    EXPECT_EQ(c.tokens10000Lbl[0]->text(), "10,000") << "fed by the 10,000 dollars key";
    EXPECT_EQ(c.dollarsLbl[0]->text(), "dollars");
    EXPECT_EQ(c.tokensLbl[0]->text(), "tokens");
    EXPECT_EQ(AppContent::Instance()->MusicPlayer->ActiveTrackKey(), "PowerBallMusic.wav");

    EXPECT_EQ(c.Ball->anchoredPosition(), c.BallStart());
    // At rest the spring is pressed to half its height; the launch test sees it return to 1.
    EXPECT_EQ(c.Spring->localScale(), (Engine::Vector3{1, 0.5f, 1}));
    for (const auto& glow : c.GlowElements)
        EXPECT_FLOAT_EQ(glow->color().a, 0.5f);
    for (const auto& glow : c.BallTargetGlowElements)
        EXPECT_FLOAT_EQ(glow->color().a, 0.5f);
    EXPECT_EQ(c.PrizeValueLabelMaterial->GetColor("_FaceColor"), Engine::Color::white());
    EXPECT_EQ(c.BallLabelMaterial->GetColor("_FaceColor"), Engine::Color(1, 1, 0, 1));
    EXPECT_EQ(c.BallLabelMaterial->GetColor("_UnderlayColor"), Engine::Color::black());

    // These are the board's own trail colour values, since Init sets no colour for the trail: red
    // 1, green 0x7b / 255, about 0.48, and blue 0x07 / 255, about 0.03. The DS board takes the
    // outline colour instead.
    const auto color = c.BallParticles->startColor();
    EXPECT_NEAR(color.r, 1.0f, 1e-4);
    EXPECT_NEAR(color.g, 0x7b / 255.0f, 1e-4);
    EXPECT_NEAR(color.b, 0x07 / 255.0f, 1e-4);
    EXPECT_FALSE(c.BallParticles->isPlaying());
    const auto& texture = board->BallParticleRenderTexture();
    // Stops here on null, as the next lines dereference the texture.
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 1920);
    EXPECT_EQ(texture->height(), 1080);
    EXPECT_TRUE(texture->IsCreated());
    // Camera and raw image must hold the same texture object, or the trail would be drawn to one
    // and shown from another.
    EXPECT_EQ(c.BallParticleCamera->targetTexture(), texture);
    EXPECT_EQ(c.BallParticleCamera->renderCount(), 1);
    EXPECT_EQ(c.BallParticleRenderRawImage->texture(), texture);
    EXPECT_TRUE(c.BallParticleRenderRawImage->sceneObject()->activeInHierarchy());

    // The theme: every image themed; a lookup without one sprite disables that image alone.
    EXPECT_TRUE(c.BigPrizeStarburstImage->enabled());
    // Checked before the sprite is removed, so that the disabled image further down can only come
    // from the missing sprite.
    EXPECT_NE(c.BigPrizeStarburstImage->sprite(), nullptr);
    board->SpriteLookupCommand()->UILookup()->SpriteLookup().Remove("big_prize_starburst");
    // Callable only because Board makes the method public. The lookup is changed first, since
    // ApplyTheme reads the sprites when it runs.
    board->ApplyTheme();
    EXPECT_FALSE(c.BigPrizeStarburstImage->enabled());
    for (const auto& image : {c.BallImage, c.BigPrizeImage, c.BigPrizeCupOutlineImage, c.BackgroundImage,
                              c.BumperImage_0, c.BumperImage_7, c.LaunchButtonImage})
        EXPECT_TRUE(image->enabled());
}

TEST_F(PowerBallBoardTest, AWinnerWithoutTheCashImageShowsTheBallSprite) {
    auto init = Init({{PrizeType::Cash, 500}});
    // Set before Open, because the theme is applied while the board opens.
    init->IsWinner = true;
    auto board = Open(init);
    const auto& c = *board->Content();
    EXPECT_TRUE(c.BallImage->enabled());
    EXPECT_EQ(c.BallImage->sprite(), board->SpriteLookupCommand()->UILookup()->GetSpriteByName("ball"));
}

// Samples the play-in at 0.5, 0.74, 1.0 and 1.55 s, which are the sums of the waits below. The
// background fades in first, then the board moves from 0.75 s and the rules from 1.0 s.
TEST_F(PowerBallBoardTest, PlayInSlidesTheBoardAndRulesInOnTime) {
    auto board = Open(Init({{PrizeType::Cash, 500}}));
    const auto& c = *board->Content();
    const auto& tm = *c.TransitionManager;
    // The names run against the play-in: EndPos is the place off the board's rest, 1200 lower for
    // the visuals and 500 to the right for the rules, and the play-in moves from EndPos to
    // StartPos.
    EXPECT_FLOAT_EQ(tm.m_VisualsEndPos.y, tm.m_VisualsStartPos.y - 1200);
    EXPECT_FLOAT_EQ(tm.m_RulesEndPos.x, tm.m_RulesStartPos.x + 500);
    EXPECT_FLOAT_EQ(tm.Visuals->anchoredPosition().y, tm.m_VisualsEndPos.y);
    EXPECT_FLOAT_EQ(tm.Background->alpha(), 0);
    Advance(0.5);
    EXPECT_NEAR(tm.Background->alpha(), 0, 0.05);
    // Brings the clock to 0.74 s, just short of the board's start, so a delay that is too short
    // shows up here.
    Advance(0.24);
    EXPECT_FLOAT_EQ(tm.Visuals->anchoredPosition().y, tm.m_VisualsEndPos.y) << "the board waits until 0.75 s";
    EXPECT_FLOAT_EQ(tm.Rules->anchoredPosition().x, tm.m_RulesEndPos.x);
    Advance(0.26);
    EXPECT_NEAR(tm.Background->alpha(), 1, 0.05);
    EXPECT_NE(tm.Visuals->anchoredPosition().y, tm.m_VisualsEndPos.y);
    // At 1.0 s the rules are right at their start, so a movement of up to one unit is allowed.
    EXPECT_NEAR(tm.Rules->anchoredPosition().x, tm.m_RulesEndPos.x, 1) << "the rules wait until 1.0 s";
    Advance(0.55);
    EXPECT_NEAR(tm.Visuals->anchoredPosition().y, tm.m_VisualsStartPos.y, 0.01);
    EXPECT_NEAR(tm.Rules->anchoredPosition().x, tm.m_RulesStartPos.x, 0.01);
    EXPECT_TRUE(board->ListenersAttached()) << "idle once the play-in is over";
}

// Follows one launch from the tap through the flight and the landing to the submit, with a second
// tap in between to show that the launch cannot be started twice.
TEST_F(PowerBallBoardTest, TheLaunchFliesTheBallIntoTheChosenCupRaisesItsLabelAndSubmitsOnce) {
    auto board = OpenIdle({{PrizeType::Cash, 500}});
    const auto& c = *board->Content();
    const auto cup = c.BallTargets[0];
    // Read before the launch, because the label's rise is measured from where it stood.
    const float labelY = cup->LabelContainer->anchoredPosition().y;
    TapLaunch(board);
    EXPECT_EQ(Heard("ZMSPRING1.wav"), 1);
    EXPECT_TRUE(c.BallParticles->isPlaying());
    const auto start = c.BallStart(), stop = c.BallStop();
    const float distance = std::hypot(stop.x - start.x, stop.y - start.y);
    // The time grows with the distance from start to stop at 0.0006 s per unit, so 500 units would
    // take 0.3 s.
    EXPECT_FLOAT_EQ(board->LaunchTime(), distance * 0.0006f);
    TapLaunch(board);
    EXPECT_EQ(Heard("ZMSPRING1.wav"), 1) << "a second press does nothing";

    Advance(0.3);
    EXPECT_NEAR(c.Spring->localScale().y, 1, 1e-3) << "the spring is out after 0.3 s";
    // Fatal, as the next line uses the animator; it is looked up only after the launch stretch,
    // when the path should have taken over.
    ASSERT_NE(board->PathAnimator(), nullptr);
    EXPECT_TRUE(board->PathAnimator()->IsRunning()) << "the path took over from the launch";
    EXPECT_EQ(board->CurrentTarget(), cup);

    // The length of the flight depends on the path, so the test waits for the landing sound
    // instead of a fixed time. The limit of 30 keeps a ball that never lands from hanging the
    // test.
    RunUntil([&] { return Heard("ZMBUMPERBONUS1.wav") > 0; }, 30);
    EXPECT_EQ(Heard("ZMBUMPERBONUS1.wav"), 1);
    EXPECT_GT(Heard("ZMBUMPER1.wav") + Heard("ZMBUMPER2.wav") + Heard("ZMBUMPER3.wav") + Heard("ZMBALL1.wav"),
              0)
        << "the ball met the board on its way";
    EXPECT_FALSE(c.BallParticles->isPlaying());
    EXPECT_TRUE(c.WinParticles->isPlaying());
    EXPECT_EQ(submits, 0);
    // The label rises 40 units in 2 s. In-quad squares the progress, so after 1 s it has covered
    // 0.5 * 0.5 * 40 = 10 units.
    Advance(1.0);
    EXPECT_NEAR(cup->LabelContainer->anchoredPosition().y, labelY + 10, 1)
        << "in-quad: a quarter at half time";
    EXPECT_FLOAT_EQ(cup->BallTargetGlow->color().a, 0.5f) << "the winning glow stays dim";
    EXPECT_EQ(submits, 0);
    // Now 2.05 s after the landing, just past the end of the rise: the submit comes with the end
    // of the label's movement, not with the landing.
    Advance(1.05);
    EXPECT_NEAR(cup->LabelContainer->anchoredPosition().y, labelY + 40, 0.01);
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(submitSender, board.get());
    // Three idle seconds more, to catch a submit that is raised a second time.
    Advance(3);
    EXPECT_EQ(submits, 1);
}

// With fromPath false a tap only raises the registration request. Failure gives the buttons back,
// so the player can try again; success starts the launch with no further tap.
TEST_F(PowerBallBoardTest, OffThePathTheLaunchAsksForRegistrationFirst) {
    auto board = OpenIdle({{PrizeType::Tokens, 2000}}, false);
    TapLaunch(board);
    EXPECT_EQ(registrations, 1);
    EXPECT_EQ(Heard("ZMSPRING1.wav"), 0);
    // The listeners are off while registration is pending, so further taps cannot raise more
    // requests.
    EXPECT_FALSE(board->ListenersAttached());
    board->HandlePostRegistrationFailure();
    EXPECT_TRUE(board->ListenersAttached()) << "the buttons answer again";
    TapLaunch(board);
    EXPECT_EQ(registrations, 2);
    board->HandlePostRegistrationSuccess();
    EXPECT_EQ(Heard("ZMSPRING1.wav"), 1);
}

// Closes the board half a second after launch, while the path animation is in use, as that is when
// most is left to release.
TEST_F(PowerBallBoardTest, PlayOutEndsWithMenuMusicAndDisposalReleasesEverything) {
    auto board = OpenIdle({{PrizeType::Cash, 500}});
    TapLaunch(board);
    Advance(0.5);
    // The shared pointers and the copied list of glows are taken before closing, so these objects
    // can still be examined once the board is disposed.
    auto animator = board->PathAnimator();
    auto texture = board->BallParticleRenderTexture();
    ASSERT_NE(animator, nullptr);
    const auto glows = board->Content()->GlowElements;
    const auto ball = board->Content()->Ball;
    board->CloseGame();
    Advance(1.2);
    EXPECT_TRUE(board->IsDisposed());
    // Closing has to hand the music back: the board's own track was the active one after opening.
    EXPECT_EQ(AppContent::Instance()->MusicPlayer->ActiveTrackKey(), "MenuMusic.wav");
    EXPECT_FALSE(animator->IsRunning());
    EXPECT_FALSE(animator->HasHandle());
    EXPECT_FALSE(texture->IsCreated());
    // Kill returns how many tweens it stopped, so 0 means that disposal had already ended them.
    for (const auto& glow : glows)
        EXPECT_EQ(Engine::Tweening::Tweens::Kill(glow), 0) << "no tween outlived the board";
}

// The DS board: themed from single images fetched into the game's cache group, the launch always
// behind registration, the trail in the outline colour and a start event on the lotto set.
TEST_F(PowerBallBoardTest, TheDSBoardFetchesItsThemeImagesSkipsEmptyPathsAndChoosesTheSameCups) {
    // Created before the board, so that the start event raised on opening is recorded.
    Vexlo::Testing::TrackingRecorder tracking;
    auto config = std::make_shared<Vexlo::Lotto::Data::PowerBallConfigVO>();
    // One picture stands in for every theme image, because the test checks which images are
    // fetched, not how they look.
    const std::string image = server->BaseURL() + "media/lobby/big-spin-logo.png";
    // Sixteen of the seventeen theme paths are filled. The spring's path stays empty, which is the
    // case that must be skipped.
    for (auto* path :
         {&config->BallImagePath, &config->BackgroundImagePath, &config->TubeForegroundImagePath,
          &config->TubeBackgroundImagePath, &config->LaunchButtonImagePath, &config->BigPrizeImagePath,
          &config->BigPrizeStarburstImagePath, &config->BigPrizeCupOutlineImagePath, &config->LogoImagePath,
          &config->SplashImagePath, &config->BumperLargeLine, &config->BumperTriangle,
          &config->BumperSmallLine, &config->BumperMedLine, &config->SmallStar, &config->BallTarget})
        *path = image;
    config->BallNumberLabelOutlineColor = Engine::Color(0, 0, 1, 1);
    auto data = Make<Vexlo::Lotto::AppLobby::PowerBallGameDataVO>();
    data->PowerNumber = 9;
    auto prize = Make<Vexlo::Lotto::AppLobby::InstantWinGamePrizeVO>();
    // 20,000 tokens is already on a cup, so no draw is needed and cup 8 is expected, as in the
    // live board's table.
    prize->PrizeType = PrizeType::Tokens;
    prize->PrizeValue = 20000;
    data->Prizes = {prize};
    Vexlo::Lotto::Data::PathNodeCacheVO cache;
    cache.Group = "CG_PowerBall";
    auto init =
        Make<PB::ViewPowerBallDSInitData>(Make<Vexlo::Lotto::Data::PathDataVO>(), data, config, cache, true);
    // The power number becomes the text that is later shown on the ball.
    EXPECT_EQ(init->ExtraData, "9");
    EXPECT_EQ(init->LibraryVO, nullptr);
    // The theme images go through the app's texture manager into the game's disk group.
    if (!AppContent::Instance()->TextureManager()) AppContent::Instance()->Init();
    // The group is set up before the board opens and under the name given in the cache record,
    // since the fetched images are stored in it.
    Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
        "CG_PowerBall", Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED,
        Tarsil::Caching::CachingConstants::EXPIRY_NONE(), false);
    auto board = Make<PB::ViewPowerBallDSController>(init);
    board->OnRequiresRegistration.Add([this] { ++registrations; });
    Manager()->Show(board, true);
    WaitLoaded(board);
    const auto& c = *board->Content();
    const auto& keys = PB::ViewPowerBallDSController::ThemeKeys();
    // Sixteen filled paths and the empty one for the spring; the loop below expects an image for
    // each key but that one.
    ASSERT_EQ(keys.size(), 17u);
    EXPECT_EQ(keys.front(), "theme_ball_image_key");
    EXPECT_EQ(keys.back(), "theme_ball_target_key");
    for (const auto& key : keys)
        EXPECT_EQ(board->HasCachedImage(key), key != "theme_spring_image_key") << key;
    EXPECT_FALSE(c.SpringImage->enabled()) << "no spring path: no fetch, and its image is off";
    EXPECT_TRUE(c.BallImage->enabled());
    EXPECT_NE(c.BallImage->texture(), nullptr);
    EXPECT_TRUE(c.BumperImage_8->enabled());
    EXPECT_EQ(board->CurrentTargetIndex(), 8) << "the same cup as on the live board";
    EXPECT_EQ(c.BallNumber->text(), "9");
    // The same blue that was set as the outline colour in the config above.
    EXPECT_EQ(c.BallParticles->startColor(), Engine::Color(0, 0, 1, 1));
    const auto events = tracking.Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "GP_PMGAME_START"), events.end());

    // The launch button answers only after the play-in.
    Advance(1.6);
    Engine::Testing::UIDriver::Tap(*c.LaunchBtn->sceneObject());
    // The init data was made with true as its last argument, and still the tap asks for
    // registration and no launch sound is heard until it succeeds.
    EXPECT_EQ(registrations, 1) << "even opened by the path controller";
    EXPECT_EQ(Heard("ZMSPRING1.wav"), 0);
    board->HandlePostRegistrationSuccess();
    EXPECT_EQ(Heard("ZMSPRING1.wav"), 1);
    EXPECT_TRUE(c.BallParticles->isPlaying());
}

}  // namespace
