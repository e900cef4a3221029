#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The "user" record of the user-data answer: the player's ids and user type.
class sUserVO : public Tarsil::Data::TAbstractDataVO {
public:
    int64_t id = 0;
    // The player's server id.
    std::string gmt;
    std::string oat;
    int32_t userType = 0;

    static constexpr auto Fields() {
        return FieldTable(Field("id", &sUserVO::id), Field("gmt", &sUserVO::gmt), Field("oat", &sUserVO::oat),
                          Field("userType", &sUserVO::userType));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
