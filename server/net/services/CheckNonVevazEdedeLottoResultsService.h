#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/system/DateTime.h"
#include "games/lotto/records/LottoPathCardsDataVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Loads the lotto results of a day.
class CheckNonVevazEdedeLottoResultsService : public BaseLotto20Service {
public:
    CheckNonVevazEdedeLottoResultsService(const std::optional<std::string>& gmt,
                                          const Tarsil::System::DateTime& date);
    std::shared_ptr<Data::LottoPathCardsDataVO> NonVevazEdedeCardsDataVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
