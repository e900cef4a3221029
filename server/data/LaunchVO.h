#pragma once

#include <memory>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Tarsil::AssetManagement {
class AggregateLibrariesVO;
}

namespace Vexlo::Lotto::Data {

// The launch part of the configuration: app versions, encryption switches, bundles to clear and
// the asset libraries the server delivers. Bundle keys are composed with the asset platform and
// the bundle manifest version.
class LaunchVO : public Tarsil::Data::TAbstractDataVO {
public:
    // The current platform's values, set after reading.
    std::string MinAppVersion;
    std::string RecAppVersion;
    std::string WipeCacheAppVersion;
    std::string MinAppVersioniOS;
    std::string RecAppVersioniOS;
    std::string WipeCacheAppVersioniOS;
    std::string MinAppVersionAndroid;
    std::string RecAppVersionAndroid;
    std::string WipeCacheAppVersionAndroid;
    bool RequestEncryption = false;
    bool ResponseEncryption = false;
    // Comma-separated library keys whose downloaded bundles are deleted at start.
    std::string CacheClearMainBundles;
    std::string CacheClearPathBundles;
    std::shared_ptr<Tarsil::AssetManagement::AggregateLibrariesVO> AggregateLibrariesVO;

    // "<prefix><asset platform>_<bundle manifest version>".
    static std::string ComposeKey(const std::string& prefix);
    // "AggLibVO_<asset platform>_<bundle manifest version>".
    static std::string AggregateLibrariesKey();

    // The keys composed at run time, and the current platform's values, are read by hand.
    static constexpr auto Fields() {
        return FieldTable(Field("MinAppVersioniOS", &LaunchVO::MinAppVersioniOS),
                          Field("RecAppVersioniOS", &LaunchVO::RecAppVersioniOS),
                          Field("WipeCacheAppVersioniOS", &LaunchVO::WipeCacheAppVersioniOS),
                          Field("MinAppVersionAndroid", &LaunchVO::MinAppVersionAndroid),
                          Field("RecAppVersionAndroid", &LaunchVO::RecAppVersionAndroid),
                          Field("WipeCacheAppVersionAndroid", &LaunchVO::WipeCacheAppVersionAndroid),
                          Field("RequestEncryption", &LaunchVO::RequestEncryption),
                          Field("response.encryption", &LaunchVO::ResponseEncryption));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
