/*
 * Saves the tool settings in one pass over the field table and restores them by hand, asking the
 * held tree for a key before reading a plain setting or the fallback order. The key strings used
 * here must equal those in Fields(), because writing takes its names from there.
 */
#include "assets/management/TUserSettingsVO.h"

#include "assets/management/AssetModeVO.h"
#include "framework/data/FieldTableSerialization.h"
#include "framework/data/SerializationHelper.h"

namespace Tarsil::AssetManagement {

TUserSettingsVO::TUserSettingsVO()
    : OverrideAssetModePackageFallbackOrder(AssetModeVO::DEFAULT_PACKAGE_FALLBACK_ORDER_2X) {}

void TUserSettingsVO::SerializeProperties() {
    Data::WriteFields(*this, Fields());
}

// Missing keys keep the defaults (a settings file from an older tool may lack them).
void TUserSettingsVO::DeserializeProperties() {
    auto s = Serialization();
    // A null tree counts as having no keys, so the settings guarded by this check then keep their
    // values.
    auto has = [&](const char* key) {
        const auto& tree = s->HeldTree();
        return tree && tree->ContainsKey(key);
    };
    if (has("ShouldClearEditorLogOnStart"))
        ShouldClearEditorLogOnStart = s->DeserializeElement<bool>("ShouldClearEditorLogOnStart");
    if (has("ShouldLoadExternalBundlesLocally"))
        ShouldLoadExternalBundlesLocally = s->DeserializeElement<bool>("ShouldLoadExternalBundlesLocally");
    if (has("ShouldUseAssetModeOverrides"))
        ShouldUseAssetModeOverrides = s->DeserializeElement<bool>("ShouldUseAssetModeOverrides");
    if (has("OverrideAssetModeAssetMultiplier"))
        OverrideAssetModeAssetMultiplier = s->DeserializeElement<float>("OverrideAssetModeAssetMultiplier");
    // A stored list replaces the default order as a whole; the two are not merged.
    if (has("OverrideAssetModePackageFallbackOrder"))
        OverrideAssetModePackageFallbackOrder =
            s->DeserializeList<std::string>("OverrideAssetModePackageFallbackOrder");
    UserCompilerFlags = s->DeserializeDictionaryVO<TUserCompilerFlagsVO>("UserCompilerFlags");
}

}  // namespace Tarsil::AssetManagement
