#pragma once

#include <any>
#include <functional>
#include <string>

namespace Vexlo::Lotto::Mediator {

// A message's data: any value, or none (empty).
using MessageData = std::any;

// Handles one message's data; true when it handled it.
using MessageHandler = std::function<bool(const MessageData& data)>;

// The data's text form for the log: "null" for none, the value of a text, number or flag, else the
// stored type's name.
std::string MessageDataText(const MessageData& data);

}  // namespace Vexlo::Lotto::Mediator
