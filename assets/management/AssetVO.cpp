#include "assets/management/AssetVO.h"

namespace Tarsil::AssetManagement {

void AssetVO::SerializeProperties() {
    Serialization()->SerializeElement<std::string>("Key", Key);
    Serialization()->SerializeElement<std::string>("RelativePath", RelativePath);
}

void AssetVO::DeserializeProperties() {
    Key = Serialization()->DeserializeElement<std::string>("Key");
    RelativePath = Serialization()->DeserializeElement<std::string>("RelativePath");
}

}  // namespace Tarsil::AssetManagement
