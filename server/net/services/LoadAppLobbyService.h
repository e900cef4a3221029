#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lobby/records/AppLobbySRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Zomblu::Net {

// Loads the lobby. The cheat code of the second form is not sent.
class LoadAppLobbyService : public Vexlo::Lotto::Net::BaseLotto20Service {
public:
    explicit LoadAppLobbyService(const std::optional<std::string>& gmt);
    LoadAppLobbyService(const std::optional<std::string>& gmt, const std::optional<std::string>& cheatCode);
    std::shared_ptr<Vexlo::Lotto::Data::AppLobbySRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Zomblu::Net
