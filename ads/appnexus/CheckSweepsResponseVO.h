#pragma once

#include <string>

#include "server/net/BaseServer20DataVO.h"

namespace Tarsil::Ads::NetworkAppNexus {

// The sweepstakes-status reply; the 2.0 envelope's fields are not read.
class CheckSweepsResponseVO : public ::Vexlo::Lotto::Data::BaseServer20DataVO {
public:
    bool Success = false;
    bool AllowedIncent = false;
    std::string Error;
    std::string EGMT;

    void DeserializeProperties() override;
};

}  // namespace Tarsil::Ads::NetworkAppNexus
