#pragma once

#include "shell/app/OfflineRetryCommand.h"

namespace Vexlo::Lotto::Command {

// Puts an enabled push-message manager for the key "promo" into the app context and reads the
// payloads waiting on the device. Offline, it runs again 5 seconds later.
class InitPushNotificationsCommand : public OfflineRetryCommand {
public:
    static constexpr const char* PROMO_KEY = "promo";

protected:
    void ExecuteActual() override;
};

}  // namespace Vexlo::Lotto::Command
