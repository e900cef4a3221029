/*
 * Implements the progress interface with empty bodies, so its owner can report progress as usual
 * and the reports end here, null records included.
 */
#pragma once

#include <memory>
#include <vector>

#include "path/engine/IProgressController.h"

namespace Vexlo::Lotto::Path {

// The keno path's progress controller: it keeps nothing.
class KenoProgressController : public IProgressController {
public:
    void UpdateProgress(const std::shared_ptr<Data::UnlockProgressVO>&) override {}
    void UpdateProgress(const std::vector<std::shared_ptr<Data::UnlockProgressVO>>&) override {}
    void SetPreviousProgress(const std::shared_ptr<Data::UnlockProgressVO>&) override {}
    void Dispose() override {}
    // IProgressController does not declare this, so callers need the concrete type.
    void DisposeProgress() {}
};

}  // namespace Vexlo::Lotto::Path
