#include "assets/management/AssetBundleVO.h"

namespace Tarsil::AssetManagement {

void AssetBundleVO::SerializeProperties() {
    Serialization()->SerializeElement<int64_t>("BytesTotal", BytesTotal);
    Serialization()->SerializeElement<std::optional<std::string>>("MD5", MD5);
    Serialization()->SerializeElement<int32_t>("Version", Version);
}

void AssetBundleVO::DeserializeProperties() {
    BytesTotal = Serialization()->DeserializeElement<int64_t>("BytesTotal");
    MD5 = Serialization()->DeserializeElement<std::optional<std::string>>("MD5");
    Version = Serialization()->DeserializeElement<int32_t>("Version");
}

}  // namespace Tarsil::AssetManagement
