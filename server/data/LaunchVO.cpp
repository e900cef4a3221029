#include "server/data/LaunchVO.h"

#include "assets/management/AggregateLibrariesVO.h"
#include "assets/management/AssetManager.h"
#include "assets/management/AssetPlatform.h"
#include "engine/core/Log.h"
#include "server/net/ServerConstants.h"

namespace Vexlo::Lotto::Data {
namespace {
std::string AssetPlatform() {
    return Tarsil::AssetManagement::AssetManager::Instance()->CurrentAssetPlatform();
}
}  // namespace

std::string LaunchVO::ComposeKey(const std::string& prefix) {
    return prefix + AssetPlatform() + "_" + ServerConstants::ASSET_BUNDLE_MANIFEST_VERSION;
}

std::string LaunchVO::AggregateLibrariesKey() {
    return ComposeKey("AggLibVO_");
}

void LaunchVO::DeserializeProperties() {
    auto s = Serialization();
    MinAppVersioniOS = s->DeserializeElement<std::string>("MinAppVersioniOS");
    RecAppVersioniOS = s->DeserializeElement<std::string>("RecAppVersioniOS");
    WipeCacheAppVersioniOS = s->DeserializeElement<std::string>("WipeCacheAppVersioniOS");
    MinAppVersionAndroid = s->DeserializeElement<std::string>("MinAppVersionAndroid");
    RecAppVersionAndroid = s->DeserializeElement<std::string>("RecAppVersionAndroid");
    WipeCacheAppVersionAndroid = s->DeserializeElement<std::string>("WipeCacheAppVersionAndroid");
    RequestEncryption = s->DeserializeElement<bool>("RequestEncryption");
    ResponseEncryption = s->DeserializeElement<bool>("response.encryption");
    CacheClearMainBundles = s->DeserializeElement<std::string>(ComposeKey("CacheClearMainBundles_"));
    CacheClearPathBundles = s->DeserializeElement<std::string>(ComposeKey("CacheClearPathBundles_"));
    const std::string aggregateKey = AggregateLibrariesKey();
    AggregateLibrariesVO =
        s->DeserializeElementVO<Tarsil::AssetManagement::AggregateLibrariesVO>(aggregateKey);
    if (!AggregateLibrariesVO) Engine::Log::Error("CMS Config needs entry for: " + aggregateKey);

    // The player platform is the one the asset manager serves bundles for.
    if (AssetPlatform() == Tarsil::AssetManagement::AssetPlatform::iOS) {
        MinAppVersion = MinAppVersioniOS;
        RecAppVersion = RecAppVersioniOS;
        WipeCacheAppVersion = WipeCacheAppVersioniOS;
    } else {
        MinAppVersion = MinAppVersionAndroid;
        RecAppVersion = RecAppVersionAndroid;
        WipeCacheAppVersion = WipeCacheAppVersionAndroid;
    }
}

}  // namespace Vexlo::Lotto::Data
