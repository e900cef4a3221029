/*
 * Declares the bonus variant of the path loader, with the answer available in its full type.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "path/load/LoadBonusScratchPathSRVO.h"
#include "server/net/services/LoadPathService.h"

namespace Vexlo::Lotto::Net {

// Loads the bonus scratch-card path.
class LoadBonusScratchGameService : public LoadPathService {
public:
    LoadBonusScratchGameService(const std::optional<std::string>& gmt, bool bonusPlay);
    // The same object as the inherited ResponseVO, but with the bonus type, so no cast is needed.
    std::shared_ptr<Data::LoadBonusScratchPathSRVO> BonusResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
