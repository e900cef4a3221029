/*
 * Registers the ad networks with the app context's ads controller and then starts that controller.
 * The base command checks the disabled list, has its subclass build the network and completes; the
 * subclasses gather ad units, player data and a keyword provider. The init command runs both in
 * sequence and initialises the controller only when the sequence has completed, so registration
 * comes before the start. App data, configuration, player and controller may each be missing, and
 * the code has a fallback for each.
 */
#include "ads/app/AddAdNetworkCommand.h"

#include "ads/app/AdNetworkConstants.h"
#include "ads/appnexus/AppNexusAdNetwork.h"
#include "ads/appnexus/AppNexusKeywordProvider.h"
#include "ads/appnexus/AppNexusUserDataVO.h"
#include "ads/framework/AdUnitVO.h"
#include "ads/framework/AdsController.h"
#include "ads/mopub/MoPubAdNetwork.h"
#include "ads/mopub/MoPubKeywordProvider.h"
#include "ads/mopub/MoPubUserVO.h"
#include "framework/command/SequentialCommand.h"
#include "framework/core/Settings.h"
#include "framework/util/CryptoServices.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

using Data::AdNetworkConstants;

namespace {
constexpr int32_t USER_TYPE_FACEBOOK_ONLY = 4;
}  // namespace

// --- Any network -----------------------------------------------------------------------------------

void AddAdNetworkCommand::ExecuteActual() {
    if (IsNetworkEnabled(NetworkName())) {
        // Without a controller nothing is built, yet the command still completes, so the sequence
        // around it goes on.
        if (const auto& controller = AppContent::Instance()->AdsController())
            controller->AddNetwork(CreateNetwork());
    }
    CompleteCommand();
}

bool AddAdNetworkCommand::IsNetworkEnabled(const std::string& networkName) {
    auto app = AppContent::Instance();
    // No configuration means no disabled list, and the network then counts as enabled.
    if (!app->AppData || !app->AppData->Config) return true;
    return app->AppData->Config->DisabledAdNetworks().count(networkName) == 0;
}

std::string AddAdNetworkCommand::GetUserID() {
    const auto& user = AppContent::Instance()->UserData();
    if (!user) return {};
    return user->UserType() == USER_TYPE_FACEBOOK_ONLY ? user->FacebookID : user->OAT();
}

std::string AddAdNetworkCommand::GetUserSegments() {
    const auto& user = AppContent::Instance()->UserData();
    std::string out;
    if (!user) return out;
    // The separator goes in only once the text holds something: "a" and "b" give "a, b", and an
    // empty first segment leaves no leading comma.
    for (const auto& segment : user->CurrentSegments)
        out += (out.empty() ? "" : ", ") + segment;
    return out;
}

namespace {
// Returns its own vector, empty without app data, so a caller can append test units without
// lengthening the configuration's list. The unit objects themselves are still shared.
std::vector<std::shared_ptr<Tarsil::Ads::Data::AdUnitVO>> UnitsFor(const std::string& network) {
    auto app = AppContent::Instance();
    if (!app->AppData) return {};
    return app->AppData->GetAdsForNetwork(network);
}
}  // namespace

// --- MoPub -----------------------------------------------------------------------------------------

void AddMoPubNetworkCommand::AddTestUnits(
    std::vector<std::shared_ptr<Tarsil::Ads::Data::AdUnitVO>>& adUnits) {
    if (!AppContent::Instance()->TestAdsEnabled()) return;
    for (const auto& unit : AdNetworkConstants::MopubTestInterstitials())
        adUnits.push_back(unit);
    for (const auto& unit : AdNetworkConstants::MopubTestRewarded())
        adUnits.push_back(unit);
}

std::shared_ptr<Tarsil::Ads::Network::IAdNetwork> AddMoPubNetworkCommand::CreateNetwork() {
    // Units are looked up under the server's name for the network, while the network object below
    // gets the app's own key. Both read "mopub" here, but they are separate constants.
    auto units = UnitsFor(AdNetworkConstants::NETWORK_SERVER_NAME_MOPUB);
    AddTestUnits(units);
    // The user is built when the network is registered, so it carries the id and segments of the
    // player known at that moment.
    auto user = Make<Tarsil::Ads::NetworkMoPub::MoPubUserVO>(GetUserID(), "n/a", "n/a", GetUserSegments());
    return Make<Tarsil::Ads::NetworkMoPub::MoPubAdNetwork>(
        AdNetworkConstants::NETWORK_MOPUB, units,
        std::make_shared<Tarsil::Ads::NetworkMoPub::MoPubKeywordProvider>(user));
}

// --- AppNexus --------------------------------------------------------------------------------------

std::string AddAppNexusNetworkCommand::CreateEncryptedEmail() {
    const auto& saved = AppContent::Instance()->PendingLocalLoadUserData;
    if (!saved || saved->EmailAddress.empty()) return "Guest";
    const std::string& address = saved->EmailAddress;
    // Without an "@", find returns npos and substr keeps the whole text; "player@host" gives
    // "player".
    const std::string local = address.substr(0, address.find('@'));
    return CryptoServices::GetMD5(local) + "@" + Tarsil::Core::Settings::Get(SETTING_PRIVACY_DOMAIN, "");
}

std::shared_ptr<Tarsil::Ads::Network::IAdNetwork> AddAppNexusNetworkCommand::CreateNetwork() {
    auto units = UnitsFor(AdNetworkConstants::NETWORK_SERVER_NAME_APPNEXUS);
    // Appended after the configured units, so the network has at least one unit even when the
    // configuration yields none.
    units.push_back(Make<Tarsil::Ads::Data::AdUnitVO>(AdNetworkConstants::PLACEMENT_APPNEXUS_TEST_NAME,
                                                      AdNetworkConstants::PLACEMENT_APPNEXUS_TEST_ID(),
                                                      Tarsil::Ads::Data::AdType::Interstitial));
    const auto& user = AppContent::Instance()->UserData();
    auto data = Make<Tarsil::Ads::NetworkAppNexus::AppNexusUserDataVO>(
        "n/a", "n/a", CreateEncryptedEmail(), GetUserID(), user ? user->AddressId : std::string());
    return Make<Tarsil::Ads::NetworkAppNexus::AppNexusAdNetwork>(
        AdNetworkConstants::NETWORK_APPNEXUS, units,
        Make<Tarsil::Ads::NetworkAppNexus::AppNexusKeywordProvider>(data));
}

// --- Both, then the controller's start -------------------------------------------------------------

void InitAdNetworksCommand::ExecuteActual() {
    auto sequence = Make<Tarsil::Command::SequentialCommand>();
    sequence->AppendCommand(Make<AddMoPubNetworkCommand>());
    sequence->AppendCommand(Make<AddAppNexusNetworkCommand>());
    // Attached before Execute because both steps complete at once, so the sequence may end inside
    // that call and a later listener would miss it.
    sequence->OnComplete().Add(this, &InitAdNetworksCommand::HandleNetworkInitSequenceComplete);
    sequence->Execute();
}

void InitAdNetworksCommand::HandleNetworkInitSequenceComplete() {
    // A missing controller skips only the start; the command completes all the same, so whatever
    // waits for it is not held up.
    if (const auto& controller = AppContent::Instance()->AdsController()) controller->Initialize();
    CompleteCommand();
}

}  // namespace Vexlo::Lotto::Command
