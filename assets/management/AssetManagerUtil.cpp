/*
 * Builds bundle file names, and selects or makes the package records that the current asset mode
 * calls for. PrimeLibraryVOForDeletion puts a suffix into the lookup ids of its records, and
 * GetAssetBundleCachedFileName takes it out again so that the name matches a file stored without
 * it. The mode's package list decides which packages count, and without a mode no package is
 * selected or made.
 */
#include "assets/management/AssetManagerUtil.h"

#include <algorithm>

#include "assets/management/AssetManager.h"
#include "assets/management/LibraryVO.h"
#include "assets/management/PackageVO.h"
#include "assets/management/RuntimePathConstants.h"

namespace Tarsil::AssetManagement {

std::string AssetManagerUtil::SanitizeLoadedSceneObjectName(const std::string& name) {
    return std::regex_replace(name, RuntimePathConstants::REGEX_LoadedSceneObjectNameSanitizer(), "");
}

namespace {
std::string Platform() {
    // With no manager yet, names fall back to the platform constant.
    auto manager = AssetManager::ExistingInstance();
    return manager ? manager->CurrentAssetPlatform() : RuntimePathConstants::PLATFORM;
}
}  // namespace

std::string AssetManagerUtil::GetAssetBundleServerFileName(const PackageVO& package) {
    // A package without bundle data counts as version 0: lookup id Town_Package2X on iOS gives
    // Town_Package2X_iOS_0 plus the extension.
    const int32_t version = package.AssetBundle ? package.AssetBundle->Version : 0;
    return package.PackageLookupID + "_" + Platform() + "_" + std::to_string(version) +
           RuntimePathConstants::EXTENSION_AssetBundle;
}

std::string AssetManagerUtil::GetAssetBundleCachedFileName(const PackageVO& package) {
    std::string id = package.PackageLookupID;
    if (package.IsPrimedForDeletion) {
        const std::string suffix = PackageVO::DELETION_PACKAGE_SUFFIX;
        // Searching from the start after each erase also catches a suffix formed by the joined
        // remains.
        for (auto at = id.find(suffix); at != std::string::npos; at = id.find(suffix))
            id.erase(at, suffix.size());
    }
    return id + "_" + Platform() + RuntimePathConstants::EXTENSION_AssetBundle;
}

std::vector<std::shared_ptr<PackageVO>> AssetManagerUtil::GetRelevantPackageVOs(
    const std::shared_ptr<LibraryVO>& library, std::vector<std::shared_ptr<PackageVO>>* packages) {
    std::vector<std::shared_ptr<PackageVO>> own;
    // A given list is extended in place; the return value is a copy of that whole list, earlier
    // entries included.
    auto& out = packages ? *packages : own;
    if (!library) return out;
    auto manager = AssetManager::Instance();
    auto mode = manager->CurrentAssetMode();
    if (!mode) return out;
    const auto& order = mode->PackageFallbackOrder;
    for (const auto& [key, package] : library->Packages) {
        // The order list is only a filter here, so a key's position in it has no effect.
        if (!package || std::find(order.begin(), order.end(), key) == order.end()) continue;
        package->LibraryVO = library;
        package->IsPrimedForDeletion = library->IsPrimedForDeletion;
        out.push_back(package);
    }
    return out;
}

std::vector<std::shared_ptr<PackageVO>> AssetManagerUtil::GetRelevantPackageVOs(
    const std::vector<std::shared_ptr<LibraryVO>>& libraries,
    std::vector<std::shared_ptr<PackageVO>>* packages) {
    std::vector<std::shared_ptr<PackageVO>> own;
    auto& out = packages ? *packages : own;
    // Libraries share one list without a duplicate check, so a library passed twice adds its
    // packages twice.
    for (const auto& library : libraries)
        GetRelevantPackageVOs(library, &out);
    return out;
}

std::shared_ptr<LibraryVO> AssetManagerUtil::PrimeLibraryVOForDeletion(const std::string& libraryKey) {
    auto library = Make<LibraryVO>();
    library->Key = libraryKey;
    library->IsPrimedForDeletion = true;
    auto mode = AssetManager::Instance()->CurrentAssetMode();
    if (!mode) return library;
    // For library Town and the order Package2X,PackageCommon the ids are Town_Package2X and
    // Town_PackageCommon, each followed by the suffix.
    for (const auto& key : mode->PackageFallbackOrder) {
        if (key == RuntimePathConstants::PACKAGE_TINTERNAL) continue;
        auto package = Make<PackageVO>();
        package->Key = key;
        package->Type = AssetPackageTypeEnum::EXTERNAL;
        package->IsPrimedForDeletion = true;
        package->AssetBundle = Make<AssetBundleVO>();
        package->PackageLookupID = libraryKey + "_" + key + PackageVO::DELETION_PACKAGE_SUFFIX;
        library->Packages.Set(key, package);
    }
    return library;
}

}  // namespace Tarsil::AssetManagement
