#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// A keno draw notice that a screen asks the keno path mediator to show. Empty texts mean the
// standard ones.
class KenoLiveDrawNotificationVO : public Tarsil::Data::TAbstractDataVO {
public:
    // The notice offers a button that leads to the drawing.
    bool Redirect = false;
    // The notice offers a button that closes it.
    bool Dismiss = false;
    // The redirect callback replaces the standard redirect.
    bool OverrideRedirectFlow = false;
    std::string NotificationHeaderCopy;
    std::string NotificationMessageCopy;
    std::string NotificationDismissButtonCopy;
    std::string NotificationRedirectButtonCopy;
    // Run when the redirect button is pressed; the creator binds it to its owner.
    std::function<void()> RedirectCallback;
    // Seconds after which the notice redirects by itself; 0 = never.
    int32_t AutoRedirectAfterSeconds = 0;

    // "[KenoLiveDrawNotificationVO: Redirect=…, Dismiss=…]", for log lines.
    std::string ToString() const;

    // The standard notices: cards were played ("soon" copy), or none were (back to the lobby after
    // 10 seconds, greeting the player by first name).
    static std::shared_ptr<KenoLiveDrawNotificationVO> CreateKenoPathOneOrMoreCardsPlayed(
        std::function<void()> redirectCallback);
    static std::shared_ptr<KenoLiveDrawNotificationVO> CreateKenoPathNoCardsPlayed(
        std::function<void()> redirectCallback);
};

}  // namespace Vexlo::Lotto::Data
