/*
 * Declares the lotto path request in its two forms, with and without a set item id.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/lotto/records/LoadLottoPathSRVO.h"
#include "server/net/services/LoadPathService.h"

namespace Vexlo::Lotto::Net {

// Loads a lotto path.
class LoadLottoPathService : public LoadPathService {
public:
    LoadLottoPathService(const std::optional<std::string>& gmt, int32_t pathId);
    LoadLottoPathService(const std::optional<std::string>& gmt, int32_t pathId, int32_t gameId);
    // The same object as the inherited ResponseVO, but with its lotto type, so no cast is needed.
    // Both are set together when an answer is validated.
    std::shared_ptr<Data::LoadLottoPathSRVO> LottoResponseVO;

protected:
    void OverridePopulateSuccessData(Tarsil::Net::RESTResponseData& data) override;

public:
    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
