#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Vexlo::Common::VIP::Data {

// The VIP vocabulary of the server: badge tiers, message kinds and alert modes (wire values).
class VIPConstants {
public:
    VIPConstants() = delete;

    enum class BadgeType : int32_t { None = -1, NonPlayer = 0, Player = 1, VIP = 2, VIPElite = 3 };
    enum class MessageType : int32_t { None = 0, Default = 1, Warning = 2, Register = 3 };
    enum class AlertType : int32_t { None = 0, Popup = 1, AckPopup = 2 };

    static constexpr char VIP_TYPE_DEFAULT[] = "default";
    static constexpr char VIP_TYPE_WARNING[] = "warning";
    static constexpr char VIP_TYPE_COMPLETE_REG[] = "complete-reg";

    // The message kind of the server's word, compared in lower case; none for anything else.
    static MessageType DetermineMessageType(const std::optional<std::string>& type);
};

}  // namespace Vexlo::Common::VIP::Data
