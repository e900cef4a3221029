#pragma once

#include <memory>
#include <string>

#include "framework/data/OrderedMap.h"
#include "framework/data/TAbstractDataVO.h"
#include "framework/data/Value.h"

namespace Vexlo::Common::Promo {

class PromoResponseVO;

// One thing the app should do at start for a promotion. Its meaning belongs to the command that acts on it.
class PromoLaunchActivityVO : public Tarsil::Data::TAbstractDataVO {
public:
    using ParamMap = Tarsil::Data::OrderedMap<std::string, Tarsil::Data::Value>;

    // The answer it came in (set once that answer is read).
    std::weak_ptr<Vexlo::Common::Promo::PromoResponseVO> PromoResponseVO;
    std::string Type;
    ParamMap Params;

    static constexpr auto Fields() {
        return FieldTable(Field("type", &PromoLaunchActivityVO::Type),
                          Field("params", &PromoLaunchActivityVO::Params));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Common::Promo
