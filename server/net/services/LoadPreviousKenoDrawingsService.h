/*
 * Declares the request for previous keno drawings and the record that receives them, separate from
 * the single-drawing request.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/keno/records/LoadPreviousKenoDrawingsSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Loads the previous keno drawings.
class LoadPreviousKenoDrawingsService : public BaseLotto20Service {
public:
    explicit LoadPreviousKenoDrawingsService(const std::optional<std::string>& gmt);
    // Null until ValidateResponseData has run; the pointer alone does not show that the parse
    // succeeded.
    std::shared_ptr<Data::LoadPreviousKenoDrawingsSRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
