#pragma once

#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of a lotto card play.
class PlayLottoCardSRVO : public Vexlo::Lotto::Data::BaseServer20DataVO {};

}  // namespace Vexlo::Lotto::Data
