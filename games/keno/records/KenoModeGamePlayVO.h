#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The keno pay tables from the app configuration; element n of a table is the prize for n
// matched numbers.
class KenoModeGamePlayVO : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr char CASH[] = "cash";
    static constexpr char TOKENS[] = "tokens";

    std::vector<uint64_t> CashTimeCashPayouts;
    std::vector<uint64_t> CashTimeTokenPayouts;
    std::vector<uint64_t> StandardTimeTokenPayouts;

    // A table that the configuration lacks stays empty (with an error line), so that one missing
    // table does not stop the app from starting.
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
