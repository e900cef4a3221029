/*
 * Replaces the app context's push manager with a new one and refreshes its notifications before
 * completing, so that HandlePushLoginCommand can look for promo payloads afterwards.
 */
#include "shell/app/InitPushNotificationsCommand.h"

#include "shell/app/PushNotificationManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

void InitPushNotificationsCommand::ExecuteActual() {
    if (RetryLaterWhenOffline()) return;
    auto app = AppContent::Instance();
    // On a repeated run the earlier manager is disposed before its pointer is overwritten.
    if (app->PushNotificationManager) app->PushNotificationManager->Dispose();
    app->PushNotificationManager =
        Make<SDK::PushNotificationManager>(true, std::vector<std::string>{PROMO_KEY});
    app->PushNotificationManager->RefreshNotifications();
    CompleteCommand();
}

}  // namespace Vexlo::Lotto::Command
