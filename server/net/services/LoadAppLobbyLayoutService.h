/*
 * Declares the request for the lobby layout and holds the record parsed from the answer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lobby/records/AppLobbyLayoutSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Zomblu::Net {

// Loads the lobby layout.
class LoadAppLobbyLayoutService : public Vexlo::Lotto::Net::BaseLotto20Service {
public:
    explicit LoadAppLobbyLayoutService(const std::optional<std::string>& gmt);
    // Set before parsing begins, so it is filled in reliably only when the call succeeded.
    std::shared_ptr<Vexlo::Lotto::Data::AppLobbyLayoutSRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Zomblu::Net
