#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/system/DateTime.h"
#include "games/keno/records/LoadKenoDidIWinSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Loads the keno "Did I Win?" results of a drawing.
class LoadKenoDidIWinService : public BaseLotto20Service {
public:
    LoadKenoDidIWinService(const std::optional<std::string>& gmt,
                           const Tarsil::System::DateTime& didIWinDate);
    std::shared_ptr<Data::LoadKenoDidIWinSRVO> ResponseVO;
    // The canned answer of a forced success.
    static std::string ForcedSuccessAnswer();

protected:
    void OverridePopulateSuccessData(Tarsil::Net::RESTResponseData& data) override;

public:
    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
