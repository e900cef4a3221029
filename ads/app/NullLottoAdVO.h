#pragma once

#include "ads/app/LottoAdVO.h"

namespace Vexlo::Lotto::Ads::Data {

// Stands for a missing placement: no name, no networks, an interstitial.
class NullLottoAdVO : public LottoAdVO {};

}  // namespace Vexlo::Lotto::Ads::Data
