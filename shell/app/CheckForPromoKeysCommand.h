#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "shell/app/OfflineRetryCommand.h"

namespace Vexlo::Lotto::Command {

class SaveLocalUserDataCommand;

// Offers the attribution data's promo key to the promo queue, then takes every pending "promo"
// push payload in order: its promo key goes to the queue (tracked as a launch promo when new) and
// the player it names is offered to the app context. When any payload named a new player, the
// player file is saved once and the command completes with the save. Offline, it runs again 5
// seconds later.
class CheckForPromoKeysCommand : public OfflineRetryCommand {
public:
    // A payload's parameters: the query after its "?", or the whole text when it has none.
    static std::map<std::string, std::string> PayloadParams(const std::string& payload);
    // The promo key a payload offers: its "promo-key" parameter; a text without parameters is
    // the key itself; a payload with other parameters offers none (it is never sent on raw).
    static std::optional<std::string> PromoKeyOf(const std::string& payload,
                                                 const std::map<std::string, std::string>& params);

    static void TrackLaunchPromo(const std::string& promo);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSaveComplete();

    std::shared_ptr<SaveLocalUserDataCommand> m_Save;
};

}  // namespace Vexlo::Lotto::Command
