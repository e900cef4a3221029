/*
 * Describes a rewards level as a token amount and a name, read by key from serialized data.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One rewards level of the configuration's level list.
class VexloLevelVO : public Tarsil::Data::TAbstractDataVO {
public:
    uint64_t TokenAmount = 0;
    std::string Name;

    // Reading goes through this table, so a new member needs an entry here to be filled.
    static constexpr auto Fields() {
        return FieldTable(Field("tokenAmount", &VexloLevelVO::TokenAmount),
                          Field("name", &VexloLevelVO::Name));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
