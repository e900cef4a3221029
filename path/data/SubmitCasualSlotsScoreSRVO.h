#pragma once

#include <cstdint>

#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Net {

// The answer of a casual slots score submission, read whatever the error code. Its envelope has
// no error flags, so it answers them itself.
class SubmitCasualSlotsScoreSRVO : public Data::BaseServer20DataVO {
public:
    int32_t FinalScore = 0;
    uint64_t TokenPayout = 0;

    bool HadMaintenanceError() const;
    bool HadLiveDrawError() const;
    bool HadCheatingError() const;

    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(ReadOnly("finalScore", &SubmitCasualSlotsScoreSRVO::FinalScore),
                          ReadOnly("tokenPayout", &SubmitCasualSlotsScoreSRVO::TokenPayout));
    }
};

}  // namespace Vexlo::Lotto::Net
