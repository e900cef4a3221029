#include "assets/management/TUserCompilerFlagsVO.h"

namespace Tarsil::AssetManagement {

void TUserCompilerFlagsVO::SerializeProperties() {
    Serialization()->SerializeDictionary("Flags", Flags);
}

void TUserCompilerFlagsVO::DeserializeProperties() {
    Flags = Serialization()->DeserializeDictionary<bool>("Flags");
}

}  // namespace Tarsil::AssetManagement
