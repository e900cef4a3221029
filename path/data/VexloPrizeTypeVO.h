#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The kind of an instant-win prize. A new record has empty texts; a missing key reads as none.
class VexloPrizeTypeVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t ID = 0;
    std::optional<std::string> Name = std::string();
    // The certificate text of the prize type.
    std::optional<std::string> Description = std::string();

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("id", &VexloPrizeTypeVO::ID), ReadOnly("name", &VexloPrizeTypeVO::Name),
                          ReadOnly("certificate", &VexloPrizeTypeVO::Description));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
