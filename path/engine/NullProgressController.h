/*
 * Fills the progress interface with empty bodies, for use where a controller object is wanted but
 * reports should have no effect; null arguments are never touched.
 */
#pragma once

#include <memory>
#include <vector>

#include "path/engine/IProgressController.h"

namespace Vexlo::Lotto::Path {

// A progress controller that keeps nothing.
class NullProgressController : public IProgressController {
public:
    void UpdateProgress(const std::shared_ptr<Data::UnlockProgressVO>&) override {}
    void UpdateProgress(const std::vector<std::shared_ptr<Data::UnlockProgressVO>>&) override {}
    void SetPreviousProgress(const std::shared_ptr<Data::UnlockProgressVO>&) override {}
    void Dispose() override {}
};

}  // namespace Vexlo::Lotto::Path
