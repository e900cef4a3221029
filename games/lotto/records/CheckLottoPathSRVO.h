#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "games/lotto/records/PartialWinDataVO.h"
#include "path/load/CheckPathSRVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the older lotto path check. After an error code (maintenance, 102, included) it
// carries nothing else.
class CheckLottoPathSRVO : public CheckPathSRVO {
public:
    // The current drawing period.
    std::optional<std::string> TimeOfDay;
    // Ticks (UTC) of when the path can next be played.
    int64_t NextPlayTime = 0;
    // The current power-prize amount.
    int32_t VevazEdedeValue = 0;
    // None when the answer has none.
    std::shared_ptr<PartialWinDataVO> PartialWinData;

    // The lotto maintenance code.
    bool HadMaintenanceError() const;

    void DeserializeProperties() override;

private:
    void StoreNextPlayTime(double milliseconds);

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("lottoPathActive", &CheckLottoPathSRVO::IsPathActive),
                          ReadOnly("timeOfDay", &CheckLottoPathSRVO::TimeOfDay),
                          ReadOnly("vevazEdedeValue", &CheckLottoPathSRVO::VevazEdedeValue),
                          ReadOnly("nextPlayTime", &CheckLottoPathSRVO::StoreNextPlayTime),
                          ReadOnly("partialWin", &CheckLottoPathSRVO::PartialWinData));
    }
};

}  // namespace Vexlo::Lotto::Data
