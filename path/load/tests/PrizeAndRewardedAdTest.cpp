/*
 * Checks the texts a prize record gives for its value and type, and how a rewarded ad record is
 * read from JSON. Each case builds its own record, so the tests share no state and can run in any
 * order. The ad tests draw the line between a missing key, which gets a default, and a bad amount,
 * which fails the whole read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "path/load/PrizeDataVO.h"
#include "path/load/RewardedAdVO.h"

using Tarsil::Data::SerializationException;
using Tarsil::Data::SerializationUtil;
using namespace Vexlo::Lotto::Data;

namespace {

using Text = std::optional<std::string>;

class PrizeAndRewardedAdTest : public Engine::Testing::EngineTest {};

TEST_F(PrizeAndRewardedAdTest, PrizeTextsCarryThousandsSeparatorsAndTheType) {
    struct Case {
        uint64_t value;
        PrizeType type;
        const char* valueText;
        const char* typeText;
    };
    // Digits are grouped in threes from the right, so 950 gets no separator, and only cash carries
    // the dollar sign. The last value is the largest a uint64_t can hold; passing it through a
    // signed or floating type would change its digits.
    const Case cases[] = {
        {1234567, PrizeType::Cash, "$1,234,567", "Dollars"},
        {950, PrizeType::Tokens, "950", "Tokens"},
        {0, PrizeType::Cash, "$0", "Dollars"},
        {18446744073709551615ULL, PrizeType::Tokens, "18,446,744,073,709,551,615", "Tokens"},
    };
    for (const auto& c : cases) {
        PrizeDataVO prize(c.value, c.type);
        EXPECT_EQ(prize.GetValueString(), c.valueText);
        EXPECT_EQ(prize.GetTypeString(), c.typeText);
    }
}

TEST_F(PrizeAndRewardedAdTest, APrizeOfNoKnownTypeRefusesBothTexts) {
    // The cast makes a value that no prize type in these tests has, so the refusal must cover
    // unnamed values as well as None.
    for (PrizeType type : {PrizeType::None, static_cast<PrizeType>(7)}) {
        PrizeDataVO prize(10, type);
        // Both methods have the same signature, so pointers to them let one check run on each.
        for (auto text : {&PrizeDataVO::GetValueString, &PrizeDataVO::GetTypeString}) {
            try {
                (prize.*text)();
                // Reached only when the call returns instead of throwing. ADD_FAILURE records that
                // and lets the loop go on.
                ADD_FAILURE() << "no error for type " << static_cast<int32_t>(type);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Prize Type unsupported");
            }
        }
    }
}

TEST_F(PrizeAndRewardedAdTest, ThePrizeCountsDoubleOnlyWhenToldSo) {
    PrizeDataVO plain(5, PrizeType::Tokens);
    PrizeDataVO doubled(5, PrizeType::Tokens, true);
    EXPECT_FALSE(plain.DoubleValue());
    EXPECT_TRUE(doubled.DoubleValue());
    // The flag leaves the stored value at 5, not 10; whoever pays the prize has to look at
    // DoubleValue.
    EXPECT_EQ(doubled.Value(), 5u);
    EXPECT_EQ(doubled.Type(), PrizeType::Tokens);
}

TEST_F(PrizeAndRewardedAdTest, RewardedAdsReadTheirThreeKeys) {
    struct Case {
        const char* json;
        Text name, adKey;
        uint64_t tokens;
    };
    // Missing texts stay unset and a missing amount is 0, while an empty adKey stays an empty
    // text. 4294967301 is 2^32 + 5 and would shrink to 5 in 32 bits. An amount written as quoted
    // digits is read as a number.
    const Case cases[] = {
        {R"({"name": "PostRoll", "adKey": "k-1", "tokenAmount": 250})", "PostRoll", "k-1", 250},
        {R"({"name": "PreRoll"})", "PreRoll", std::nullopt, 0},
        {R"({"tokenAmount": 4294967301})", std::nullopt, std::nullopt, 4294967301ULL},
        {R"({"tokenAmount": "18446744073709551615", "adKey": ""})", std::nullopt, "",
         18446744073709551615ULL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto ad = SerializationUtil::DeserializeFromJSONString<RewardedAdVO>(c.json);
        EXPECT_EQ(ad->Name(), c.name);
        EXPECT_EQ(ad->AdKey(), c.adKey);
        EXPECT_EQ(ad->TokenAmount(), c.tokens);
    }
    RewardedAdVO made("Sim", "key", 3);
    EXPECT_EQ(made.Name(), Text("Sim"));
    EXPECT_EQ(made.AdKey(), Text("key"));
    EXPECT_EQ(made.TokenAmount(), 3u);
}

TEST_F(PrizeAndRewardedAdTest, ATokenAmountThatIsNoUnsignedNumberFailsTheRead) {
    // An explicit null is refused although a missing key reads as 0. The -1 must not wrap round to
    // 18446744073709551615, and quotes are accepted only around a number.
    for (const char* json :
         {R"({"tokenAmount": null})", R"({"tokenAmount": -1})", R"({"tokenAmount": "many"})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(SerializationUtil::DeserializeFromJSONString<RewardedAdVO>(json),
                     SerializationException);
    }
}

}  // namespace
