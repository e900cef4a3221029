#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "path/engine/PathControllerEventArgs.h"

namespace Vexlo::Lotto::Data {
class PrizeDataVO;
class UnlockProgressVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::Path {

class IPathNode;

// The path controller as the app context and the nodes see it. CompleteNode, ExitNode and
// CompletePath act on the current node; the node passed in is only logged.
class IPathController {
public:
    virtual ~IPathController() = default;
    virtual Engine::Event<PathControllerEventArgs>& OnExitPath() = 0;
    virtual Engine::Event<PathControllerEventArgs>& OnCompletePath() = 0;
    virtual void StartPath() = 0;
    virtual void LoadNextNode() = 0;
    // Some node of the path has started and not yet been closed.
    virtual bool HasRunningNode() const { return false; }
    virtual void CompleteNode(IPathNode* node) = 0;
    virtual void ExitNode(IPathNode* node) = 0;
    virtual void CompletePath(IPathNode* node) = 0;
    virtual void UpdateProgress(
        const std::vector<std::shared_ptr<Data::UnlockProgressVO>>& unlockProgress) = 0;
    virtual void AddCompletionBonus(const std::shared_ptr<Data::PrizeDataVO>& bonus) = 0;
};

}  // namespace Vexlo::Lotto::Path
