#pragma once

#include <string>

namespace Tarsil::AssetManagement {

class PackageVO;

// Naming helpers of the asset framework.
class AssetManagerUtil {
public:
    // Removes every "_TProc" and "(Clone)" from the name of an object made from a layout asset.
    static std::string SanitizeLoadedSceneObjectName(const std::string& name);
    // The bundle's name on the server: lookup id + "_" + platform + "_" + version + extension.
    static std::string GetAssetBundleServerFileName(const PackageVO& package);
    // The bundle's item id in the disk cache: lookup id (without the deletion suffix of a primed
    // package) + "_" + platform + extension. It carries no version, so a newer bundle replaces an older.
    static std::string GetAssetBundleCachedFileName(const PackageVO& package);
};

}  // namespace Tarsil::AssetManagement
