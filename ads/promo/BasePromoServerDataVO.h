#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Common::Promo {

// The envelope of every promo answer; a missing "errorCode" reads as 0.
class BasePromoServerDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t ErrorCode = 0;
    std::string ErrorDescription;

    static constexpr auto Fields() {
        return FieldTable(Field("errorCode", &BasePromoServerDataVO::ErrorCode),
                          Field("errorDescription", &BasePromoServerDataVO::ErrorDescription));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Common::Promo
