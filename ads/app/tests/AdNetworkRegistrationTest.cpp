#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/app/AdNetworkConstants.h"
#include "ads/app/AddAdNetworkCommand.h"
#include "ads/app/InitAdSdkCommands.h"
#include "ads/app/LottoAdNetworkVO.h"
#include "ads/app/LottoAdVO.h"
#include "ads/appnexus/AppNexusAdNetwork.h"
#include "ads/framework/AdUnitVO.h"
#include "ads/framework/AdsController.h"
#include "ads/mopub/MoPubAdNetwork.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "framework/core/Settings.h"
#include "platform/ads/MoPubPluginStandIn.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidBridgeStandIn.h"
#include "platform/android/AppNexusSDKStandIn.h"
#include "platform/android/MainActivityStandIn.h"
#include "platform/device/RuntimePlatform.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"
#include "shell/postlogin/PostLoginCommands.h"

namespace {

using Tarsil::Ads::Data::AdType;
using Tarsil::Ads::NetworkAppNexus::AppNexusAdNetwork;
using Tarsil::Ads::NetworkMoPub::MoPubAdNetwork;
using Vexlo::Gandrel::Command::AbstractInitTapjoyCommand;
using Vexlo::Gandrel::Command::AbstractInitVungleCommand;
using Vexlo::Gandrel::Command::AndroidInitTapjoyCommand;
using Vexlo::Gandrel::Command::AndroidnitVungleCommand;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Ads::Data::LottoAdNetworkVO;
using Vexlo::Lotto::Ads::Data::LottoAdVO;
using Vexlo::Lotto::Command::AddAdNetworkCommand;
using Vexlo::Lotto::Command::AddAppNexusNetworkCommand;
using Vexlo::Lotto::Command::InitAdNetworksCommand;
using Vexlo::Lotto::Data::AdNetworkConstants;

// The units a network was registered with, as "name=id".
struct UnitsOf {
    // Works through a cast to AdNetwork, whose AdUnits it lists in order. A null network, or one
    // of another type, gives an empty list, so a missing network shows up as a failed comparison
    // instead of a crash.
    static std::vector<std::string> Names(const std::shared_ptr<Tarsil::Ads::Network::IAdNetwork>& network) {
        std::vector<std::string> out;
        auto* base = dynamic_cast<Tarsil::Ads::Network::AdNetwork*>(network.get());
        if (!base) return out;
        for (const auto& unit : base->AdUnits())
            out.push_back(unit->Name() + "=" + unit->AdUnitId());
        return out;
    }
};

class AdNetworkRegistrationTest : public Engine::Testing::EngineTest {
protected:
    // AppData has to exist before Config and the ads, since both are reached through it. Tests
    // that need other values overwrite them after this has run.
    void SetUp() override {
        EngineTest::SetUp();
        app = AppContent::Instance();
        app->Init();
        app->Environment = Vexlo::Lotto::Data::ServerConstants::ENVIRONMENT_PROD();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        // "mopub" serves both placements and "appnexus" only the first, so a correct registration
        // gives MoPub two units and AppNexus one, each with its own id.
        app->AppData->SetAds(
            {Make<LottoAdVO>("interstitial_post", AdType::Interstitial,
                             LottoAdVO::NetworkList{Make<LottoAdNetworkVO>("mopub", "mp-post"),
                                                    Make<LottoAdNetworkVO>("appnexus", "an-post")}),
             Make<LottoAdVO>("RewardedPost", AdType::Rewarded,
                             LottoAdVO::NetworkList{Make<LottoAdNetworkVO>("mopub", "mp-video")})});
        auto user = Make<Vexlo::Lotto::Data::UserDataVO>(false);
        user->SetOAT("OAT-1");
        user->FacebookID = "FB-1";
        user->AddressId = "229815";
        // The segments come back joined with a comma and a space at the end of the MoPub keywords:
        // "seglist:CUSTV, NEW".
        user->CurrentSegments = {"CUSTV", "NEW"};
        app->SetUserData(user);
        // Becomes the id of the extra unit "AppNexusTestUnit", which is expected after the
        // placements' own units, even in the production environment.
        Tarsil::Core::Settings::Set("AdNetworkConstants.PLACEMENT_APPNEXUS_TEST_ID", "7654321");
        // This is the part after the "@" in the hashed email.
        Tarsil::Core::Settings::Set(AddAppNexusNetworkCommand::SETTING_PRIVACY_DOMAIN, "privacy.test");
        device = std::dynamic_pointer_cast<Platform::Android::AndroidBridgeStandIn>(
            Platform::Android::AndroidBridge::Current());
    }
    // The fixture drops its own references before the engine is torn down, so it does not keep
    // these objects alive past that point.
    void TearDown() override {
        device.reset();
        app.reset();
        EngineTest::TearDown();
    }
    // Makes a new command for each call; whatever it should see must already be in the app
    // context.
    void Register() { Make<InitAdNetworksCommand>()->Execute(); }
    // Has an effect on registration only when called before Register, and needs AppData and Config
    // in place.
    void Disable(std::set<std::string> names) { app->AppData->Config->SetDisabledAdNetworks(names); }

    std::shared_ptr<AppContent> app;
    std::shared_ptr<Platform::Android::AndroidBridgeStandIn> device;
};

TEST_F(AdNetworkRegistrationTest, MoPubThenAppNexusAreRegisteredAndInitialisedInThatOrder) {
    Register();
    const auto& controller = app->AdsController();
    auto mopub = controller->FindNetwork("mopub");
    auto appnexus = controller->FindNetwork("appnexus");
    // Asserted, not just expected, because the cast pointer is dereferenced at the end of the
    // test.
    ASSERT_TRUE(std::dynamic_pointer_cast<MoPubAdNetwork>(mopub));
    ASSERT_TRUE(std::dynamic_pointer_cast<AppNexusAdNetwork>(appnexus));
    EXPECT_EQ(UnitsOf::Names(mopub),
              (std::vector<std::string>{"interstitial_post=mp-post", "RewardedPost=mp-video"}));
    EXPECT_EQ(UnitsOf::Names(appnexus),
              (std::vector<std::string>{"interstitial_post=an-post", "AppNexusTestUnit=7654321"}));
    // Initialised MoPub first: its set-up line comes before the AppNexus registration.
    size_t mopubLine = 0, appnexusLine = 0, i = 0;
    // Counting starts at 1, so 0 is left to mean that a line was not found. If a line occurs more
    // than once, its last position counts.
    for (const auto& line : Engine::Log::Lines()) {
        ++i;
        if (line.text.find("[MoPubAdNetwork] InitializeRewarded") != std::string::npos) mopubLine = i;
        if (line.text == "[AppNexusAdNetwork] Initialize") appnexusLine = i;
    }
    // Without this check a missing MoPub line would leave 0, and the order check below would still
    // pass.
    EXPECT_GT(mopubLine, 0u);
    EXPECT_GT(appnexusLine, mopubLine);
    // SetUp gives the player no age or gender, and both are then written as "n/a" instead of being
    // left out.
    EXPECT_EQ(std::dynamic_pointer_cast<MoPubAdNetwork>(mopub)->Keywords(),
              "m_age:n/a,m_gender:n/a,seglist:CUSTV, NEW");
}

// Names are compared with their case: "appnexus" switches the network off, while "AppNexus"
// matches nothing and both networks are registered.
TEST_F(AdNetworkRegistrationTest, DisabledNetworksAreNamedExactly) {
    struct Case {
        std::set<std::string> disabled;
        bool mopub;
        bool appnexus;
    };
    for (const auto& c : std::vector<Case>{{{"appnexus"}, true, false},
                                           {{"mopub", "appnexus"}, false, false},
                                           {{"AppNexus"}, true, true},
                                           {{}, true, true}}) {
        // All cases share the same lines, so the disabled set is added to failure messages to tell
        // them apart.
        SCOPED_TRACE(testing::PrintToString(c.disabled));
        // Each case starts from a disposed and newly initialised context. Otherwise the MoPub
        // network registered by the first case could still be found in the second, which expects
        // none.
        app->Dispose();
        app = AppContent::Instance();
        app->Init();
        // No placements are set again: the lookups below ask only whether a network exists, not
        // which units it holds.
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        Disable(c.disabled);
        Register();
        EXPECT_EQ(app->AdsController()->FindNetwork("mopub") != nullptr, c.mopub);
        EXPECT_EQ(app->AdsController()->FindNetwork("appnexus") != nullptr, c.appnexus);
    }
}

TEST_F(AdNetworkRegistrationTest, TestAdsAddTheMoPubTestUnitsInLookupOrder) {
    for (const auto& network : AdNetworkConstants::TEST_NETWORKS()) {
        // The ids carry the kind and the network, as in "i-AdMob" and "r-AdMob", so a swapped list
        // or a wrong order is visible in the result. They must be stored before Register builds
        // the units.
        Tarsil::Core::Settings::Set("AdNetworkConstants.MOPUB_TEST_INTERSTITIAL_" + network, "i-" + network);
        Tarsil::Core::Settings::Set("AdNetworkConstants.MOPUB_TEST_REWARDED_" + network, "r-" + network);
    }
    // Replaces the production environment from SetUp, under which MoPub gets no test units.
    app->Environment = Vexlo::Lotto::Data::ServerConstants::ENVIRONMENT_QA();
    Register();
    const auto names = UnitsOf::Names(app->AdsController()->FindNetwork("mopub"));
    // Two placements from SetUp, then eight interstitial test units at 2 to 9 and eight rewarded
    // ones at 10 to 17. Asserted because the lines below index up to 17.
    ASSERT_EQ(names.size(), 18u);
    EXPECT_EQ(names[0], "interstitial_post=mp-post");
    EXPECT_EQ(names[2], "Test_Interstitial_AdColony=i-AdColony");
    EXPECT_EQ(names[9], "Test_Interstitial_AdMob=i-AdMob");
    EXPECT_EQ(names[10], "Test_Rewarded_AdColony=r-AdColony");
    EXPECT_EQ(names[14], "Test_Rewarded_Vungle=r-Vungle");
    EXPECT_EQ(names[17], "Test_Rewarded_AdMob=r-AdMob");
    // The lists are built once per run: the same records each time.
    EXPECT_EQ(&AdNetworkConstants::MopubTestInterstitials(), &AdNetworkConstants::MopubTestInterstitials());
    EXPECT_EQ(AdNetworkConstants::MopubTestRewarded()[0]->Type(), AdType::Rewarded);
}

// The id is the OAT until the user type is 4, which selects the FacebookID. Back at type 1 with an
// empty OAT the result is empty: there is no fallback to "FB-1", which is still set.
TEST_F(AdNetworkRegistrationTest, TheUserIdAndTheHashedEmailFollowThePlayer) {
    EXPECT_EQ(AddAdNetworkCommand::GetUserID(), "OAT-1");
    app->UserData()->SetUserType(4);
    EXPECT_EQ(AddAdNetworkCommand::GetUserID(), "FB-1");
    app->UserData()->SetUserType(1);
    app->UserData()->SetOAT("");
    EXPECT_EQ(AddAdNetworkCommand::GetUserID(), "");

    app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
    // A local user without an email address gives the plain word "Guest", with no hash and no
    // domain.
    EXPECT_EQ(AddAppNexusNetworkCommand::CreateEncryptedEmail(), "Guest");
    app->PendingLocalLoadUserData->EmailAddress = "john.doe@example.com";
    EXPECT_EQ(AddAppNexusNetworkCommand::CreateEncryptedEmail(),
              "AB-BA-0B-6F-F4-56-80-6B-AB-66-BA-ED-93-E6-D9-C4@privacy.test");
    // Only the text before the "@" is hashed, so another domain gives the same digest, and the
    // configured domain is appended either way.
    app->PendingLocalLoadUserData->EmailAddress = "john.doe@elsewhere.test";
    EXPECT_EQ(AddAppNexusNetworkCommand::CreateEncryptedEmail(),
              "AB-BA-0B-6F-F4-56-80-6B-AB-66-BA-ED-93-E6-D9-C4@privacy.test");
    // With no "@" the whole text is taken, which is again "john.doe" and so the same digest.
    app->PendingLocalLoadUserData->EmailAddress = "john.doe";
    EXPECT_EQ(AddAppNexusNetworkCommand::CreateEncryptedEmail(),
              "AB-BA-0B-6F-F4-56-80-6B-AB-66-BA-ED-93-E6-D9-C4@privacy.test");
}

TEST_F(AdNetworkRegistrationTest, WithoutAppNexusPlacementsTheTestUnitIsStillRegistered) {
    app->AppData->SetAds({});
    Register();
    EXPECT_EQ(UnitsOf::Names(app->AdsController()->FindNetwork("appnexus")),
              std::vector<std::string>{"AppNexusTestUnit=7654321"});
    const auto& placements = device->AppNexusSDK().Placements();
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0].name, "AppNexusTestUnit");
    EXPECT_EQ(placements[0].listenerObject, "AppNexus Event Listener");
}

// The getters are checked by casting to the concrete command types, so a placeholder or a null
// pointer fails here.
TEST_F(AdNetworkRegistrationTest, TheSignInHandOffGetsTheRealCommands) {
    const auto& commands = Vexlo::Lotto::PostLogin::PostLoginCommands::Current();
    EXPECT_TRUE(std::dynamic_pointer_cast<InitAdNetworksCommand>(commands.InitAdNetworks()));
    EXPECT_TRUE(std::dynamic_pointer_cast<AndroidnitVungleCommand>(commands.AndroidInitVungle()));
    EXPECT_TRUE(std::dynamic_pointer_cast<Vexlo::Gandrel::Command::AndroidInitAppLovinCommand>(
        app->GetInitAppLovinCommand()));
    EXPECT_TRUE(std::dynamic_pointer_cast<AndroidInitTapjoyCommand>(app->GetInitTapjoyCommand()));
}

// --- The SDK starts ------------------------------------------------------------------------------

struct CountingVungle : AbstractInitVungleCommand {
    // Static, so it counts native starts over all instances; a test has to reset it first.
    static inline int natives = 0;
    void InitVungleNative() override { ++natives; }
};

// The ids are read on every Execute, but the native start happens for the first command only, even
// though the second is a different object.
TEST_F(AdNetworkRegistrationTest, TheVungleStartReadsItsIdsEachRunAndStartsOnce) {
    CountingVungle::natives = 0;
    app->AppData->Config->VunglePlacementIds = {"v1", "v2"};
    auto first = Make<CountingVungle>();
    // Keeps the command alive after it completes, so that its ids and state can be read; the test
    // therefore disposes of both commands itself.
    first->SetWillDisposeOnComplete(false);
    first->Execute();
    EXPECT_EQ(first->PlacementIds(), (std::vector<std::string>{"v1", "v2"}));
    app->AppData->Config->VunglePlacementIds = {""};
    auto second = Make<CountingVungle>();
    second->SetWillDisposeOnComplete(false);
    second->Execute();
    EXPECT_EQ(second->PlacementIds(), std::vector<std::string>{""});
    EXPECT_EQ(CountingVungle::natives, 1);
    // The run that skips the native start still completes, so whatever waits for it can go on.
    EXPECT_EQ(second->State(), Tarsil::Command::CommandStateEnum::COMPLETE);
    first->Dispose();
    second->Dispose();
}

// Subscriber for the completion events. One count serves both commands, so 1 and then 2 means that
// each completed once.
struct Done : Engine::Object {
    int count = 0;
};

TEST_F(AdNetworkRegistrationTest, TheTapjoyStartWaitsForTheConnectAnswerOnce) {
    Platform::RuntimePlatform::SetCurrent({Platform::OperatingSystem::Android, false});
    app->UserData()->SetGMT("player@example.com");
    Tarsil::Core::Settings::Set("AdNetworkConstants.TAPJOY_APP_ID", "tj-key");
    auto done = Make<Done>();
    // Scripts a failed connect, to show that the command completes on failure too.
    device->MainActivity().SetTapjoyAnswer(Platform::ScriptedAnswer::Failure);
    auto first = Make<AndroidInitTapjoyCommand>();
    // Subscribed before Execute, because a command may complete inside that call, as the second
    // one does.
    first->OnComplete().Add(done.get(), [&done] { ++done->count; });
    first->Execute();
    EXPECT_EQ(done->count, 0);
    const auto calls = device->CallsTo("com.vexlo.lotto.QuibboMainActivity");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].methodName, "initTapjoy");
    EXPECT_TRUE(calls[0].withActivity);
    EXPECT_EQ(calls[0].args, (std::vector<std::optional<std::string>>{"Tapjoy SDK Init Event Listener",
                                                                      "[Value Removed]", "tj-key", "false"}));
    // The scripted answer arrives with the next frame; until then the command is still waiting.
    Frames(1);
    EXPECT_EQ(done->count, 1);
    EXPECT_TRUE(Engine::Log::Contains("Tapjoy init failed"));
    const auto listener = Engine::SceneObject::Find(AbstractInitTapjoyCommand::LISTENER_OBJECT_NAME);
    ASSERT_TRUE(listener);

    auto second = Make<AndroidInitTapjoyCommand>();
    second->OnComplete().Add(done.get(), [&done] { ++done->count; });
    // Completes at once, with no frame in between. The first answer counts although it was a
    // failure: there is no second native call, and the listener object is the same one.
    second->Execute();
    EXPECT_EQ(done->count, 2);
    EXPECT_EQ(device->CallsTo("com.vexlo.lotto.QuibboMainActivity").size(), 1u);
    EXPECT_EQ(Engine::SceneObject::Find(AbstractInitTapjoyCommand::LISTENER_OBJECT_NAME), listener);
    EXPECT_EQ(Engine::Log::Lines().back().text.find("AndroidInitTapjoyCommand"), std::string::npos)
        << "no second start";
}

}  // namespace
