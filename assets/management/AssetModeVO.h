/*
 * Describes an asset mode as a multiplier plus an ordered list of package keys, with defaults for
 * two sizes and a field table that drives storage.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "framework/system/Culture.h"

namespace Tarsil::AssetManagement {

// The size variant of the art and the package keys the device uses, in order.
class AssetModeVO : public Data::TAbstractDataVO {
public:
    static constexpr float DEFAULT_ASSET_MULTIPLIER_1X = 1.0f;
    static constexpr float DEFAULT_ASSET_MULTIPLIER_2X = 2.0f;
    static constexpr const char* INTERNAL_FALLBACK_PACKAGE = "PackageTInternal";
    // Built at program start in another source file, so initializers of statics elsewhere can't
    // rely on these lists being filled.
    static const std::vector<std::string> DEFAULT_PACKAGE_FALLBACK_ORDER_1X;
    static const std::vector<std::string> DEFAULT_PACKAGE_FALLBACK_ORDER_2X;

    // Zero until set or read, which matches neither default multiplier.
    float AssetMultiplier = 0.0f;
    std::vector<std::string> PackageFallbackOrder;

    // "[AssetModeVO] - AssetMultiplier: 2 PackageFallbackOrder: Package2X,PackageCommon"
    std::string ToString() const;

    // A new member is stored only once it is listed here.
    static constexpr auto Fields() {
        return FieldTable(Field("AssetMultiplier", &AssetModeVO::AssetMultiplier),
                          Field("PackageFallbackOrder", &AssetModeVO::PackageFallbackOrder));
    }

protected:
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Tarsil::AssetManagement
