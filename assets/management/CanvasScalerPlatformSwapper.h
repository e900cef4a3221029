#pragma once

#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/TBehaviour.h"

namespace Tarsil::AssetManagement {
class AssetManager;
}

namespace Tarsil::UGUI::AssetManagement {

// Scales its canvas's reference pixels per unit to the asset mode's size variant, once, when the
// engine creates it (and only when a mode has been chosen).
class CanvasScalerPlatformSwapper : public Core::TBehaviour {
public:
    // The reference pixels per unit for the base art size.
    float OriginalPixelsPerUnit = 100;

    void OnCreate() override;
    void AdjustScaling();

    static void DescribeFields(Engine::FieldTable<CanvasScalerPlatformSwapper>& fields);

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<Tarsil::AssetManagement::AssetManager> m_AssetManager;
    std::shared_ptr<Engine::UI::CanvasScaler> m_CanvasScaler;
};

}  // namespace Tarsil::UGUI::AssetManagement
