#include "assets/management/AssetManagerUtil.h"

#include "assets/management/AssetManager.h"
#include "assets/management/PackageVO.h"
#include "assets/management/RuntimePathConstants.h"

namespace Tarsil::AssetManagement {

std::string AssetManagerUtil::SanitizeLoadedSceneObjectName(const std::string& name) {
    return std::regex_replace(name, RuntimePathConstants::REGEX_LoadedSceneObjectNameSanitizer(), "");
}

namespace {
std::string Platform() {
    auto manager = AssetManager::ExistingInstance();
    return manager ? manager->CurrentAssetPlatform() : RuntimePathConstants::PLATFORM;
}
}  // namespace

std::string AssetManagerUtil::GetAssetBundleServerFileName(const PackageVO& package) {
    const int32_t version = package.AssetBundle ? package.AssetBundle->Version : 0;
    return package.PackageLookupID + "_" + Platform() + "_" + std::to_string(version) +
           RuntimePathConstants::EXTENSION_AssetBundle;
}

std::string AssetManagerUtil::GetAssetBundleCachedFileName(const PackageVO& package) {
    std::string id = package.PackageLookupID;
    if (package.IsPrimedForDeletion) {
        const std::string suffix = PackageVO::DELETION_PACKAGE_SUFFIX;
        for (auto at = id.find(suffix); at != std::string::npos; at = id.find(suffix))
            id.erase(at, suffix.size());
    }
    return id + "_" + Platform() + RuntimePathConstants::EXTENSION_AssetBundle;
}

}  // namespace Tarsil::AssetManagement
