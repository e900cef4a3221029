#include "assets/management/PackageVO.h"

namespace Tarsil::AssetManagement {

void PackageVO::SerializeProperties() {
    auto s = Serialization();
    s->SerializeElement<std::string>("PackageLookupID", PackageLookupID);
    s->SerializeElement<std::string>("Key", Key);
    s->SerializeElement<int32_t>("Type", static_cast<int32_t>(Type));
    s->SerializeElementVO<AssetBundleVO>("AssetBundle", AssetBundle);
    s->SerializeDictionaryVO("Assets", Assets);
}

void PackageVO::DeserializeProperties() {
    auto s = Serialization();
    PackageLookupID = s->DeserializeElement<std::string>("PackageLookupID");
    Key = s->DeserializeElement<std::string>("Key");
    Type = static_cast<AssetPackageTypeEnum>(s->DeserializeElement<int32_t>("Type"));
    AssetBundle = s->DeserializeElementVO<AssetBundleVO>("AssetBundle");
    Assets = s->DeserializeDictionaryVO<AssetVO>("Assets");
}

}  // namespace Tarsil::AssetManagement
