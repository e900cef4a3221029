/*
 * Checks the app context as a whole: its life as a single instance made on demand, the user it
 * owns, names, environments and file paths, developer gates, currency text, tile colours,
 * services, node providers and the lobby tile store. Many tests read the context before Init,
 * because part of its state exists from construction and part only afterwards. Several drive
 * Dispose and ask for Instance again, which must give a new context with its own state.
 * Registrations and the start environment are static and outlive a context, so those tests follow
 * them from one instance to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/caching/MemoryCacheManager.h"
#include "assets/caching/TextureManager.h"
#include "assets/services/BaseMediator.h"
#include "assets/services/TutorialManager.h"
#include "games/keno/clock/KenoController.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "path/engine/IPathNodeProvider.h"
#include "path/engine/PathCompletionBonusVO.h"
#include "rewards/vip/RewardsDetailsVO.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "framework/core/RunMonitor.h"
#include "framework/core/Settings.h"
#include "framework/locale/LocaleManager.h"
#include "path/nodes/PathNodeProviders.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/MatchKeyColorLookup.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

using Vexlo::Lotto::AppContent;
using namespace Vexlo::Lotto::Data;

namespace {

// The tests count on starting without a context; the first one checks this before anything else.
class AppContentTest : public Engine::Testing::EngineTest {};

TEST_F(AppContentTest, InstanceIsMadeOnDemandAndRenewedAfterDisposal) {
    EXPECT_FALSE(AppContent::InstanceExists());
    auto first = AppContent::Instance();
    EXPECT_TRUE(AppContent::InstanceExists());
    EXPECT_EQ(AppContent::Instance(), first);
    // These two records are there from construction, without Init; the user is not.
    ASSERT_NE(first->PendingLocalLoadUserData, nullptr);
    ASSERT_NE(first->StoredAppsFlyerConversionData, nullptr);
    EXPECT_EQ(first->UserData(), nullptr);

    first->Dispose();
    EXPECT_FALSE(AppContent::InstanceExists());
    auto second = AppContent::Instance();
    // The old context is still held by first, so the new one cannot reuse its address and the
    // comparison is meaningful.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->UserData(), nullptr);
}

TEST_F(AppContentTest, InitMakesAFirstDailyLaunchUserAndAnnouncesIt) {
    auto context = AppContent::Instance();
    int changes = 0;
    context->OnUserChanged.Add([&] { ++changes; });
    context->Init();
    // Init alone provides a user; no data from a server is needed for UserData() to be non-null.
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
    // Setting the same object again must neither announce a change nor dispose it, since that
    // would end the user still in use.
    context->SetUserData(first);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(first->IsDisposed());
    context->SetUserData(second);
    EXPECT_EQ(changes, 2);
    // The context disposes the user it replaces, so code that kept the old pointer across a change
    // holds a dead record.
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_EQ(context->UserData(), second);
}

TEST_F(AppContentTest, UserNamesFallBackToTheGenericCopy) {
    auto context = AppContent::Instance();
    auto locale = Make<Tarsil::Locale::LocaleManager>();
    locale->SetCopy("CP_GENERIC_USER_NAME", "Player");
    context->LocaleManager = locale;
    EXPECT_EQ(context->GetFullUserName(), "Player");
    // The first name falls back to "Friend", not to the generic copy "Player" that the full name
    // uses.
    EXPECT_EQ(context->GetFirstUserName(), "Friend");
    // "Guest" as a saved name counts as having no name, so the generic copy still wins.
    context->PendingLocalLoadUserData->SetFullName("Guest");
    EXPECT_EQ(context->GetFullUserName(), "Player");
    context->PendingLocalLoadUserData->SetFullName("Ann Lee");
    EXPECT_EQ(context->GetFullUserName(), "Ann Lee");
    // The first name is the part of the full name before the space.
    EXPECT_EQ(context->GetFirstUserName(), "Ann");
    EXPECT_EQ(context->UserFirstName(), "Ann");
    EXPECT_EQ(context->UserFullName(), "Ann Lee");
}

TEST_F(AppContentTest, LaunchPayloadAdoptsOnlyANewIdentifiedPlayer) {
    auto context = AppContent::Instance();
    // A payload with this same GMT describes the player already saved and must change nothing.
    context->PendingLocalLoadUserData->GMT = "G-1";
    struct Case {
        // Adoption needs a non-empty GMT that differs from the saved one, plus an e-mail address
        // or a non-empty hash. The order of the rows matters, because an adopted row becomes the
        // saved player for the next: "G-2" is refused without e-mail and hash, then adopted with
        // an e-mail, after which "G-3" replaces it on its hash alone.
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
            // Compares pointers: a refusal must leave the very same record in place, not an equal
            // copy.
            EXPECT_EQ(context->PendingLocalLoadUserData, before);
        }
    }
    const auto& adopted = context->PendingLocalLoadUserData;
    EXPECT_EQ(adopted->GMT, "G-3");
    // Adoption starts from a new record: the address "a@b" that came with "G-2" is not carried
    // over to "G-3".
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
    // The file paths are built on this folder, so it is set before the first path is asked for.
    Engine::FileSystem::SetPersistentDataPath(dir.str());
    auto context = AppContent::Instance();
    // Name and prefix are separate answers. Production has an empty name but the prefix "/PROD_",
    // and a base URL that matches no environment gives "UNKNOWN" together with "/NOHOME_".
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
        // User and winner files carry the prefix, so each environment keeps its own. The three
        // paths further down have no prefix and stay the same in every round of this loop.
        EXPECT_EQ(context->GetLocalUserDataFilePath(), dir.str() + c.prefix + "LocalUserDataZ11.dat");
        EXPECT_EQ(context->GetLocalWinnersDataFilePath(),
                  dir.str() + c.prefix + "RecentWinnerTimestampData.dat");
        EXPECT_EQ(context->GetLocalEnvironmentFilePath(), dir.str() + "/LocalEnvironment.dat");
        EXPECT_EQ(context->GetLocalAppsFlyerFilePath(), dir.str() + "/LocalAppsFlyerZ0.dat");
        EXPECT_EQ(context->GetLocalPartialWinFilePath(), dir.str() + "/LocalPartialWinZ0.dat");
    }
    // The base URLs are settings: a deployment that moves production moves the names with it.
    Tarsil::Core::Settings::Set(ServerConstants::SETTING_ENVIRONMENT_PROD, "https://prod.test/");
    // The environment is recognised by comparing it with the configured URLs at the time of the
    // call, so the new address counts as production at once.
    context->Environment = "https://prod.test/";
    EXPECT_EQ(context->GetEnvironmentFilePath(), "/PROD_");
}

TEST_F(AppContentTest, DeveloperGatesOpenOutsideProductionOrForTestAccounts) {
    using Vexlo::Lotto::Data::ServerConstants;
    auto context = AppContent::Instance();
    // Init supplies the user whose test-account flag is switched below.
    context->Init();
    context->Environment = ServerConstants::ENVIRONMENT_PROD();
    EXPECT_FALSE(context->CheatsEnabled());
    EXPECT_FALSE(context->TestAdsEnabled());
    context->UserData()->SetIsTestAccount(true);
    // The two gates differ here: in production a test account opens the test ads but not the
    // cheats. Outside production both open without the flag.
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
    EXPECT_EQ(AppContent::FormatCurrency(1000000.0f), "$1,000,000.00");
    // The minus sign stands before the dollar sign, and the thousands are still grouped.
    EXPECT_EQ(AppContent::FormatCurrency(-1234.5f), "-$1,234.50");
    // 0.1 has no exact binary form, so this relies on rounding to two decimals.
    EXPECT_EQ(AppContent::FormatCurrency(0.1f), "$0.10");
    // Whole amounts keep every digit: 16,777,217 has no 32-bit float.
    EXPECT_EQ(AppContent::FormatCurrency(int32_t{16777217}), "$16,777,217.00");
    EXPECT_EQ(AppContent::FormatCurrency(int64_t{2147483647}), "$2,147,483,647.00");
    // The largest uint64_t. A detour through int64_t or double would change its digits, so
    // unsigned whole numbers need a path of their own.
    EXPECT_EQ(AppContent::FormatCurrency(uint64_t{18446744073709551615u}), "$18,446,744,073,709,551,615.00");
    EXPECT_EQ(AppContent::ChangeType<int32_t>(Tarsil::Data::Value(int64_t{42})), 42);
    EXPECT_EQ(AppContent::ChangeType<uint64_t>(Tarsil::Data::Value("7")), 7u);
    EXPECT_EQ(AppContent::ChangeType<std::string>(Tarsil::Data::Value(int64_t{5})), "5");
    // Text that is not a number throws; it does not quietly become 0.
    EXPECT_ANY_THROW(AppContent::ChangeType<int32_t>(Tarsil::Data::Value("seven")));
}

}  // namespace

namespace {

TEST_F(AppContentTest, TileColoursPreferTheConfiguredOverride) {
    auto context = AppContent::Instance();
    // Colours set here are the fallback: with no AppData yet, tile 12 reads back as green.
    context->SetColorForTileId(12, Engine::Color::green());
    context->SetColorForTileId(13, Engine::Color::blue());
    EXPECT_EQ(context->GetColorForTileId(12), Engine::Color::green());

    auto appData = Make<Vexlo::Lotto::Data::AppDataVO>();
    appData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
    Tarsil::Data::OrderedMap<std::string, std::string> lookup;
    // The lookup key is "TileID_" followed by the id, and the value is a hexadecimal colour, here
    // red.
    lookup.Add("TileID_12", "0xFF0000");
    appData->Config->SetMatchKeyColorLookup(Make<Vexlo::Lotto::Data::MatchKeyColorLookup>(lookup));
    context->AppData = appData;
    // The configured colour now wins for tile 12. Tile 13 has no entry in the lookup, so its blue
    // from SetColorForTileId remains.
    EXPECT_EQ(context->GetColorForTileId(12), Engine::Color::red());
    EXPECT_EQ(context->GetColorForTileId(13), Engine::Color::blue());

    // Nothing so far may have logged this, which ties the line found below to tile 99.
    EXPECT_FALSE(Engine::Log::Contains("Unsupported color"));
    // A tile known to neither source gets black and a log line, not an exception.
    EXPECT_EQ(context->GetColorForTileId(99), Engine::Color::black());
    EXPECT_TRUE(Engine::Log::Contains("Unsupported color"));
}

TEST_F(AppContentTest, EveryNewContextStartsOnTheStartEnvironmentUntilTheEngineReset) {
    EXPECT_EQ(AppContent::Instance()->Environment, "") << "no start environment: the start-up chooses";
    const std::string local = ServerConstants::ENVIRONMENT_LOCAL();
    // Read when a context is constructed, so the one that already exists is unaffected until it is
    // disposed and made again.
    AppContent::SetStartEnvironment(local);
    EXPECT_EQ(AppContent::Instance()->Environment, "") << "a context that exists keeps its environment";
    AppContent::Instance()->Dispose();
    EXPECT_EQ(AppContent::Instance()->Environment, local);
    EXPECT_EQ(AppContent::Instance()->GetEnvironmentDescriptiveName(), "LOCAL");
    // Set on this instance only: the next context begins with LOCAL again, not with QA.
    AppContent::Instance()->Environment = ServerConstants::ENVIRONMENT_QA();
    AppContent::Instance()->Dispose();
    EXPECT_EQ(AppContent::Instance()->Environment, local) << "a restart's new context starts there again";
    // Ends the static start environment too, so the next context has an empty one, as at the
    // beginning.
    Engine::Runtime::Reset();
    EXPECT_EQ(AppContent::Instance()->Environment, "");
}

TEST_F(AppContentTest, TheRunHearsOfTheBootsEndThePostLoginAndFatalErrorsInTheirTexts) {
    using Tarsil::Core::RunMonitor;
    auto context = AppContent::Instance();
    std::vector<std::string> heard;
    // Both handlers append to the same list, so states and errors can be checked in the order in
    // which they were raised.
    RunMonitor::OnState().Add(
        context.get(), [&](Engine::Object*, const RunMonitor::StateArgs& a) { heard.push_back(a.state); });
    RunMonitor::OnFatalError().Add(context.get(), [&](Engine::Object*, const RunMonitor::FatalErrorArgs& a) {
        heard.push_back(a.header + " / " + a.message + " / " + a.context);
    });
    // The hand-off goes on to the post-login checks, which end asking for the lobby.
    context->HandleEnterIntoAppCommandComplete();
    auto vo = GenericErrorDataVO::Create();
    vo->HeaderKey = "CP_GE_SORRY";
    vo->MessageKey = "CP_FE_SERVER_MAINT";
    // Without copy the keys are the texts; with it, the texts the player reads.
    context->ShowFatalError(vo, "", "", "LoadServerData", true, false);
    context->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
    context->LocaleManager->SetCopy("CP_GE_SORRY", "Sorry!");
    context->LocaleManager->SetCopy("CP_FE_SERVER_MAINT", "We are down for maintenance.");
    // The same record gives the looked-up texts this time, so the copy is resolved at the time of
    // the call and not stored in the record.
    context->ShowFatalError(vo, "", "", "LoadServerData", true, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"boot-end", "post-login", "lobby-asked",
                                               "CP_GE_SORRY / CP_FE_SERVER_MAINT / LoadServerData",
                                               "Sorry! / We are down for maintenance. / LoadServerData"}));
    // The monitor remembers states by their exact name. The run only got as far as "lobby-asked",
    // so "lobby" has not been reached.
    EXPECT_TRUE(RunMonitor::Reached("boot-end"));
    EXPECT_FALSE(RunMonitor::Reached("lobby"));
}

}  // namespace

namespace {

// A service of the context whose disposal reads the context, as screens and services do.
class ReadingTutorialManager : public Vexlo::Lotto::Manager::TutorialManager {
public:
    // Keeps the context that was read, and with it a reference that holds the context alive.
    std::shared_ptr<AppContent> seen;
    // Starts as true, so a false can only come from DisposeSelf having run.
    bool existedWhileGoing = true;

protected:
    void DisposeSelf() override {
        // Asked before Instance(), because that call makes a context when there is none and could
        // change the answer.
        existedWhileGoing = AppContent::InstanceExists();
        seen = AppContent::Instance();
        TutorialManager::DisposeSelf();
    }
};

TEST_F(AppContentTest, InitMakesTheServicesAndRegistersOnTheHudBusOnly) {
    auto context = AppContent::Instance();
    // The buses come with Init; a context that is merely constructed has no HUD bus.
    EXPECT_FALSE(context->HUDMediator());
    context->Init();
    EXPECT_TRUE(context->RewardsDetailsData());
    EXPECT_TRUE(context->MemoryCacheManager());
    EXPECT_TRUE(context->TextureManager());
    EXPECT_TRUE(context->TutorialManager);
    ASSERT_TRUE(context->KenoPathMediator());
    ASSERT_TRUE(context->TutorialMediator());
    ASSERT_TRUE(context->HUDMediator());
    // The buses are separate objects, so a message on one does not reach clients of another.
    EXPECT_NE(context->KenoPathMediator(), context->HUDMediator());
    EXPECT_NE(context->TutorialMediator(), context->HUDMediator());
    EXPECT_TRUE(context->KenoPathMediator()->ClientList().empty());
    EXPECT_TRUE(context->TutorialMediator()->ClientList().empty());
    const auto clients = context->HUDMediator()->ClientList();
    ASSERT_EQ(clients.size(), 1u);
    // The list holds interface pointers, so the context is cast to that base before the addresses
    // are compared.
    EXPECT_EQ(clients[0].get(), static_cast<Vexlo::Lotto::Mediator::IMediatorClient*>(context.get()));
    EXPECT_EQ(context->Priority(), Vexlo::Lotto::Mediator::MediatorPriority::AppContent);
}

TEST_F(AppContentTest, DisposalEndsWhatTheContextOwnsAndLeavesTheBus) {
    auto context = AppContent::Instance();
    context->Init();
    // The services are fetched before the disposal, because the context may let go of them then,
    // as it does with the keno controller.
    auto tutorials = context->TutorialManager;
    auto images = context->MemoryCacheManager();
    auto textures = context->TextureManager();
    auto hudBus = context->HUDMediator();
    auto clock = Make<Vexlo::Keno::KenoController>(nullptr);
    context->SetKenoController(clock);

    context->Dispose();
    EXPECT_TRUE(tutorials->IsDisposed());
    EXPECT_TRUE(images->IsDisposed());
    EXPECT_TRUE(textures->IsDisposed());
    // SetKenoController passes ownership on: the context disposes a controller that was made
    // outside it.
    EXPECT_TRUE(clock->IsDisposed());
    EXPECT_FALSE(context->KenoController());
    // The bus is still held by the test, so the empty list shows that the context took itself off
    // it.
    EXPECT_TRUE(hudBus->ClientList().empty());
}

TEST_F(AppContentTest, ReadsWhileTheContextIsDisposedGetItAndReadsAfterwardsMakeANewOne) {
    auto context = AppContent::Instance();
    context->Init();
    auto reader = Make<ReadingTutorialManager>();
    // The manager made by Init is disposed by hand, since the context no longer refers to it once
    // the reader takes its place.
    context->TutorialManager->Dispose();
    context->TutorialManager = reader;

    context->Dispose();
    // While the context is being disposed, Instance() still returns it, although InstanceExists()
    // already says false. Without this, a service reading the context on its way out would bring a
    // new one to life.
    EXPECT_EQ(reader->seen, context);
    EXPECT_FALSE(reader->existedWhileGoing);
    EXPECT_FALSE(AppContent::InstanceExists());
    // The reader holds the context and the context may still hold the reader; clearing this
    // pointer breaks that cycle, which would otherwise keep both alive.
    reader->seen.reset();

    auto renewed = AppContent::Instance();
    EXPECT_NE(renewed, context);
    EXPECT_FALSE(renewed->IsDisposed());
    // The renewed context has not been through Init, so it has no bus yet.
    EXPECT_FALSE(renewed->HUDMediator());
}

// A provider class that serves more than one node type.
class TestProvider : public Vexlo::Lotto::Path::IPathNodeProvider {
public:
    std::shared_ptr<Vexlo::Lotto::Path::IPathNode> Create(
        const std::shared_ptr<Vexlo::Lotto::Path::IPathController>&,
        const std::shared_ptr<Vexlo::Lotto::Data::PathDataVO>&,
        const std::shared_ptr<Vexlo::Lotto::Data::INodeData>&) override {
        // No node is created in these tests; only the identity and the number of providers count.
        return nullptr;
    }
};

TEST_F(AppContentTest, EachNewContextMakesOneProviderPerRegisteredType) {
    const auto& types = AppContent::NodeProviderTypes();
    // The list of types is fixed and ordered, and registration works only for names on it:
    // "pinball" throws below.
    ASSERT_EQ(types.size(), 17u);
    EXPECT_EQ(types.front(), "lottoCard");
    EXPECT_EQ(types[3], "multiplierCard");
    EXPECT_EQ(types[4], "multiplierReveal");
    EXPECT_EQ(types.back(), "landingPage");
    EXPECT_THROW(AppContent::RegisterNodeProvider("pinball", [] { return Make<TestProvider>(); }),
                 std::invalid_argument);

    // The app's own providers are registered before the first context reads the registrations.
    Vexlo::Lotto::Path::PathNodeProviders::EnsureRegistered();
    int made = 0;
    // Refers to the local counter, so it has to be out of the static registrations before the test
    // returns.
    auto factory = [&made] {
        ++made;
        return Make<TestProvider>();
    };
    // Registering returns the factory it replaces, which is kept here so that it can be given
    // back. A null factory, as for "lottoCard" below, takes the type out.
    auto previousCard = AppContent::RegisterNodeProvider("multiplierCard", factory);
    auto previousReveal = AppContent::RegisterNodeProvider("multiplierReveal", factory);
    auto previousLotto = AppContent::RegisterNodeProvider("lottoCard", nullptr);
    ASSERT_TRUE(previousCard && previousReveal && previousLotto);
    // Changing registrations must not create a context, or it would read them before the test is
    // ready.
    ASSERT_FALSE(AppContent::InstanceExists());
    auto first = AppContent::Instance();
    const auto table = first->MasterNodeProviderLookup();
    ASSERT_TRUE(table);
    // One call for each of the two replaced types, made together with the context and not on a
    // later lookup.
    EXPECT_EQ(made, 2);
    ASSERT_EQ(table->count("multiplierCard"), 1u);
    ASSERT_EQ(table->count("multiplierReveal"), 1u);
    // Two types of one provider class get two objects; an unregistered type is not in the table.
    EXPECT_NE(table->at("multiplierCard"), table->at("multiplierReveal"));
    EXPECT_EQ(table->count("lottoCard"), 0u);
    // 17 types less the one without a factory.
    EXPECT_EQ(table->size(), 16u);
    // Every path of the context is given the same table.
    EXPECT_EQ(first->MasterNodeProviderLookup(), table);

    first->Dispose();
    // The new context calls the factories again, two more times, which brings the counter from 2
    // to 4. The first table is still held, so its provider can be compared with the new one.
    auto second = AppContent::Instance();
    EXPECT_EQ(made, 4);
    EXPECT_NE(second->MasterNodeProviderLookup()->at("multiplierCard"), table->at("multiplierCard"));

    // Given back, the app's own providers are in the next context's table again.
    EXPECT_TRUE(AppContent::RegisterNodeProvider("multiplierCard", std::move(previousCard)));
    EXPECT_TRUE(AppContent::RegisterNodeProvider("multiplierReveal", std::move(previousReveal)));
    // Returns null, because the type had no factory at this point; the two calls above return the
    // test's factory.
    EXPECT_FALSE(AppContent::RegisterNodeProvider("lottoCard", std::move(previousLotto)));
    second->Dispose();
    const auto restored = AppContent::Instance()->MasterNodeProviderLookup();
    EXPECT_EQ(restored->size(), 17u);
    // The cast gives null when the provider is not a TestProvider, which shows that the app's own
    // factory is back. The counter staying at 4 confirms it.
    EXPECT_EQ(std::dynamic_pointer_cast<TestProvider>(restored->at("multiplierCard")), nullptr);
    EXPECT_EQ(made, 4);
}

TEST_F(AppContentTest, TileStoreKeepsTheLastLoadAndCompletionsAreHandedOutOnce) {
    auto context = AppContent::Instance();
    auto tile = [](int32_t id, const char* name) {
        auto t = Make<Vexlo::Lotto::Data::AppLobbyTileDataVO>();
        t->TileID = id;
        t->TrackingName = name;
        return t;
    };
    // Tile 2 comes twice: the later record wins, so three records make two entries.
    context->StoreTileData({tile(1, "one"), tile(2, "two"), tile(2, "two again")});
    EXPECT_EQ(context->LobbyTileData().size(), 2u);
    EXPECT_EQ(context->GetTileDataForTileId(2)->TrackingName, "two again");
    // A load replaces the whole store and does not merge into it; tiles 1 and 2 are gone
    // afterwards.
    context->StoreTileData({tile(3, "three")});
    EXPECT_EQ(context->LobbyTileData().size(), 1u);

    EXPECT_FALSE(Engine::Log::Contains("Did not find data for tile id: 1"));
    // An unknown id gives a default record with id 0 and never null. It is not put into the store,
    // so asking does not make the tile known.
    auto missing = context->GetTileDataForTileId(1);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->TileID, 0);
    EXPECT_EQ(context->LobbyTileData().count(1), 0u);
    EXPECT_TRUE(Engine::Log::Contains("Did not find data for tile id: 1"));

    auto first = Make<Vexlo::Lotto::Path::PathCompletionBonusVO>("first path");
    auto second = Make<Vexlo::Lotto::Path::PathCompletionBonusVO>("second path");
    context->AddTilePathCompletion(first);
    context->AddTilePathCompletion(second);
    // Hands the completions out in the order they were added and empties the list in the same
    // step, so a second call finds nothing.
    EXPECT_EQ(context->DumpTilePathCompletions(),
              (std::vector<std::shared_ptr<Vexlo::Lotto::Path::PathCompletionBonusVO>>{first, second}));
    EXPECT_TRUE(context->DumpTilePathCompletions().empty());
    // A completion that was handed out before can be added again; nothing remembers it.
    context->AddTilePathCompletion(second);
    EXPECT_EQ(context->DumpTilePathCompletions().size(), 1u);
}

}  // namespace
