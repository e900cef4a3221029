#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "rewards/vip/VIPConstants.h"
#include "rewards/vip/VexloLevelsVO.h"

using Tarsil::Data::SerializationUtil;
using Vexlo::Common::VIP::Data::VIPConstants;
using Vexlo::Lotto::Data::VexloLevelsVO;

namespace {
class VipConfigurationRecordsTest : public Engine::Testing::EngineTest {};

TEST_F(VipConfigurationRecordsTest, LevelsAreReadInOrder) {
    auto levels = SerializationUtil::DeserializeFromJSONString<VexloLevelsVO>(
        R"({"info": [{"name": "Ruby", "tokenAmount": 1000}, {"name": "Emerald", "tokenAmount": 5000}]})");
    ASSERT_EQ(levels->Levels.size(), 2u);
    EXPECT_EQ(levels->Levels[1]->Name, "Emerald");
    EXPECT_EQ(levels->Levels[1]->TokenAmount, 5000u);
    EXPECT_TRUE(SerializationUtil::DeserializeFromJSONString<VexloLevelsVO>("{}")->Levels.empty());
}

TEST_F(VipConfigurationRecordsTest, MessageTypesAreMatchedInLowerCase) {
    using M = VIPConstants::MessageType;
    const std::pair<std::optional<std::string>, M> cases[] = {{"default", M::Default},
                                                              {"WARNING", M::Warning},
                                                              {"Complete-Reg", M::Register},
                                                              {"complete reg", M::None},
                                                              {std::nullopt, M::None}};
    for (const auto& [text, type] : cases)
        EXPECT_EQ(VIPConstants::DetermineMessageType(text), type) << text.value_or("<none>");
}
}  // namespace
