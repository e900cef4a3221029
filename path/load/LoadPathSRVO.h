#pragma once

#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of a path load; each kind of path has its own answer on this one.
class LoadPathSRVO : public BaseServer20DataVO {};

}  // namespace Vexlo::Lotto::Data
