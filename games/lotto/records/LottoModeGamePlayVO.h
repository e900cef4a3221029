#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/OrderedMap.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The lotto mode's partial-win payouts from the app configuration: per payout key, the award for
// each number of matched numbers (index 0 = no match).
class LottoModeGamePlayVO : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr char PICK_7[] = "Pick7";
    static constexpr char PICK_7_CASH[] = "Pick7Cash";
    static constexpr char PICK_8[] = "Pick8";
    static constexpr char PICK_8_CASH[] = "Pick8Cash";
    static constexpr char PICK_8_POWER[] = "Pick8Power";
    static constexpr char PICK_8_POWER_CASH[] = "Pick8PowerCash";

    Tarsil::Data::OrderedMap<std::string, std::vector<int32_t>> PartialWinPayouts;

    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
