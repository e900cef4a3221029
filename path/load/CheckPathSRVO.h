#pragma once

#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of a check whether a path may run now. It reads no key of its own: each check's answer
// fills IsPathActive from its own key.
class CheckPathSRVO : public BaseServer20DataVO {
public:
    bool IsPathActive = false;
};

}  // namespace Vexlo::Lotto::Data
