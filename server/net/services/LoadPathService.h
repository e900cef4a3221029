#pragma once

#include <memory>
#include <optional>
#include <string>

#include "path/load/LoadPathSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Base of the path loads: sends the device first; each load sets ResponseVO to its own answer.
class LoadPathService : public BaseLotto20Service {
public:
    explicit LoadPathService(const std::optional<std::string>& gmt);

    std::shared_ptr<Data::LoadPathSRVO> ResponseVO;

    std::string ToString() const override;
};

}  // namespace Vexlo::Lotto::Net
