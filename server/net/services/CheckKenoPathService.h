#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/keno/records/CheckKenoPathSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Checks the keno path.
class CheckKenoPathService : public BaseLotto20Service {
public:
    explicit CheckKenoPathService(const std::optional<std::string>& gmt);
    std::shared_ptr<Data::CheckKenoPathSRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
