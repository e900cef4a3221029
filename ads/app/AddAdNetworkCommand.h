#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Ads::Data {
class AdUnitVO;
}
namespace Tarsil::Ads::Network {
class IAdNetwork;
}

namespace Vexlo::Lotto::Command {

// Builds one network from the configuration's placements and the signed-in player and adds it to
// the app context's ads controller, unless the configuration's "DisabledAdNetworks" names it
// (exactly, case-sensitive); completes at once either way.
class AddAdNetworkCommand : public Tarsil::Command::AbstractCommand {
public:
    virtual std::string NetworkName() const = 0;

    static bool IsNetworkEnabled(const std::string& networkName);
    // The Facebook id of a Facebook-only player (user type 4), else the OAT.
    static std::string GetUserID();
    // The player's segments joined with ", ".
    static std::string GetUserSegments();

protected:
    virtual std::shared_ptr<Tarsil::Ads::Network::IAdNetwork> CreateNetwork() = 0;
    void ExecuteActual() override;
};

// MoPub over the configuration's MoPub units, with the test units when test ads are enabled.
class AddMoPubNetworkCommand : public AddAdNetworkCommand {
public:
    std::string NetworkName() const override { return "mopub"; }
    static void AddTestUnits(std::vector<std::shared_ptr<Tarsil::Ads::Data::AdUnitVO>>& adUnits);

protected:
    std::shared_ptr<Tarsil::Ads::Network::IAdNetwork> CreateNetwork() override;
};

// AppNexus over the configuration's AppNexus units and its test unit, which every environment
// registers; its keywords come from the sweepstakes-status call.
class AddAppNexusNetworkCommand : public AddAdNetworkCommand {
public:
    static constexpr const char* SETTING_PRIVACY_DOMAIN = "AddAppNexusNetworkCommand.PRIVACY_DOMAIN";

    std::string NetworkName() const override { return "appnexus"; }
    // "Guest" without a stored e-mail address; else the MD5 text of the part before the first "@",
    // then "@" and the privacy domain (a setting).
    static std::string CreateEncryptedEmail();

protected:
    std::shared_ptr<Tarsil::Ads::Network::IAdNetwork> CreateNetwork() override;
};

// Registers MoPub and then AppNexus, then initialises the ads controller, and completes.
class InitAdNetworksCommand : public Tarsil::Command::AbstractCommand {
protected:
    void ExecuteActual() override;

private:
    void HandleNetworkInitSequenceComplete();
};

}  // namespace Vexlo::Lotto::Command
