#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "path/engine/ExitReason.h"
#include "path/engine/PathCompletionBonusVO.h"
#include "path/engine/PathDataVO.h"

namespace Vexlo::Lotto::Path {

// What a path's end event tells: the path, the bonus collected (none when no node added one), the
// reason, and the error image of an invalid-time exit (the empty text otherwise).
struct PathControllerEventArgs : Engine::EventArgs {
    PathControllerEventArgs(std::shared_ptr<Data::PathDataVO> pathData,
                            std::shared_ptr<PathCompletionBonusVO> completionBonusData, ExitReason exitReason,
                            std::string errorImagePath)
        : PathData(std::move(pathData)),
          CompletionBonusData(std::move(completionBonusData)),
          ExitReason(exitReason),
          ErrorImagePath(std::move(errorImagePath)) {}

    std::shared_ptr<Data::PathDataVO> PathData;
    std::shared_ptr<PathCompletionBonusVO> CompletionBonusData;
    Path::ExitReason ExitReason;
    std::string ErrorImagePath;
};

}  // namespace Vexlo::Lotto::Path
