#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "framework/command/AbstractCommand.h"
#include "server/net/GameServerProtocol.h"

namespace Vexlo::Keno::Command {

// A command that makes one result call and keeps its answer. A failed call logs the command's
// line and shows the fatal error ("CP_FE_HEADER" / "CP_FE_OUT_OF_SYNC", restart, no close) with
// its context; the command then stays running under that screen, which restarts the app.
template <typename TService>
class AbstractKenoFetchCommand : public Tarsil::Command::AbstractCommand {
protected:
    virtual std::shared_ptr<TService> CreateService() = 0;
    // Takes the result from the answered call.
    virtual void StoreResult(TService& service) = 0;
    virtual const char* FailureContext() const = 0;
    virtual const char* FailureLogLine() const = 0;

    void ExecuteActual() override {
        m_Service = CreateService();
        m_SuccessToken = m_Service->OnSuccess.Add(this, [this] {
            StoreResult(*m_Service);
            Unhook();
            CompleteCommand();
        });
        m_FailureToken = m_Service->OnFailure.Add(this, [this] {
            Engine::Log::Warning(FailureLogLine());
            Lotto::Net::GameServerProtocol::ShowFatalError(*m_Service, "CP_FE_HEADER", "CP_FE_OUT_OF_SYNC",
                                                           FailureContext());
            Unhook();
        });
        m_Service->Call();
    }

    void DisposeSelf() override {
        Unhook();
        AbstractCommand::DisposeSelf();
    }

private:
    void Unhook() {
        if (!m_Service) return;
        m_Service->OnSuccess.Remove(m_SuccessToken);
        m_Service->OnFailure.Remove(m_FailureToken);
        m_Service.reset();
    }

    std::shared_ptr<TService> m_Service;
    Engine::ListenerToken m_SuccessToken = 0;
    Engine::ListenerToken m_FailureToken = 0;
};

}  // namespace Vexlo::Keno::Command
