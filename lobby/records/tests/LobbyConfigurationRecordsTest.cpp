/*
 * Checks how daily prizes and tile layouts of the lobby configuration read from JSON, above all
 * where the input is odd: numbers in quotes, null, missing keys or another letter case. A text
 * that is no number and an unknown variant fall back to a default, while a negative timestamp
 * makes the read throw.
 */
#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "lobby/records/DailyPrizeVO.h"
#include "lobby/records/LobbyTileLayoutVO.h"

using Tarsil::Data::SerializationUtil;
using Tarsil::System::DateTime;
using namespace Vexlo::Lotto::Data;

namespace {
class LobbyConfigurationRecordsTest : public Engine::Testing::EngineTest {};

TEST_F(LobbyConfigurationRecordsTest, DailyPrizeNumbersAreReadLeniently) {
    // The number is accepted quoted or bare; "abc" and a missing key both give 0 and do not fail
    // the read.
    const std::pair<const char*, uint64_t> cases[] = {{R"({"tokens": "2500"})", 2500},
                                                      {R"({"tokens": 2500})", 2500},
                                                      {R"({"tokens": "abc"})", 0},
                                                      {"{}", 0}};
    for (const auto& [json, tokens] : cases)
        EXPECT_EQ(SerializationUtil::DeserializeFromJSONString<DailyPrizeVO>(json)->Tokens, tokens) << json;

    // A tick is 100 ns, so a day has 24 * 60 * 60 * 10,000,000 = 864,000,000,000 of them, which
    // leads from 1 January to 2 January of year 1.
    auto stamped =
        SerializationUtil::DeserializeFromJSONString<DailyPrizeVO>(R"({"timestamp": "864000000000"})");
    EXPECT_EQ(stamped->Timestamp, DateTime(1, 1, 2));
    EXPECT_EQ(
        SerializationUtil::DeserializeFromJSONString<DailyPrizeVO>(R"({"timestamp": "soon"})")->Timestamp,
        DateTime::MinValue);
    // Unlike "soon", "-5" is a number, but it lies before tick 0, the earliest DateTime.
    EXPECT_ANY_THROW(SerializationUtil::DeserializeFromJSONString<DailyPrizeVO>(R"({"timestamp": "-5"})"));
}

TEST_F(LobbyConfigurationRecordsTest, APrizeNeedsTitleDescriptionAndImage) {
    auto full = SerializationUtil::DeserializeFromJSONString<DailyPrizeVO>(
        R"({"code": "C", "title": "TV", "description": "A big one", "image": "https://img/tv.png"})");
    EXPECT_TRUE(full->HasPrize());
    EXPECT_EQ(full->Code, "C");
    EXPECT_FALSE(SerializationUtil::DeserializeFromJSONString<DailyPrizeVO>(
                     R"({"title": "TV", "description": "A big one"})")
                     ->HasPrize());
    // A null title reads as an empty text.
    auto empty = SerializationUtil::DeserializeFromJSONString<DailyPrizeVO>(R"({"title": null})");
    EXPECT_EQ(empty->Title, "");
    EXPECT_FALSE(empty->HasPrize());
}

TEST_F(LobbyConfigurationRecordsTest, TileVariantsReadExactly) {
    // The match is case-sensitive: "TwoByTwo", spelled like the enumerator, is Unsupported, just
    // as null and a missing key are.
    const std::pair<const char*, LobbyTileVariant> cases[] = {
        {R"({"variant": "twoByTwo"})", LobbyTileVariant::TwoByTwo},
        {R"({"variant": "twoByOne"})", LobbyTileVariant::TwoByOne},
        {R"({"variant": "oneByOne"})", LobbyTileVariant::OneByOne},
        {R"({"variant": "TwoByTwo"})", LobbyTileVariant::Unsupported},
        {R"({"variant": null})", LobbyTileVariant::Unsupported},
        {"{}", LobbyTileVariant::Unsupported},
    };
    for (const auto& [json, variant] : cases)
        EXPECT_EQ(SerializationUtil::DeserializeFromJSONString<LobbyTileLayoutVO>(json)->Variant, variant)
            << json;
    // These keys are written with an underscore, unlike the positionX and positionY of the slots
    // in AppLobbyLayoutSRVO.
    auto placed = SerializationUtil::DeserializeFromJSONString<LobbyTileLayoutVO>(
        R"({"position_x": 3, "position_y": 1})");
    EXPECT_EQ(placed->PositionX, 3);
    EXPECT_EQ(placed->PositionY, 1);
}
}  // namespace
