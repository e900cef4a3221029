#pragma once

#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the VIP alert-shown call.
class VIPAlertShownDataVO : public Vexlo::Lotto::Data::BaseServer20DataVO {};

}  // namespace Vexlo::Lotto::Data
