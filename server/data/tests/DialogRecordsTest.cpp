/*
 * Tests the records that dialogs and effects are configured from. A record comes from Create() or
 * Make, then passes through static builder functions that set fields and return it, so calls nest
 * and the innermost one runs first. The fixture installs a small copy table in the shared
 * AppContent, and text is resolved against it while the record is being built. The tests then read
 * the fields back, with attention to repeated calls, missing callbacks and the order in which
 * builders are applied.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/GreatJobDataVO.h"
#include "server/data/GreatJobDataVOExtensions.h"
#include "server/data/ParticleLauncherDataVO.h"
#include "server/data/ParticleLauncherDataVOExtensions.h"
#include "server/data/RewardErrorDataVO.h"
#include "server/data/RewardErrorDataVOExtensions.h"
#include "shell/context/AppContent.h"

using namespace Vexlo::Lotto::Data;
using Vexlo::Lotto::AppContent;
using E = GenericErrorDataVOExtensions;
using R = RewardErrorDataVOExtensions;

namespace {

class DialogRecordsTest : public Engine::Testing::EngineTest {
protected:
    // The table has to be in place before a test calls GenericErrorDataVO::Create(), because the
    // header and message are resolved to text at that moment and the record holds "Oops", not the
    // key.
    void SetUp() override {
        EngineTest::SetUp();
        auto locale = Make<Tarsil::Locale::LocaleManager>();
        locale->SetCopy("CP_GE_HEADER", "Oops");
        locale->SetCopy("CP_GE_MESSAGE", "Something went wrong");
        locale->SetCopy("CP_OK", "OK!");
        AppContent::Instance()->LocaleManager = locale;
    }
};

TEST_F(DialogRecordsTest, CreateLooksUpTheStandardCopyAndColours) {
    auto vo = GenericErrorDataVO::Create();
    EXPECT_EQ(vo->HeaderKey, "Oops");
    EXPECT_EQ(vo->MessageKey, "Something went wrong");
    // Each channel is a byte divided by 255, so 0xF2 becomes 242 / 255, about 0.949. Alpha is
    // already on the 0 to 1 scale.
    EXPECT_EQ(vo->CopyColor, Engine::Color(0xF2 / 255.0f, 0xD5 / 255.0f, 0x96 / 255.0f, 1));
    EXPECT_EQ(vo->ButtonColor, Engine::Color(0x61 / 255.0f, 0xEE / 255.0f, 0x1C / 255.0f, 1));
    EXPECT_FALSE(vo->ShouldShowSubHeader);
    EXPECT_FALSE(vo->ShouldShowCloseBtn);
    EXPECT_FALSE(vo->ShouldShowActionBtnOne);
}

TEST_F(DialogRecordsTest, TextBuildersLookCopyUpOnlyWhenAsked) {
    // The calls run from the inside out: header, sub header, message. The last argument asks for a
    // lookup, so the same "CP_OK" becomes "OK!" as the header but stays "CP_OK" as the message.
    auto vo =
        E::AddMessage(E::AddSubHeader(E::AddHeader(GenericErrorDataVO::Create(), "CP_OK", true), "", false),
                      "CP_OK", false);
    EXPECT_EQ(vo->HeaderKey, "OK!");
    // Adding a sub header switches it on even when its text is empty; the flag follows the call,
    // not the content.
    EXPECT_TRUE(vo->ShouldShowSubHeader);
    EXPECT_EQ(vo->SubHeaderKey, "");
    EXPECT_EQ(vo->MessageKey, "CP_OK");
    // A key with no copy comes back as itself, so a missing translation shows the key and does not
    // fail.
    EXPECT_EQ(E::AddHeader(Make<GenericErrorDataVO>(), "CP_UNKNOWN_KEY", true)->HeaderKey, "CP_UNKNOWN_KEY");
}

TEST_F(DialogRecordsTest, ButtonsFillSlotsInOrderAndAFourthIsRefused) {
    std::string pressed;
    auto vo = Make<GenericErrorDataVO>();
    // With both flags true the key is looked up and auto close is set; the second button passes
    // both as false and keeps "Later" as written. Each call takes the next free slot and leaves
    // the following one hidden.
    E::AddButton(
        vo, "CP_OK", [&] { pressed += "1"; }, true, true);
    EXPECT_TRUE(vo->ShouldShowActionBtnOne);
    EXPECT_FALSE(vo->ShouldShowActionBtnTwo);
    E::AddButton(
        vo, "Later", [&] { pressed += "2"; }, false, false);
    EXPECT_TRUE(vo->ShouldShowActionBtnTwo);
    EXPECT_FALSE(vo->ShouldShowActionBtnThree);
    E::AddButton(vo, "Never", nullptr, false, true);

    EXPECT_EQ(vo->ActionKeyOne, "OK!");
    EXPECT_TRUE(vo->AutoCloseActionBtnOne);
    EXPECT_EQ(vo->ActionKeyTwo, "Later");
    EXPECT_FALSE(vo->AutoCloseActionBtnTwo);
    EXPECT_EQ(vo->ActionKeyThree, "Never");
    EXPECT_TRUE(vo->ShouldShowActionBtnThree);
    // A button without a callback still takes a slot and is shown, so code that handles a press
    // has to test the callback before calling it.
    EXPECT_FALSE(vo->ActionCallbackThree);
    // Pressing slot one and then slot two must give "12", which shows that each slot kept its own
    // callback.
    vo->ActionCallbackOne();
    vo->ActionCallbackTwo();
    EXPECT_EQ(pressed, "12");

    try {
        // A try block is used in place of EXPECT_THROW because the message text is compared as
        // well. If nothing is thrown, FAIL() records the failure and leaves the test.
        E::AddButton(
            vo, "Fourth", [&] { pressed += "4"; }, false, true);
        FAIL() << "a fourth button was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Generic Error cannot contain more than 3 .AddButton()");
    }
    // The refused call must leave the record as it was. Slot three still has no callback, so the
    // fourth button did not overwrite it.
    EXPECT_EQ(vo->ActionKeyOne, "OK!");
    EXPECT_EQ(vo->ActionKeyThree, "Never");
    EXPECT_FALSE(vo->ActionCallbackThree);
}

TEST_F(DialogRecordsTest, CloseButtonMayHaveNoCallback) {
    auto vo = E::AddCloseButton(Make<GenericErrorDataVO>(), nullptr);
    EXPECT_TRUE(vo->ShouldShowCloseBtn);
    EXPECT_FALSE(vo->ActionCallbackClose);
}

TEST_F(DialogRecordsTest, DisposingTheRecordLetsGoOfTheCallers) {
    // The callbacks below capture copies of this pointer. After owner.reset() only the record
    // keeps the integer alive, and the weak pointer can tell when that ends.
    auto owner = std::make_shared<int>(0);
    std::weak_ptr<int> watch = owner;
    auto vo = Make<GenericErrorDataVO>();
    E::AddButton(
        vo, "a", [owner] {}, false, true);
    E::AddCloseButton(vo, [owner] {});
    owner.reset();
    EXPECT_FALSE(watch.expired());
    // The record itself is still referenced here, so the release has to come from Dispose() and
    // not from a destructor. Both the action and the close callback must be dropped, since either
    // one would keep the integer alive.
    vo->Dispose();
    EXPECT_TRUE(watch.expired());
}

TEST_F(DialogRecordsTest, RewardsSetTypeAmountsAndHeight) {
    struct Step {
        uint64_t amount;
        int32_t type;
    };
    // Type 1 fills the tokens and type 2 the cash. {500, 1} and {20, 2} give 500 tokens, 20 cash,
    // type 2 and the taller 755 in either order, so the type is not simply the last one added. An
    // unknown type such as 3 is recorded, but its amount of 7 goes to neither count and the height
    // stays 655.
    struct Case {
        std::vector<Step> steps;
        uint64_t tokens, cash;
        int32_t type;
        float height;
    } cases[] = {
        {{{500, 1}, {20, 2}}, 500, 20, 2, 755},
        {{{20, 2}, {500, 1}}, 500, 20, 2, 755},
        {{{20, 2}}, 0, 20, 2, 655},
        {{{500, 1}}, 500, 0, 1, 655},
        {{{7, 3}}, 0, 0, 3, 655},
    };
    for (const auto& c : cases) {
        // A fresh record for each case keeps amounts from one case out of the next.
        auto vo = RewardErrorDataVO::Create();
        for (const auto& step : c.steps)
            R::AddReward(vo, step.amount, step.type, "CODE");
        EXPECT_EQ(vo->TokenReward, c.tokens);
        EXPECT_EQ(vo->CashReward, c.cash);
        EXPECT_EQ(vo->RewardType, c.type);
        EXPECT_EQ(vo->PromptHeight, c.height);
        EXPECT_EQ(vo->ClaimCode, "CODE");
    }
    EXPECT_EQ(RewardErrorDataVO::BASE_HEIGHT, 655.0f);
    EXPECT_EQ(RewardErrorDataVO::CASH_AND_TOKENS_HEIGHT, 755.0f);
}

TEST_F(DialogRecordsTest, RewardDialogStartsWithPlaceholderTextsAndTakesTheGenericBuilders) {
    auto vo = RewardErrorDataVO::Create();
    // These defaults are fixed texts and not copy from the fixture's table, unlike those of
    // GenericErrorDataVO::Create().
    EXPECT_EQ(vo->HeaderKey, "Generic Error");
    EXPECT_EQ(vo->MessageKey, "Generic Error Message");
    EXPECT_EQ(vo->SubMessageLbl, "");
    EXPECT_EQ(vo->RewardType, 0);
    // The chain goes through the generic builders and must still end as a RewardErrorDataVO
    // pointer to the very object that went in, so no builder may copy the record or lose its type.
    std::shared_ptr<RewardErrorDataVO> built = R::AddSubMessage(
        E::AddButton(E::AddHeader(vo, "CP_OK", true), "go", nullptr, false, true), "CP_OK", true);
    EXPECT_EQ(built, vo);
    EXPECT_EQ(built->HeaderKey, "OK!");
    EXPECT_EQ(built->SubMessageLbl, "OK!");
    EXPECT_TRUE(built->ShouldShowActionBtnOne);
}

TEST_F(DialogRecordsTest, GreatJobAndParticleBuilders) {
    auto job =
        GreatJobDataVOExtensions::ShowTokens(GreatJobDataVOExtensions::Show2X(GreatJobDataVO::Create()));
    EXPECT_TRUE(job->ShouldShow2X);
    EXPECT_FALSE(job->ShouldShowVIP);
    EXPECT_TRUE(job->ShouldShowTokens);

    using P = ParticleLauncherDataVOExtensions;
    auto parent = Engine::SceneObject::Create("Particles")->transform();
    auto particles =
        P::AddFlippedImage(P::AddDuration(P::AddTokenShower(ParticleLauncherDataVO::Create(), parent), 2.5f),
                           Engine::Color::red());
    EXPECT_EQ(particles->Parent, parent);
    EXPECT_EQ(particles->TokenType, TokenEffectType::Shower);
    EXPECT_EQ(particles->Duration, 2.5f);
    EXPECT_TRUE(particles->HasFlippedImage);
    EXPECT_EQ(particles->FlippedImageColor, Engine::Color::red());
    // The token effect is a single choice: the record was set to Shower above, and each later call
    // replaces the value.
    EXPECT_EQ(P::AddTokenExplosion(particles, parent)->TokenType, TokenEffectType::Explosion);
    EXPECT_EQ(P::AddTokenBottomDoubleFountain(particles, parent)->TokenType,
              TokenEffectType::BottomDoubleFountain);

    // The fixed seed makes the draws repeatable. Were the four effects equally likely, the chance
    // of 200 draws missing one would be negligible. Comparing whole sets also fails if an effect
    // outside the four turns up.
    Engine::Random::Seed(7);
    std::set<TokenEffectType> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(P::AddRandomTokenEffect(ParticleLauncherDataVO::Create(), parent)->TokenType);
    EXPECT_EQ(seen, (std::set<TokenEffectType>{TokenEffectType::BottomFountain,
                                               TokenEffectType::BottomDoubleFountain, TokenEffectType::Shower,
                                               TokenEffectType::Explosion}));
}

}  // namespace
