#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rewards/vip/VIPAlertShownDataVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Common::VIP::Net {

// Tells the server that the VIP alert was shown (a POST; the request id travels in its query).
class SetAlertShownService : public Vexlo::Lotto::Net::BaseLotto20Service {
public:
    SetAlertShownService();
    std::shared_ptr<Vexlo::Lotto::Data::VIPAlertShownDataVO> Response;

protected:
    void BaseLottoPresendHook() override;

public:
    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Common::VIP::Net
