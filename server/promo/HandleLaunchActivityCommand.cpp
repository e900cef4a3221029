/*
 * Checks a promo launch activity, reports the outcome and then opens the matching screen or tile
 * path through AppContent. ExecuteActual picks a handler by the activity's type; each handler
 * validates its parameters first and leaves through Fail on bad input, or calls Succeed and then
 * navigates. Succeed and Fail both send the promo key to tracking and update the deep-link state
 * if there is one.
 */
#include "server/promo/HandleLaunchActivityCommand.h"

#include <fmt/format.h>

#include <utility>

#include "ads/promo/PromoLaunchActivityVO.h"
#include "ads/promo/PromoResponseVO.h"
#include "framework/core/LaunchURLUtil.h"
#include "framework/data/SerializationUtil.h"
#include "framework/net/URLUtil.h"
#include "framework/system/DateTime.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "path/engine/PathDataVO.h"
#include "shell/context/AppContent.h"
#include "shell/deeplink/DeeplinkProcessingState.h"

namespace Vexlo::Lotto::Command {

namespace {
constexpr char LANDING_PAGE[] = "landingPage";
constexpr char SHARED_GIFT_PACK_TOKEN[] = "sgpt";
}  // namespace

HandleLaunchActivityCommand::HandleLaunchActivityCommand(
    std::shared_ptr<::Vexlo::Common::Promo::PromoLaunchActivityVO> vo,
    std::shared_ptr<DeeplinkProcessingState> deeplinkProcessingState)
    : m_LaunchVO(std::move(vo)), m_DeeplinkProcessingState(std::move(deeplinkProcessingState)) {}

// Keys are matched exactly as the location parameter arrives, so "MainMenu" does not find
// "mainmenu" and is reported as unrecognized. Entries receive the command as an argument because
// the static table outlives any one command and so must not capture one.
const std::map<std::string, HandleLaunchActivityCommand::Target>& HandleLaunchActivityCommand::Locations() {
    static const std::map<std::string, Target> locations = {
        {"checknumbers",
         [](HandleLaunchActivityCommand&) { AppContent::Instance()->ShowLottoCheckMyNumbers(); }},
        {"mainmenu", [](HandleLaunchActivityCommand&) { AppContent::Instance()->ShowAppLobby(); }},
        {"mainmenukeno", [](HandleLaunchActivityCommand&) { AppContent::Instance()->StartKenoPath(); }},
        {"kenopath", [](HandleLaunchActivityCommand&) { AppContent::Instance()->StartKenoPath(); }},
        {"tokenleaderboard",
         [](HandleLaunchActivityCommand&) { AppContent::Instance()->ShowKenoTokenLeaderboard(); }},
        {"kenorecentwinners",
         [](HandleLaunchActivityCommand&) { AppContent::Instance()->ShowKenoRecentWinners(); }},
        {"kenolivedrawing", [](HandleLaunchActivityCommand& c) { c.ShowLiveDrawing(); }},
    };
    return locations;
}

void HandleLaunchActivityCommand::ExecuteActual() {
    // A null launch activity yields an empty type, which matches neither constant and ends in
    // Fail.
    const std::string type = m_LaunchVO ? m_LaunchVO->Type : std::string();
    if (type == TYPE_DEEPLINK)
        HandleDeeplink();
    else if (type == TYPE_LOTTO_TILE)
        HandleLottoTile();
    else
        Fail("Unsupported Promo");
    // The handlers come back here after Fail too, so this one call also completes the command on
    // their early exits.
    CompleteCommand();
}

void HandleLaunchActivityCommand::HandleDeeplink() {
    const std::optional<std::string> location = Param("location");
    if (!location || location->empty()) return Fail("Invalid location");
    const auto& locations = Locations();
    const auto target = locations.find(*location);
    if (target == locations.end()) return Fail(fmt::format("Unrecognized Deeplink: {}", *location));
    // A drawing date that does not read is bad input like the others, not a success.
    if (*location == "kenolivedrawing") {
        // Parsed here only to check the text; ShowLiveDrawing parses it again for use. A missing
        // dateTime passes, because the test stops when there is no text.
        Tarsil::System::DateTime date;
        if (const auto text = Param("dateTime"); text && !Tarsil::System::DateTime::TryParse(*text, date))
            return Fail(fmt::format("Invalid dateTime: {}", *text));
    }
    Succeed();
    target->second(*this);
}

void HandleLaunchActivityCommand::ShowLiveDrawing() {
    // The current time stands when no dateTime was given. A given one has already parsed in
    // HandleDeeplink, so the result of TryParse is not looked at.
    Tarsil::System::DateTime date = Tarsil::System::DateTime::Now();
    if (const auto text = Param("dateTime")) Tarsil::System::DateTime::TryParse(*text, date);
    AppContent::Instance()->ShowKenoPreviousLiveDraw(date);
}

void HandleLaunchActivityCommand::HandleLottoTile() {
    // Find is used instead of Param so that a missing id and an unreadable one get separate
    // descriptions in tracking. m_LaunchVO is set here, since only a non-null activity can have
    // the type that leads to this method.
    const Tarsil::Data::Value* idValue = m_LaunchVO->Params.Find("lobbyTileId");
    if (!idValue || idValue->IsNone()) return Fail("Missing tile id");
    int32_t tileId = 0;
    try {
        tileId = Tarsil::Data::SerializationUtil::ChangeType<int32_t>(*idValue);
    } catch (const Tarsil::Data::SerializationException&) {
        return Fail("Invalid tile id");
    }
    Succeed();
    auto app = AppContent::Instance();
    const auto tile = app->GetTileDataForTileId(tileId);
    auto path = Make<Data::PathDataVO>(tileId, tile->Name, tile->LogoImagePath, tile->Orientation, false);
    path->IsDeepLink = true;
    if (tile->Type == LANDING_PAGE) path->IsGiftPack = true;
    // The token comes from the URL the app was launched with, not from the activity's parameters;
    // without an "sgpt" entry SharedToken is left alone.
    const auto query =
        Tarsil::Util::URLUtil::GetQueryParamsFromURL(Tarsil::DeepLink::LaunchURLUtil::GetLaunchURL());
    if (const auto token = query.find(SHARED_GIFT_PACK_TOKEN); token != query.end())
        path->SharedToken = token->second;
    app->StartTilePath(path);
}

void HandleLaunchActivityCommand::Succeed() {
    // The response is held weakly; once it is gone, the promo key is tracked as empty text.
    const auto response = m_LaunchVO->PromoResponseVO.lock();
    AppContent::Instance()->TrackPromoSuccess(response ? response->PromoKey() : std::string());
    if (m_DeeplinkProcessingState)
        m_DeeplinkProcessingState->SetSucceeded(Param("errorImagePath").value_or(""));
}

void HandleLaunchActivityCommand::Fail(const std::string& description) {
    const auto response = m_LaunchVO ? m_LaunchVO->PromoResponseVO.lock() : nullptr;
    AppContent::Instance()->TrackPromoFail(response ? response->PromoKey() : std::string(), description);
    if (m_DeeplinkProcessingState) m_DeeplinkProcessingState->SetFailed(Param("errorImagePath").value_or(""));
}

// A value that cannot be converted also comes back as none, so callers cannot tell it from a
// missing one: for location, both end as "Invalid location".
std::optional<std::string> HandleLaunchActivityCommand::Param(const std::string& key) const {
    if (!m_LaunchVO) return std::nullopt;
    const Tarsil::Data::Value* value = m_LaunchVO->Params.Find(key);
    if (!value || value->IsNone()) return std::nullopt;
    try {
        return Tarsil::Data::SerializationUtil::ChangeType<std::optional<std::string>>(*value);
    } catch (const Tarsil::Data::SerializationException&) {
        return std::nullopt;
    }
}

}  // namespace Vexlo::Lotto::Command
