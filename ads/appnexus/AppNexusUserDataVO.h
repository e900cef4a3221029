#pragma once

#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Tarsil::Ads::NetworkAppNexus {

// The player values of the AppNexus keywords and of the sweepstakes-status call; never written to
// or read from JSON.
class AppNexusUserDataVO : public ::Tarsil::Data::TAbstractDataVO {
public:
    AppNexusUserDataVO(std::string age, std::string gender, std::string encryptedEmail, std::string gmt,
                       std::string addressId)
        : Age(std::move(age)),
          Gender(std::move(gender)),
          EncryptedEmail(std::move(encryptedEmail)),
          GMT(std::move(gmt)),
          AddressId(std::move(addressId)) {}

    std::string Age;
    std::string Gender;
    std::string EncryptedEmail;
    std::string GMT;
    std::string AddressId;
};

}  // namespace Tarsil::Ads::NetworkAppNexus
