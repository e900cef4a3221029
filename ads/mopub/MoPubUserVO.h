#pragma once

#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Tarsil::Ads::NetworkMoPub {

// The player's targeting data as MoPub's keywords carry it; nothing of it is serialised.
class MoPubUserVO : public ::Tarsil::Data::TAbstractDataVO {
public:
    MoPubUserVO(std::string userId, std::string userAge, std::string userGender, std::string userSegments)
        : UserId(std::move(userId)),
          Age(std::move(userAge)),
          Gender(std::move(userGender)),
          Segments(std::move(userSegments)) {}

    std::string UserId;
    std::string Age;
    std::string Gender;
    std::string Segments;
};

}  // namespace Tarsil::Ads::NetworkMoPub
