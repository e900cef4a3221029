#pragma once

#include <memory>

namespace Vexlo::Lotto::Data {
class UnlockProgressVO;
}

namespace Vexlo::Lotto::Notification {

// The progress towards the unlock that the progress banner shows.
class ViewLottoProgressInitData {
public:
    explicit ViewLottoProgressInitData(std::shared_ptr<Data::UnlockProgressVO> unlockProgress)
        : UnlockProgress(std::move(unlockProgress)) {}

    std::shared_ptr<Data::UnlockProgressVO> UnlockProgress;
};

}  // namespace Vexlo::Lotto::Notification
