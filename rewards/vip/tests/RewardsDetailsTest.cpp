/*
 * Reads rewards records from JSON text and checks the values that come out. The server's numbers
 * arrive as strings, so the cases cover the largest values, empty text and text that is no number.
 * They also fix the defaults for colours, the address made for the gem image, and the rule that a
 * rewards record has level details even when the JSON has none.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "rewards/vip/RewardsDetailsVO.h"

using Tarsil::Data::SerializationUtil;
using Vexlo::Lotto::Data::LevelDetailsVO;
using Vexlo::Lotto::Data::RewardsDetailsVO;

namespace {
class RewardsDetailsTest : public Engine::Testing::EngineTest {};

// The two large numbers are chosen for their limits: 18446744073709551615 is the highest value of
// uint64_t, and 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. A
// reader that went through a signed or floating type would change them.
TEST_F(RewardsDetailsTest, AFullAnswerReadsEveryField) {
    auto r = SerializationUtil::DeserializeFromJSONString<RewardsDetailsVO>(R"({
        "level": "3", "level_name": "Ruby", "balance": "18446744073709551615", "all_time_token": "9007199254740993",
        "has_rewards_spin": true,
        "level_details": {"min_tokens": "1000", "max_tokens": "5000", "welcome_player_tokens": "10",
            "welcome_vip_tokens": "20", "welcome_vip_elite_tokens": "30", "wheel_prize_min_count": "4",
            "wheel_prize_max_amt": "500", "token_leaderboard_prize_amt": "7", "name": "Ruby",
            "hex_color": "#E0115F", "light_color": "#FFAABB", "dark_color": "#110000", "bg_color": "#222222",
            "bg_text_color": "#333333", "no_spin_msg_headline": "NH", "no_spin_msg_body": "NB",
            "with_spin_msg_headline": "WH", "with_spin_msg_body": "WB", "gem_slider_msg": "G",
            "images": {"96x96": "http://img/96.png", "192x192": "http://img/192.png"}}})");
    EXPECT_EQ(r->Level, 3);
    EXPECT_EQ(r->LevelName, "Ruby");
    EXPECT_EQ(r->Balance, 18446744073709551615u);
    EXPECT_EQ(r->AllTimeToken, 9007199254740993u);
    EXPECT_TRUE(r->HasRewardsSpin);
    const auto& d = *r->LevelDetails;
    EXPECT_EQ(d.MinTokens, 1000u);
    EXPECT_EQ(d.MaxTokens, 5000u);
    EXPECT_EQ(d.WelcomePlayerTokens + d.WelcomeVipTokens + d.WelcomeVipEliteTokens, 60u);
    EXPECT_EQ(d.WheelPrizeMinCount, 4);
    EXPECT_EQ(d.WheelPrizeMaxAmount, 500);
    EXPECT_EQ(d.TokenLeaderboard, 7);
    EXPECT_EQ(d.HexColor, "#E0115F");
    EXPECT_EQ(d.BackgroundTextColor, "#333333");
    EXPECT_EQ(d.WithSpinMessageBody, "WB");
    EXPECT_EQ(d.GetImageURL("96x96"), "http://img/96.png");
    // Image sizes are matched exactly, case included, and a size that is not there gives an empty
    // string.
    EXPECT_EQ(d.GetImageURL("96X96"), "");
    // The gem image comes from the 192x192 entry with its http scheme turned into https, while
    // GetImageURL above returns the 96x96 address as it was sent.
    EXPECT_EQ(d.GemImageURL, "https://img/192.png");
}

TEST_F(RewardsDetailsTest, MissingEmptyOrUnreadableValuesGetTheirDefaults) {
    // Each row lists the full expected result, so a row about one field also checks that the
    // others keep their defaults: 0 for the token limits, "#989898" and "#FFFFFF" for the colours,
    // and no gem image.
    struct Case {
        const char* name;
        const char* details;
        uint64_t minTokens, maxTokens;
        const char* hexColor;
        const char* lightColor;
        const char* gemImage;
    };
    const Case cases[] = {
        {"empty max is no upper bound", R"({"min_tokens": "1000", "max_tokens": ""})", 1000, 0, "#989898",
         "#FFFFFF", ""},
        {"unreadable number stays 0", R"({"min_tokens": "abc"})", 0, 0, "#989898", "#FFFFFF", ""},
        {"empty colour is grey", R"({"hex_color": "", "light_color": ""})", 0, 0, "#989898", "#FFFFFF", ""},
        {"no 192 image", R"({"images": {"96x96": "http://a/b.png"}})", 0, 0, "#989898", "#FFFFFF", ""},
        {"address without a scheme", R"({"images": {"192x192": "img.test/g.png"}})", 0, 0, "#989898",
         "#FFFFFF", "https://img.test/g.png"},
    };
    for (const auto& c : cases) {
        auto d = SerializationUtil::DeserializeFromJSONString<LevelDetailsVO>(c.details);
        EXPECT_EQ(d->MinTokens, c.minTokens) << c.name;
        EXPECT_EQ(d->MaxTokens, c.maxTokens) << c.name;
        EXPECT_EQ(d->HexColor, c.hexColor) << c.name;
        EXPECT_EQ(d->LightColor, c.lightColor) << c.name;
        EXPECT_EQ(d->GemImageURL, c.gemImage) << c.name;
    }
}

TEST_F(RewardsDetailsTest, ARecordWithoutLevelDetailsStillHasThem) {
    // The second text has a null name and a level that is no number; both must end as they do for
    // an empty record, with "" and 0.
    for (const char* text : {"{}", R"({"level_name": null, "level": "x"})"}) {
        auto r = SerializationUtil::DeserializeFromJSONString<RewardsDetailsVO>(text);
        ASSERT_NE(r->LevelDetails, nullptr) << text;
        EXPECT_EQ(r->LevelDetails->HexColor, "#989898");
        EXPECT_EQ(r->LevelName, "");
        EXPECT_EQ(r->Level, 0);
    }
    // The details exist on a record that was made directly and never read from JSON.
    EXPECT_NE(Make<RewardsDetailsVO>()->LevelDetails, nullptr);
}
}  // namespace
