/*
 * Declares the request for one keno drawing, which keeps the drawing asked about next to the
 * answer received.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/keno/records/KenoLiveDrawVO.h"
#include "games/keno/records/LoadKenoDrawingSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Loads one keno drawing; its date is sent as Eastern-time server text.
class LoadKenoDrawingService : public BaseLotto20Service {
public:
    LoadKenoDrawingService(const std::optional<std::string>& uuid,
                           const std::shared_ptr<Data::KenoLiveDrawVO>& drawVO);
    std::shared_ptr<Data::LoadKenoDrawingSRVO> ResponseVO;
    // Shared with the caller, not copied, and may be null. The date was read in the constructor,
    // so changing DrawingDate later does not change the request.
    std::shared_ptr<Data::KenoLiveDrawVO> DrawVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
