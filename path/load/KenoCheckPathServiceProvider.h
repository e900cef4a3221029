#pragma once

#include <memory>

#include "path/load/CheckPathCommandLotto.h"

namespace Vexlo::Lotto::Path {

// Makes the keno path's server check.
class KenoCheckPathServiceProvider : public ICheckPathServiceProvider {
public:
    std::shared_ptr<ICheckPathCommand> Create() override { return Make<CheckPathCommandKeno>(); }
};

}  // namespace Vexlo::Lotto::Path
