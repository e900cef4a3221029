/*
 * Tests the player records on both sides of a sign-in: the server's answer, the live player built
 * from it, and the player saved on the device. JSON goes through the same deserializer the records
 * use, so the checks cover the values derived after reading, such as pseudo error codes, "n/a"
 * places and expired tickets. Some results depend on the shared AppContent, which holds the
 * configuration and the signed-in player, or on the clock. Tests that need these set them before
 * asking the record.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "framework/system/DateTime.h"
#include "server/data/AccountSuggestionVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/DailyRewardBonusVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataSRVO.h"
#include "server/data/UserDataVO.h"
#include "server/data/WebviewAppStatsVO.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

using namespace Vexlo::Lotto::Data;
using Tarsil::Data::BindingEventArgs;
using Tarsil::Data::SerializationUtil;
using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;
using Tarsil::System::TimeSpan;
using Vexlo::Lotto::AppContent;

namespace {

// There is no set-up here beyond the base class, so a test that needs configuration, a signed-in
// player or a fixed clock installs it itself.
class PlayerRecordsTest : public Engine::Testing::EngineTest {
protected:
    static std::shared_ptr<UserDataSRVO> Read(const std::string& json) {
        return SerializationUtil::DeserializeFromJSONString<UserDataSRVO>(json);
    }
    // A plain answer: the records a sign-in needs, plus what a case adds.
    static std::string Answer(const std::string& extra = "") {
        // The extra text is pasted in as further top-level members and must not begin with a
        // comma. The comma is added only when there is something to follow it, because a trailing
        // one would not be valid JSON.
        return R"({"errorCode": 0, "user": {"id": 77, "gmt": "G-1", "oat": "O-1", "userType": 1},
                   "userData": {"facebookId": "fb9", "isFullRegistered": true, "hasCollectedVexloBonus": true},
                   "tokenBalance": {"balance": 1000, "earnedAllTime": 9000})" +
               (extra.empty() ? "" : "," + extra) + "}";
    }
};

TEST_F(PlayerRecordsTest, PseudoCodesTellTheSignInCasesApart) {
    // Code 100 becomes the email code only for the exact text "email"; "Email" leaves it at 100.
    // With code 0, a filled suggestion list wins over merge data, and an empty one lets the merge
    // data decide. A real error such as 42 is kept even when suggestions come with it.
    struct Case {
        const char* json;
        int32_t code;
    } cases[] = {
        {R"({"errorCode": 100, "errorDescription": "email"})",
         ServerConstants::IL_20_EMAIL_ACCOUNT_EXISTS_20},
        {R"({"errorCode": 100, "errorDescription": "Email"})", 100},
        {R"({"errorCode": 0, "accountSuggestion": [{"email": "a@b"}], "mergeData": [{"email": "c@d"}]})",
         ServerConstants::IL_20_ACCOUNT_SUGGESTION},
        {R"({"errorCode": 0, "accountSuggestion": [], "mergeData": [{"email": "c@d"}]})",
         ServerConstants::IL_20_ACCOUNT_MERGE},
        {R"({"errorCode": 42, "accountSuggestion": [{"email": "a@b"}]})", 42},
    };
    for (const auto& c : cases) {
        auto answer = Read(c.json);
        EXPECT_EQ(answer->ErrorCode, c.code) << c.json;
        // None of these answers signs anyone in, so no player is built, not even where the server
        // itself sent code 0.
        EXPECT_EQ(answer->User, nullptr) << c.json;
    }
    // The loop compares against the constants by name and would still pass if their values
    // changed, so the numbers are pinned here.
    EXPECT_EQ(ServerConstants::IL_20_EMAIL_ACCOUNT_EXISTS_20, -8193);
    EXPECT_EQ(ServerConstants::IL_20_ACCOUNT_SUGGESTION, -8192);
    EXPECT_EQ(ServerConstants::IL_20_ACCOUNT_MERGE, -8194);

    // This case carries both lists. Once suggestions have won, the merge data reads as absent, so
    // a caller sees one choice and not two.
    auto suggested = Read(cases[2].json);
    ASSERT_TRUE(suggested->AccountSuggestions().has_value());
    EXPECT_EQ(suggested->AccountSuggestions()->at(0)->Email, "a@b");
    EXPECT_FALSE(suggested->MergeData().has_value());
}

TEST_F(PlayerRecordsTest, APlainAnswerBuildsThePlayer) {
    auto answer = Read(Answer(
        R"("currentSegments": [{"code": "CUSTV"}, {"code": "NEW"}], "tutorials": [{"value": "t1"}, {"value": "t2"}, {"value": "t1"}],
                                "validateAuth": true, "level": 4, "emailHash": "h", "testAccount": true, "isPasswordPresent": true,
                                "lastScratchCardTransaction": 86400000)"));
    ASSERT_EQ(answer->ErrorCode, 0);
    auto user = answer->User;
    // ASSERT stops the test here, because every later line dereferences the player.
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->ID, 77);
    EXPECT_EQ(user->GMT(), "G-1");
    EXPECT_EQ(user->OAT(), "O-1");
    EXPECT_EQ(user->UserType(), 1);
    EXPECT_TRUE(user->IsGoldUser());
    EXPECT_EQ(user->FacebookID, "fb9");
    EXPECT_TRUE(user->IsFacebookConnected());
    EXPECT_TRUE(user->IsFullRegistered());
    EXPECT_TRUE(user->HasCollectedVexloBonus());
    EXPECT_FALSE(user->HasCollectedFacebookBonus());
    EXPECT_EQ(user->TokensBalance(), 1000u);
    EXPECT_EQ(user->TokensCreditTotal(), 9000u);
    EXPECT_EQ(user->CurrentSegments, (std::vector<std::string>{"CUSTV", "NEW"}));
    // The list keeps the repeated "t1" and its order, while the lookup holds each value once:
    // three steps, two entries.
    EXPECT_EQ(user->TutorialSteps, (std::vector<std::string>{"t1", "t2", "t1"}));
    EXPECT_EQ(user->TutorialStepLookupByValue.size(), 2u);
    EXPECT_TRUE(user->ShouldValidateAuth);
    EXPECT_EQ(user->Level(), 4);
    EXPECT_EQ(user->EmailHash(), "h");
    EXPECT_TRUE(user->IsTestAccount());
    EXPECT_TRUE(user->IsPasswordPresent());
    // The server sends milliseconds since 1970 and the player stores ticks. 86400000 ms is exactly
    // one day, hence 2 January 1970.
    EXPECT_EQ(user->LastPlayedScratchCardsAt, DateTime(1970, 1, 2, DateTimeKind::Utc).Ticks());
    // The answer has no address, so the default id is used.
    EXPECT_EQ(user->AddressId, sUserDataVO::DEFAULT_ADDRESS_ID);
    EXPECT_EQ(std::string(sUserDataVO::DEFAULT_ADDRESS_ID), "229815");
}

TEST_F(PlayerRecordsTest, EmptyPlacesReadAsNotAvailable) {
    // An empty string, a null and a missing member all read as "n/a"; a real value passes through
    // unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {R"("city": "", "state": "")", "n/a"},
        {R"("city": null, "state": null)", "n/a"},
        {"", "n/a"},
        {R"("city": "Reno", "state": "Reno")", "Reno"},
    };
    for (const auto& [extra, expected] : cases) {
        auto user = Read(Answer(extra))->User;
        ASSERT_NE(user, nullptr) << extra;
        EXPECT_EQ(user->City(), expected) << extra;
        EXPECT_EQ(user->State(), expected) << extra;
    }
}

TEST_F(PlayerRecordsTest, GuestAndEmptyNamesReadAsNoName) {
    // The guest test ignores case and surrounding spaces, so " Guest " gives an empty name. It
    // needs the whole name to match, which is why "Guesty" survives. A real name is returned
    // untrimmed, as " Ann Lee " shows.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, ""},         {" Guest ", ""},      {"GUEST", ""}, {"null null", ""},
        {" Ann Lee ", " Ann Lee "}, {"Guesty", "Guesty"},
    };
    for (const auto& [raw, expected] : cases)
        EXPECT_EQ(UserDataSRVO::ParseFullName(raw), expected) << raw.value_or("<none>");
    EXPECT_EQ(Read(Answer(R"("fullName": " guest ")"))->User->FullName(), "");
    EXPECT_EQ(Read(Answer(R"("fullName": "Ann Lee")"))->User->FullName(), "Ann Lee");
}

TEST_F(PlayerRecordsTest, OnlyAvailableBonusesAreKept) {
    // Of the three entries only the first is kept: the second is not available, and the null is
    // skipped without failing the answer.
    auto answer = Read(Answer(R"("dailyBonuses": [
        {"bonusName": "mainMenu", "bonusAvailable": true, "bonusAmount": 250, "consecutiveDays": 3},
        {"bonusName": "zombluMode", "bonusAvailable": false, "bonusAmount": 99},
        null])"));
    auto user = answer->User;
    ASSERT_EQ(user->UserBonuses.size(), 1u);
    EXPECT_EQ(user->UserBonuses.at("mainMenu")->BonusAmount, 250u);
    EXPECT_TRUE(user->IsFirstDailyLaunch());
    // Reading the answer has an effect outside the player: the main menu bonus is also placed in
    // the shared AppContent.
    ASSERT_NE(AppContent::Instance()->DailyRewardMainMenu, nullptr);
    EXPECT_EQ(AppContent::Instance()->DailyRewardMainMenu->UserConsecutiveDays, 3);

    auto unavailable =
        Read(Answer(R"("dailyBonuses": [{"bonusName": "mainMenu", "bonusAvailable": false}])"))->User;
    EXPECT_TRUE(unavailable->UserBonuses.empty());
    // The main menu entry is present here but not available, and that is enough for this not to
    // count as the first launch of the day.
    EXPECT_FALSE(unavailable->IsFirstDailyLaunch());
}

TEST_F(PlayerRecordsTest, ARepeatedBonusNameKeepsTheLaterOneAndIsLogged) {
    auto answer =
        Read(Answer(R"("dailyBonuses": [{"bonusName": "mainMenu", "bonusAvailable": true, "bonusAmount": 1},
                                                  {"bonusName": "mainMenu", "bonusAvailable": true, "bonusAmount": 2}])"));
    // A duplicate name must not fail the sign-in: the player is still built, the amount 2 replaces
    // 1, and only the log tells of it.
    ASSERT_NE(answer->User, nullptr);
    EXPECT_EQ(answer->ErrorCode, 0);
    EXPECT_EQ(answer->User->UserBonuses.at("mainMenu")->BonusAmount, 2u);
    EXPECT_TRUE(Engine::Log::Contains("daily bonus 'mainMenu' is listed twice"));
}

TEST_F(PlayerRecordsTest, AnAnswerWithoutItsUserRecordsFails) {
    // The first answer lacks "userData" and the second lacks "user". With error code 0 both are
    // required, and reading throws instead of building half a player.
    EXPECT_ANY_THROW(Read(R"({"errorCode": 0, "user": {"gmt": "G"}})"));
    EXPECT_ANY_THROW(Read(R"({"errorCode": 0, "userData": {}})"));
}

TEST_F(PlayerRecordsTest, AMissingTokenBalanceReadsAsZero) {
    // Unlike the two user records, the balance block may be left out.
    auto user = Read(R"({"errorCode": 0, "user": {"gmt": "G"}, "userData": {}})")->User;
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->TokensBalance(), 0u);
    EXPECT_FALSE(user->IsFacebookConnected());
}

TEST_F(PlayerRecordsTest, AccountSuggestionDatesFallBackToNow) {
    // The clock is frozen so that the fallback date and the DateTime::Now() taken below are equal
    // to the tick.
    DateTime::SetUtcNowOverride(DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc));
    auto read = [](const std::string& json) {
        return SerializationUtil::DeserializeFromJSONString<AccountSuggestionVO>(json);
    };
    auto dated =
        read(R"({"email": "a@b", "tokenTransactionDate": "2/3/2024 4:05:06 PM", "tokenBalance": 12})");
    // The text is read month first and on a 12-hour clock: 2/3/2024 4:05:06 PM is 3 February,
    // 16:05:06.
    EXPECT_EQ(dated->LastDate, DateTime(2024, 2, 3, 16, 5, 6));
    EXPECT_EQ(dated->TokenBalance, 12);
    const DateTime now = DateTime::Now();
    EXPECT_EQ(read(R"({"email": "a@b"})")->LastDate, now);
    EXPECT_EQ(read(R"({"tokenTransactionDate": ""})")->LastDate, now);
    // An unreadable date labels the offer with the current time instead of refusing the sign-in.
    EXPECT_EQ(read(R"({"tokenTransactionDate": "yesterday-ish"})")->LastDate, now);
    EXPECT_TRUE(Engine::Log::Contains("unreadable tokenTransactionDate 'yesterday-ish'"));
    // The date is read but not written back, and strings that were not in the input are written as
    // empty ones.
    EXPECT_EQ(dated->Serialization()->SerializeToJSONString(),
              R"({"email":"a@b","globalMemberToken":"","maskedEmail":"","tokenBalance":12})");
}

TEST_F(PlayerRecordsTest, AddTokensMovesBothCountsAndNeverWraps) {
    // The two counts are clamped separately: -5000 on a balance of 1000 and a total of 9000 leaves
    // 0 and 4000. Adding 5 to UINT64_MAX - 1 stops at UINT64_MAX instead of wrapping round to 3.
    // INT64_MIN is included because its magnitude does not fit in an int64_t, so plain negation
    // would overflow.
    struct Case {
        uint64_t balance, total;
        int64_t amount;
        uint64_t expectedBalance, expectedTotal;
    } cases[] = {
        {1000, 9000, 500, 1500, 9500}, {1000, 9000, -400, 600, 8600},
        {1000, 9000, -5000, 0, 4000},  {1000, 9000, -20000, 0, 0},
        {10, 10, INT64_MIN, 0, 0},     {UINT64_MAX - 1, UINT64_MAX - 1, 5, UINT64_MAX, UINT64_MAX},
    };
    for (const auto& c : cases) {
        auto user = Make<UserDataVO>(false);
        user->SetTokens(c.balance);
        user->SetTokensCreditTotal(c.total);
        std::vector<std::string> notified;
        // The listener is attached after the starting values are set, so their notices do not end
        // up in the list.
        user->Bindings()->OnPropertyChanged.Add(
            [&](Engine::Object*, const BindingEventArgs& e) { notified.push_back(e.PropertyName()); });
        user->AddTokens(c.amount);
        EXPECT_EQ(user->TokensBalance(), c.expectedBalance) << c.amount;
        EXPECT_EQ(user->TokensCreditTotal(), c.expectedTotal) << c.amount;
        // One call gives exactly one notice, "Tokens", although two counts move. There is no
        // separate notice for the total, so a listener showing it has to refresh on this one.
        EXPECT_EQ(notified, (std::vector<std::string>{"Tokens"})) << c.amount;
    }
}

TEST_F(PlayerRecordsTest, BindableSettersAnnounceOnlyChanges) {
    auto user = Make<UserDataVO>(false);
    std::vector<std::string> notified;
    user->Bindings()->OnPropertyChanged.Add(
        [&](Engine::Object*, const BindingEventArgs& e) { notified.push_back(e.PropertyName()); });
    // A new player already has type -1, so this first call changes nothing and stays silent. The
    // repeated 2 and the repeated true are silent for the same reason.
    user->SetUserType(-1);
    user->SetUserType(2);
    user->SetUserType(2);
    user->SetIsFacebookConnected(true);
    user->SetIsFacebookConnected(true);
    user->SetGMT("G");
    user->SetHasCollectedDailyShare(true);
    // SetGMT is missing from the list although the value changed: it is a plain setter that
    // announces nothing.
    EXPECT_EQ(notified,
              (std::vector<std::string>{"UserType", "IsFacebookConnected", "HasCollectedDailyShare"}));
    EXPECT_TRUE(user->IsSilverUser());
    EXPECT_FALSE(user->IsUnknownUser());
    EXPECT_TRUE(Make<UserDataVO>(false)->IsUnknownUser());
}

TEST_F(PlayerRecordsTest, DisplayedTokensFollowTheConfiguration) {
    auto user = Make<UserDataVO>(false);
    user->SetTokens(5);
    user->SetTokensCreditTotal(50);
    // Before the configuration is installed, the spendable balance is displayed.
    EXPECT_EQ(user->TokensDisplay(), 5u);
    auto appData = Make<AppDataVO>();
    appData->Config = Make<ConfigVO>();
    appData->Config->ShouldShowAllTimeTokenBalance = true;
    AppContent::Instance()->AppData = appData;
    // The same player now shows 50, the all-time total, without being touched: the choice is made
    // on each read from the configuration in AppContent.
    EXPECT_EQ(user->TokensDisplay(), 50u);
}

TEST_F(PlayerRecordsTest, VipMeansTheSignedInPlayerIsInTheVipSegment) {
    auto signedIn = Make<UserDataVO>(false);
    AppContent::Instance()->SetUserData(signedIn);
    EXPECT_FALSE(signedIn->IsVIP());
    signedIn->CurrentSegments = {"NEW", UserDataVO::VIP_SEGMENT};
    // The question is put to a second player with no segments set, and the answer is still true.
    // IsVIP() reads the signed-in player in AppContent, not the object it is called on.
    EXPECT_TRUE(Make<UserDataVO>(false)->IsVIP());
}

// ---- The player saved on the device ----

std::vector<std::string> Keys(const Tarsil::Data::TreePtr& tree) {
    // Keys are collected in the order the tree yields them, which is what the order test compares.
    std::vector<std::string> keys;
    for (const auto& [key, value] : *tree)
        keys.push_back(key);
    return keys;
}

TEST_F(PlayerRecordsTest, LocalUserWritesItsKeysInOrder) {
    auto local = Make<LocalUserVO>();
    // Comparing the whole list fails on a missing, extra or moved key. An untouched record writes
    // every key too, so unset values are not left out.
    EXPECT_EQ(Keys(local->Serialization()->SerializeToDictionary()),
              (std::vector<std::string>{"EmailAddress",
                                        "EmailHash",
                                        "FacebookID",
                                        "FacebookTokenForBusiness",
                                        "UUID",
                                        "IsFacebookConnected",
                                        "FacebookFriendCount",
                                        "FullName",
                                        "IsMusicMuted",
                                        "IsSFXMuted",
                                        "IsFullRegistered",
                                        "AuthTicket",
                                        "AuthTicketAcquiredTime",
                                        "ConfirmedEmailAddress",
                                        "UserType",
                                        "AccountType",
                                        "LastBadgeId",
                                        "LastLevelUpSpinLevel",
                                        "DidSeeGiftReceivedModal",
                                        "LastSeenIntro"}));
}

TEST_F(PlayerRecordsTest, LocalUserRoundTripsThroughJson) {
    auto local = Make<LocalUserVO>();
    local->EmailAddress = "a@b.test";
    local->SetEmailHash("hash");
    // No key in the saved form is called GMT, yet the value has to survive the round trip below.
    local->GMT = "G-7";
    local->UserType = ServerConstants::USER_TYPE_SILVER;
    local->IsMusicMuted = true;
    local->FacebookFriendCount = 12;
    local->SetFullName("Ann Lee");
    local->SetLastBadgeId(LocalUserVO::BadgeType::VIPElite);
    local->LastSeenIntro = DateTime(2024, 5, 6, 7, 8, 9);
    // The password lives in memory only: it must not appear in the JSON, and it is empty after
    // reading back.
    local->Password = "not saved";
    const std::string json = local->Serialization()->SerializeToJSONString();
    EXPECT_EQ(json.find("not saved"), std::string::npos);

    auto back = SerializationUtil::DeserializeFromJSONString<LocalUserVO>(json);
    EXPECT_EQ(back->EmailAddress, "a@b.test");
    EXPECT_EQ(back->EmailHash(), "hash");
    EXPECT_EQ(back->GMT, "G-7");
    EXPECT_EQ(back->UserType, ServerConstants::USER_TYPE_SILVER);
    EXPECT_TRUE(back->IsMusicMuted);
    EXPECT_EQ(back->FacebookFriendCount, 12);
    EXPECT_EQ(back->FullName(), "Ann Lee");
    EXPECT_EQ(back->LastBadgeId(), LocalUserVO::BadgeType::VIPElite);
    EXPECT_EQ(back->LastSeenIntro, DateTime(2024, 5, 6, 7, 8, 9));
    EXPECT_EQ(back->Password, "");

    // A record that never saw the intro keeps the zero date through a save.
    auto fresh = SerializationUtil::DeserializeFromJSONString<LocalUserVO>(
        Make<LocalUserVO>()->Serialization()->SerializeToJSONString());
    EXPECT_EQ(fresh->LastSeenIntro, DateTime::MinValue);
    EXPECT_EQ(fresh->UserType, -1);
    // Names and tickets that were not set come back as absent, not as empty strings.
    EXPECT_FALSE(fresh->FullName().has_value());
    EXPECT_FALSE(fresh->AuthTicket().has_value());
}

TEST_F(PlayerRecordsTest, LegacyAccountTypesMapToUserTypes) {
    // An old AccountType of 0, 1 or 2 decides the user type alone, so {0, UserType 3} gives gold.
    // Only -1 hands the decision to the saved UserType, where 3 gives USER_TYPE_MINIREG. An
    // unknown 7 gives -1, whatever UserType says.
    struct Case {
        const char* json;
        int32_t userType;
    } cases[] = {
        {R"({"AccountType": 0, "UserType": 3})", ServerConstants::USER_TYPE_GOLD},
        {R"({"AccountType": 1})", ServerConstants::USER_TYPE_FB_ONLY},
        {R"({"AccountType": 2})", ServerConstants::USER_TYPE_GUEST},
        {R"({"AccountType": -1, "UserType": 3})", ServerConstants::USER_TYPE_MINIREG},
        {R"({"AccountType": 7, "UserType": 3})", -1},
        // No account type at all is no known kind of file: the player is not taken for a gold account.
        {R"({"UserType": 2})", -1},
        {R"({})", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SerializationUtil::DeserializeFromJSONString<LocalUserVO>(c.json)->UserType, c.userType)
            << c.json;
}

TEST_F(PlayerRecordsTest, FullNameRuleKeepsARealNameAndReplacesAGuest) {
    // A saved "Guest" gives way to anything: a real name replaces it, and an empty, "null null" or
    // absent one clears it. A real name is replaced only by another real name, so "Ann Lee"
    // survives an empty answer but becomes "Bo Chen" when that is given.
    struct Case {
        std::optional<std::string> saved, given, expected;
    } cases[] = {
        {"Guest", "Ann Lee", "Ann Lee"},      {"guest", "", std::nullopt},
        {"Guest", "null null", std::nullopt}, {"Guest", std::nullopt, std::nullopt},
        {"Ann Lee", "", "Ann Lee"},           {"Ann Lee", "null null", "Ann Lee"},
        {"Ann Lee", std::nullopt, "Ann Lee"}, {"Ann Lee", "Bo Chen", "Bo Chen"},
        {std::nullopt, "", std::nullopt},     {std::nullopt, "Bo", "Bo"},
    };
    for (const auto& c : cases) {
        auto local = Make<LocalUserVO>();
        // The starting state goes through the same setter, on a record that has no name yet.
        local->SetFullName(c.saved);
        local->SetFullName(c.given);
        EXPECT_EQ(local->FullName(), c.expected)
            << c.saved.value_or("<none>") << " <- " << c.given.value_or("<none>");
    }
}

TEST_F(PlayerRecordsTest, FirstNamesAndActualNames) {
    // The first name is the text up to the first space. Without a name the greeting is "Friend".
    // "Guest" is returned as it stands but does not count as an actual name.
    const std::tuple<std::optional<std::string>, std::string, bool> cases[] = {
        {"Ann Marie Lee", "Ann", true},
        {"Cher", "Cher", true},
        {std::nullopt, "Friend", false},
        {"Guest", "Guest", false},
    };
    for (const auto& [name, first, actual] : cases) {
        auto local = Make<LocalUserVO>();
        local->SetFullName(name);
        EXPECT_EQ(local->FirstName(), first);
        EXPECT_EQ(local->HasActualFullName(), actual);
    }
    auto local = Make<LocalUserVO>();
    local->SetFullName("Ann");
    // Clearing needs its own method, because SetFullName with nothing to give leaves a real name
    // in place.
    local->ClearFullName();
    EXPECT_FALSE(local->FullName().has_value());
}

TEST_F(PlayerRecordsTest, AnAuthTicketExpiresAtTheConfiguredAge) {
    auto appData = Make<AppDataVO>();
    appData->Config = Make<ConfigVO>();
    appData->Config->AuthTicketExpiration = 60;
    AppContent::Instance()->AppData = appData;
    const DateTime now(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    DateTime::SetUtcNowOverride(now);

    // The limit itself already counts as expired: with 60 minutes configured, a ticket aged 59 is
    // kept and one aged exactly 60 is not.
    const std::pair<int, bool> cases[] = {{59, true}, {60, false}, {61, false}};
    for (const auto& [minutesAgo, kept] : cases) {
        auto local = Make<LocalUserVO>();
        local->SetAuthTicket("ticket");
        // The time is set after the ticket, so the age under test does not depend on what
        // SetAuthTicket leaves in this field.
        local->AuthTicketAcquiredTime = now.AddMinutes(-minutesAgo).Ticks();
        // The record is saved before AuthTicket() is first read, so writing must apply the expiry
        // by itself and not rely on an earlier read.
        auto saved = local->Serialization()->SerializeToDictionary();
        // An expired ticket keeps its key and is written with no value. The reference points into
        // the saved tree, which has to outlive it.
        const auto& written = *saved->Find("AuthTicket");
        EXPECT_EQ(written.IsNone(), !kept) << minutesAgo;
        EXPECT_EQ(local->AuthTicket().has_value(), kept) << minutesAgo;
    }
}

TEST_F(PlayerRecordsTest, ACorruptOrFutureAcquisitionTimeReadsAsAnExpiredTicket) {
    auto appData = Make<AppDataVO>();
    appData->Config = Make<ConfigVO>();
    appData->Config->AuthTicketExpiration = 60;
    AppContent::Instance()->AppData = appData;
    const DateTime now(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    DateTime::SetUtcNowOverride(now);

    // A ticket is kept only if its time is a valid date, not ahead of the clock and younger than
    // 60 minutes. One tick ahead is refused, while the present moment, age 0, is kept. Times at
    // the ends of the int64_t range are there because subtracting them from the present carelessly
    // could overflow or give a false age.
    const struct {
        const char* name;
        // The time is held as text because it is pasted into the JSON as a bare number.
        std::string acquiredTime;
        bool kept;
    } cases[] = {
        {"the most negative time", "-9223372036854775808", false},
        {"a negative time", "-1", false},
        {"the largest time", "9223372036854775807", false},
        {"past the last date", std::to_string(DateTime::MaxValue.Ticks() + 1), false},
        {"a century ahead", std::to_string(now.AddYears(100).Ticks()), false},
        {"one tick ahead", std::to_string(now.Ticks() + 1), false},
        {"the first date", "0", false},
        {"this very moment", std::to_string(now.Ticks()), true},
        {"a minute ago", std::to_string(now.AddMinutes(-1).Ticks()), true},
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, since the raw tick counts would say little.
        SCOPED_TRACE(c.name);
        auto local = SerializationUtil::DeserializeFromJSONString<LocalUserVO>(
            R"({"AccountType": -1, "AuthTicket": "ticket", "AuthTicketAcquiredTime": )" + c.acquiredTime +
            "}");
        EXPECT_EQ(local->AuthTicket().has_value(), c.kept);
        // Reading and saving must agree: a ticket that reads as expired is not written out again
        // either.
        auto saved = local->Serialization()->SerializeToDictionary();
        EXPECT_EQ(saved->Find("AuthTicket")->IsNone(), !c.kept);
    }
}

TEST_F(PlayerRecordsTest, ValidationFlagStartsOnAndIsLogged) {
    auto local = Make<LocalUserVO>();
    // A new record asks for validation until told otherwise.
    EXPECT_TRUE(local->ShouldValidateAuth());
    EXPECT_EQ(local->UserType, -1);
    EXPECT_EQ(local->LastSeenIntro, DateTime::MinValue);
    local->SetShouldValidateAuth(false);
    // The log spells the value with a capital, "False", so the text is matched in that form.
    EXPECT_TRUE(Engine::Log::Contains("ShouldValidateAuth=False"));
}

TEST_F(PlayerRecordsTest, AppStatsAreWrittenUnderTheirKeys) {
    auto stats = Make<WebviewAppStatsVO>();
    stats->Platform = "android";
    stats->AppVersion = "301";
    stats->DeviceModel = "Pixel";
    stats->OperatingSystem = "Android 14";
    // The exact string fixes the spelling and order of the keys, and shows that the version is
    // written as quoted text and not as a number.
    EXPECT_EQ(
        stats->Serialization()->SerializeToJSONString(),
        R"({"platform":"android","appVersion":"301","deviceModel":"Pixel","operatingSystem":"Android 14"})");
}

}  // namespace
