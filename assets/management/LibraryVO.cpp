#include "assets/management/LibraryVO.h"

namespace Tarsil::AssetManagement {

void LibraryVO::SerializeProperties() {
    Serialization()->SerializeElement<std::string>("Key", Key);
    Serialization()->SerializeDictionaryVO("Packages", Packages);
}

void LibraryVO::DeserializeProperties() {
    Key = Serialization()->DeserializeElement<std::string>("Key");
    Packages = Serialization()->DeserializeDictionaryVO<PackageVO>("Packages");
}

}  // namespace Tarsil::AssetManagement
