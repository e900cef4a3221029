#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "games/keno/records/ProgressBarElementVO.h"

namespace Vexlo::Lotto::Data {

// The progress record of a keno path: its cards and mini paths. The keno clock accepts only bars of
// exactly nine elements.
class ProgressBarVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::vector<std::shared_ptr<ProgressBarElementVO>> Items;
    // Empty when missing or empty.
    std::string Type;

    static constexpr auto Fields() {
        return FieldTable(Field("items", &ProgressBarVO::Items), Field("type", &ProgressBarVO::Type));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
