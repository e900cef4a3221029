#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "framework/core/Settings.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/MatchKeyColorLookup.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

using Vexlo::Lotto::AppContent;
using namespace Vexlo::Lotto::Data;

namespace {

class AppContentTest : public Engine::Testing::EngineTest {};

TEST_F(AppContentTest, InstanceIsMadeOnDemandAndRenewedAfterDisposal) {
    EXPECT_FALSE(AppContent::InstanceExists());
    auto first = AppContent::Instance();
    EXPECT_TRUE(AppContent::InstanceExists());
    EXPECT_EQ(AppContent::Instance(), first);
    ASSERT_NE(first->PendingLocalLoadUserData, nullptr);
    ASSERT_NE(first->StoredAppsFlyerConversionData, nullptr);
    EXPECT_EQ(first->UserData(), nullptr);

    first->Dispose();
    EXPECT_FALSE(AppContent::InstanceExists());
    auto second = AppContent::Instance();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->UserData(), nullptr);
}

TEST_F(AppContentTest, InitMakesAFirstDailyLaunchUserAndAnnouncesIt) {
    auto context = AppContent::Instance();
    int changes = 0;
    context->OnUserChanged.Add([&] { ++changes; });
    context->Init();
    ASSERT_NE(context->UserData(), nullptr);
    EXPECT_TRUE(context->UserData()->IsFirstDailyLaunch());
    EXPECT_EQ(context->UserData()->UserType(), -1);
    EXPECT_EQ(changes, 1);
}

TEST_F(AppContentTest, ReplacingTheUserDisposesTheOldOneOnlyWhenItChanges) {
    auto context = AppContent::Instance();
    auto first = Make<UserDataVO>(false);
    auto second = Make<UserDataVO>(false);
    int changes = 0;
    context->OnUserChanged.Add([&] { ++changes; });
    context->SetUserData(first);
    context->SetUserData(first);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(first->IsDisposed());
    context->SetUserData(second);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_EQ(context->UserData(), second);
}

TEST_F(AppContentTest, UserNamesFallBackToTheGenericCopy) {
    auto context = AppContent::Instance();
    auto locale = Make<Tarsil::Locale::LocaleManager>();
    locale->SetCopy("CP_GENERIC_USER_NAME", "Player");
    context->LocaleManager = locale;
    EXPECT_EQ(context->GetFullUserName(), "Player");
    EXPECT_EQ(context->GetFirstUserName(), "Friend");
    context->PendingLocalLoadUserData->SetFullName("Guest");
    EXPECT_EQ(context->GetFullUserName(), "Player");
    context->PendingLocalLoadUserData->SetFullName("Ann Lee");
    EXPECT_EQ(context->GetFullUserName(), "Ann Lee");
    EXPECT_EQ(context->GetFirstUserName(), "Ann");
    EXPECT_EQ(context->UserFirstName(), "Ann");
    EXPECT_EQ(context->UserFullName(), "Ann Lee");
}

TEST_F(AppContentTest, LaunchPayloadAdoptsOnlyANewIdentifiedPlayer) {
    auto context = AppContent::Instance();
    context->PendingLocalLoadUserData->GMT = "G-1";
    struct Case {
        std::optional<std::string> gmt, email, hash;
        bool adopted;
    } cases[] = {
        {std::nullopt, "a@b", "h", false},  {"", "a@b", "h", false},
        {"G-2", std::nullopt, "", false},   {"G-1", "a@b", "h", false},
        {"G-2", "a@b", std::nullopt, true}, {"G-3", std::nullopt, "h3", true},
    };
    for (const auto& c : cases) {
        auto before = context->PendingLocalLoadUserData;
        EXPECT_EQ(context->HandleGMTEmail(c.gmt, c.email, c.hash, "push_notification"), c.adopted)
            << c.gmt.value_or("<none>");
        if (!c.adopted) {
            EXPECT_EQ(context->PendingLocalLoadUserData, before);
        }
    }
    const auto& adopted = context->PendingLocalLoadUserData;
    EXPECT_EQ(adopted->GMT, "G-3");
    EXPECT_EQ(adopted->EmailAddress, "");
    EXPECT_EQ(adopted->EmailHash(), "h3");
    EXPECT_EQ(adopted->Source, "push_notification");
    EXPECT_TRUE(Engine::Log::Contains("Launch URL User Data Found"));
}

TEST_F(AppContentTest, LogLinesCarryTheContextsTag) {
    AppContent::Log("hello");
    EXPECT_TRUE(Engine::Log::Contains("<color=#00FF00>[AppContent] - hello</color>"));
}

}  // namespace

namespace {

TEST_F(AppContentTest, EnvironmentsNameTheirLocalFiles) {
    using Vexlo::Lotto::Data::ServerConstants;
    Engine::Testing::TempDir dir;
    Engine::FileSystem::SetPersistentDataPath(dir.str());
    auto context = AppContent::Instance();
    struct Case {
        std::string environment;
        const char* name;
        const char* prefix;
    } cases[] = {
        {ServerConstants::ENVIRONMENT_PROD(), "", "/PROD_"},
        {ServerConstants::ENVIRONMENT_DEV(), "DEV", "/DEV_"},
        {ServerConstants::ENVIRONMENT_QA(), "QA", "/QA_"},
        {ServerConstants::ENVIRONMENT_STAGE(), "STAGE", "/STAGE_"},
        {ServerConstants::ENVIRONMENT_LOCAL(), "LOCAL", "/LOCAL_"},
        {"https://elsewhere.test/", "UNKNOWN", "/NOHOME_"},
    };
    for (const auto& c : cases) {
        context->Environment = c.environment;
        EXPECT_EQ(context->GetEnvironmentDescriptiveName(), c.name) << c.environment;
        EXPECT_EQ(context->GetEnvironmentFilePath(), c.prefix) << c.environment;
        EXPECT_EQ(context->GetLocalUserDataFilePath(), dir.str() + c.prefix + "LocalUserDataZ11.dat");
        EXPECT_EQ(context->GetLocalWinnersDataFilePath(),
                  dir.str() + c.prefix + "RecentWinnerTimestampData.dat");
        EXPECT_EQ(context->GetLocalEnvironmentFilePath(), dir.str() + "/LocalEnvironment.dat");
        EXPECT_EQ(context->GetLocalAppsFlyerFilePath(), dir.str() + "/LocalAppsFlyerZ0.dat");
        EXPECT_EQ(context->GetLocalPartialWinFilePath(), dir.str() + "/LocalPartialWinZ0.dat");
    }
    // The base URLs are settings: a deployment that moves production moves the names with it.
    Tarsil::Core::Settings::Set(ServerConstants::SETTING_ENVIRONMENT_PROD, "https://prod.test/");
    context->Environment = "https://prod.test/";
    EXPECT_EQ(context->GetEnvironmentFilePath(), "/PROD_");
}

TEST_F(AppContentTest, DeveloperGatesOpenOutsideProductionOrForTestAccounts) {
    using Vexlo::Lotto::Data::ServerConstants;
    auto context = AppContent::Instance();
    context->Init();
    context->Environment = ServerConstants::ENVIRONMENT_PROD();
    EXPECT_FALSE(context->CheatsEnabled());
    EXPECT_FALSE(context->TestAdsEnabled());
    context->UserData()->SetIsTestAccount(true);
    EXPECT_FALSE(context->CheatsEnabled());
    EXPECT_TRUE(context->TestAdsEnabled());
    context->UserData()->SetIsTestAccount(false);
    context->Environment = ServerConstants::ENVIRONMENT_QA();
    EXPECT_TRUE(context->CheatsEnabled());
    EXPECT_TRUE(context->TestAdsEnabled());
}

TEST_F(AppContentTest, CurrencyAndLooseValues) {
    EXPECT_EQ(AppContent::FormatCurrency(1234.5f), "$1,234.50");
    EXPECT_EQ(AppContent::FormatCurrency(0), "$0.00");
    // Whole amounts keep every digit: 16,777,217 has no 32-bit float.
    EXPECT_EQ(AppContent::FormatCurrency(int32_t{16777217}), "$16,777,217.00");
    EXPECT_EQ(AppContent::FormatCurrency(int64_t{2147483647}), "$2,147,483,647.00");
    EXPECT_EQ(AppContent::FormatCurrency(uint64_t{18446744073709551615u}), "$18,446,744,073,709,551,615.00");
    EXPECT_EQ(AppContent::ChangeType<int32_t>(Tarsil::Data::Value(int64_t{42})), 42);
    EXPECT_EQ(AppContent::ChangeType<uint64_t>(Tarsil::Data::Value("7")), 7u);
    EXPECT_EQ(AppContent::ChangeType<std::string>(Tarsil::Data::Value(int64_t{5})), "5");
    EXPECT_ANY_THROW(AppContent::ChangeType<int32_t>(Tarsil::Data::Value("seven")));
}

}  // namespace

namespace {

TEST_F(AppContentTest, TileColoursPreferTheConfiguredOverride) {
    auto context = AppContent::Instance();
    context->SetColorForTileId(12, Engine::Color::green());
    context->SetColorForTileId(13, Engine::Color::blue());
    EXPECT_EQ(context->GetColorForTileId(12), Engine::Color::green());

    auto appData = Make<Vexlo::Lotto::Data::AppDataVO>();
    appData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
    Tarsil::Data::OrderedMap<std::string, std::string> lookup;
    lookup.Add("TileID_12", "0xFF0000");
    appData->Config->SetMatchKeyColorLookup(Make<Vexlo::Lotto::Data::MatchKeyColorLookup>(lookup));
    context->AppData = appData;
    EXPECT_EQ(context->GetColorForTileId(12), Engine::Color::red());
    EXPECT_EQ(context->GetColorForTileId(13), Engine::Color::blue());

    EXPECT_FALSE(Engine::Log::Contains("Unsupported color"));
    EXPECT_EQ(context->GetColorForTileId(99), Engine::Color::black());
    EXPECT_TRUE(Engine::Log::Contains("Unsupported color"));
}

}  // namespace
