/*
 * Takes every progress call and does nothing with it; the arguments are never read, so null
 * records and empty lists are fine.
 */
#pragma once

#include <memory>
#include <vector>

#include "path/engine/IProgressController.h"

namespace Vexlo::Lotto::Path {

// The lotto path's progress controller: it keeps nothing.
class LottoProgressController : public IProgressController {
public:
    void UpdateProgress(const std::shared_ptr<Data::UnlockProgressVO>&) override {}
    void UpdateProgress(const std::vector<std::shared_ptr<Data::UnlockProgressVO>>&) override {}
    void SetPreviousProgress(const std::shared_ptr<Data::UnlockProgressVO>&) override {}
    void Dispose() override {}
    // Not an override of IProgressController: it is called through this type.
    void DisposeProgress() {}
};

}  // namespace Vexlo::Lotto::Path
