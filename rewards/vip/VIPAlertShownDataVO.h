#pragma once

#include <cstdint>

#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the VIP alert-shown call: the expiry and the alert state after the
// acknowledgement, read only when the envelope reports no error (kept, not used).
class VIPAlertShownDataVO : public Vexlo::Lotto::Data::BaseServer20DataVO {
public:
    int32_t Expires = 0;
    int32_t Alert = 0;

    static constexpr auto Fields() {
        return FieldTable(Field("expires", &VIPAlertShownDataVO::Expires),
                          Field("alert", &VIPAlertShownDataVO::Alert));
    }
    void DeserializeProperties() override;
};

// The alert state of the alert-shown answer on its own; nothing creates it.
class VIPAlertShownResponseVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t Alert = 0;

    static constexpr auto Fields() { return FieldTable(Field("alert", &VIPAlertShownResponseVO::Alert)); }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
