#include "shell/app/CheckForPromoKeysCommand.h"

#include "engine/core/Log.h"
#include "framework/net/URLUtil.h"
#include "server/data/TrackingConstants.h"
#include "server/data/UserDataVO.h"
#include "shell/app/BootLinks.h"
#include "shell/app/InitPushNotificationsCommand.h"
#include "shell/app/PushNotificationManager.h"
#include "shell/app/SaveLocalUserDataCommand.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

using App::BootLinks;

std::map<std::string, std::string> CheckForPromoKeysCommand::PayloadParams(const std::string& payload) {
    return Tarsil::Util::URLUtil::GetQueryParamsFromURL(payload.find('?') == std::string::npos ? "?" + payload
                                                                                               : payload);
}

std::optional<std::string> CheckForPromoKeysCommand::PromoKeyOf(
    const std::string& payload, const std::map<std::string, std::string>& params) {
    if (auto it = params.find("promo-key"); it != params.end()) return it->second;
    if (payload.find('=') == std::string::npos) return payload;
    return std::nullopt;
}

void CheckForPromoKeysCommand::ExecuteActual() {
    if (RetryLaterWhenOffline()) return;
    if (auto key = BootLinks::AttributionPromoKey(); key && !key->empty()) BootLinks::OfferPromoKey(*key);

    auto app = AppContent::Instance();
    bool adopted = false;
    const auto& push = app->PushNotificationManager;
    while (push && push->HasNext(InitPushNotificationsCommand::PROMO_KEY)) {
        const std::string payload = push->RemoveNotification(InitPushNotificationsCommand::PROMO_KEY);
        Engine::Log::Info("[CheckForPromoKeysCommand] - push payload with " +
                          SDK::PushNotificationManager::Describe(payload));
        const auto params = PayloadParams(payload);
        const auto player = BootLinks::ReadPlayer(params);
        if (auto key = PromoKeyOf(payload, params); key && BootLinks::OfferPromoKey(*key))
            TrackLaunchPromo(*key);
        if (app->HandleGMTEmail(player.gmt, player.email, player.emailHash, "push_notification"))
            adopted = true;
    }
    if (!adopted) {
        CompleteCommand();
        return;
    }
    m_Save = Make<SaveLocalUserDataCommand>();
    m_Save->OnComplete().Add(this, &CheckForPromoKeysCommand::HandleSaveComplete);
    m_Save->Execute();
}

void CheckForPromoKeysCommand::HandleSaveComplete() {
    m_Save.reset();
    CompleteCommand();
}

void CheckForPromoKeysCommand::TrackLaunchPromo(const std::string& promo) {
    const auto& user = AppContent::Instance()->UserData();
    BootLinks::Track("PROMO_LAUNCH",
                     {{"Promo-Key", promo},
                      {"Media-Source", ""},
                      {"Campaign ", ""},
                      {"UserState", user && user->UserType() != 0 ? "Recognized" : "Unrecognized"}},
                     Data::TrackingConstants::SDK_LOTTO_SET);
}

void CheckForPromoKeysCommand::DisposeSelf() {
    if (m_Save) m_Save->Dispose();
    m_Save.reset();
    OfflineRetryCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
