#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/lotto/records/CheckLottoPathSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Zomblu::Net {

// Checks whether a lotto path can be played.
class CheckLottoPathService : public Vexlo::Lotto::Net::BaseLotto20Service {
public:
    CheckLottoPathService(const std::optional<std::string>& gmt, int32_t pathGameScheduleId);
    std::shared_ptr<Vexlo::Lotto::Data::CheckLottoPathSRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Zomblu::Net
