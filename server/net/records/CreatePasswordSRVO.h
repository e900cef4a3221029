#pragma once

#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the password creation: the envelope only.
class CreatePasswordSRVO : public BaseServer20DataVO {};

}  // namespace Vexlo::Lotto::Data
