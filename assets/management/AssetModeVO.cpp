/*
 * Defines the default package orders, the text form of a mode, and its storage through the shared
 * Fields() table.
 */
#include "assets/management/AssetModeVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Tarsil::AssetManagement {

// The size-specific package stands before the common one in both defaults.
const std::vector<std::string> AssetModeVO::DEFAULT_PACKAGE_FALLBACK_ORDER_1X = {"Package1X",
                                                                                 "PackageCommon"};
const std::vector<std::string> AssetModeVO::DEFAULT_PACKAGE_FALLBACK_ORDER_2X = {"Package2X",
                                                                                 "PackageCommon"};

std::string AssetModeVO::ToString() const {
    std::string keys;
    // The parentheses matter: without them + binds before ?:, and every key after the first would
    // shrink to a bare comma.
    for (size_t i = 0; i < PackageFallbackOrder.size(); ++i)
        keys += (i ? "," : "") + PackageFallbackOrder[i];
    return "[AssetModeVO] - AssetMultiplier: " + System::Culture::FormatNumber(AssetMultiplier) +
           " PackageFallbackOrder: " + keys;
}

void AssetModeVO::SerializeProperties() {
    Data::WriteFields(*this, Fields());
}

void AssetModeVO::DeserializeProperties() {
    Data::ReadFields(*this, Fields());
}

}  // namespace Tarsil::AssetManagement
