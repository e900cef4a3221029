#pragma once

#include <string>

namespace Vexlo::Lotto::Notification {

// What a notice banner says and how long it stays once in place (0 or less: until its group
// clears it).
class ViewNotificationInitData {
public:
    explicit ViewNotificationInitData(std::string message) : Message(std::move(message)) {}
    ViewNotificationInitData(std::string message, float autoHideDelay)
        : Message(std::move(message)), AutoHideDelay(autoHideDelay) {}

    std::string Message;
    float AutoHideDelay = 0;
};

}  // namespace Vexlo::Lotto::Notification
