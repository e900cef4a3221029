/*
 * Reads the launch URL for a promo key and a player identity. The key is offered to the promo
 * queue and tracked if accepted; the identity goes to the app context, whose answer decides
 * whether the command completes at once or waits for the player file to be saved.
 */
#include "shell/app/HandleLaunchURLLoginCommand.h"

#include "ads/promo/PromoUtil.h"
#include "engine/core/Log.h"
#include "framework/core/LaunchURLUtil.h"
#include "framework/net/URLUtil.h"
#include "shell/app/CheckForPromoKeysCommand.h"
#include "shell/app/SaveLocalUserDataCommand.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

using Common::Promo::PromoUtil;

// Keeps parameter values out of the log: "home?gmt=7&promo-key=A" becomes "home (parameters gmt,
// promo-key)". A missing URL gives empty text.
std::string HandleLaunchURLLoginCommand::Describe(const std::optional<std::string>& url) {
    if (!url) return "";
    const size_t query = url->find('?');
    if (query == std::string::npos) return *url;
    std::string names;
    for (const auto& [name, value] : Tarsil::Util::URLUtil::GetQueryParamsFromURL(url))
        names += (names.empty() ? "" : ", ") + name;
    return url->substr(0, query) + " (parameters " + names + ")";
}

void HandleLaunchURLLoginCommand::ExecuteActual() {
    if (RetryLaterWhenOffline()) return;
    const auto url = Tarsil::DeepLink::LaunchURLUtil::GetLaunchURL();
    Engine::Log::Info("<color=#0080ff>Launch URL is " + Describe(url) + "</color>");

    std::optional<std::string> gmt, email, emailHash;
    PromoUtil::GetGMTandEmailFromPayload(url, gmt, email, emailHash);
    if (PromoUtil::AddPotentialPromoKeyViaURL(url))
        TrackLaunchPromo(Tarsil::Util::URLUtil::GetQueryParamsFromURL(url).at("promo-key"));

    // False means there is nothing new to save.
    if (!AppContent::Instance()->HandleGMTEmail(gmt, email, emailHash, SOURCE)) {
        CompleteCommand();
        return;
    }
    m_Save = Make<SaveLocalUserDataCommand>();
    // Attached before Execute, so an immediate finish is not missed.
    m_Save->OnComplete().Add(this, &HandleLaunchURLLoginCommand::HandleSaveComplete);
    m_Save->Execute();
}

void HandleLaunchURLLoginCommand::HandleSaveComplete() {
    m_Save.reset();
    CompleteCommand();
}

void HandleLaunchURLLoginCommand::TrackLaunchPromo(const std::string& promo) {
    CheckForPromoKeysCommand::TrackLaunchPromo(promo);
}

// Disposes a save that has not yet reported completion, then lets the base class clean up.
void HandleLaunchURLLoginCommand::DisposeSelf() {
    if (m_Save) m_Save->Dispose();
    m_Save.reset();
    OfflineRetryCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
