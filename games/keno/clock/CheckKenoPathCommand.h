#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Data {
class CheckKenoPathSRVO;
}
namespace Vexlo::Lotto::Net {
class CheckKenoPathService;
}

namespace Vexlo::Keno {

// One keno path check: completes with the server's answer, or with an empty answer when the call
// failed (see WasSuccessful).
class CheckKenoPathCommand : public Tarsil::Command::AbstractCommand {
public:
    std::shared_ptr<Lotto::Data::CheckKenoPathSRVO> Response;
    bool IsComplete() const { return m_IsComplete; }
    // False when the call failed and Response is the empty record.
    bool WasSuccessful() const { return m_WasSuccessful; }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Finish(bool success);
    void Unhook();

    std::shared_ptr<Lotto::Net::CheckKenoPathService> m_Service;
    Engine::ListenerToken m_SuccessToken = 0;
    Engine::ListenerToken m_FailureToken = 0;
    bool m_IsComplete = false;
    bool m_WasSuccessful = false;
};

}  // namespace Vexlo::Keno
