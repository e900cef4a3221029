#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/management/TUserCompilerFlagsVO.h"
#include "framework/data/OrderedMap.h"
#include "framework/data/TAbstractDataVO.h"

namespace Tarsil::AssetManagement {

// One developer's settings for the project's tooling, kept in RuntimePathConstants::
// PRFILEPATH_TarsilUserSettingsVO(). The running app never reads or writes it.
class TUserSettingsVO : public Data::TAbstractDataVO {
public:
    TUserSettingsVO();

    bool ShouldClearEditorLogOnStart = true;
    bool ShouldLoadExternalBundlesLocally = false;
    bool ShouldUseAssetModeOverrides = false;
    float OverrideAssetModeAssetMultiplier = 2.0f;
    std::vector<std::string> OverrideAssetModePackageFallbackOrder;
    Data::OrderedMap<std::string, std::shared_ptr<TUserCompilerFlagsVO>> UserCompilerFlags;

    // Written in full; read key by key, so a key that a file lacks keeps its default.
    static constexpr auto Fields() {
        return FieldTable(
            Field("ShouldClearEditorLogOnStart", &TUserSettingsVO::ShouldClearEditorLogOnStart),
            Field("ShouldLoadExternalBundlesLocally", &TUserSettingsVO::ShouldLoadExternalBundlesLocally),
            Field("ShouldUseAssetModeOverrides", &TUserSettingsVO::ShouldUseAssetModeOverrides),
            Field("OverrideAssetModeAssetMultiplier", &TUserSettingsVO::OverrideAssetModeAssetMultiplier),
            Field("OverrideAssetModePackageFallbackOrder",
                  &TUserSettingsVO::OverrideAssetModePackageFallbackOrder),
            Field("UserCompilerFlags", &TUserSettingsVO::UserCompilerFlags));
    }

    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Tarsil::AssetManagement
