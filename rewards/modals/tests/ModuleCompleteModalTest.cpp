/*
 * Drives the module-complete modal frame by frame and checks its texts, layout, timing and
 * clean-up. The fixture shows a modal built from a small list of prizes, waits for its layout,
 * then counts the frames it steps, so that the moment the modal asks to be cleared can be compared
 * with an expected frame number. The frame counter and the recorded clear requests are shared
 * state, so a test that shows several modals resets them before the next one. Two further tests
 * leave the screen out: one reads the init data directly, the other checks the factory that
 * supplies the modal by default.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/services/ShowViewCommand.h"
#include "devserver/GameServer.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "lobby/entrance/EntranceScreens.h"
#include "path/engine/PathCompletionBonusVO.h"
#include "path/load/PrizeDataVO.h"
#include "rewards/modals/ModuleCompleteModalContent.h"
#include "rewards/modals/ModuleCompleteModalController.h"
#include "rewards/modals/ModuleCompleteModalInitData.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::Lotto::Data::PrizeDataVO;
using Vexlo::Lotto::Data::PrizeType;
using Vexlo::Lotto::Path::PathCompletionBonusVO;
using Vexlo::Lotto::UI::ModuleCompleteModalContent;
using Vexlo::Lotto::UI::ModuleCompleteModalController;
using Vexlo::Lotto::UI::ModuleCompleteModalInitData;

namespace {

// One token prize as a test case writes it. The flag marks the prize as doubled but does not
// multiply the value: 1000 plus a doubled 500 is expected to show 1500.
struct Prize {
    uint64_t value;
    bool doubled;
};

// Turns the short prize list into the bonus object the modal takes. An empty list gives a bonus
// with a name and no prizes, which is the case where the token screen is skipped.
std::shared_ptr<PathCompletionBonusVO> Bonus(const std::string& name, const std::vector<Prize>& prizes) {
    auto bonus = Make<PathCompletionBonusVO>(name);
    for (const auto& p : prizes)
        bonus->AddBonus(Make<PrizeDataVO>(p.value, PrizeType::Tokens, p.doubled));
    return bonus;
}

// Asks for activity in the hierarchy, so an object that is itself active under an inactive parent
// counts as not shown.
bool Shown(const std::shared_ptr<Engine::UI::RectTransform>& rect) {
    return rect->sceneObject()->activeInHierarchy();
}

class ModuleCompleteModalTest : public ScreenTest {
protected:
    // Shown through a show command that completes once the modal has played out; returns when the
    // layout is in and the chain has started (no engine time has passed yet).
    std::shared_ptr<ModuleCompleteModalController> Show(const std::shared_ptr<PathCompletionBonusVO>& bonus) {
        auto modal = Make<ModuleCompleteModalController>(Make<ModuleCompleteModalInitData>(bonus));
        // Stores the frame number at which the request came, not just the fact, so the tests can
        // check both how often it was raised and when.
        modal->OnRequestClear.Add(modal, [this] { clearRequests.push_back(frame); });
        show = Make<Vexlo::Lotto::ShowViewCommand>(modal, Vexlo::Lotto::CallComplete::OnClose, false);
        show->OnComplete().Add(show, [this] { showCompleted = true; });
        show->Execute();
        WaitLoaded(modal);
        return modal;
    }
    // The counter goes up before the frame runs, so a clear request raised during the third frame
    // is recorded as 3, not 2.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            Frames(1);
        }
    }
    // The limit is compared with the running frame count, not with the steps taken here. Called at
    // frame 315 with a limit of 600, it runs at most 285 more frames, and it returns without a
    // request if none came.
    void StepUntilClear(int limit) {
        while (clearRequests.empty() && frame < limit)
            Step(1);
    }

    int frame = 0;
    std::vector<int> clearRequests;
    bool showCompleted = false;
    // Kept in the fixture so the command outlives Show and can still report completion while the
    // test steps frames.
    std::shared_ptr<Tarsil::Command::AbstractCommand> show;
};

TEST_F(ModuleCompleteModalTest, SetsItsTextsInUpperCaseAndWaitsOffScreen) {
    // The promotion name is given in lower case so that the last label in the table proves it is
    // converted too.
    auto modal = Show(Bonus("lucky lines", {{1500, false}}));
    const auto& ui = *modal->Content();
    EXPECT_EQ(Active("UGUI MODAL"), modal);
    const std::vector<std::pair<std::shared_ptr<Engine::UI::Label>, std::string>> texts = {
        {ui.GreatJobLabel, "GREAT JOB!"},
        {ui.CompletedMessageLabel, "YOU COMPLETED ALL YOUR"},
        {ui.PlaysForTheDaylabel, "PLAYS FOR THE DAY"},
        {ui.YouBankedLabel, "YOU BANKED"},
        {ui.BonusLabel, "BONUS"},
        {ui.TokensLabel, "TOKENS"},
        {ui.PromoLabel, "LUCKY LINES"}};
    for (const auto& [label, text] : texts)
        EXPECT_EQ(label->text(), text);
    // A copy text for a key replaces the default, still in upper case.
    AppContent::Instance()->LocaleManager->SetCopy("CP_MODULE_COMPLETE_FLOW_GREAT_JOB", "Well done!");
    // A second modal is needed because the changed copy text is checked on texts set after the
    // change. It goes straight to the manager, so its clear request is not recorded.
    auto again = Make<ModuleCompleteModalController>(Make<ModuleCompleteModalInitData>(Bonus("x", {})));
    Manager()->Show(again, true);
    WaitLoaded(again);
    EXPECT_EQ(again->Content()->GreatJobLabel->text(), "WELL DONE!");
    const auto& next = *again->Content();
    const float width = next.Visuals->rect().width;
    // With a width of zero the start, centre and end positions would coincide and the position
    // checks below would prove nothing.
    ASSERT_GT(width, 0);
    // The panel waits one full width to the right and leaves one full width to the left.
    EXPECT_EQ(next.StartPosition(), Engine::Vector2(width, 0));
    EXPECT_EQ(next.EndPosition(), Engine::Vector2(-width, 0));
    EXPECT_EQ(next.MesageScreen->anchoredPosition(), Engine::Vector2(width, 0));
    EXPECT_FALSE(Shown(next.MesageScreen));
    EXPECT_FALSE(Shown(next.TokenScreen));
    EXPECT_FALSE(next.ParticleCamera->activeSelf());
    EXPECT_FLOAT_EQ(next.Background->color().a, 0);
}

TEST_F(ModuleCompleteModalTest, RunsItsChainAndAsksToBeClearedAtItsEnd) {
    // One prize list with what the run should show. The three worthless lists expect the short run
    // of 171 frames; tokens lengthen it to 318, and a doubled prize adds another 150 frames for
    // its badge.
    struct Case {
        const char* name;
        std::vector<Prize> prizes;
        int clearFrame;  // 60 a second from the start of play-in
        bool tokenScreen, doubleBadge;
        const char* earned;
    };
    const std::vector<Case> cases = {
        {"no prizes", {}, 171, false, false, "0"},
        {"prizes worth nothing", {{0, false}}, 171, false, false, "0"},
        {"doubled but worth nothing", {{0, true}}, 171, false, false, "0"},
        {"bonus", {{1500, false}}, 318, true, false, "1500"},
        {"two prizes summed, no separators", {{1500, false}, {10000, false}}, 318, true, false, "11500"},
        {"doubled bonus", {{1000, false}, {500, true}}, 468, true, true, "1500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame = 0;
        clearRequests.clear();
        showCompleted = false;
        auto modal = Show(Bonus("Promo", c.prizes));
        auto content = modal->Content();
        bool sawToken = false, sawDouble = false, doubleBeforeBonus = false, countingUp = false;
        float messageAtMiddle = -1;
        // The cap keeps a chain that never asks to be cleared from looping for ever; the size
        // check after the loop then fails. The longest expected run, 468 frames, fits well below
        // it.
        while (clearRequests.empty() && frame < 600) {
            Step(1);
            if (!clearRequests.empty()) break;  // the modal goes in this frame
            // One second in, the message should rest at the centre and the background should have
            // reached its full dimming, an alpha of 220 / 255 or about 0.863.
            if (frame == 60) {
                messageAtMiddle = content->MesageScreen->anchoredPosition().x;
                EXPECT_NEAR(content->Background->color().a, 220.0f / 255.0f, 1e-4f);
            }
            // These flags are latched, because the objects may be hidden again by the time the
            // chain ends and a check after the loop would miss them.
            if (Shown(content->TokenScreen)) sawToken = true;
            if (Shown(content->DoubleTokensObject)) {
                sawDouble = true;
                if (!Shown(content->BonusTokensObject)) doubleBeforeBonus = true;
            }
            const auto& text = content->TokensEarnedLabel->text();
            // Any text between the start and the final amount proves the number was rolled. Where
            // the final text is also 0, the flag must stay false.
            if (text != "0" && text != c.earned) countingUp = true;
        }
        ASSERT_EQ(clearRequests.size(), 1u);
        // Two frames either way are allowed for rounding of the tween steps, so 318 accepts 316 to
        // 320.
        EXPECT_NEAR(clearRequests[0], c.clearFrame, 2);
        EXPECT_FLOAT_EQ(messageAtMiddle, 0) << "the message sits at the centre for its two seconds";
        EXPECT_EQ(sawToken, c.tokenScreen);
        EXPECT_EQ(sawDouble, c.doubleBadge);
        EXPECT_EQ(doubleBeforeBonus, c.doubleBadge);
        EXPECT_EQ(countingUp, c.tokenScreen) << "the count-up passes through values on its way";
        EXPECT_EQ(content->TokensEarnedLabel->text(), c.earned);
        EXPECT_LT(content->MesageScreen->anchoredPosition().x, 0) << "the message left to the left";
        EXPECT_FLOAT_EQ(content->Background->color().a, 0);
        // No play-out animation: the show command completes and the modal goes in the same frames.
        Step(2);
        EXPECT_TRUE(showCompleted);
        EXPECT_TRUE(modal->IsDisposed());
        // A result of 0 means no tween with the modal's id was left to stop.
        EXPECT_EQ(Engine::Tweening::Tweens::Kill(ModuleCompleteModalContent::TWEEN_ID), 0);
        EXPECT_EQ(Active("UGUI MODAL"), nullptr);
    }
}

TEST_F(ModuleCompleteModalTest, DoubledBonusShowsItsBadgeForTwoSecondsBeforeTheBonus) {
    auto modal = Show(Bonus("Promo", {{1500, true}}));
    auto content = modal->Content();
    // Token screen in at 2.65 s (frame 159); the badge scales in with it.
    Step(155);
    // Frames 155 and 163 lie on either side of the expected frame 159, so the check does not
    // depend on the exact frame.
    EXPECT_FALSE(Shown(content->TokenScreen));
    Step(8);
    EXPECT_TRUE(Shown(content->TokenScreen));
    EXPECT_TRUE(Shown(content->DoubleTokensObject));
    EXPECT_FALSE(Shown(content->BonusTokensObject));
    Step(17);  // 3 s: fully in
    EXPECT_FLOAT_EQ(content->DoubleTokensObject->localScale().x, 1);
    Step(110);  // 4.83 s: the badge still shows, the bonus waits
    EXPECT_FLOAT_EQ(content->DoubleTokensObject->localScale().x, 1);
    EXPECT_FALSE(Shown(content->BonusTokensObject));
    Step(25);  // 5.25 s: the badge has gone, the bonus scales in
    EXPECT_TRUE(Shown(content->BonusTokensObject));
    EXPECT_FLOAT_EQ(content->DoubleTokensObject->localScale().x, 0);
    StepUntilClear(600);
    ASSERT_EQ(clearRequests.size(), 1u);
    EXPECT_NEAR(clearRequests[0], 468, 2);
}

TEST_F(ModuleCompleteModalTest, DisposedInTheMiddleOfTheChainRunsNoLaterStep) {
    // The cuts fall in different parts of the chain: 30 comes while the message has the screen,
    // 200 after the token screen has come in at about frame 159, and 300 shortly before the clear
    // request expected at 318.
    for (int at : {30, 200, 300}) {
        SCOPED_TRACE(at);
        frame = 0;
        clearRequests.clear();
        auto modal = Show(Bonus("Promo", {{1500, false}}));
        // Held weakly so that the test itself does not keep the content alive after the modal is
        // cleared.
        std::weak_ptr<ModuleCompleteModalContent> content = modal->Content();
        Step(at);
        Manager()->Clear("UGUI MODAL");
        Step(2);
        EXPECT_TRUE(modal->IsDisposed());
        EXPECT_TRUE(content.expired() || content.lock()->IsDisposed());
        EXPECT_EQ(Engine::Tweening::Tweens::Kill(ModuleCompleteModalContent::TWEEN_ID), 0);
        // Even the earliest cut then reaches frame 432, past the 318 at which an undisturbed run
        // would have asked to be cleared.
        Step(400);
        EXPECT_TRUE(clearRequests.empty()) << "no step of the chain ran after the disposal";
        EXPECT_EQ(ErrorLines(), 0);
    }
}

TEST_F(ModuleCompleteModalTest, InitDataTakesTheBonusSumNameAndDoubleFlag) {
    struct Case {
        std::vector<Prize> prizes;
        uint64_t tokens;
        bool doubled;
    };
    // The sum ignores doubling (1500 + 2500 = 4000) and one doubled prize is enough to set the
    // flag. The last value is 2^53 + 1, which a double cannot hold, so a sum taken through
    // floating point would fail here.
    for (const auto& c : {Case{{}, 0, false}, Case{{{1500, false}}, 1500, false},
                          Case{{{1500, false}, {2500, true}}, 4000, true},
                          Case{{{UINT64_C(9007199254740993), false}}, UINT64_C(9007199254740993), false}}) {
        ModuleCompleteModalInitData data(Bonus("Lines", c.prizes));
        EXPECT_EQ(data.BonusTokens(), c.tokens);
        EXPECT_EQ(data.HasDoubleTokens(), c.doubled);
        EXPECT_EQ(data.PromotionName(), "Lines");
    }
}

using TileCompletionDefaultTest = Engine::Testing::EngineTest;

TEST_F(TileCompletionDefaultTest, TheModuleCompleteModalIsTheDefaultAndAResetPutsItBack) {
    using Vexlo::Lotto::AppLobby::EntranceScreens;
    // Gives null both when no factory is set and when the factory makes some other modal, so a
    // true result proves the type as well.
    auto made = [] {
        const auto& factory = EntranceScreens::TileCompletionModal();
        return factory ? std::dynamic_pointer_cast<ModuleCompleteModalController>(
                             factory(Bonus("Lines", {{10, false}})))
                       : nullptr;
    };
    {
        auto modal = made();
        ASSERT_TRUE(modal);
        EXPECT_EQ(modal->InitData()->BonusTokens(), 10u);
    }
    // The accessor returns a reference to the stored factory, so this assignment empties it for
    // later callers until the runtime reset restores the default.
    EntranceScreens::TileCompletionModal() = nullptr;
    EXPECT_FALSE(made());
    Engine::Runtime::Reset();
    EXPECT_TRUE(made());
}

}  // namespace
