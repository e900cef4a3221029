/*
 * Tests a table of colour overrides for tiles, built from text pairs such as "tileid_7" and
 * "0x00FF00". Keys are lower-cased on construction, a tile number is turned into the same form of
 * key, and the colour text is read when an override is requested. Callers ask ContainsOverride
 * before GetOverride, which throws when there is no entry.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "server/data/MatchKeyColorLookup.h"

using Tarsil::Data::OrderedMap;
using Vexlo::Lotto::Data::MatchKeyColorLookup;

namespace {

OrderedMap<std::string, std::string> Config(
    std::initializer_list<std::pair<std::string, std::string>> pairs) {
    // Keys go in exactly as spelled, so the lower-casing under test is left to the lookup.
    OrderedMap<std::string, std::string> map;
    for (const auto& [k, v] : pairs)
        map.Add(k, v);
    return map;
}

}  // namespace

TEST(MatchKeyColorLookupTest, LooksTilesUpByLowerCaseKey) {
    MatchKeyColorLookup lookup(
        Config({{"TILEID_7", "0x00FF00"}, {"tileid_-3", "0Xff0000"}, {"TileId_12", "0x0000Ff"}}));
    EXPECT_EQ(MatchKeyColorLookup::GetLookupKeyFromTileId(12), "tileid_12");
    EXPECT_EQ(MatchKeyColorLookup::GetLookupKeyFromTileId(-3), "tileid_-3");

    struct Case {
        int tile;
        bool contained;
        Engine::Color color;
    };
    // 0x00FF00 reads as red 0, green 255 / 255 = 1 and blue 0, with alpha 1. Tile 8 has no entry,
    // so its colour is a filler that is not compared.
    const Case cases[] = {
        {7, true, Engine::Color(0, 1, 0, 1)},
        {-3, true, Engine::Color(1, 0, 0, 1)},
        {12, true, Engine::Color(0, 0, 1, 1)},
        {8, false, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lookup.ContainsOverride(c.tile), c.contained) << c.tile;
        if (c.contained) {
            EXPECT_EQ(lookup.GetOverride(c.tile), c.color) << c.tile;
        }
    }
}

TEST(MatchKeyColorLookupTest, MisuseAndBadInputThrow) {
    // Construction accepts the short colour text; only reading it throws.
    MatchKeyColorLookup lookup(Config({{"tileid_1", "0x12"}}));
    EXPECT_THROW(lookup.GetOverride(2), std::out_of_range);  // no entry: ask ContainsOverride first
    EXPECT_THROW(lookup.GetOverride(1), std::out_of_range);  // too short to read
    EXPECT_FALSE(MatchKeyColorLookup().ContainsOverride(1));
    // Keys that differ only in case collide once lower-cased.
    EXPECT_THROW(MatchKeyColorLookup(Config({{"tileid_5", "0x000000"}, {"TILEID_5", "0xFFFFFF"}})),
                 std::invalid_argument);
}
