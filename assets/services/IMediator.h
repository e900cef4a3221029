/*
 * The mediator's side of the messaging contract; it and the client interface forward-declare each
 * other, so neither header includes the other.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/services/MessageHandler.h"

namespace Vexlo::Lotto::Mediator {

class IMediatorClient;

class IMediator {
public:
    virtual ~IMediator() = default;
    // The registered clients that are still alive, highest priority first.
    virtual std::vector<std::shared_ptr<IMediatorClient>> ClientList() const = 0;
    // The sender is passed so that it can be left out.
    virtual bool DistributeMessage(const IMediatorClient* sender, const std::string& message,
                                   const MessageData& data) = 0;
    virtual void Register(const std::shared_ptr<IMediatorClient>& client) = 0;
    // The raw pointer serves as an identity.
    virtual void Unregister(const IMediatorClient* client) = 0;
};

}  // namespace Vexlo::Lotto::Mediator
