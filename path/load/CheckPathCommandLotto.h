#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"
#include "path/load/ICheckPathCommand.h"

namespace Vexlo::Zomblu::Net {
class CheckLottoPathService;
}

namespace Vexlo::Lotto::Path {

// Checks the configured lotto path with the lotto check call. IsPathActive is not taken from the
// answer: it stays false.
class CheckPathCommandLotto : public Tarsil::Command::AbstractCommand, public ICheckPathCommand {
public:
    Tarsil::Command::ICommand& AsCommand() override { return *this; }
    Engine::Event<>& OnCheckPathComplete() override { return m_OnCheckPathComplete; }
    Engine::Event<>& OnCheckPathFailure() override { return m_OnCheckPathFailure; }
    bool IsPathActive() const override { return m_IsPathActive; }
    void SetIsPathActive(bool value) { m_IsPathActive = value; }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;
    void DisposeService();
    void DisposeEvents();

private:
    Engine::Event<> m_OnCheckPathComplete;
    Engine::Event<> m_OnCheckPathFailure;
    bool m_IsPathActive = false;
    std::shared_ptr<Zomblu::Net::CheckLottoPathService> m_Service;
};

// The keno path's check: the lotto check, call for call.
class CheckPathCommandKeno : public CheckPathCommandLotto {};

}  // namespace Vexlo::Lotto::Path
