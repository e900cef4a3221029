/*
 * Fits a canvas scaler's reference pixels per unit to the current asset mode. OnCreate fetches the
 * asset manager and the scaler on the same object, then AdjustScaling divides the base value by
 * the mode's multiplier. With no mode chosen the scaler keeps the value it has.
 */
#include "assets/management/CanvasScalerPlatformSwapper.h"

#include "assets/management/AssetManager.h"
#include "engine/assets/ComponentRegistry.h"

namespace Tarsil::UGUI::AssetManagement {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<CanvasScalerPlatformSwapper>(
    "Tarsil.UGUI.AssetManagement.CanvasScalerPlatformSwapper");
}

void CanvasScalerPlatformSwapper::DescribeFields(Engine::FieldTable<CanvasScalerPlatformSwapper>& f) {
    f.Field("OriginalPixelsPerUnit", &CanvasScalerPlatformSwapper::OriginalPixelsPerUnit);
}

void CanvasScalerPlatformSwapper::OnCreate() {
    m_AssetManager = Tarsil::AssetManagement::AssetManager::Instance();
    auto o = SceneObject();
    m_CanvasScaler = o ? o->GetComponent<Engine::UI::CanvasScaler>() : nullptr;
    if (m_AssetManager->CurrentAssetMode()) AdjustScaling();
}

void CanvasScalerPlatformSwapper::AdjustScaling() {
    if (!Engine::IsAlive(m_CanvasScaler) || !m_AssetManager || !m_AssetManager->CurrentAssetMode()) return;
    // Divides the stored original, not the scaler's present value, so repeated calls don't
    // compound: 100 with a multiplier of 2 gives 50 each time.
    m_CanvasScaler->SetReferencePixelsPerUnit(OriginalPixelsPerUnit /
                                              m_AssetManager->CurrentAssetMode()->AssetMultiplier);
}

void CanvasScalerPlatformSwapper::DisposeSelf() {
    m_AssetManager.reset();
    m_CanvasScaler.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Tarsil::UGUI::AssetManagement
