/*
 * Shows the reward screen with records of tokens, cash, both or neither, and follows it from its
 * layout through the counting amounts to the crediting of tokens when it leaves or the app pauses.
 * Record builds the data, Show brings it up through the app context and waits for the layout, and
 * the tests then move time forward in steps to catch the screen before, during and after its
 * play-out. Button callbacks write to a shared journal, which tells which buttons were heard.
 * Further tests cover the particle launcher, the command that wraps the screen, and how screens
 * replace each other within a group.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/services/ShowRewardCommand.h"
#include "devserver/GameServer.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "framework/application/TApplication.h"
#include "framework/core/EventHandlerExtensions.h"
#include "rewards/prompts/ParticleLauncher.h"
#include "rewards/prompts/RewardErrorContent.h"
#include "rewards/prompts/RewardErrorController.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/ParticleLauncherDataVO.h"
#include "server/data/RewardErrorDataVO.h"
#include "server/data/RewardErrorDataVOExtensions.h"
#include "server/data/UserDataVO.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::Lotto::Data::GenericErrorDataVOExtensions;
using Vexlo::Lotto::Data::RewardErrorDataVO;
using Vexlo::Lotto::Data::RewardErrorDataVOExtensions;
using Vexlo::Lotto::UI::ParticleLauncher;
using Vexlo::Lotto::UI::RewardErrorController;

namespace {

constexpr int32_t TOKENS = RewardErrorDataVOExtensions::REWARD_TYPE_TOKENS;
constexpr int32_t CASH = RewardErrorDataVOExtensions::REWARD_TYPE_CASH;

class RewardErrorTest : public ScreenTest {
protected:
    // A threshold of 1000 tokens decides whether the particles play; the particle test replaces it
    // for each case.
    void SetUp() override {
        ScreenTest::SetUp();
        auto appData = Make<Vexlo::Lotto::Data::AppDataVO>();
        appData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        appData->Config->BigHitThresholdTokens = 1000;
        AppContent::Instance()->AppData = appData;
    }

    // A record with the given prizes (0: none of that kind) and button labels.
    std::shared_ptr<RewardErrorDataVO> Record(uint64_t tokens, uint64_t cash,
                                              const std::string& claimCode = "", int buttons = 1,
                                              bool autoClose = true) {
        // Buttons fill the slots from the first one on, and the names array limits them to three.
        // Each callback copies its name but reaches the journal through the fixture, so a screen
        // must not call back once the fixture is gone.
        auto vo = RewardErrorDataVO::Create();
        GenericErrorDataVOExtensions::AddMessage(vo, "You won!", false);
        GenericErrorDataVOExtensions::AddSubHeader(vo, "Enjoy them", false);
        const char* names[] = {"one", "two", "three"};
        for (int i = 0; i < buttons; ++i) {
            const std::string name = names[i];
            GenericErrorDataVOExtensions::AddButton(
                vo, "Button " + name, [this, name] { journal.push_back(name); }, false, autoClose);
        }
        // A prize of zero adds no reward at all, which is how a record with neither kind comes
        // about. The claim code goes with each reward that is added.
        if (tokens) RewardErrorDataVOExtensions::AddReward(vo, tokens, TOKENS, claimCode);
        if (cash) RewardErrorDataVOExtensions::AddReward(vo, cash, CASH, claimCode);
        return vo;
    }
    // Shown through the app context, its layout loaded (play-in under way).
    std::shared_ptr<RewardErrorController> Show(const std::shared_ptr<RewardErrorDataVO>& vo) {
        // Without a group of its own the screen lands in \"UGUI ERROR\", which the tests look up
        // and clear.
        auto screen = AppContent::Instance()->ShowRewardError(vo, std::nullopt);
        WaitLoaded(screen);
        return screen;
    }
    // Takes scene objects directly; the template below takes components and asks the object that
    // carries them. For an exact scene object pointer the plain overload wins, so both kinds can
    // be passed alike.
    static bool Shown(const std::shared_ptr<Engine::SceneObject>& o) { return o->activeSelf(); }
    template <typename T>
    static bool Shown(const std::shared_ptr<T>& c) {
        return c->sceneObject()->activeSelf();
    }
    // Fetches the player record anew on each call, so it follows a record that was swapped in
    // while a screen is up.
    static uint64_t Balance() { return AppContent::Instance()->UserData()->TokensBalance(); }

    std::vector<std::string> journal;
};

TEST_F(RewardErrorTest, EachKindOfPrizeHasItsOwnLayout) {
    struct Case {
        const char* name;
        uint64_t tokens, cash;
        bool both, tokensOnly, cashOnly, congrats, niceJob, amperstamp, divider;
        float height;
    };
    // The height follows the layout: 755 for both prizes, 655 for a single one and 0 for none.
    // Cash brings the congratulations header, alone or with tokens, while tokens alone bring the
    // other one.
    for (const Case& c : {Case{"cash and tokens", 500, 20, true, false, false, true, false, true, true, 755},
                          Case{"tokens", 500, 0, false, true, false, false, true, false, false, 655},
                          Case{"cash", 0, 20, false, false, true, true, false, false, true, 655},
                          Case{"neither", 0, 0, false, false, false, false, false, false, false, 0}}) {
        SCOPED_TRACE(c.name);
        auto vo = Record(c.tokens, c.cash);
        auto screen = Show(vo);
        const auto& ui = *screen->Content();
        EXPECT_EQ(Active("UGUI ERROR"), screen);
        EXPECT_EQ(Shown(ui.CashAndTokenContainer), c.both);
        EXPECT_EQ(Shown(ui.TokenContainer), c.tokensOnly);
        EXPECT_EQ(Shown(ui.CashContainer), c.cashOnly);
        EXPECT_EQ(Shown(ui.LottoCongratsHeader), c.congrats);
        EXPECT_EQ(Shown(ui.LottoNiceJobHeader), c.niceJob);
        EXPECT_EQ(Shown(ui.LottoAmperstamp), c.amperstamp);
        EXPECT_EQ(Shown(ui.DividerImage), c.divider);
        EXPECT_EQ(ui.DividerImage->color(), vo->CopyColor);
        EXPECT_FLOAT_EQ(ui.PromptVisuals->sizeDelta().y, c.height);
        EXPECT_FLOAT_EQ(ui.PromptVisuals->sizeDelta().x, 1000) << "the width is the layout's";
        // The lotto look, whatever the prize.
        EXPECT_TRUE(Shown(ui.LottoBG));
        EXPECT_FALSE(Shown(ui.KenoBG));
        EXPECT_FALSE(Shown(ui.KenoCongratsHeader));
        EXPECT_FALSE(Shown(ui.KenoGreatJobHeader));
        EXPECT_FALSE(Shown(ui.KenoAmperstamp));
        for (const auto& o : ui.LottoNumberContainers)
            EXPECT_TRUE(Shown(o));
        for (const auto& o : ui.KenoNumberContainers)
            EXPECT_FALSE(Shown(o));
        // The amounts start at zero.
        if (c.both) {
            // Read before time is advanced further, while the count has not moved yet; after the
            // step below the amounts would differ.
            EXPECT_EQ(ui.CashAndTokensCashAmountLbl->text(), "$0");
            EXPECT_EQ(ui.CashAndTokensTokenAmountLbl->text(), "0");
            EXPECT_EQ(ui.CashAndTokensHeaderLbl->text(), "You won!");
            EXPECT_EQ(ui.CashAndTokensHeaderLbl->color(), vo->CopyColor);
        }
        if (c.tokensOnly) {
            EXPECT_EQ(ui.TokensAmountLbl->text(), "0");
            EXPECT_EQ(ui.TokensHeaderLbl->text(), "You won!");
            EXPECT_EQ(ui.TokensMessageLbl->text(), "Enjoy them");
        }
        if (c.cashOnly) {
            EXPECT_EQ(ui.CashAmountLbl->text(), "$0");
            EXPECT_EQ(ui.CashHeaderLbl->text(), "You won!");
        }
        EXPECT_EQ(screen->Launcher() != nullptr, c.tokensOnly) << "particles only for tokens alone";
        // Its one button works as usual, whatever the prize.
        Advance(0.5);
        Tap(ui.ActionButtonOne);
        EXPECT_EQ(journal, std::vector<std::string>{"one"});
        // The record's button closes by itself, so the tap alone must take the screen through its
        // play-out to disposal.
        Advance(0.5);
        EXPECT_TRUE(screen->IsDisposed());
        // The next pass expects a single entry, so the entry of this one has to go.
        journal.clear();
    }
}

TEST_F(RewardErrorTest, TheClaimCodeShowsOnlyWhenThereIsOne) {
    for (const char* code : {"AB12", ""}) {
        for (const bool withTokens : {true, false}) {
            SCOPED_TRACE(std::string(code) + (withTokens ? ", cash and tokens" : ", cash"));
            auto screen = Show(Record(withTokens ? 50 : 0, 10, code));
            const auto& ui = *screen->Content();
            // Each layout has its own claim code label, so the one to check depends on whether
            // tokens accompany the cash.
            const auto& label = withTokens ? ui.CashAndTokensClaimCodeLbl : ui.CashClaimCodeLbl;
            EXPECT_EQ(Shown(label), *code != 0);
            if (*code) {
                EXPECT_EQ(label->text(), "Ref # AB12");
            }
            // Empties the group and gives the screen time to leave, so the next pass does not
            // start with this one still shown.
            Manager()->Clear("UGUI ERROR");
            Advance(1);
        }
    }
}

TEST_F(RewardErrorTest, AmountsCountUpInAtMostTwoSeconds) {
    struct Case {
        uint64_t tokens, cash, tokenSpeed, cashSpeed;
        double seconds;
    };
    // The speed is half the prize per second, rounded up, but at least 300. So 150 tokens take 150
    // / 300 = 0.5 seconds, and 30 cash finish long before the 6000 tokens beside them. Rounding up
    // keeps the limit: 3001 / 1501 is just under two seconds, where a speed of 1500 would run just
    // over. A missing prize has speed 0.
    for (const Case& c : {Case{600, 0, 300, 0, 2.0}, Case{6000, 0, 3000, 0, 2.0}, Case{150, 0, 300, 0, 0.5},
                          Case{6000, 30, 3000, 300, 2.0}, Case{0, 3001, 0, 1501, 2.0}}) {
        SCOPED_TRACE(std::to_string(c.tokens) + " tokens, " + std::to_string(c.cash) + " cash");
        auto screen = Show(Record(c.tokens, c.cash));
        EXPECT_EQ(screen->TokenRollupSpeed(), c.tokenSpeed);
        EXPECT_EQ(screen->CashRollupSpeed(), c.cashSpeed);
        // Neither amount shows more than its prize on the way.
        const int frames = static_cast<int>(c.seconds * 60);
        // Stops two frames short of the expected end, at 118 of 120 for two seconds; the four
        // frames after it carry the count past the end, to 122. The margin on both sides allows
        // for frame rounding.
        for (int frame = 0; frame < frames - 2; ++frame) {
            Frames(1);
            EXPECT_LE(screen->TokenCurrentTotal(), c.tokens);
            EXPECT_LE(screen->CashCurrentTotal(), c.cash);
        }
        // One unfinished amount is enough, because with 6000 tokens and 30 cash the cash is
        // complete by now, and a prize of zero can never be below itself.
        EXPECT_TRUE(screen->TokenCurrentTotal() < c.tokens || screen->CashCurrentTotal() < c.cash)
            << "not yet";
        Frames(4);
        EXPECT_EQ(screen->TokenCurrentTotal(), c.tokens);
        EXPECT_EQ(screen->CashCurrentTotal(), c.cash);
        const auto& ui = *screen->Content();
        // \"N0\" groups the thousands and drops decimals, so 6000 reads 6,000.
        const std::string tokens = Tarsil::System::Culture::FormatNumber(c.tokens, "N0");
        const std::string cash = "$" + Tarsil::System::Culture::FormatNumber(c.cash, "N0");
        if (c.tokens && c.cash) {
            EXPECT_EQ(ui.CashAndTokensTokenAmountLbl->text(), tokens);
            EXPECT_EQ(ui.CashAndTokensCashAmountLbl->text(), cash);
        } else if (c.tokens) {
            EXPECT_EQ(ui.TokensAmountLbl->text(), tokens);
        } else {
            EXPECT_EQ(ui.CashAmountLbl->text(), cash);
        }
        Manager()->Clear("UGUI ERROR");
        Advance(1);
    }
}

TEST_F(RewardErrorTest, AButtonFinishesTheCountAndTheFullPrizeIsCreditedOnClose) {
    const uint64_t before = Balance();
    // Two buttons without auto-close, so that a tap can finish the count while the screen stays up
    // to be examined.
    auto screen = Show(Record(6000, 0, "", 2, false));
    Advance(0.6);
    // At 3000 a second the count is far from 6000 here. Were it already complete, the full amount
    // after the tap would prove nothing.
    ASSERT_LT(screen->TokenCurrentTotal(), 6000u);
    Tap(screen->Content()->ActionButtonTwo);
    EXPECT_EQ(journal, std::vector<std::string>{"two"});
    EXPECT_EQ(screen->Content()->TokensAmountLbl->text(), "6,000") << "at once";
    EXPECT_FALSE(screen->IsClearRequested()) << "a button without auto-close keeps the screen";
    EXPECT_EQ(Balance(), before) << "nothing before the screen leaves";
    screen->Close();
    // Close starts a play-out that lasts longer than 0.4 and is over by 0.6 seconds, so the two
    // steps look at the screen before and after its disposal.
    Advance(0.4);
    EXPECT_EQ(Balance(), before) << "not while it slides out";
    Tap(screen->Content()->ActionButtonOne);
    EXPECT_EQ(journal, std::vector<std::string>{"two"}) << "a leaving screen does not listen";
    Advance(0.2);
    EXPECT_TRUE(screen->IsDisposed());
    EXPECT_EQ(Balance(), before + 6000);
    // The credit total is checked beside the balance: it must hold the prize once, not a second
    // time from the early finish of the count.
    EXPECT_EQ(AppContent::Instance()->UserData()->TokensCreditTotal(), 6000u);
}

TEST_F(RewardErrorTest, APauseCreditsTheTokensOnceAndCashIsNeverCredited) {
    const uint64_t before = Balance();
    // Both kinds are in the record, so a credit that included the cash would show as 740 instead
    // of 700.
    auto screen = Show(Record(700, 40));
    Advance(0.5);
    Dispatch(Tarsil::Core::TApplication::OnAppPaused, nullptr);
    EXPECT_EQ(Balance(), before + 700);
    // The second pause and the close that follows both meet a prize already credited and must
    // leave the balance alone.
    Dispatch(Tarsil::Core::TApplication::OnAppPaused, nullptr);
    screen->Close();
    Advance(0.6);
    EXPECT_TRUE(screen->IsDisposed());
    EXPECT_EQ(Balance(), before + 700) << "once, on the first of pause and close";
    Dispatch(Tarsil::Core::TApplication::OnAppPaused, nullptr);
    EXPECT_EQ(Balance(), before + 700) << "a gone screen no longer listens";

    // With cash alone there is nothing to credit, so closing keeps the balance where the first
    // screen left it.
    auto cash = Show(Record(0, 40));
    Advance(0.5);
    cash->Close();
    Advance(0.6);
    EXPECT_EQ(Balance(), before + 700);
}

// The server has paid the prize by the time the screen shows it: a balance read from the server
// while the screen is up (the lobby coming back behind it) holds the prize, which then is not added
// again on close or pause; the same read in a new player record counts too.
TEST_F(RewardErrorTest, ABalanceReadFromTheServerMeanwhileHoldsThePrizeAlready) {
    struct Case {
        const char* name;
        bool readMeanwhile, newRecord, pause;
        uint64_t after;
    };
    // All four cases end at 12750, by two routes: without a read, 12500 + 250 is credited on
    // close; with a read, the balance is 12750 already, and a further credit would make it 13000.
    const Case cases[] = {
        {"no read", false, false, false, 12750},
        {"read on close", true, false, false, 12750},
        {"read on pause", true, false, true, 12750},
        {"read into a new record", true, true, false, 12750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the screen is shown, so each pass starts from a balance without the prize,
        // whatever the pass before left.
        AppContent::Instance()->UserData()->SetTokens(12500);
        auto screen = Show(Record(250, 0));
        Advance(0.5);
        if (c.readMeanwhile) {
            // The record is swapped before the balance is set, so the read arrives in an object
            // that was not there when the screen opened.
            if (c.newRecord) AppContent::Instance()->SetUserData(Make<Vexlo::Lotto::Data::UserDataVO>(false));
            AppContent::Instance()->UserData()->SetTokens(12750);
        }
        // The pause comes before the close, so this case passes through both moments at which a
        // credit could happen.
        if (c.pause) Dispatch(Tarsil::Core::TApplication::OnAppPaused, nullptr);
        screen->Close();
        Advance(0.6);
        ASSERT_TRUE(screen->IsDisposed());
        EXPECT_EQ(Balance(), c.after);
    }
}

TEST_F(RewardErrorTest, TheLastShownButtonSetsTheRowWidth) {
    // Widths go by the highest button shown: 450 for the first, 700 for the second, 890 for the
    // third. With no button at all the row is 890 wide as well.
    const struct {
        int buttons;
        std::vector<bool> shown;
        float width;
    } cases[] = {{1, {true, false, false}, 450},
                 {2, {true, true, false}, 700},
                 {3, {true, true, true}, 890},
                 {0, {false, false, false}, 890}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons);
        auto vo = Record(100, 0, "", c.buttons);
        auto screen = Show(vo);
        const auto& ui = *screen->Content();
        const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> buttons[] = {
            ui.ActionButtonOne, ui.ActionButtonTwo, ui.ActionButtonThree};
        const std::shared_ptr<Engine::UI::Label> labels[] = {ui.ActionButtonOneLabel, ui.ActionButtonTwoLabel,
                                                             ui.ActionButtonThreeLabel};
        const char* names[] = {"one", "two", "three"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Shown(buttons[i]), c.shown[i]) << names[i];
            // Label and colours are compared for shown buttons; a hidden one has no text in the
            // record to compare with.
            if (!c.shown[i]) continue;
            EXPECT_EQ(labels[i]->text(), std::string("Button ") + names[i]);
            EXPECT_EQ(labels[i]->color(), vo->ButtonColor);
            EXPECT_EQ(buttons[i]->sceneObject()->GetComponent<Engine::UI::Image>()->color(), vo->ButtonColor);
        }
        EXPECT_FLOAT_EQ(ui.ButtonContainer->sizeDelta().x, c.width);
        EXPECT_FLOAT_EQ(ui.ButtonContainer->sizeDelta().y, 110) << "the row keeps its height";
        Manager()->Clear("UGUI ERROR");
        Advance(1);
    }

    // Only button two: the row is 700 wide.
    auto vo = Record(100, 0, "", 0);
    // Set on the record by hand, since Record fills the slots in order and cannot skip the first.
    // One button is shown, so a width chosen by number would be 450; 700 shows that the slot
    // decides.
    vo->ShouldShowActionBtnTwo = true;
    vo->ActionKeyTwo = "Two";
    auto screen = Show(vo);
    EXPECT_FLOAT_EQ(screen->Content()->ButtonContainer->sizeDelta().x, 700);
}

TEST_F(RewardErrorTest, OnlyABigTokenPrizePlaysTheParticles) {
    Vexlo::Testing::TrackingRecorder tracking;
    const struct {
        uint64_t tokens, threshold;
        // The threshold counts as reached when it is equalled, so 1000 plays and 999 does not.
        // Without a config even a single token plays. That case must stay last: it drops the
        // config, which the configured cases write to.
        bool configured, plays;
    } cases[] = {{1000, 1000, true, true}, {999, 1000, true, false}, {1, 0, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tokens);
        // Events of the previous pass would otherwise be counted in this one.
        tracking.Clear();
        if (c.configured)
            AppContent::Instance()->AppData->Config->BigHitThresholdTokens = c.threshold;
        else
            AppContent::Instance()->AppData->Config.reset();
        auto screen = Show(Record(c.tokens, 0));
        // Held by the test beyond the screen's life, so that its disposal can be checked after the
        // group is cleared.
        auto launcher = screen->Launcher();
        ASSERT_TRUE(launcher);
        auto system = launcher->ActiveParticleSystem();
        ASSERT_TRUE(system);
        EXPECT_EQ(system->isPlaying(), c.plays);
        EXPECT_EQ(system->sceneObject()->activeSelf(), c.plays);
        const auto events = tracking.Events();
        // The event is recorded once when the effect plays and not at all when it does not.
        EXPECT_EQ(std::count(events.begin(), events.end(), "CATCHALL_BIGWIN_TOKENS"), c.plays ? 1 : 0);
        // The count's end stops them.
        Advance(2.1);
        EXPECT_FALSE(system->isPlaying());
        Manager()->Clear("UGUI ERROR");
        Advance(1);
        EXPECT_TRUE(launcher->IsDisposed()) << "the screen owns its launcher";
        EXPECT_FALSE(launcher->ParticleRenderTexture());
    }
}

TEST_F(RewardErrorTest, TheLauncherFillsItsParentAndDrawsTheChosenEffect) {
    // Set before any launcher is initialised, because the render target is expected to take the
    // size of the screen.
    Engine::Screen::SetResolution(1440, 900);
    // Supplies a real particle container as the parent. Ten tokens stay below the threshold, so
    // the screen's own effect does not play beside those under test.
    auto screen = Show(Record(10, 0));
    const struct {
        Vexlo::Lotto::Data::TokenEffectType type;
        const char* system;
        bool flipped;
    } cases[] = {
        {Vexlo::Lotto::Data::TokenEffectType::BottomFountain, "TokenBottomFountain", false},
        {Vexlo::Lotto::Data::TokenEffectType::BottomDoubleFountain, "TokenBottomDoubleFountain", true},
        {Vexlo::Lotto::Data::TokenEffectType::Shower, "TokenShower", false},
        {Vexlo::Lotto::Data::TokenEffectType::Explosion, "TokenExplosion", true}};
    const auto parent = screen->Content()->ParticleContainer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        // Created outside the screen, so nothing else disposes of it; each pass does so itself at
        // its end.
        auto launcher =
            Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<ParticleLauncher>(
                RewardErrorController::PARTICLE_LAUNCHER_ASSET);
        ASSERT_TRUE(launcher);
        auto vo = Vexlo::Lotto::Data::ParticleLauncherDataVO::Create();
        vo->TokenType = c.type;
        vo->HasFlippedImage = c.flipped;
        vo->FlippedImageColor = Engine::Color{1, 0, 0, 0.5f};
        launcher->Init(parent, vo);
        auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(launcher->transform());
        EXPECT_EQ(rect->parent(), parent);
        // Anchors from corner to corner with no extra size make the rectangle stretch with its
        // parent, whatever size that has.
        EXPECT_EQ(rect->anchorMin(), (Engine::Vector2{0, 0}));
        EXPECT_EQ(rect->anchorMax(), (Engine::Vector2{1, 1}));
        EXPECT_EQ(rect->sizeDelta(), (Engine::Vector2{0, 0}));
        EXPECT_EQ(launcher->ActiveParticleSystem()->sceneObject()->name(), c.system);
        EXPECT_FALSE(launcher->ActiveParticleSystem()->isPlaying()) << "Init does not play";
        const auto& target = launcher->ParticleRenderTexture();
        ASSERT_TRUE(target);
        EXPECT_EQ(target->width(), 1440);
        EXPECT_EQ(target->height(), 900);
        EXPECT_EQ(target->depth(), 24);
        EXPECT_EQ(target->format(), Engine::RenderTextureFormat::ARGB32);
        // One texture links the parts: the camera draws into it and the raw image shows it, as
        // does the flipped image when it is in use. After Init the camera has rendered once,
        // though no effect is playing.
        EXPECT_EQ(launcher->ParticleCamera->targetTexture(), target);
        EXPECT_EQ(launcher->ParticleCamera->renderCount(), 1);
        EXPECT_EQ(launcher->ParticleRawImage->texture(), target);
        EXPECT_EQ(launcher->ParticleRawImageFlipped->sceneObject()->activeSelf(), c.flipped);
        if (c.flipped) {
            EXPECT_EQ(launcher->ParticleRawImageFlipped->texture(), target);
            EXPECT_EQ(launcher->ParticleRawImageFlipped->color(), vo->FlippedImageColor);
        }
        // The full scale applies to the effect and to its child alike; the count is asserted
        // first, so that fetching the child cannot miss.
        const Engine::Vector3 scale = Vexlo::Lotto::AspectRatioUtil::GetFullScale();
        auto system = launcher->ActiveParticleSystem()->transform();
        EXPECT_EQ(system->localScale(), scale);
        ASSERT_EQ(system->childCount(), 1u);
        EXPECT_EQ(system->GetChild(0)->localScale(), scale);
        launcher->PlayParticles();
        EXPECT_TRUE(launcher->ActiveParticleSystem()->isPlaying());
        launcher->StopParticles();
        EXPECT_TRUE(launcher->ActiveParticleSystem()->isStopped());
        // A copy of the pointer, since target may refer to the launcher's own member; the texture
        // object then outlives the disposal and can be asked whether it was freed.
        auto held = target;
        launcher->Dispose();
        EXPECT_FALSE(held->IsCreated()) << "its render target goes with it";
    }
}

TEST_F(RewardErrorTest, TheRewardCommandCompletesOnceTheScreenHasClosed) {
    auto vo = Record(100, 0);
    auto command = Make<Vexlo::Lotto::ShowRewardCommand>(vo);
    bool completed = false;
    command->OnComplete().Add([&] { completed = true; });
    command->Execute();
    auto screen = std::dynamic_pointer_cast<RewardErrorController>(Active("UGUI ERROR"));
    // Looks the screen up again on each turn, because it may enter the group, or get its content,
    // some time after Execute.
    RunUntilNetwork([&] {
        screen = std::dynamic_pointer_cast<RewardErrorController>(Active("UGUI ERROR"));
        return screen && screen->Content();
    });
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->DataVO(), vo);
    Advance(0.5);
    EXPECT_FALSE(completed);
    Tap(screen->Content()->ActionButtonOne);
    // Completion hangs on the screen's end and not on the tap: still open at 0.4 seconds into the
    // play-out, done by 0.6.
    Advance(0.4);
    EXPECT_FALSE(completed) << "not before it has played out";
    Advance(0.2);
    EXPECT_TRUE(completed);
}

TEST_F(RewardErrorTest, DisposingTheRewardCommandLeavesTheScreenUntilItCloses) {
    auto command = Make<Vexlo::Lotto::ShowRewardCommand>(Record(100, 0));
    bool completed = false;
    command->OnComplete().Add([&] { completed = true; });
    command->Execute();
    std::shared_ptr<RewardErrorController> screen;
    RunUntilNetwork([&] {
        screen = std::dynamic_pointer_cast<RewardErrorController>(Active("UGUI ERROR"));
        return screen && screen->Content();
    });
    ASSERT_TRUE(screen);
    command->Dispose();
    // Longer than a play-out takes, so a screen closed by the command's disposal would be gone by
    // now.
    Advance(1);
    EXPECT_FALSE(screen->IsDisposed());
    EXPECT_EQ(Active("UGUI ERROR"), screen);
    Tap(screen->Content()->ActionButtonOne);
    Advance(1);
    EXPECT_TRUE(screen->IsDisposed());
    // The screen has closed as usual, yet the disposed command no longer reports completion.
    EXPECT_FALSE(completed);
}

TEST_F(RewardErrorTest, ASecondRewardScreenReplacesTheFirst) {
    auto first = Show(Record(100, 0));
    Advance(0.5);
    // Shown without waiting for its layout, so the first screen's removal is observed before the
    // second one is awaited.
    auto second = AppContent::Instance()->ShowRewardError(Record(0, 5), std::nullopt);
    Advance(0.5);
    EXPECT_TRUE(first->IsDisposed());
    WaitLoaded(second);
    EXPECT_EQ(Active("UGUI ERROR"), second);
    EXPECT_TRUE(journal.empty()) << "none of the first screen's callbacks ran";
    // A named group keeps its screen apart: it appears there and leaves the one in the default
    // group in place.
    auto inGroup = AppContent::Instance()->ShowRewardError(Record(0, 5), std::string("UGUI USER LOGIN"));
    WaitLoaded(inGroup);
    EXPECT_EQ(Active("UGUI USER LOGIN"), inGroup) << "the caller's group";
    EXPECT_EQ(Active("UGUI ERROR"), second);
}

}  // namespace
