#pragma once

#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the daily bonus claim.
class ClaimDailyBonusSRVO : public BaseServer20DataVO {
public:
    bool IsBonusClaimed = false;

    static constexpr auto Fields() {
        return FieldTable(Field("bonusClaimed", &ClaimDailyBonusSRVO::IsBonusClaimed));
    }
    // The envelope, then the fields when it reports no error.
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
