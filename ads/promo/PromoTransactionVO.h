#pragma once

#include <memory>
#include <string>

#include "framework/data/OrderedMap.h"
#include "framework/data/TAbstractDataVO.h"
#include "framework/data/Value.h"

namespace Vexlo::Common::Promo {

class PromoResponseVO;

// One reward of a promotion. Its meaning belongs to the command that acts on it.
class PromoTransactionVO : public Tarsil::Data::TAbstractDataVO {
public:
    using ParamMap = Tarsil::Data::OrderedMap<std::string, Tarsil::Data::Value>;

    // The answer it came in (set once that answer is read).
    std::weak_ptr<Vexlo::Common::Promo::PromoResponseVO> PromoResponseVO;
    std::string Type;
    ParamMap Params;

    static constexpr auto Fields() {
        return FieldTable(Field("transactionType", &PromoTransactionVO::Type),
                          Field("responseData", &PromoTransactionVO::Params));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Common::Promo
