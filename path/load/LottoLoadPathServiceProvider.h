#pragma once

#include <memory>

#include "path/load/LoadPathCommandLotto.h"

namespace Vexlo::Lotto::Path {

// Makes a lotto path load.
class LottoLoadPathServiceProvider : public ILoadPathServiceProvider {
public:
    std::shared_ptr<ILoadPathCommand> Create() override { return Make<LoadPathCommandLotto>(); }
};

}  // namespace Vexlo::Lotto::Path
