/*
 * Reads payout tables from JSON, where they come as an array of objects, and checks that the
 * record merges them into one table keyed by name. The second test feeds shapes the merge cannot
 * accept and expects the read to throw.
 */
#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "games/lotto/records/LottoModeGamePlayVO.h"

using Tarsil::Data::SerializationUtil;
using Vexlo::Lotto::Data::LottoModeGamePlayVO;

namespace {
class LottoModeGamePlayTest : public Engine::Testing::EngineTest {};

TEST_F(LottoModeGamePlayTest, PayoutsOfEveryObjectJoinOneTable) {
    auto vo = SerializationUtil::DeserializeFromJSONString<LottoModeGamePlayVO>(
        R"({"partialWinPayouts": [{"Pick8": [0, 0, 5, 10]}, {"Pick8Cash": [0, 0, 0, 0, 1], "Pick8NoPower": [1.5]}]})");
    ASSERT_EQ(vo->PartialWinPayouts.Count(), 3u);
    EXPECT_EQ(vo->PartialWinPayouts.At(LottoModeGamePlayVO::PICK_8)[2], 5);
    EXPECT_EQ(vo->PartialWinPayouts.At(LottoModeGamePlayVO::PICK_8_CASH).size(), 5u);
    // 1.5 is read as 2, so a fraction is rounded to a whole payout; cutting it off would give 1.
    EXPECT_EQ(vo->PartialWinPayouts.At("Pick8NoPower"), std::vector<int32_t>{2});
    EXPECT_TRUE(
        SerializationUtil::DeserializeFromJSONString<LottoModeGamePlayVO>("{}")->PartialWinPayouts.Empty());
}

TEST_F(LottoModeGamePlayTest, MalformedTablesFailTheRead) {
    // In order: a name repeated in a second object, an array element that is no object, a table
    // that is no array, and a payout that is no number. The first fails because names share one
    // table across all objects.
    for (const char* json :
         {R"({"partialWinPayouts": [{"Pick8": [1]}, {"Pick8": [2]}]})", R"({"partialWinPayouts": [5]})",
          R"({"partialWinPayouts": [{"Pick8": 3}]})", R"({"partialWinPayouts": [{"Pick8": ["x"]}]})"}) {
        EXPECT_ANY_THROW(SerializationUtil::DeserializeFromJSONString<LottoModeGamePlayVO>(json)) << json;
    }
}
}  // namespace
