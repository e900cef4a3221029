#pragma once

#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of a keno drawing load.
class LoadKenoDrawingSRVO : public Vexlo::Lotto::Data::BaseKenoServerDataVO {};

}  // namespace Vexlo::Lotto::Data
