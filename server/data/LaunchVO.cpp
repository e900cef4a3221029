#include "server/data/LaunchVO.h"

#include "assets/management/AggregateLibrariesVO.h"
#include "assets/management/AssetManager.h"
#include "assets/management/AssetPlatform.h"
#include "engine/core/Log.h"
#include "framework/data/FieldTableSerialization.h"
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
    Tarsil::Data::ReadFields(*this, Fields());
    auto s = Serialization();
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
