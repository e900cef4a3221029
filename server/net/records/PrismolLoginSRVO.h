#pragma once

#include "server/net/records/MiniRegLoginSRVO.h"

namespace Vexlo::Lotto::Data {

// The central sign-in answer: the same six fields and keys as the mini-registration answer.
class PrismolLoginSRVO : public MiniRegLoginSRVO {};

}  // namespace Vexlo::Lotto::Data
