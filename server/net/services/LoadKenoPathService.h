#pragma once

#include <memory>
#include <optional>
#include <string>

#include "games/keno/records/LoadKenoPathSRVO.h"
#include "server/net/services/LoadPathService.h"

namespace Vexlo::Lotto::Net {

// Loads the keno path. The developer switch for the end of the keno path forces a completed path.
class LoadKenoPathService : public LoadPathService {
public:
    LoadKenoPathService(const std::optional<std::string>& gmt, int32_t pathGameScheduleId);

    std::shared_ptr<Data::LoadKenoPathSRVO> KenoResponseVO;

    // The canned answers of a forced success (a completed path) and failure (the live drawing).
    static std::string ForcedSuccessAnswer();
    static std::string ForcedFailureAnswer();

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
    void OverridePopulateSuccessData(Tarsil::Net::RESTResponseData& data) override;
    void OverridePopulateFailureData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
