#pragma once

#include <memory>
#include <vector>

#include "framework/core/IDisposable.h"

namespace Vexlo::Lotto::Data {
class UnlockProgressVO;
}

namespace Vexlo::Lotto::Path {

// Receives the unlock progress that plays report.
class IProgressController : public Tarsil::Core::IDisposable {
public:
    virtual void UpdateProgress(const std::shared_ptr<Data::UnlockProgressVO>& unlockProgressVO) = 0;
    virtual void UpdateProgress(
        const std::vector<std::shared_ptr<Data::UnlockProgressVO>>& unlockProgress) = 0;
    // The value the player has already seen.
    virtual void SetPreviousProgress(const std::shared_ptr<Data::UnlockProgressVO>& unlockProgressVO) = 0;
};

}  // namespace Vexlo::Lotto::Path
