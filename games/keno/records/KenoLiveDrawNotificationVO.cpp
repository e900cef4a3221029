/*
 * Builds the two standard draw notices and the log text for a notice. Both factories fill a new
 * record with the redirect button switched on, resolve their texts at once and hand over the
 * caller's callback.
 */
#include "games/keno/records/KenoLiveDrawNotificationVO.h"

#include <utility>

#include <fmt/format.h>

#include "framework/system/Culture.h"
#include "server/data/CopyConstants.h"
#include "server/data/LocalUserVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Data {

using Tarsil::System::Culture;

namespace {
// Gives an empty text when there is no locale manager, so a notice can still be built without one.
std::string Copy(const char* key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : std::string();
}
}  // namespace

std::string KenoLiveDrawNotificationVO::ToString() const {
    return fmt::format("[KenoLiveDrawNotificationVO: Redirect={}, Dismiss={}]", Culture::FormatBool(Redirect),
                       Culture::FormatBool(Dismiss));
}

std::shared_ptr<KenoLiveDrawNotificationVO> KenoLiveDrawNotificationVO::CreateKenoPathOneOrMoreCardsPlayed(
    std::function<void()> redirectCallback) {
    auto vo = Make<KenoLiveDrawNotificationVO>();
    vo->Redirect = true;
    vo->NotificationHeaderCopy = Copy(CopyConstants::CP_KENO_ALERT_HEADER);
    // The auto-redirect delay is left at its default of 0, so this notice waits for the player.
    vo->NotificationMessageCopy = Copy(CopyConstants::CP_KENO_ALERT_SOON);
    vo->NotificationRedirectButtonCopy = Copy(CopyConstants::CP_KENO_ALERT_LETSGO);
    vo->RedirectCallback = std::move(redirectCallback);
    return vo;
}

std::shared_ptr<KenoLiveDrawNotificationVO> KenoLiveDrawNotificationVO::CreateKenoPathNoCardsPlayed(
    std::function<void()> redirectCallback) {
    const auto& local = AppContent::Instance()->PendingLocalLoadUserData;
    auto vo = Make<KenoLiveDrawNotificationVO>();
    vo->Redirect = true;
    vo->NotificationHeaderCopy = Copy(CopyConstants::CP_KENO_ALERT_HEADER);
    // Without pending user data the name is empty and the greeting reads "Looks like you didn't
    // play, !".
    vo->NotificationMessageCopy =
        fmt::format("Looks like you didn't play, {}!\nThat's okay \u2013 The next round begins shortly!",
                    local ? local->FirstName() : std::string());
    // This label and the message above are fixed text; only the header is looked up in the locale.
    vo->NotificationRedirectButtonCopy = "Back to Lobby";
    vo->AutoRedirectAfterSeconds = 10;
    vo->RedirectCallback = std::move(redirectCallback);
    return vo;
}

}  // namespace Vexlo::Lotto::Data
