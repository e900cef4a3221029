#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One passed tutorial flag of the user-data answer.
class sTutorialVO : public Tarsil::Data::TAbstractDataVO {
public:
    // The key of a tutorial flag the player has passed.
    std::string value;

    static constexpr auto Fields() { return FieldTable(Field("value", &sTutorialVO::value)); }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
