#pragma once

#include <memory>

#include "path/load/CheckPathCommandNull.h"

namespace Vexlo::Lotto::Path {

// The check provider of every tile path: a check that always says active, one frame later.
class NullCheckPathServiceProvider : public ICheckPathServiceProvider {
public:
    std::shared_ptr<ICheckPathCommand> Create() override { return Make<CheckPathCommandNull>(); }
};

}  // namespace Vexlo::Lotto::Path
