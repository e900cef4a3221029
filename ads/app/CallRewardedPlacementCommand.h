#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Vexlo::Lotto::Data {
class RewardedAdVO;
}

namespace Vexlo::Lotto {

// The rewarded counterpart of CallPlacementCommand, unfinished: executing it starts nothing, and
// nothing creates it. Its two handlers end it like a placement command (completion one frame
// later, then the deep-link-ad tracking) once something hooks them to a rewarded placement call.
class CallRewardedPlacementCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit CallRewardedPlacementCommand(std::shared_ptr<Data::RewardedAdVO> rewardedAdVO);

    void HandleCallPlacementOnSuccess();
    void HandleCallPlacementOnFailure();

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::string RewardedAdText() const;
    void DelayComplete();

    std::shared_ptr<Data::RewardedAdVO> m_RewardedAdVO;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_DelayedCall = 0;
};

}  // namespace Vexlo::Lotto
