#pragma once

#include <memory>

#include "framework/data/TAbstractDataVO.h"
#include "path/data/VexloPrizeVO.h"

namespace Vexlo::Lotto::Data {

// A winner's prize; none when the key is missing.
class VexloWinnerVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::shared_ptr<VexloPrizeVO> Prize;

    static constexpr auto Fields() { return FieldTable(ReadOnly("prize", &VexloWinnerVO::Prize)); }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
