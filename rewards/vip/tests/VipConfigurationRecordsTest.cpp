/*
 * Reads the VIP records from JSON and checks what their accessors report: the level list, the
 * message type, the status with its new and previous tier, the message defaults and the reply to
 * an alert report. Much of it is about absent parts, since the modal and its command rely on the
 * fallbacks: no previous tier reads as the new one, and no message detail reads as empty text and
 * no type. The unnamed namespace blocks are one and the same namespace within the file, so the
 * later tests use the fixture declared in the first.
 */
#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "rewards/vip/VIPAlertShownDataVO.h"
#include "rewards/vip/VIPConstants.h"
#include "rewards/vip/VIPMsgVO.h"
#include "rewards/vip/VIPStatusDataVO.h"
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
    // Index 1 is the second entry of the JSON array, so the list keeps the server's order.
    EXPECT_EQ(levels->Levels[1]->Name, "Emerald");
    EXPECT_EQ(levels->Levels[1]->TokenAmount, 5000u);
    // An absent "info" gives an empty list.
    EXPECT_TRUE(SerializationUtil::DeserializeFromJSONString<VexloLevelsVO>("{}")->Levels.empty());
}

TEST_F(VipConfigurationRecordsTest, MessageTypesAreMatchedInLowerCase) {
    using M = VIPConstants::MessageType;
    // The text is brought to lower case before the match, so "Complete-Reg" is a registration
    // message. The hyphen counts, however: "complete reg" matches nothing and gives None, as does
    // an absent type.
    const std::pair<std::optional<std::string>, M> cases[] = {{"default", M::Default},
                                                              {"WARNING", M::Warning},
                                                              {"Complete-Reg", M::Register},
                                                              {"complete reg", M::None},
                                                              {std::nullopt, M::None}};
    for (const auto& [text, type] : cases)
        EXPECT_EQ(VIPConstants::DetermineMessageType(text), type) << text.value_or("<none>");
}
}  // namespace

namespace {
using Vexlo::Common::VIP::Data::VIPStatusDataVO;

TEST_F(VipConfigurationRecordsTest, StatusReportGivesTiersMessagesAndAlert) {
    using B = VIPConstants::BadgeType;
    // The tier appears three times in a report: "badge" at the top is the player's own, "msg"
    // holds the new tier and progress, and "prev" holds those the animation starts from. The
    // values differ here, so a mix-up of new and previous shows.
    auto status = SerializationUtil::DeserializeFromJSONString<VIPStatusDataVO>(
        R"({"badge": 2, "alert": 2, "msg": {"badge": 3, "progress": 10, "detail": {"type": "default", "header": "Up!", "body": "Well done"}},
            "prev": {"badge": 2, "progress": 100}})");
    EXPECT_TRUE(status->IsVIP());
    EXPECT_TRUE(status->DoMessagesExist());
    EXPECT_EQ(status->PrevBadge(), B::VIP);
    EXPECT_EQ(status->PrevProgress(), 100);
    EXPECT_EQ(status->NewBadge(), B::VIPElite);
    EXPECT_EQ(status->NewProgress(), 10);
    EXPECT_EQ(status->MsgType(), VIPConstants::MessageType::Default);
    EXPECT_EQ(status->Alert(), VIPStatusDataVO::AlertType::AckPopup);
    EXPECT_EQ(status->HeaderMsg(), "Up!");
    EXPECT_EQ(status->BodyMsg(), "Well done");

    auto noPrev =
        SerializationUtil::DeserializeFromJSONString<VIPStatusDataVO>(R"({"badge": 1, "msg": {"badge": 3}})");
    // IsVIP goes by the top-level badge: that is 1 here, so the answer is false although the
    // message names tier 3.
    EXPECT_FALSE(noPrev->IsVIP());
    EXPECT_FALSE(noPrev->DoesPrevDataExist());
    // With no "prev" the previous badge falls back to the new one. DoesPrevDataExist is what tells
    // this apart from a real report of an unchanged tier.
    EXPECT_EQ(noPrev->PrevBadge(), noPrev->NewBadge());
    // A message without "detail" still counts as a message; its header is empty and its type None.
    EXPECT_TRUE(noPrev->DoMessagesExist());
    EXPECT_EQ(noPrev->HeaderMsg(), "");
    EXPECT_EQ(noPrev->MsgType(), VIPConstants::MessageType::None);

    // An empty report reads as a non-player with no message and no alert, the same state the modal
    // takes when the user has no status.
    auto empty = SerializationUtil::DeserializeFromJSONString<VIPStatusDataVO>("{}");
    EXPECT_EQ(empty->Badge(), B::NonPlayer);
    EXPECT_FALSE(empty->IsVIP());
    EXPECT_FALSE(empty->DoMessagesExist());
    EXPECT_EQ(empty->Alert(), VIPStatusDataVO::AlertType::None);
    EXPECT_EQ(empty->PrevBadge(), B::NonPlayer);
}

TEST_F(VipConfigurationRecordsTest, MessageDefaultsFillOnlyWhenAsked) {
    auto msg =
        SerializationUtil::DeserializeFromJSONString<Vexlo::Common::VIP::Data::VIPMsgVO>(R"({"badge": 2})");
    EXPECT_FALSE(msg->Id().has_value());
    EXPECT_EQ(msg->Detail(), nullptr);
    // Defaults go one level deep: the call gives the message an empty id and a detail object, but
    // the header inside that object stays unset until the detail's own SetDefaults runs.
    msg->SetDefaults();
    EXPECT_EQ(msg->Id(), "");
    ASSERT_NE(msg->Detail(), nullptr);
    EXPECT_FALSE(msg->Detail()->Header().has_value());
    msg->Detail()->SetDefaults();
    EXPECT_EQ(msg->Detail()->Header(), "");
}
}  // namespace

namespace {
using Vexlo::Lotto::Data::VIPAlertShownDataVO;
using Vexlo::Lotto::Data::VIPAlertShownResponseVO;

TEST_F(VipConfigurationRecordsTest, AlertShownRepliesAreReadOnlyWithoutAnError) {
    auto ok = SerializationUtil::DeserializeFromJSONString<VIPAlertShownDataVO>(
        R"({"errorCode": 0, "expires": 30, "alert": 0})");
    EXPECT_EQ(ok->Expires, 30);
    EXPECT_EQ(ok->Alert, 0);
    auto alerted = SerializationUtil::DeserializeFromJSONString<VIPAlertShownDataVO>(
        R"({"errorCode": 0, "expires": 7, "alert": 2})");
    EXPECT_EQ(alerted->Alert, 2);
    // With a non-zero error code only the error is taken: "expires" 30 and "alert" 2 are in the
    // text, yet both fields stay 0.
    auto failed = SerializationUtil::DeserializeFromJSONString<VIPAlertShownDataVO>(
        R"({"errorCode": 4, "errorDescription": "no", "expires": 30, "alert": 2})");
    EXPECT_EQ(failed->ErrorCode, 4);
    EXPECT_EQ(failed->Expires, 0);
    EXPECT_EQ(failed->Alert, 0);
    EXPECT_EQ(SerializationUtil::DeserializeFromJSONString<VIPAlertShownResponseVO>(R"({"alert": 2})")->Alert,
              2);
}
}  // namespace
