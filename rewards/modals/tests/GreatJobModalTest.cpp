/*
 * Drives the great-job modal through the real screen manager with simulated time and checks what
 * the player would see. The fixture shows a modal, waits for its layout and counts its two
 * completion events; the tests then advance time in steps placed just before and just after the
 * expected moments. They cover the layouts with their token credit, the intro and outro, Continue
 * with and without a path step, disposal in mid-intro and the token count-up.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "path/data/PathElementDataVO.h"
#include "rewards/modals/GreatJobModalContent.h"
#include "rewards/modals/GreatJobModalController.h"
#include "rewards/modals/GreatJobModalInitData.h"
#include "rewards/modals/GreatJobTransitionManager.h"
#include "server/data/GreatJobDataVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::Lotto::Data::GreatJobDataVO;
using Vexlo::Lotto::Data::PathElementDataVO;
using Vexlo::Lotto::UI::GreatJobModalController;
using Vexlo::Lotto::UI::GreatJobModalInitData;

namespace {

enum class Layout { None, Tokens, VIP, Double };

// Sets at most one of the three flags; Layout::None leaves all of them false, which is the case
// where no container is shown.
std::shared_ptr<GreatJobDataVO> Flags(Layout layout) {
    auto vo = GreatJobDataVO::Create();
    vo->ShouldShowTokens = layout == Layout::Tokens;
    vo->ShouldShowVIP = layout == Layout::VIP;
    vo->ShouldShow2X = layout == Layout::Double;
    return vo;
}

// Builds a path step that carries nothing but its reward, the amount the modal credits to the
// user.
std::shared_ptr<PathElementDataVO> Step(uint64_t reward) {
    auto node = Make<PathElementDataVO>();
    node->SetMessageRewardQuantity(reward);
    return node;
}

// The rect must be bound, as it is dereferenced without a check.
bool Shown(const std::shared_ptr<Engine::UI::RectTransform>& rect) {
    return rect->sceneObject()->activeSelf();
}

class GreatJobModalTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto user = Make<Vexlo::Lotto::Data::UserDataVO>();
        // The starting balance that the expected balances build on: a step worth 2,500 gives
        // 3,500.
        user->AddTokens(1000);
        AppContent::Instance()->SetUserData(user);
        listener = Make<Engine::Object>();
    }
    // Adds the listeners before the modal is shown, so no completion can be missed, and returns
    // only after loading, so callers can use Content() at once.
    std::shared_ptr<GreatJobModalController> Show(std::shared_ptr<GreatJobModalInitData> data) {
        auto modal = Make<GreatJobModalController>(std::move(data));
        modal->OnMessageComplete.Add(listener, [this] { ++messageCompletions; });
        modal->OnPlayInComplete.Add(listener, [this] { ++playInCompletions; });
        Manager()->Show(modal, true);
        WaitLoaded(modal);
        return modal;
    }
    // Reads the user through AppContent each time, so it follows a test that replaces the user
    // data.
    static uint64_t Balance() { return AppContent::Instance()->UserData()->TokensBalance(); }

    std::shared_ptr<Engine::Object> listener;
    // Both counters add up over every modal shown in one test; a test that shows several has to
    // reset them itself.
    int messageCompletions = 0;
    int playInCompletions = 0;
};

TEST_F(GreatJobModalTest, EachLayoutShowsItsGroupAndTextsAndCreditsTheStepAtOnce) {
    struct Case {
        const char* name;
        Layout layout;
        std::optional<uint64_t> reward;  // none: shown without a path step
        std::optional<std::string> fullName;
        bool tokens, vip, doubled;
        std::vector<std::pair<std::string, std::string>> texts;  // label field, text
        uint64_t balance;
    };
    // The expected balance is 1000 plus the reward, and stays 1000 when the reward is zero or
    // absent. The texts list only the labels that matter to a case; "TOKENS" and "CONTINUE" in
    // capitals are the layout's own texts, which show that the modal left those labels alone.
    const std::vector<Case> cases = {
        {"VIP step",
         Layout::VIP,
         2500,
         std::nullopt,
         false,
         true,
         false,
         {{"HeaderVIPLbl", "Way to Go!"},
          {"SubHeaderVIPLbl", "You've scored and EXTRA"},
          {"TokensAmountVIPLbl", "2,500 Tokens"},
          {"MessageVIPLbl", "for Playing Your VIP Cards Today! Continue Now for More ways to Win!"},
          {"ContinueBtnLbl", "Continue"}},
         3500},
        {"tokens step",
         Layout::Tokens,
         1500,
         std::nullopt,
         true,
         false,
         false,
         {{"HeaderTokensLbl", "Nice Job! You've scored"},
          {"TokensAmountLbl", "1,500 Tokens"},
          {"MessageTokensLbl",
           "For Playing Your Quibbo Cards!\nContinue Now for Your Chance to Win Instantly!"}},
         2500},
        {"step worth nothing",
         Layout::Tokens,
         0,
         std::nullopt,
         true,
         false,
         false,
         {{"TokensAmountLbl", "0 Tokens"}, {"ContinueBtnLbl", "Continue"}},
         1000},
        {"no step: layout texts stay, nothing credited",
         Layout::Tokens,
         std::nullopt,
         std::nullopt,
         true,
         false,
         false,
         {{"TokensAmountLbl", "TOKENS"}, {"ContinueBtnLbl", "CONTINUE"}},
         1000},
        {"doubled, named player",
         Layout::Double,
         10,
         std::string("Local Player"),
         false,
         false,
         true,
         {{"Header2XLbl", "Your Score is Twice as NICE,"}, {"Name2XLbl", "Local"}},
         1010},
        {"doubled, guest",
         Layout::Double,
         10,
         std::string("GuEsT"),
         false,
         false,
         true,
         {{"Name2XLbl", ""}},
         1010},
        {"doubled, no name", Layout::Double, 10, std::nullopt, false, false, true, {{"Name2XLbl", ""}}, 1010},
        {"no layout",
         Layout::None,
         10,
         std::nullopt,
         false,
         false,
         false,
         {{"HeaderTokensLbl", ""}, {"TokensAmountLbl", "TOKENS"}, {"TokensAmountVIPLbl", "TOKENS"}},
         1010},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new user for each case, so credits from earlier cases do not add up in the balance.
        auto user = Make<Vexlo::Lotto::Data::UserDataVO>();
        user->AddTokens(1000);
        AppContent::Instance()->SetUserData(user);
        // Also new each time, so a name from one case cannot reach the next. The doubled cases
        // show what becomes of it: "Local Player" gives "Local", while "GuEsT" gives an empty
        // label, so the guest check ignores case.
        auto local = Make<Vexlo::Lotto::Data::LocalUserVO>();
        if (c.fullName) local->SetFullName(c.fullName);
        AppContent::Instance()->PendingLocalLoadUserData = local;
        // The constructor without a step is used when there is no reward; a reward of 0 still
        // makes a step, which is why that case reads "0 Tokens" and not the layout's "TOKENS".
        auto data = c.reward ? Make<GreatJobModalInitData>(Step(*c.reward), Flags(c.layout), true)
                             : Make<GreatJobModalInitData>(Flags(c.layout));
        auto modal = Show(data);
        const auto& ui = *modal->Content();
        // Checked right after loading, before any time is advanced for the intro, so the credit
        // cannot depend on the animation or on Continue.
        EXPECT_EQ(Balance(), c.balance) << "credited as the layout loads";
        EXPECT_EQ(Shown(ui.ContainerTokens), c.tokens);
        EXPECT_EQ(Shown(ui.ContainerVIP), c.vip);
        EXPECT_EQ(Shown(ui.Container2X), c.doubled);
        const std::map<std::string, std::shared_ptr<Engine::UI::Label>> labels = {
            {"HeaderVIPLbl", ui.HeaderVIPLbl},
            {"SubHeaderVIPLbl", ui.SubHeaderVIPLbl},
            {"TokensAmountVIPLbl", ui.TokensAmountVIPLbl},
            {"MessageVIPLbl", ui.MessageVIPLbl},
            {"HeaderTokensLbl", ui.HeaderTokensLbl},
            {"TokensAmountLbl", ui.TokensAmountLbl},
            {"MessageTokensLbl", ui.MessageTokensLbl},
            {"Header2XLbl", ui.Header2XLbl},
            {"Name2XLbl", ui.Name2XLbl},
            {"ContinueBtnLbl", ui.ContinueBtnLbl}};
        for (const auto& [field, text] : c.texts)
            EXPECT_EQ(labels.at(field)->text(), text) << field;
        EXPECT_EQ(
            ui.DisclaimerLbl->text(),
            "Tokens can be redeemed for additional prize opportunities in the Vexlo Rewards Token Exchange.");
        // Continue closes a modal shown without a path step; others are closed by hand here.
        if (!c.reward) {
            // Continue is ignored until the intro has finished, so the tap has to wait for it; the
            // intro takes about two seconds, within the limit of three.
            RunUntil([&] { return playInCompletions > 0; }, 3.0);
            Tap(ui.ContinueBtn);
        } else {
            modal->Close();
        }
        RunUntil([&] { return modal->IsDisposed(); }, 2.0);
        // Repeated after the disposal to show that neither Continue nor Close credits the step a
        // second time.
        EXPECT_EQ(Balance(), c.balance) << "nothing more is credited";
        // Without the reset, the wait for the intro in a later case would end at once on an old
        // count.
        playInCompletions = 0;
    }
}

TEST_F(GreatJobModalTest, TheIntroBringsBoxLogoAndIconInAndTheOutroTakesThemAway) {
    // Set before the modal is shown, because the particle texture is expected to have the screen's
    // size by the time loading is done.
    Engine::Screen::SetResolution(1280, 720);
    auto modal = Show(Make<GreatJobModalInitData>(Step(2500), Flags(Layout::VIP), true));
    const auto& ui = *modal->Content();
    auto manager = ui.TransitionManager();
    const auto boxStart = manager->MessageBoxStartPos();
    const auto logoStart = manager->LogoStartPos();
    // The start position is the resting place and the end position is the one off to the side. The
    // intro therefore runs from end to start and the outro from start to end, which is why both
    // parts are expected at their end positions here.
    EXPECT_EQ(manager->MessageBoxEndPos(), boxStart + Engine::Vector2(0, -1600));
    EXPECT_EQ(manager->LogoEndPos(), logoStart + Engine::Vector2(0, 500));
    EXPECT_EQ(ui.TransitionMessageBox->anchoredPosition(), manager->MessageBoxEndPos());
    EXPECT_EQ(ui.TransitionLogo->anchoredPosition(), manager->LogoEndPos());
    EXPECT_FLOAT_EQ(ui.TransitionIconVIP->localScale().x, 0);
    EXPECT_FLOAT_EQ(ui.TransitionIcon2X->localScale().x, 1) << "only the layout's icon grows";
    // Particles: one render texture of the screen's size, shown twice, rendered once.
    auto texture = modal->ParticleRenderTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 1280);
    EXPECT_EQ(texture->height(), 720);
    EXPECT_EQ(texture->depth(), 24);
    EXPECT_EQ(ui.ParticleCamera->targetTexture(), texture);
    EXPECT_EQ(ui.ParticleRawImageBack->texture(), texture);
    EXPECT_EQ(ui.ParticleRawImageFront->texture(), texture);
    EXPECT_EQ(ui.ParticleCamera->renderCount(), 1);
    EXPECT_TRUE(ui.TransitionTokenParticles->isPlaying());
    EXPECT_FLOAT_EQ(ui.TransitionTokenParticles->main().startDelay, 1.0f);

    // The steps add up to 1.45, 1.65 and 2.05 seconds. The first stops just before the icon's
    // start at 1.5 s, the second just after it, and the intro has to finish between the second and
    // the third.
    Advance(1.45);
    EXPECT_FLOAT_EQ(ui.TransitionIconVIP->localScale().x, 0) << "the icon waits until 1.5 s";
    EXPECT_NE(ui.TransitionMessageBox->anchoredPosition(), manager->MessageBoxEndPos())
        << "the box is on its way";
    // Continue does nothing before the intro has finished.
    Tap(ui.ContinueBtn);
    EXPECT_EQ(messageCompletions, 0);
    Advance(0.2);
    EXPECT_GT(ui.TransitionIconVIP->localScale().x, 0);
    EXPECT_EQ(playInCompletions, 0);
    Advance(0.4);
    EXPECT_EQ(playInCompletions, 1);
    EXPECT_EQ(ui.TransitionMessageBox->anchoredPosition(), boxStart);
    EXPECT_EQ(ui.TransitionLogo->anchoredPosition(), logoStart);
    EXPECT_FLOAT_EQ(ui.TransitionIconVIP->localScale().x, 1);

    // From a path step: two quick presses tell the step once; the modal stays until closed.
    Tap(ui.ContinueBtn);
    Tap(ui.ContinueBtn);
    EXPECT_EQ(messageCompletions, 1);
    // Waits a full second to show that the modal does not close by itself after Continue; with a
    // path step, closing is left to whoever listens for the completion.
    Advance(1.0);
    EXPECT_EQ(Active("UGUI MODAL"), modal);
    modal->Close();
    // One frame lets the outro begin, which shortens the particles' start delay from 1 s to 0.25
    // s.
    Frames(1);
    EXPECT_FLOAT_EQ(ui.TransitionTokenParticles->main().startDelay, 0.25f);
    // Held as separate pointers, and the end positions as copies, because they are compared after
    // the disposal, when ui should no longer be relied on.
    auto box = ui.TransitionMessageBox;
    auto logo = ui.TransitionLogo;
    const auto boxEnd = manager->MessageBoxEndPos();
    const auto logoEnd = manager->LogoEndPos();
    // The two steps of 0.3 s lie on either side of the half-second outro: still alive after the
    // first, disposed after the second.
    Advance(0.3);
    EXPECT_FALSE(modal->IsDisposed()) << "the outro takes half a second";
    Advance(0.3);
    EXPECT_TRUE(modal->IsDisposed());
    EXPECT_EQ(box->anchoredPosition(), boxEnd);
    EXPECT_EQ(logo->anchoredPosition(), logoEnd);
    EXPECT_FALSE(texture->IsCreated()) << "the render texture is released";
    // Still one, so closing the modal does not report the message a second time.
    EXPECT_EQ(messageCompletions, 1);
}

TEST_F(GreatJobModalTest, WithoutAPathStepContinueClosesAtOnceAndRaisesNothing) {
    auto heard = HearSounds();
    // A step is passed here, but the last argument is false. That flag, not the step's absence,
    // makes Continue close the modal instead of reporting the message.
    auto modal = Show(Make<GreatJobModalInitData>(Step(100), Flags(Layout::Tokens), false));
    RunUntil([&] { return playInCompletions > 0; }, 3.0);
    Tap(modal->Content()->ContinueBtn);
    EXPECT_TRUE(modal->IsClearRequested());
    RunUntil([&] { return modal->IsDisposed(); }, 2.0);
    EXPECT_TRUE(modal->IsDisposed());
    EXPECT_EQ(messageCompletions, 0);
    // Compares the whole list, so an extra sound, a missing one or a changed order fails.
    EXPECT_EQ(*heard, (std::vector<std::string>{"ZMWOOSH2.wav", "ZMBTN3.wav", "ZMWOOSH3.wav"}));
}

TEST_F(GreatJobModalTest, DisposedDuringTheIntroStopsEverything) {
    auto modal = Show(Make<GreatJobModalInitData>(Step(100), Flags(Layout::VIP), true));
    // Taken before the clear so that both objects can still be examined after the modal is gone.
    auto box = modal->Content()->TransitionMessageBox;
    auto texture = modal->ParticleRenderTexture();
    // Stops in mid-intro, with the box still moving and the icon not yet started.
    Advance(1.2);
    Manager()->Clear("UGUI MODAL");
    RunUntil([&] { return modal->IsDisposed(); }, 2.0);
    const auto at = box->anchoredPosition();
    // Longer than the rest of the intro, so a tween that survived the disposal would have moved
    // the box or completed the play-in by now.
    Advance(2.0);
    EXPECT_EQ(box->anchoredPosition(), at) << "no tween moves the box after the disposal";
    EXPECT_EQ(playInCompletions, 0);
    EXPECT_FALSE(texture->IsCreated());
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(GreatJobModalTest, TheTokenCountUpTakesAtMostTwoSeconds) {
    struct Case {
        uint64_t from, to;
        double seconds;  // to reach the target, 60 frames a second (whole tokens per frame)
        const char* shown;
    };
    auto modal = Show(Make<GreatJobModalInitData>(Flags(Layout::Tokens)));
    auto label = modal->Content()->TokensAmountLbl;
    // At 60 frames a second, 300 tokens in one second are 5 per frame, and 600 take two seconds at
    // the same pace. For 1500, two seconds would need 12.5 per frame; whole steps of 12 take 125
    // frames, hence 125.0 / 60. Equal values have nothing to count and finish at once.
    for (const auto& c :
         {Case{0, 300, 1.0, "300"}, Case{0, 600, 2.0, "600"}, Case{0, 1500, 125.0 / 60, "1,500"},
          Case{1000, 1001000, 2.0, "1,001,000"}, Case{500, 500, 0.0, "500"}}) {
        SCOPED_TRACE(c.to);
        modal->StartTokenRollup(label, c.from, c.to);
        // Skipped for the case of zero seconds, which has no moment before the end to look at.
        if (c.seconds > 0.1) {
            Advance(c.seconds - 0.1);
            EXPECT_TRUE(modal->IsRollingUp());
            EXPECT_NE(label->text(), c.shown);
        }
        // Ends 0.05 s after the expected time, about three frames, which leaves room for a last
        // partial step such as the one in the million-token case.
        Advance(0.15);
        EXPECT_FALSE(modal->IsRollingUp());
        EXPECT_EQ(label->text(), c.shown);
    }
}

}  // namespace
