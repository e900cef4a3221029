/*
 * Collects promo keys and player identities that arrived outside the app's own screens, first from
 * the attribution manager and then from the waiting push payloads. Each payload is taken off the
 * queue, turned into parameters, and used twice: for a promo key and for a player. A flag
 * remembers whether the app context accepted a player, and it decides whether the command ends at
 * once or after a save.
 */
#include "shell/app/CheckForPromoKeysCommand.h"

#include "ads/promo/PromoUtil.h"
#include "engine/core/Log.h"
#include "framework/net/URLUtil.h"
#include "server/data/TrackingConstants.h"
#include "server/data/UserDataVO.h"
#include "server/tracking/AppsFlyerManager.h"
#include "shell/app/InitPushNotificationsCommand.h"
#include "shell/app/PushNotificationManager.h"
#include "shell/app/SaveLocalUserDataCommand.h"
#include "shell/context/AppContent.h"
#include "shell/context/AppTracking.h"

namespace Vexlo::Lotto::Command {

using Common::Promo::PromoUtil;

// The URL parser gets a "?" in front when the text has none: "promo-key=ABC" is passed as
// "?promo-key=ABC", while "home?promo-key=ABC" goes in unchanged.
std::map<std::string, std::string> CheckForPromoKeysCommand::PayloadParams(const std::string& payload) {
    return Tarsil::Util::URLUtil::GetQueryParamsFromURL(payload.find('?') == std::string::npos ? "?" + payload
                                                                                               : payload);
}

// The named parameter is looked up before the "=" test. "promo-key=ABC&e=7" gives "ABC", the bare
// text "ABC" gives itself, and "e=7" gives none.
std::optional<std::string> CheckForPromoKeysCommand::PromoKeyOf(
    const std::string& payload, const std::map<std::string, std::string>& params) {
    if (auto it = params.find("promo-key"); it != params.end()) return it->second;
    if (payload.find('=') == std::string::npos) return payload;
    return std::nullopt;
}

void CheckForPromoKeysCommand::ExecuteActual() {
    if (RetryLaterWhenOffline()) return;
    auto app = AppContent::Instance();
    // This key is queued without a launch event; the tracking below is for keys from push
    // payloads.
    if (app->AppsFlyerManager)
        if (auto key = app->AppsFlyerManager->PromoKey(); key && !key->empty())
            PromoUtil::AddPotentialPromoKey(key);

    bool adopted = false;
    const auto& push = app->PushNotificationManager;
    // Removing a payload in each pass is what lets the loop end; without a push manager it is
    // skipped.
    while (push && push->HasNext(InitPushNotificationsCommand::PROMO_KEY)) {
        const std::string payload = push->RemoveNotification(InitPushNotificationsCommand::PROMO_KEY);
        Engine::Log::Info("[CheckForPromoKeysCommand] - push payload with " +
                          SDK::PushNotificationManager::Describe(payload));
        const auto params = PayloadParams(payload);
        std::optional<std::string> gmt, email, emailHash;
        PromoUtil::GetGMTandEmailFromPayload(params, gmt, email, emailHash);
        if (auto key = PromoKeyOf(payload, params); key && PromoUtil::AddPotentialPromoKey(key))
            TrackLaunchPromo(*key);
        // Called for each payload, even after one was accepted; the flag is never set back, so
        // several accepted players still lead to one save.
        if (app->HandleGMTEmail(gmt, email, emailHash, "push_notification")) adopted = true;
    }
    if (!adopted) {
        CompleteCommand();
        return;
    }
    m_Save = Make<SaveLocalUserDataCommand>();
    // Subscribed before Execute, so a save that finishes at once is still noticed.
    m_Save->OnComplete().Add(this, &CheckForPromoKeysCommand::HandleSaveComplete);
    m_Save->Execute();
}

void CheckForPromoKeysCommand::HandleSaveComplete() {
    m_Save.reset();
    CompleteCommand();
}

// No user and a user of type 0 are both reported as "Unrecognized".
void CheckForPromoKeysCommand::TrackLaunchPromo(const std::string& promo) {
    const auto& user = AppContent::Instance()->UserData();
    AppTracking::TrackEvent("PROMO_LAUNCH",
                            {{"Promo-Key", promo},
                             {"Media-Source", ""},
                             {"Campaign ", ""},
                             {"UserState", user && user->UserType() != 0 ? "Recognized" : "Unrecognized"}});
}

// The member still holds a save here if it has not reported completion; it is disposed before the
// base class cleans up.
void CheckForPromoKeysCommand::DisposeSelf() {
    if (m_Save) m_Save->Dispose();
    m_Save.reset();
    OfflineRetryCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
