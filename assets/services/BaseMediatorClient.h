#pragma once

#include <map>
#include <string>

#include "assets/services/IMediator.h"
#include "assets/services/IMediatorClient.h"
#include "framework/core/TAbstractDisposable.h"

namespace Vexlo::Lotto::Mediator {

// A mediator client that answers each message through the one handler added for it.
class BaseMediatorClient : public Tarsil::Core::TAbstractDisposable, public IMediatorClient {
public:
    BaseMediatorClient() = default;
    explicit BaseMediatorClient(MediatorPriority priority) : m_Priority(priority) {}

    MediatorPriority Priority() const override { return m_Priority; }
    bool SendMessage(IMediator& mediator, const std::string& message, const MessageData& data) override;
    bool ReceiveMessage(const std::string& message, const MessageData& data) override;

    // A second handler for the same message throws.
    void AddMessageHandler(const std::string& message, MessageHandler handler);
    void OverrideMessageHandler(const std::string& message, MessageHandler handler);
    bool RemoveMessageHandler(const std::string& message);

protected:
    // Clears the handlers; the owner unregisters the client from its mediators.
    void DisposeSelf() override;

private:
    std::map<std::string, MessageHandler> m_MessageHandlers;
    MediatorPriority m_Priority = MediatorPriority::Default;
};

}  // namespace Vexlo::Lotto::Mediator
