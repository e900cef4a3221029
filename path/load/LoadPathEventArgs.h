#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "path/load/LoadPathSRVO.h"

namespace Vexlo::Lotto::Path {

// Event data holding a path load's answer. The load events themselves carry empty data.
struct LoadPathEventArgs : Engine::EventArgs {
    explicit LoadPathEventArgs(std::shared_ptr<Data::LoadPathSRVO> response)
        : Response(std::move(response)) {}
    std::shared_ptr<Data::LoadPathSRVO> Response;
};

}  // namespace Vexlo::Lotto::Path
