#include <gtest/gtest.h>

#include "ads/app/LottoAdNetworkVO.h"
#include "ads/app/LottoAdVO.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"

using Tarsil::Ads::Data::AdType;
using Tarsil::Data::SerializationUtil;
using namespace Vexlo::Lotto::Ads::Data;

namespace {
class AppAdRecordsTest : public Engine::Testing::EngineTest {};

TEST_F(AppAdRecordsTest, NetworkNamesAreNormalised) {
    const std::pair<const char*, const char*> cases[] = {{" MoPub-Interstitial ", "mopub"},
                                                         {"AppNexusMoPub", "appnexus"},
                                                         {"APPNEXUS", "appnexus"},
                                                         {" Vungle ", " Vungle "}};
    for (const auto& [given, expected] : cases) {
        auto network = SerializationUtil::DeserializeFromJSONString<LottoAdNetworkVO>(
            std::string(R"({"name": ")") + given + R"(", "androidId": "abc \n"})");
        EXPECT_EQ(network->Name(), expected) << given;
        EXPECT_EQ(network->AdUnitId(), "abc");
    }
    EXPECT_TRUE(Engine::Log::Contains("<color=#FF0000>Network name not recognized:  Vungle </color>"));
    EXPECT_EQ(
        SerializationUtil::DeserializeFromJSONString<LottoAdNetworkVO>(R"({"name": "mopub"})")->AdUnitId(),
        "");
}

TEST_F(AppAdRecordsTest, PlacementsKnowTheirKindAndPrintTheirNetworks) {
    auto rewarded = SerializationUtil::DeserializeFromJSONString<LottoAdVO>(
        R"({"name": "p1", "rewarded": true, "networks": [{"name": "mopub"}, {"name": "appnexus"}]})");
    EXPECT_EQ(rewarded->AdType(), AdType::Rewarded);
    EXPECT_EQ(rewarded->ToString(), "[LottoAdVO] Name='p1', AdType='Rewarded', Networks='mopubappnexus']");
    auto plain = SerializationUtil::DeserializeFromJSONString<LottoAdVO>(R"({"name": "p2"})");
    EXPECT_EQ(plain->AdType(), AdType::Interstitial);
    EXPECT_EQ(plain->GetNetworksString(), "");
    EXPECT_EQ(Make<LottoAdNetworkVO>("MoPub ", " id")->ToString(), "[NetworkVO: Name=MoPub , Id= id]");
}
}  // namespace
