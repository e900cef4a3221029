#include "games/instantwin/scratch/DynamicScratchCardBoardVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

DynamicScratchCardBoardVO::DynamicScratchCardBoardVO(std::string_view json) {
    Serialization()->DeserializeFromJSONString(json);
}

// Missing lists read as empty ones, so both are always present.
void DynamicScratchCardBoardVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
