#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tarsil::AssetManagement {

class LibraryVO;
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

    // The packages of the libraries that the current asset mode uses: every package whose key is in
    // the mode's package list, in each library's own order, appended to the given list (a new one
    // when none). Each selected package learns its library and the library's deletion flag; a
    // missing library adds nothing.
    static std::vector<std::shared_ptr<PackageVO>> GetRelevantPackageVOs(
        const std::shared_ptr<LibraryVO>& library,
        std::vector<std::shared_ptr<PackageVO>>* packages = nullptr);
    static std::vector<std::shared_ptr<PackageVO>> GetRelevantPackageVOs(
        const std::vector<std::shared_ptr<LibraryVO>>& libraries,
        std::vector<std::shared_ptr<PackageVO>>* packages = nullptr);
    // A record for deleting the cached bundles of a library in the current size variant.
    static std::shared_ptr<LibraryVO> PrimeLibraryVOForDeletion(const std::string& libraryKey);
};

}  // namespace Tarsil::AssetManagement
