#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/services/IMediator.h"
#include "engine/core/Object.h"

namespace Vexlo::Lotto::Mediator {

// Passes named messages between clients that hold no references to each other: a message reaches
// every registered client but its sender, highest priority first, and the sender learns whether
// any of them handled it. The mediator does not own its clients; their owners unregister them.
class BaseMediator final : public Engine::Object, public IMediator {
public:
    std::vector<std::shared_ptr<IMediatorClient>> ClientList() const override;
    // Walks the clients registered when the message was sent; one unregistered meanwhile is skipped.
    bool DistributeMessage(const IMediatorClient* sender, const std::string& message,
                           const MessageData& data) override;
    bool DistributeMessage(const std::string& message, const MessageData& data);
    void Register(const std::shared_ptr<IMediatorClient>& client) override;
    void Unregister(const IMediatorClient* client) override;

    static void Log(const std::string& text);

private:
    bool IsRegistered(const IMediatorClient* client) const;

    std::vector<std::weak_ptr<IMediatorClient>> m_ClientList;
    std::vector<const IMediatorClient*> m_Keys;  // beside m_ClientList: the identity of each entry
};

}  // namespace Vexlo::Lotto::Mediator
