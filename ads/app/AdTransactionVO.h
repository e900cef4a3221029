#pragma once

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Ads::Data {

// One ad-network transaction of the heartbeat answer; its record holds the keys it was read from.
class AdTransactionVO : public Tarsil::Data::TAbstractDataVO {};

}  // namespace Vexlo::Lotto::Ads::Data
