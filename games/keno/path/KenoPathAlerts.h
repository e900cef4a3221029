#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vexlo::Lotto::Data {
class GenericErrorDataVO;
}

namespace Vexlo::Keno {

// The dialogs of the keno path at the contest's shutdown, and its tracking.
class KenoPathAlerts {
public:
    KenoPathAlerts() = delete;

    // "Looks like you didn't play, <first name>!" with one closing button back to the lobby, which
    // runs lobbyAction (none: the button only closes).
    static std::shared_ptr<Lotto::Data::GenericErrorDataVO> CreateNoCardsPlayed(
        std::function<void()> lobbyAction);
    // The drawing begins shortly: back to the lobby, or let's go; both close the dialog.
    static std::shared_ptr<Lotto::Data::GenericErrorDataVO> CreateDrawingSoon(
        std::function<void()> lobbyAction, std::function<void()> letsGoAction);

    // A keno event to the keno tracking set, with the "Option" parameter when given.
    static void Track(const std::string& event, const std::optional<std::string>& option = std::nullopt);
};

}  // namespace Vexlo::Keno
