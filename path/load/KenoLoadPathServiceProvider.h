#pragma once

#include <memory>

#include "path/load/LoadPathCommandLotto.h"

namespace Vexlo::Lotto::Path {

// Makes a keno path load.
class KenoLoadPathServiceProvider : public ILoadPathServiceProvider {
public:
    std::shared_ptr<ILoadPathCommand> Create() override { return Make<LoadPathCommandKeno>(); }
};

}  // namespace Vexlo::Lotto::Path
