#pragma once

#include <cstdint>
#include <string>

#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The tokens a daily share earned, under the claim answer's "tokenData". It reads an envelope of its
// own, which the object does not carry (so 0 and empty), and its fields whatever that says.
class DailyShareTokenDataSRVO : public BaseServer20DataVO {
public:
    std::string Name;
    std::string Copy;
    uint64_t TokenAward = 0;

    static constexpr auto Fields() {
        return FieldTable(Field("name", &DailyShareTokenDataSRVO::Name),
                          Field("copy", &DailyShareTokenDataSRVO::Copy),
                          Field("tokenAward", &DailyShareTokenDataSRVO::TokenAward));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
