#pragma once

#include "assets/services/IMediatorClient.h"
#include "framework/command/AbstractCommand.h"

namespace Vexlo::Keno {

// Asks the keno HUD to show the path's progress and completes when the HUD reports it shown.
class ShowKenoProgressCommand : public Tarsil::Command::AbstractCommand,
                                public Lotto::Mediator::IMediatorClient {
public:
    Lotto::Mediator::MediatorPriority Priority() const override {
        return Lotto::Mediator::MediatorPriority::Default;
    }
    bool SendMessage(Lotto::Mediator::IMediator& mediator, const std::string& message,
                     const Lotto::Mediator::MessageData& data) override;
    bool ReceiveMessage(const std::string& message, const Lotto::Mediator::MessageData& data) override;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Unregister();

    bool m_IsRegistered = false;
};

}  // namespace Vexlo::Keno
