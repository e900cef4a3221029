#pragma once

#include <cstdint>
#include <memory>

#include "framework/command/AbstractCommand.h"
#include "path/load/ICheckPathCommand.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::Path {

// The check of every tile path: the path is always active, reported one frame after Execute. Once
// it has reported it completes, which releases it and its timer; disposed earlier, it never reports.
class CheckPathCommandNull : public Tarsil::Command::AbstractCommand, public ICheckPathCommand {
public:
    CheckPathCommandNull();

    Tarsil::Command::ICommand& AsCommand() override { return *this; }
    Engine::Event<>& OnCheckPathComplete() override { return m_OnCheckPathComplete; }
    Engine::Event<>& OnCheckPathFailure() override { return m_OnCheckPathFailure; }
    bool IsPathActive() const override { return m_IsPathActive; }
    void SetIsPathActive(bool value) { m_IsPathActive = value; }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;
    void DisposeUpdateHandle();
    void DisposeEvents();

private:
    void HandleDelayedComplete();

    Engine::Event<> m_OnCheckPathComplete;
    Engine::Event<> m_OnCheckPathFailure;
    bool m_IsPathActive = true;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_DelayedComplete = 0;
};

}  // namespace Vexlo::Lotto::Path
