#pragma once

#include <memory>

#include "path/load/CheckPathCommandLotto.h"

namespace Vexlo::Lotto::Path {

// Makes the lotto path's server check.
class LottoCheckPathServiceProvider : public ICheckPathServiceProvider {
public:
    std::shared_ptr<ICheckPathCommand> Create() override { return Make<CheckPathCommandLotto>(); }
};

}  // namespace Vexlo::Lotto::Path
