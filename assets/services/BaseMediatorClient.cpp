/*
 * Keeps one handler per message name and routes both directions of traffic through the mediator.
 * Outgoing messages carry this client as the sender, so the mediator can leave it out; incoming
 * ones are looked up by exact name, and the handler's result is the answer.
 */
#include "assets/services/BaseMediatorClient.h"

#include <stdexcept>

namespace Vexlo::Lotto::Mediator {

bool BaseMediatorClient::SendMessage(IMediator& mediator, const std::string& message,
                                     const MessageData& data) {
    return mediator.DistributeMessage(this, message, data);
}

bool BaseMediatorClient::ReceiveMessage(const std::string& message, const MessageData& data) {
    auto it = m_MessageHandlers.find(message);
    // False means unhandled: no entry for the name, or an entry holding an empty function, which
    // could not be called.
    if (it == m_MessageHandlers.end() || !it->second) return false;
    // A copy: the handler may replace or remove itself.
    MessageHandler handler = it->second;
    return handler(data);
}

void BaseMediatorClient::AddMessageHandler(const std::string& message, MessageHandler handler) {
    // emplace leaves an existing entry untouched, so the first handler survives the throw.
    if (!m_MessageHandlers.emplace(message, std::move(handler)).second)
        throw std::invalid_argument("[Mediator] - A handler for " + message + " was already added");
}

void BaseMediatorClient::OverrideMessageHandler(const std::string& message, MessageHandler handler) {
    m_MessageHandlers[message] = std::move(handler);
}

bool BaseMediatorClient::RemoveMessageHandler(const std::string& message) {
    return m_MessageHandlers.erase(message) != 0;
}

void BaseMediatorClient::DisposeSelf() {
    m_MessageHandlers.clear();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Mediator
