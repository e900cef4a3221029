#include "assets/management/AssetManagerVO.h"

namespace Tarsil::AssetManagement {

void AssetManagerVO::SerializeProperties() {
    Serialization()->SerializeList<std::string>("InitialAssetLibraries", InitialAssetLibraries);
}
void AssetManagerVO::DeserializeProperties() {
    InitialAssetLibraries = Serialization()->DeserializeList<std::string>("InitialAssetLibraries");
}

}  // namespace Tarsil::AssetManagement
