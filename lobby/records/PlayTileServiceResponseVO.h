#pragma once

#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the play-tile call.
class PlayTileServiceResponseVO : public Vexlo::Lotto::Data::BaseServer20DataVO {};

}  // namespace Vexlo::Lotto::Data
