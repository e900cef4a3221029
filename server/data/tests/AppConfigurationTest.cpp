/*
 * Checks how configuration JSON turns into records, from single settings up to the whole
 * application answer. ConfigJson supplies the settings a configuration cannot do without;
 * ReadConfig parses them alone, and AppDataJson wraps the same text in an answer with launch, api
 * and copy sections. The cases pin defaults, floors, trimming, composed key names, and which
 * faults in the input are logged and which throw. Several expected keys contain 3.4.2 or ANDROID,
 * so the tests hold only while the app reports that version and platform.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "games/keno/records/DailyTokenWinnerPrizeVO.h"
#include "lobby/records/LobbyTileLayoutVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/AppMenuItemsVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/EnvironmentVO.h"
#include "server/data/LaunchVO.h"
#include "server/data/MatchKeyColorLookup.h"
#include "server/data/MidTierServiceUrlsVO.h"

using namespace Vexlo::Lotto::Data;
using Tarsil::Ads::Data::AdType;
using Tarsil::Data::SerializationUtil;

namespace {

// The settings that every configuration must carry, plus whatever a case adds.
std::string ConfigJson(const std::string& extra = "") {
    // The object is left open here so that more members can be joined on before the closing brace.
    // The uneven spaces around the commas are deliberate: the token list must still read as 100,
    // 200, 300.
    std::string json =
        R"({"DailyRewardsTokenBonusList": "100, 200 ,300", "ExternalBundleHostURL_3.4.2": "https://cdn.test/bundles/", "KenoCardColors": "0xFF0000,0x00FF00")";
    // The comma goes in only when something follows, since JSON allows no trailing comma. So extra
    // is a bare member list, without outer braces or a leading comma.
    if (!extra.empty()) json += "," + extra;
    return json + "}";
}

// Cases that vary one of the three base settings write out their own JSON instead, as passing such
// a key here would put it in the object twice.
std::shared_ptr<ConfigVO> ReadConfig(const std::string& extra = "") {
    return SerializationUtil::DeserializeFromJSONString<ConfigVO>(ConfigJson(extra));
}

class AppConfigurationTest : public Engine::Testing::EngineTest {};

// Pins what a reader gets for settings the server leaves out, so a changed default shows up here
// first.
TEST_F(AppConfigurationTest, MissingSettingsReadAsDefaults) {
    auto config = ReadConfig();
    EXPECT_EQ(config->DailyRewardTokenBonus, (std::vector<int32_t>{100, 200, 300}));
    EXPECT_EQ(config->ExternalBundleHostURL, "https://cdn.test/bundles/");
    // ASSERT, not EXPECT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(config->KenoCardColors.size(), 2u);
    // Each pair of hex digits is one channel scaled to 0..1, so 0xFF0000 gives red 1, green 0,
    // blue 0. The text carries no alpha, which comes out as 1.
    EXPECT_EQ(config->KenoCardColors[0], Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(config->KenoCardColors[1], Engine::Color(0, 1, 0, 1));

    EXPECT_FALSE(config->TutorialEnabled);
    EXPECT_EQ(config->BigHitThresholdTokens, 0u);
    EXPECT_EQ(config->SupportURL, "");
    EXPECT_EQ(config->KenoPreDrawRedirectThreshold, 10);
    // The default is negative here, unlike the other delays, so callers must be ready for a value
    // that is no real duration.
    EXPECT_EQ(config->VIPModalAutoCloseDelay(), -1.0f);
    EXPECT_EQ(config->AdLoadTimeoutSeconds(), 5.0f);
    EXPECT_EQ(config->KenoTimeForActivitiesThreshold(), 5.0f);
    EXPECT_EQ(config->KenoCheckPathRepeatInterval(), 5.0f);
    EXPECT_EQ(config->WelcomeTokensAutoHideDelay(), 3.0f);
    // A missing list splits like an empty string, into one empty piece. Code that walks the ids
    // must expect "" as an entry, whereas DisabledAdNetworks below comes back with no entries at
    // all.
    EXPECT_EQ(config->VunglePlacementIds, (std::vector<std::string>{""}));
    EXPECT_TRUE(config->DisabledAdNetworks().empty());
    EXPECT_TRUE(config->LobbyLayout().empty());
    // Absent records differ: the prize is null and must be checked, while the menu items below
    // exist even without a key, so IsEnabled can be called straight away.
    EXPECT_EQ(config->KenoDailyTokenWinnerPrize(), nullptr);
    EXPECT_FALSE(config->MainMenuDynamicImageURL.has_value());
    ASSERT_NE(config->AppMenuItems(), nullptr);
    EXPECT_TRUE(config->AppMenuItems()->IsEnabled("LottoWinners"));
}

// One row of the delay test: a key, its JSON value and the way to read the result back. The value
// is spliced in without quotes, so 0.05 arrives as a JSON number and not as a string.
struct DelayCase {
    const char* key;
    const char* json;  // the value as written, or none for a missing key
    // Takes the record by const reference so that a row can read either an accessor method or a
    // public member.
    std::function<float(const ConfigVO&)> read;
    float expected;
};

// Rows for the same key lie on both sides of its floor. For VIPModalAutoCloseDelay, 0.05 falls
// back to -1 while 0.1 is kept, so that floor is inclusive. A value that is too low is replaced by
// the default, not raised to the floor: AdLoadTimeoutSeconds of -2 gives 5.
TEST_F(AppConfigurationTest, DelaysBelowTheirFloorTakeTheReadersDefault) {
    auto vip = [](const ConfigVO& c) { return c.VIPModalAutoCloseDelay(); };
    auto adLoad = [](const ConfigVO& c) { return c.AdLoadTimeoutSeconds(); };
    auto activities = [](const ConfigVO& c) { return c.KenoTimeForActivitiesThreshold(); };
    auto checkPath = [](const ConfigVO& c) { return c.KenoCheckPathRepeatInterval(); };
    auto welcome = [](const ConfigVO& c) { return c.WelcomeTokensAutoHideDelay(); };
    // This threshold is a public member and not an accessor, and it is cast so that it fits the
    // float column of the table.
    auto redirect = [](const ConfigVO& c) { return static_cast<float>(c.KenoPreDrawRedirectThreshold); };
    const DelayCase cases[] = {
        {"VIPModalAutoCloseDelay", "0.05", vip, -1},
        {"VIPModalAutoCloseDelay", "0.1", vip, 0.1f},
        {"VIPModalAutoCloseDelay", "4", vip, 4},
        {"AdLoadTimeoutSeconds", "0", adLoad, 5},
        {"AdLoadTimeoutSeconds", "-2", adLoad, 5},
        {"AdLoadTimeoutSeconds", "7.5", adLoad, 7.5f},
        {"KenoTimeForActivitiesThreshold", "-2", activities, 5},
        {"KenoTimeForActivitiesThreshold", "12", activities, 12},
        {"KenoCheckPathRepeatInterval", "0", checkPath, 5},
        {"KenoCheckPathRepeatInterval", "30", checkPath, 30},
        {"WelcomeTokensAutoHideDelay", "0", welcome, 3},
        {"WelcomeTokensAutoHideDelay", "1.5", welcome, 1.5f},
        {"KenoPreDrawRedirectThreshold", "0", redirect, 10},
        {"KenoPreDrawRedirectThreshold", "1", redirect, 1},
    };
    // Every row parses a fresh configuration, so no value carries over from the row before.
    for (const auto& c : cases) {
        auto config = ReadConfig(std::string("\"") + c.key + "\": " + c.json);
        // Compares with a small tolerance, since 0.1 has no exact binary form. The streamed key
        // and value tell which row failed.
        EXPECT_FLOAT_EQ(c.read(*config), c.expected) << c.key << " = " << c.json;
    }
}

// Except on the loopback, where the local game server speaks plain HTTP; a host that only begins
// like a loopback name is no exception.
TEST_F(AppConfigurationTest, BundleHostIsForcedToHttps) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://cdn.test/b/", "https://cdn.test/b/"},
        {"http://127.0.0.1:8642/bundles/", "http://127.0.0.1:8642/bundles/"},
        {"http://localhost/bundles/", "http://localhost/bundles/"},
        {"http://[::1]:80/b/", "http://[::1]:80/b/"},
        {"http://127.0.0.1.cdn.test/b/", "https://127.0.0.1.cdn.test/b/"},
        {"http://localhost.cdn.test/b/", "https://localhost.cdn.test/b/"},
        {"https://cdn.test/b/?from=http://x", "https://cdn.test/b/?from=http://x"},
        {"cdn.test/b/http://mirror/", "cdn.test/b/https://mirror/"},
    };
    for (const auto& [given, expected] : cases) {
        // The address is pasted into the JSON unescaped, so a row must not contain quotes or
        // backslashes.
        auto config = SerializationUtil::DeserializeFromJSONString<ConfigVO>(
            std::string(
                R"({"DailyRewardsTokenBonusList": "1", "KenoCardColors": "0x000000", "ExternalBundleHostURL_3.4.2": ")") +
            given + "\"}");
        EXPECT_EQ(config->ExternalBundleHostURL, expected) << given;
    }
}

// An empty host and a missing one log the same message, but only the missing one makes parsing
// fail. The empty one yields a usable record whose host is "".
TEST_F(AppConfigurationTest, EmptyBundleHostIsLoggedAndAMissingOneFails) {
    auto config = SerializationUtil::DeserializeFromJSONString<ConfigVO>(
        R"({"DailyRewardsTokenBonusList": "1", "KenoCardColors": "0x000000", "ExternalBundleHostURL_3.4.2": ""})");
    EXPECT_EQ(config->ExternalBundleHostURL, "");
    EXPECT_TRUE(Engine::Log::Contains(
        "Looks like you need to add a Config entry in the CMS for: ExternalBundleHostURL_3.4.2"));

    // Without this, the message logged by the first half would satisfy the last check even if the
    // second parse logged nothing.
    Engine::Log::Clear();
    EXPECT_ANY_THROW(SerializationUtil::DeserializeFromJSONString<ConfigVO>(
        R"({"DailyRewardsTokenBonusList": "1", "KenoCardColors": "0x000000"})"));
    // Parsing threw, so there is no record to look at; the log is what names the absent key.
    EXPECT_TRUE(Engine::Log::Contains(
        "Looks like you need to add a Config entry in the CMS for: ExternalBundleHostURL_3.4.2"));
}

// Each JSON text leaves out one list and keeps the other settings valid, so the failure can be put
// down to that list. A required list that is present but has bad pieces is treated more gently, as
// the malformed-list test shows.
TEST_F(AppConfigurationTest, RequiredListsMustBePresent) {
    EXPECT_ANY_THROW(SerializationUtil::DeserializeFromJSONString<ConfigVO>(
        R"({"ExternalBundleHostURL_3.4.2": "https://h/", "KenoCardColors": "0x000000"})"));
    EXPECT_ANY_THROW(SerializationUtil::DeserializeFromJSONString<ConfigVO>(
        R"({"DailyRewardsTokenBonusList": "1", "ExternalBundleHostURL_3.4.2": "https://h/"})"));
}

// Both lists drop the spaces around a piece, but they treat empty pieces differently. "one,
// two,,three " gives four placement ids, the third of them empty.
TEST_F(AppConfigurationTest, CommaListsSplitAndTrimAsEachSettingWants) {
    auto config = ReadConfig(
        R"("VunglePlacementIds_Android": "one, two,,three ", "DisabledAdNetworks": "mopub, appnexus")");
    EXPECT_EQ(config->VunglePlacementIds, (std::vector<std::string>{"one", "two", "", "three"}));
    // Compared as a set, so the order and repetition of names in the setting do not matter.
    EXPECT_EQ(config->DisabledAdNetworks(), (std::set<std::string>{"mopub", "appnexus"}));
    // An empty setting disables nothing. If it split into one empty name, as the placement ids do,
    // the set would not be empty.
    EXPECT_TRUE(ReadConfig(R"("DisabledAdNetworks": "")")->DisabledAdNetworks().empty());
}

// One mistyped value in the CMS must not take the whole configuration (and so the app) down.
TEST_F(AppConfigurationTest, AMalformedPieceOfAListIsSkippedAndLogged) {
    auto config = SerializationUtil::DeserializeFromJSONString<ConfigVO>(
        R"({"ExternalBundleHostURL_3.4.2": "https://h/",
            "DailyRewardsTokenBonusList": "100,,300, x ,-5",
            "KenoCardColors": "0xFF0000, 0x0000FF,0xZZ0000,0x12"})");
    // The text splits into "100", "", "300", " x " and "-5". The second and fourth are dropped and
    // the rest close up, so 300 moves from index 2 to index 1. A negative number is still a number
    // and is kept.
    EXPECT_EQ(config->DailyRewardTokenBonus, (std::vector<int32_t>{100, 300, -5}));
    EXPECT_TRUE(Engine::Log::Contains("DailyRewardsTokenBonusList: skipped ''"));
    // The log quotes the piece as written, with its spaces, which makes it easy to find in the
    // setting.
    EXPECT_TRUE(Engine::Log::Contains("DailyRewardsTokenBonusList: skipped ' x '"));
    ASSERT_EQ(config->KenoCardColors.size(), 2u);
    EXPECT_EQ(config->KenoCardColors[0], Engine::Color(1, 0, 0, 1));
    // This piece has a leading space in the list and is accepted all the same.
    EXPECT_EQ(config->KenoCardColors[1], Engine::Color(0, 0, 1, 1));
    // The two rejected pieces fail for different reasons: 0xZZ0000 has the right length but no hex
    // digits in its first pair, and 0x12 has two digits where six are needed.
    EXPECT_TRUE(Engine::Log::Contains("KenoCardColors: skipped '0xZZ0000'"));
    EXPECT_TRUE(Engine::Log::Contains("KenoCardColors: skipped '0x12'"));
}

// The image is found in two steps: the value of MM_TargetConfig is itself a key, and the value
// under that key is the address. Here MM_TargetConfig leads to MM_Winter, and MM_Winter to the
// picture.
TEST_F(AppConfigurationTest, TargetConfigNamesTheKeyOfTheMainMenuImage) {
    auto config = ReadConfig(
        R"("MM_TargetConfig": "MM_Winter", "MM_Winter": "https://img/winter.png", "MM_IsEnabled": true)");
    EXPECT_EQ(config->MainMenuDynamicImageURL, "https://img/winter.png");
    EXPECT_TRUE(config->IsMainMenuDynamicImageEnabled);
    // A target that names an absent key gives no value, as opposed to an empty string, and does
    // not make parsing fail.
    EXPECT_FALSE(ReadConfig(R"("MM_TargetConfig": "MM_Missing")")->MainMenuDynamicImageURL.has_value());
    // Keys the table does not name stay readable by name.
    EXPECT_EQ(config->Serialization()->DeserializeElement<std::string>("MM_Winter"),
              "https://img/winter.png");
}

// Menu items are on unless told otherwise. "Anything" is not in the JSON and still reads as
// enabled, so a new menu item shows up without a server change.
TEST_F(AppConfigurationTest, MenuItemsReadFalseOnlyWhereTheyAreSwitchedOff) {
    auto config =
        ReadConfig(R"("HamburgerMenuItems": {"LottoWinners": false, "KenoTokenLeaderboard": true})");
    EXPECT_FALSE(config->AppMenuItems()->IsEnabled("LottoWinners"));
    EXPECT_TRUE(config->AppMenuItems()->IsEnabled("KenoTokenLeaderboard"));
    EXPECT_TRUE(config->AppMenuItems()->IsEnabled("Anything"));
    // "maybe" cannot be read as a boolean, so the item falls back to enabled and the configuration
    // still loads.
    auto unreadable = ReadConfig(R"("HamburgerMenuItems": {"LottoWinners": "maybe"})");
    EXPECT_TRUE(unreadable->AppMenuItems()->IsEnabled("LottoWinners"));
}

// The lookup takes a bare tile number, while the JSON key carries the TileID_ prefix, so 12 finds
// TileID_12.
TEST_F(AppConfigurationTest, MatchKeyColoursAreLookedUpByTile) {
    auto config = ReadConfig(R"("MatchKeyColorLookup": {"TileID_12": "0x0000FF"})");
    ASSERT_NE(config->MatchKeyColorLookup(), nullptr);
    EXPECT_TRUE(config->MatchKeyColorLookup()->ContainsOverride(12));
    EXPECT_EQ(config->MatchKeyColorLookup()->GetOverride(12), Engine::Color(0, 0, 1, 1));
    // Without the setting the lookup is still an object, only without entries, so it can be called
    // without a null check.
    EXPECT_FALSE(ReadConfig()->MatchKeyColorLookup()->ContainsOverride(12));
    // Keys that differ only in case count as the same tile. Two colours for tile 12 would be
    // ambiguous, and parsing throws instead of picking one.
    EXPECT_ANY_THROW(
        ReadConfig(R"("MatchKeyColorLookup": {"TileID_12": "0x0000FF", "tileid_12": "0xFF0000"})"));
}

// Several settings arrive under keys unlike their members: power.prize.day fills
// VevazEdedeDrawDay, and AndroidGooglePlayStoreURL fills AppStoreURL. The key strings belong to
// the server, so members may be renamed but the keys may not.
TEST_F(AppConfigurationTest, PlainSettingsKeepTheirServerValues) {
    auto config = ReadConfig(
        R"("KenoTokenLeaderboardRulesURLAndroid": "rules", "BigHitThresholdTokens": 25000, "AuthTicketExpiration": 60,
           "power.prize.day": 3, "ShouldShowAllTimeTokenBalance": true, "AndroidGooglePlayStoreURL": "store",
           "PrivacyPolicyUrl": "privacy", "VexloRedeemUrl": "redeem", "IsCustomerFacingVIPActive": true,
           "DayPartingBufferTimeInSeconds": 90, "daily.token.winner.prize": {"amount": 500, "type": "cash"},
           "lobbyLayout": [{"variant": "twoByOne", "position_x": 2, "position_y": 1}])");
    EXPECT_EQ(config->KenoTokenLeaderboardRulesURL, "rules");
    EXPECT_EQ(config->BigHitThresholdTokens, 25000u);
    EXPECT_EQ(config->AuthTicketExpiration, 60.0f);
    EXPECT_EQ(config->VevazEdedeDrawDay, 3);
    EXPECT_TRUE(config->ShouldShowAllTimeTokenBalance);
    EXPECT_EQ(config->AppStoreURL, "store");
    EXPECT_EQ(config->PrivacyPolicyURL, "privacy");
    EXPECT_EQ(config->VexloRedeemURL(), "redeem");
    EXPECT_TRUE(config->IsNewVIPActive());
    EXPECT_EQ(config->TimedTileBuffer(), 90);
    ASSERT_NE(config->KenoDailyTokenWinnerPrize(), nullptr);
    EXPECT_EQ(config->KenoDailyTokenWinnerPrize()->Amount, 500);
    // Stops the test before the index below if the layout came back empty.
    ASSERT_EQ(config->LobbyLayout().size(), 1u);
    EXPECT_EQ(config->LobbyLayout()[0]->PositionX, 2);
}

// Builds a successful answer around ConfigJson. The launch argument must be a complete JSON
// object, while extra is a member list that lands at the root, beside appConfigs and not inside
// config.
std::string AppDataJson(const std::string& launch, const std::string& extra = "") {
    // errorCode has to be 0, since an answer with an error code does not get as far as its
    // configuration. In the raw string the copy text holds two backslashes before the n, which
    // JSON decodes to one backslash and an n, not to a line break.
    return R"({"errorCode": 0, "appConfigs": {"launch": )" + launch + R"(, "config": )" + ConfigJson() +
           R"(, "api": {"PromoBusinessUnitID": 12, "LeanplumPushNotification_GcmSenderId": "sender", "IsTRUSTeEnabled": true},
               "copy": {"CP_A": "first\\nsecond"}})" +
           (extra.empty() ? "" : "," + extra) + "}";
}

// Keys are picked by platform, and some by version too. The iOS entries are decoys: "wrong" must
// not end up in CacheClearMainBundles, and 9.9 belongs in MinAppVersioniOS, not in MinAppVersion.
TEST_F(AppConfigurationTest, LaunchKeysAreComposedFromPlatformAndVersion) {
    auto data = SerializationUtil::DeserializeFromJSONString<AppDataVO>(AppDataJson(
        R"({"MinAppVersionAndroid": "3.1", "RecAppVersionAndroid": "3.2", "MinAppVersioniOS": "9.9", "RequestEncryption": true,
            "response.encryption": true, "CacheClearMainBundles_ANDROID_3.4.2": "LibA, LibB", "CacheClearPathBundles_ANDROID_3.4.2": "LibC",
            "CacheClearMainBundles_iOS_3.4.2": "wrong", "AggLibVO_ANDROID_3.4.2": {"Libraries": []}})"));
    ASSERT_NE(data->Launch, nullptr);
    EXPECT_EQ(data->Launch->MinAppVersion, "3.1");
    EXPECT_EQ(data->Launch->RecAppVersion, "3.2");
    EXPECT_EQ(data->Launch->MinAppVersioniOS, "9.9");
    EXPECT_TRUE(data->Launch->RequestEncryption);
    EXPECT_TRUE(data->Launch->ResponseEncryption);
    // The bundle names stay one string here; this record does not split the list.
    EXPECT_EQ(data->Launch->CacheClearMainBundles, "LibA, LibB");
    EXPECT_EQ(data->Launch->CacheClearPathBundles, "LibC");
    // An empty Libraries list still yields a record, so null stands for a missing key and not for
    // an empty list.
    EXPECT_NE(data->Launch->AggregateLibrariesVO, nullptr);
    EXPECT_FALSE(Engine::Log::Contains("CMS Config needs entry for"));
}

// The libraries are present for iOS only, which counts as missing on Android. The answer still
// loads, with a null record that callers must check for, and the log gives the full composed key
// to add.
TEST_F(AppConfigurationTest, MissingAggregateLibrariesAreLoggedNotFatal) {
    auto data =
        SerializationUtil::DeserializeFromJSONString<AppDataVO>(AppDataJson(R"({"AggLibVO_iOS_3.4.2": {}})"));
    EXPECT_EQ(data->Launch->AggregateLibrariesVO, nullptr);
    EXPECT_TRUE(Engine::Log::Contains("CMS Config needs entry for: AggLibVO_ANDROID_3.4.2"));
}

// An empty launch object is enough for a successful answer. The maintenance flag and the service
// addresses sit at the root, beside appConfigs, so they are passed as extra.
TEST_F(AppConfigurationTest, RootCopiesTheConfigurationRecords) {
    auto data = SerializationUtil::DeserializeFromJSONString<AppDataVO>(AppDataJson(
        "{}",
        R"("isMaintenanceMode": true, "midtierServiceUrls": {"midtier_urls": {"rewards_page_url": "https://r/"}})"));
    EXPECT_EQ(data->ErrorCode, 0);
    EXPECT_TRUE(data->IsMaintenanceMode);
    ASSERT_NE(data->Config, nullptr);
    EXPECT_EQ(data->Config->DailyRewardTokenBonus.size(), 3u);
    ASSERT_NE(data->Api, nullptr);
    EXPECT_EQ(data->Api->PromoBusinessUnitID, 12);
    EXPECT_EQ(data->Api->LeanplumGcmSenderId, "sender");
    EXPECT_TRUE(data->Api->IsTRUSTeEnabled);
    // Find returns a pointer that is null for an unknown key, so it is checked before it is
    // dereferenced below.
    ASSERT_NE(data->Copy.Find("CP_A"), nullptr);
    // The ordinary literal "\\n" is a backslash and an n: the copy record hands the text on with
    // the escape unconverted.
    EXPECT_EQ(*data->Copy.Find("CP_A"), "first\\nsecond");
    ASSERT_NE(data->MidTierServiceUrls(), nullptr);
    EXPECT_EQ(data->MidTierServiceUrls()->GetURL(MidTierServiceUrlsVO::REWARDS_PAGE_URL), "https://r/");
    // A service the answer does not mention reads as an empty address, with no exception.
    EXPECT_EQ(data->MidTierServiceUrls()->GetURL(MidTierServiceUrlsVO::REWARDS_REDEEM_URL), "");
}

// With a code other than 0, reading stops after the error part. isMaintenanceMode is true in the
// JSON and yet stays false in the record, and Config stays null, so callers must look at ErrorCode
// first.
TEST_F(AppConfigurationTest, AnErrorAnswerReadsOnlyTheEnvelope) {
    auto data = SerializationUtil::DeserializeFromJSONString<AppDataVO>(
        R"({"errorCode": 5, "errorDescription": "down", "isMaintenanceMode": true, "appConfigs": {}})");
    EXPECT_EQ(data->ErrorCode, 5);
    EXPECT_FALSE(data->IsMaintenanceMode);
    EXPECT_EQ(data->Config, nullptr);
    EXPECT_TRUE(data->Ads().empty());
}

// The counterpart of the case above: once the code reports success, appConfigs is required.
TEST_F(AppConfigurationTest, ASuccessfulAnswerWithoutAppConfigsFails) {
    EXPECT_ANY_THROW(SerializationUtil::DeserializeFromJSONString<AppDataVO>(R"({"errorCode": 0})"));
}

// A member list for the extra argument of AppDataJson. It carries the awkward input on purpose:
// spaces around a name, mixed case, a suffix, an id that ends in a space and a line break, and
// PostRoll listed twice with different types.
const char* PLACEMENTS = R"("adPlacements": [
    {"name": "PostRoll", "rewarded": false, "networks": [{"name": " MoPub-Interstitial ", "androidId": "mp1 \n"},
                                                          {"name": "AppNexus", "androidId": "an1"}]},
    {"name": "Bonus", "rewarded": true, "networks": [{"name": "mopub", "androidId": "mp2"}]},
    {"name": "PostRoll", "rewarded": true, "networks": [{"name": "mopub", "androidId": "mp3"}]}])";

// PostRoll has two entries, and the first decides. Its rewarded flag is false, hence Interstitial,
// and the mp3 unit of the second entry is not among its networks.
TEST_F(AppConfigurationTest, PlacementsAnswerWithTheFirstEntryOfAName) {
    auto data = SerializationUtil::DeserializeFromJSONString<AppDataVO>(AppDataJson("{}", PLACEMENTS));
    auto postRoll = data->GetPlacement("PostRoll");
    EXPECT_EQ(postRoll->Name(), "PostRoll");
    EXPECT_EQ(postRoll->Type(), AdType::Interstitial);
    ASSERT_EQ(postRoll->AdNetworks().size(), 2u);
    // " MoPub-Interstitial " is trimmed, put in lower case and stripped of its suffix, so both
    // spellings of the network in the list end up under one name.
    EXPECT_EQ(postRoll->AdNetworks()[0]->Name(), "mopub");
    EXPECT_EQ(postRoll->AdNetworks()[0]->AdUnitId(), "mp1");
    EXPECT_EQ(postRoll->AdNetworks()[1]->Name(), "appnexus");

    for (const char* unknown : {"Nowhere", "postroll"}) {
        auto none = data->GetPlacement(unknown);
        EXPECT_EQ(none->Name(), unknown);
        EXPECT_EQ(none->Type(), AdType::Null);
        EXPECT_TRUE(none->AdNetworks().empty());
    }
}

// Unlike GetPlacement, this search does not stop at the first entry of a name. The three mopub
// units come back in the order of the JSON, mp3 from the second PostRoll among them.
TEST_F(AppConfigurationTest, AdUnitsOfANetworkCoverEveryPlacement) {
    auto data = SerializationUtil::DeserializeFromJSONString<AppDataVO>(AppDataJson("{}", PLACEMENTS));
    auto units = data->GetAdsForNetwork("mopub");
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0]->ToString(), "[AdUnitVO] Type='Interstitial', Name='PostRoll', AdUnitId'mp1'");
    EXPECT_EQ(units[1]->ToString(), "[AdUnitVO] Type='Rewarded', Name='Bonus', AdUnitId'mp2'");
    EXPECT_EQ(units[2]->ToString(), "[AdUnitVO] Type='Rewarded', Name='PostRoll', AdUnitId'mp3'");
    EXPECT_EQ(data->GetAdsForNetwork("appnexus").size(), 1u);

    // With a type given, the result maps placement name to unit id. The type keeps the two
    // PostRoll entries apart: Rewarded gives mp3 and Interstitial gives mp1.
    auto rewarded = data->GetAdsForNetwork("mopub", AdType::Rewarded);
    ASSERT_EQ(rewarded.Count(), 2u);
    EXPECT_EQ(rewarded.At("Bonus"), "mp2");
    EXPECT_EQ(rewarded.At("PostRoll"), "mp3");
    EXPECT_EQ(data->GetAdsForNetwork("mopub", AdType::Interstitial).At("PostRoll"), "mp1");
}

// Writes a record out and reads it back, which shows that both directions use the same key. The
// text is compared exactly, so it also pins the compact form without spaces.
TEST_F(AppConfigurationTest, EnvironmentRecordRoundTrips) {
    auto env = Make<EnvironmentVO>();
    env->Environment = "https://dev.test/";
    const std::string json = env->Serialization()->SerializeToJSONString();
    EXPECT_EQ(json, R"({"Environment":"https://dev.test/"})");
    EXPECT_EQ(SerializationUtil::DeserializeFromJSONString<EnvironmentVO>(json)->Environment,
              "https://dev.test/");
}

}  // namespace
