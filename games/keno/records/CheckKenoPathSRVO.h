#pragma once

#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the keno path check.
class CheckKenoPathSRVO : public Vexlo::Lotto::Data::BaseKenoServerDataVO {};

}  // namespace Vexlo::Lotto::Data
