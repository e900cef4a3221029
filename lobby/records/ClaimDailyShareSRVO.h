#pragma once

#include <memory>

#include "lobby/records/DailyShareTokenDataSRVO.h"
#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the share-link call.
class ClaimDailyShareSRVO : public BaseServer20DataVO {
public:
    // Never none once read: an empty record when the answer carries none or reports an error.
    std::shared_ptr<DailyShareTokenDataSRVO> TokenData;

    static constexpr auto Fields() { return FieldTable(Field("tokenData", &ClaimDailyShareSRVO::TokenData)); }
    // The envelope, then the fields when it reports no error, then SetDefaults.
    void DeserializeProperties() override;
    void SetDefaults();
};

}  // namespace Vexlo::Lotto::Data
