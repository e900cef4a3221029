/*
 * Lets a configuration be built directly from its JSON text in one step.
 */
#include "path/data/PathGameConfigVO.h"

#include "framework/data/SerializationUtil.h"

namespace Vexlo::Lotto::Data {

// Virtual calls made during construction stop at this class, so a derived configuration's own
// fields are not read here.
PathGameConfigVO::PathGameConfigVO(std::string_view configData) {
    Serialization()->DeserializeFromJSONString(configData);
}

}  // namespace Vexlo::Lotto::Data
