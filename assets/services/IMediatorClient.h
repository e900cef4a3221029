/*
 * The client's side of the messaging contract, through which a mediator ranks its clients and
 * delivers to them.
 */
#pragma once

#include <string>

#include "assets/services/MediatorPriority.h"
#include "assets/services/MessageHandler.h"

namespace Vexlo::Lotto::Mediator {

class IMediator;

class IMediatorClient {
public:
    virtual ~IMediatorClient() = default;
    virtual MediatorPriority Priority() const = 0;
    virtual bool SendMessage(IMediator& mediator, const std::string& message, const MessageData& data) = 0;
    // True reports the message as handled, false as not handled.
    virtual bool ReceiveMessage(const std::string& message, const MessageData& data) = 0;
};

}  // namespace Vexlo::Lotto::Mediator
