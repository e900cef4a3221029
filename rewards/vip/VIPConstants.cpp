/*
 * Turns the server's word for a message into a MessageType. Letter case is ignored, so "Warning"
 * gives Warning, while an absent or unknown word gives None.
 */
#include "rewards/vip/VIPConstants.h"

#include <algorithm>
#include <cctype>

namespace Vexlo::Common::VIP::Data {

VIPConstants::MessageType VIPConstants::DetermineMessageType(const std::optional<std::string>& type) {
    if (!type) return MessageType::None;
    std::string lower = *type;
    // The lambda takes an unsigned char because std::tolower is undefined for negative char
    // values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == VIP_TYPE_DEFAULT) return MessageType::Default;
    if (lower == VIP_TYPE_WARNING) return MessageType::Warning;
    if (lower == VIP_TYPE_COMPLETE_REG) return MessageType::Register;
    return MessageType::None;
}

}  // namespace Vexlo::Common::VIP::Data
