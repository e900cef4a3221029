/*
 * Peeks at the payload the push manager holds for the promo key, parses it once and uses the
 * parameters twice: for the promo queue and for the player's identity. It relies on the manager
 * that InitPushNotificationsCommand puts into the app context; without one, or with nothing
 * pending, it just completes.
 */
#include "shell/app/HandlePushLoginCommand.h"

#include <optional>
#include <string>

#include "ads/promo/PromoUtil.h"
#include "shell/app/CheckForPromoKeysCommand.h"
#include "shell/app/InitPushNotificationsCommand.h"
#include "shell/app/PushNotificationManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

using Common::Promo::PromoUtil;

void HandlePushLoginCommand::ExecuteActual() {
    if (RetryLaterWhenOffline()) return;
    auto app = AppContent::Instance();
    const auto& push = app->PushNotificationManager;
    if (push && push->HasNext(InitPushNotificationsCommand::PROMO_KEY)) {
        const std::string payload = push->PeekForNotification(InitPushNotificationsCommand::PROMO_KEY);
        const auto params = CheckForPromoKeysCommand::PayloadParams(payload);
        std::optional<std::string> gmt, email, emailHash;
        PromoUtil::GetGMTandEmailFromPayload(params, gmt, email, emailHash);
        // As with the other push payloads, one that carries other parameters is never queued raw.
        if (auto key = CheckForPromoKeysCommand::PromoKeyOf(payload, params))
            PromoUtil::AddPotentialPromoKey(key);
        // Runs even when the payload gave no promo key, since the two results do not depend on
        // each other.
        app->HandleGMTEmail(gmt, email, emailHash, "local");
    }
    CompleteCommand();
}

}  // namespace Vexlo::Lotto::Command
