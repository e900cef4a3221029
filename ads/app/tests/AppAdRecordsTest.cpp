/*
 * Reads ad records from JSON and checks the values the app gets from them: network names,
 * placement kinds, transaction lists and defaults for absent keys. Most tests parse a short inline
 * text through SerializationUtil and look at the resulting record. The last one parses the game
 * server's configuration file into AppDataVO, which brings the same network and placement rules
 * together.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ads/app/AdNetworkHeartBeatSRVO.h"
#include "ads/app/LottoAdNetworkVO.h"
#include "ads/app/LottoAdVO.h"
#include "ads/app/NullLottoAdVO.h"
#include "ads/app/PlacementDataVO.h"
#include "ads/framework/AdNetworkVO.h"
#include "ads/framework/AdWaterfallVO.h"
#include "ads/promo/PromoAdPlacementResponseVO.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"

using Tarsil::Ads::Data::AdType;
using Tarsil::Data::SerializationUtil;
using namespace Vexlo::Lotto::Ads::Data;

namespace {
// Holds no shared data; each test builds its own records.
class AppAdRecordsTest : public Engine::Testing::EngineTest {};

// A known name is found anywhere in the text, whatever its case. "AppNexusMoPub" contains both
// names and becomes "appnexus", so that one takes precedence. An unknown name is kept exactly as
// given, spaces included, and logged.
TEST_F(AppAdRecordsTest, NetworkNamesAreNormalised) {
    const std::pair<const char*, const char*> cases[] = {{" MoPub-Interstitial ", "mopub"},
                                                         {"AppNexusMoPub", "appnexus"},
                                                         {"APPNEXUS", "appnexus"},
                                                         {" Vungle ", " Vungle "}};
    for (const auto& [given, expected] : cases) {
        // The name is pasted into the JSON unescaped, so a case must not contain quotes or
        // backslashes. In the raw string, \n is a JSON escape: the id arrives with a space and a
        // newline at its end, and both are trimmed.
        auto network = SerializationUtil::DeserializeFromJSONString<LottoAdNetworkVO>(
            std::string(R"({"name": ")") + given + R"(", "androidId": "abc \n"})");
        EXPECT_EQ(network->Name(), expected) << given;
        EXPECT_EQ(network->AdUnitId(), "abc");
    }
    // The double space is intended: one belongs to the message, the other to the untrimmed name "
    // Vungle ".
    EXPECT_TRUE(Engine::Log::Contains("<color=#FF0000>Network name not recognized:  Vungle </color>"));
    EXPECT_EQ(
        SerializationUtil::DeserializeFromJSONString<LottoAdNetworkVO>(R"({"name": "mopub"})")->AdUnitId(),
        "");
}

TEST_F(AppAdRecordsTest, PlacementsKnowTheirKindAndPrintTheirNetworks) {
    auto rewarded = SerializationUtil::DeserializeFromJSONString<LottoAdVO>(
        R"({"name": "p1", "rewarded": true, "networks": [{"name": "mopub"}, {"name": "appnexus"}]})");
    EXPECT_EQ(rewarded->AdType(), AdType::Rewarded);
    // Network names are joined without a separator, hence "mopubappnexus".
    EXPECT_EQ(rewarded->ToString(), "[LottoAdVO] Name='p1', AdType='Rewarded', Networks='mopubappnexus']");
    // An absent "rewarded" key means interstitial, and absent networks give an empty text.
    auto plain = SerializationUtil::DeserializeFromJSONString<LottoAdVO>(R"({"name": "p2"})");
    EXPECT_EQ(plain->AdType(), AdType::Interstitial);
    EXPECT_EQ(plain->GetNetworksString(), "");
    // Only reading from JSON normalises. A record made directly keeps its name and id as given,
    // here with their spaces.
    EXPECT_EQ(Make<LottoAdNetworkVO>("MoPub ", " id")->ToString(), "[NetworkVO: Name=MoPub , Id= id]");
}

TEST_F(AppAdRecordsTest, HeartbeatListsAreReadOnlyUnderOkAndThenNeverAbsent) {
    // With any status but "ok" the lists are left without a value, even MoPub's, which is present
    // in this text.
    auto bad = SerializationUtil::DeserializeFromJSONString<AdNetworkHeartBeatSRVO>(
        R"({"status": "bad", "errors": [], "MoPubTransactions": [{"TransactionID": "t", "Chips": 5}]})");
    for (const auto* list : {&bad->TapjoyTransactions, &bad->AdColonyTransactions, &bad->VungleTransactions,
                             &bad->AppLovinTransactions, &bad->FyberTransactions, &bad->MoPubTransactions})
        EXPECT_FALSE(list->has_value());
    // Under "ok" a list whose key is absent is empty but has a value, so "no transactions" can be
    // told apart from "not read". Keys are matched by case, which is why the AppLovin entry here
    // is not picked up.
    auto ok = SerializationUtil::DeserializeFromJSONString<AdNetworkHeartBeatSRVO>(
        R"({"status": "ok", "AppLovinTransactions": [{"TransactionID": "x"}],
            "MoPubTransactions": [{"TransactionID": "t1", "Chips": 5}]})");
    ASSERT_TRUE(ok->AppLovinTransactions.has_value()) << "the key read is \"ApplovinTransactions\"";
    EXPECT_TRUE(ok->AppLovinTransactions->empty());
    ASSERT_TRUE(ok->TapjoyTransactions.has_value());
    EXPECT_TRUE(ok->TapjoyTransactions->empty());
    ASSERT_EQ(ok->MoPubTransactions->size(), 1u);
    EXPECT_EQ((*ok->MoPubTransactions)[0]->TransactionID, "t1");
    EXPECT_EQ((*ok->MoPubTransactions)[0]->Chips, 5);
}

TEST_F(AppAdRecordsTest, PlacementListsStartAndReadEmpty) {
    Vexlo::Lotto::Data::PlacementDataVO placements;
    EXPECT_TRUE(placements.PreRollAds.empty());
    EXPECT_TRUE(placements.PostRollAds.empty());
    // Only the pre-roll key is sent; the post-roll list must still be usable and empty.
    auto answer = SerializationUtil::DeserializeFromJSONString<PromoAdPlacementResponseVO>(
        R"({"errorCode": 0, "preRollAds": ["PreRollLotto"]})");
    EXPECT_EQ(answer->PreRollAds, std::vector<std::string>{"PreRollLotto"});
    EXPECT_TRUE(answer->PostRollAds.empty());
    // Stands for a placement that does not exist: its members can be called without a null check
    // and give empty values and the interstitial type.
    NullLottoAdVO missing;
    EXPECT_EQ(missing.Name(), "");
    EXPECT_TRUE(missing.Networks().empty());
    EXPECT_EQ(missing.AdType(), AdType::Interstitial);
}

// The local game server's "ads" configuration case, as the app reads it.
TEST_F(AppAdRecordsTest, TheAdsConfigurationCaseReadsItsPlacementsAndSettings) {
    // The path is joined at compile time, so VEXLO_SOURCE_DIR has to be a string literal.
    std::ifstream file(VEXLO_SOURCE_DIR "/devserver/fixtures/api/1.0/app/config.ads.json");
    // Stops here if the file cannot be opened, as parsing an empty text would only give misleading
    // failures further down.
    ASSERT_TRUE(file) << "fixture missing";
    std::stringstream text;
    text << file.rdbuf();
    auto data = SerializationUtil::DeserializeFromJSONString<Vexlo::Lotto::Data::AppDataVO>(text.str());
    auto post = data->GetPlacement("interstitial_post");
    ASSERT_EQ(post->AdNetworks().size(), 3u);
    EXPECT_EQ(post->AdNetworks()[0]->Name(), "mopub");
    EXPECT_EQ(post->AdNetworks()[1]->Name(), "appnexus");
    // The unrecognised network stays in the list under its own spelling, which is why three are
    // counted above.
    EXPECT_EQ(post->AdNetworks()[2]->Name(), "Vungle");
    EXPECT_EQ(post->Type(), AdType::Interstitial);
    EXPECT_TRUE(Engine::Log::Contains("<color=#FF0000>Network name not recognized: Vungle</color>"));
    EXPECT_EQ(data->GetPlacement("RewardedPost")->Type(), AdType::Rewarded);
    for (const char* name : {"RewardedPost", "PreRollLotto", "PostRollLotto"}) {
        auto placement = data->GetPlacement(name);
        // Asserted so that the first entry can be read on the next line.
        ASSERT_EQ(placement->AdNetworks().size(), 1u) << name;
        EXPECT_EQ(placement->AdNetworks()[0]->Name(), "mopub") << name;
    }
    ASSERT_NE(data->Config, nullptr);
    // These values are the ones in the fixture file, so a change there has to be made here too.
    EXPECT_EQ(data->Config->AdLoadTimeoutSeconds(), 3);
    EXPECT_EQ(data->Config->PostAdCompleteDelay(), 1);
    EXPECT_FALSE(data->Config->SkipAdIfNotReady());
}
}  // namespace
