#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One marketing segment the player belongs to.
class sCurrentSegmentVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string Code;

    static constexpr auto Fields() { return FieldTable(Field("code", &sCurrentSegmentVO::Code)); }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
