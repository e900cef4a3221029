#pragma once

#include <optional>
#include <string>

#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Tells the server that the player's partial lotto wins have been shown, so it clears them. The
// answer's envelope is judged like any other (logout, maintenance, accepted codes); nothing of it
// is kept.
class ClearPartialWinsService : public BaseLotto20Service {
public:
    explicit ClearPartialWinsService(const std::optional<std::string>& gmt);

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
