#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The 2.0 answer envelope. A missing "errorCode" reads as 0. Subclasses call this reader first and,
// as a rule, read their own fields only when ErrorCode is 0.
class BaseServer20DataVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t ErrorCode = 0;
    std::string ErrorDescription;

    static constexpr auto Fields() {
        return FieldTable(Field("errorCode", &BaseServer20DataVO::ErrorCode),
                          Field("errorDescription", &BaseServer20DataVO::ErrorDescription));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
