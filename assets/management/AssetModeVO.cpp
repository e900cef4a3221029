#include "assets/management/AssetModeVO.h"

namespace Tarsil::AssetManagement {

const std::vector<std::string> AssetModeVO::DEFAULT_PACKAGE_FALLBACK_ORDER_1X = {"Package1X",
                                                                                 "PackageCommon"};
const std::vector<std::string> AssetModeVO::DEFAULT_PACKAGE_FALLBACK_ORDER_2X = {"Package2X",
                                                                                 "PackageCommon"};

std::string AssetModeVO::ToString() const {
    std::string keys;
    for (size_t i = 0; i < PackageFallbackOrder.size(); ++i)
        keys += (i ? "," : "") + PackageFallbackOrder[i];
    return "[AssetModeVO] - AssetMultiplier: " + System::Culture::FormatNumber(AssetMultiplier) +
           " PackageFallbackOrder: " + keys;
}

void AssetModeVO::SerializeProperties() {
    Serialization()->SerializeElement<float>("AssetMultiplier", AssetMultiplier);
    Serialization()->SerializeList<std::string>("PackageFallbackOrder", PackageFallbackOrder);
}

void AssetModeVO::DeserializeProperties() {
    AssetMultiplier = Serialization()->DeserializeElement<float>("AssetMultiplier");
    PackageFallbackOrder = Serialization()->DeserializeList<std::string>("PackageFallbackOrder");
}

}  // namespace Tarsil::AssetManagement
