/*
 * Builds the dialogs a keno path shows around a live draw and sends the tracking events that go
 * with them. Each dialog starts from an empty error object and is extended step by step with a
 * header, a message and buttons, and the caller's actions are handed to the buttons. Nothing is
 * displayed here: the finished object is returned to the caller.
 */
#include "games/keno/path/KenoPathAlerts.h"

#include "framework/locale/StringContextualizer.h"
#include "lobby/RichTextEscape.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

using Lotto::Data::GenericErrorDataVO;
using Ext = Lotto::Data::GenericErrorDataVOExtensions;

// The message is looked up here and not left to the dialog, because the player's name has to be
// put into it. Without a locale manager the copy key stands in for the text.
std::shared_ptr<GenericErrorDataVO> KenoPathAlerts::CreateNoCardsPlayed(std::function<void()> lobbyAction) {
    auto app = Lotto::AppContent::Instance();
    const std::string copy =
        app->LocaleManager ? app->LocaleManager->GetCopy("CP_KENO_LIVE_DRAW_ERROR_MESSAGE_NO_CARDS_PLAYED")
                           : std::string("CP_KENO_LIVE_DRAW_ERROR_MESSAGE_NO_CARDS_PLAYED");
    const std::string message =
        // The name comes from outside: no part of it may open a tag in the rich-text dialog.
        Tarsil::Util::StringContextualizer::ParseVars(
            copy, {{"cv_name", Lotto::AppLobby::EscapeRichText(app->UserFirstName())}});
    auto vo = Ext::AddHeader(GenericErrorDataVO::Create(), "CP_LIVE_DRAWING_REWARD_HEADER", true);
    // False marks the message as finished text; the header and button pass copy keys, and true.
    vo = Ext::AddMessage(vo, message, false);
    return Ext::AddButton(vo, "CP_KENO_LIVE_DRAW_ERROR_BUTTON_LOBBY", std::move(lobbyAction), true, true);
}

// Needs no name, so all its texts go in as copy keys. The lobby button is added before the one
// that goes on.
std::shared_ptr<GenericErrorDataVO> KenoPathAlerts::CreateDrawingSoon(std::function<void()> lobbyAction,
                                                                      std::function<void()> letsGoAction) {
    auto vo = Ext::AddHeader(GenericErrorDataVO::Create(), "CP_KENO_ALERT_HEADER", true);
    vo = Ext::AddMessage(vo, "CP_KENO_ALERT_SOON", true);
    vo = Ext::AddButton(vo, "CP_KENO_LIVE_DRAW_ERROR_BUTTON_LOBBY", std::move(lobbyAction), true, true);
    return Ext::AddButton(vo, "CP_KENO_ALERT_LETSGO", std::move(letsGoAction), true, true);
}

// Does nothing without a tracking manager. With an option such as "Lobby" the event carries
// Option=Lobby; with none, a null parameter object is passed. An option that is present but empty
// still creates the parameters, since only its presence is tested.
void KenoPathAlerts::Track(const std::string& event, const std::optional<std::string>& option) {
    auto tracking = Lotto::AppContent::Instance()->TrackingManager;
    if (!tracking) return;
    std::shared_ptr<Common::Tracking::TrackingParams> parameters;
    if (option) {
        parameters = Make<Common::Tracking::TrackingParams>();
        (*parameters)["Option"] = *option;
    }
    tracking->TrackEvent(event, parameters, Lotto::Data::TrackingConstants::SDK_LOTTO_SET);
}

}  // namespace Vexlo::Keno
