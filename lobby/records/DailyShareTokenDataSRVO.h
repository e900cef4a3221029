#pragma once

#include <cstdint>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The tokens a daily share earned.
class DailyShareTokenDataSRVO : public Tarsil::Data::TAbstractDataVO {
public:
    uint64_t TokenAward = 0;

    static constexpr auto Fields() {
        return FieldTable(Field("tokenAward", &DailyShareTokenDataSRVO::TokenAward));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
