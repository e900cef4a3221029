#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
class Material;
class Texture;
class Texture2D;
}  // namespace Engine
namespace Engine::UI {
class Canvas;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::UI {

// One graphic below a soft mask: it draws through a mask material of its own and, every frame,
// tells the material where the mask area lies in its own space (graphics) or in canvas or world
// units (text labels).
class SoftMaskChild : public Tarsil::Core::TBehaviour {
public:
    static constexpr char SHADER[] = "UI/SoftMask";
    static constexpr char TEXT_SHADER[] = "UI/SoftMaskText";

    void Init(std::shared_ptr<Engine::UI::RectTransform> maskArea,
              std::shared_ptr<Engine::UI::RectTransform> rectTransform,
              std::shared_ptr<Engine::Texture> alphaMask, float cutOff, bool hardBlend, bool flipAlphaMask,
              bool dontClipMaskScalingRect);
    // The nearest canvas at or above the child, within 100 objects; none past that.
    std::shared_ptr<Engine::UI::Canvas> GetCanvas() const;
    void HandleOnUpdate();
    // Recomputes the mask and sets the material's parameters; a mask or content rectangle without
    // area skips the frame (its division has no answer).
    void SetMask();

    const std::shared_ptr<Engine::Material>& Material() const { return m_Material; }
    bool IsText() const { return m_IsText; }

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<Engine::Material> m_Material;
    std::shared_ptr<Engine::UI::Canvas> m_Canvas;
    std::shared_ptr<Engine::UI::RectTransform> m_MaskArea;
    std::shared_ptr<Engine::UI::RectTransform> m_MaskScalingRect;
    std::shared_ptr<Engine::Texture> m_AlphaMask;
    float m_CutOff = 0;
    bool m_HardBlend = false;
    bool m_FlipAlphaMask = false;
    bool m_DontClipMaskScalingRect = false;
    std::array<Engine::Vector3, 4> m_WorldCorners{};
    Engine::Vector2 m_AlphaUv;
    Engine::Vector2 m_Min;
    Engine::Vector2 m_Max{1, 1};
    Engine::Vector2 m_P;
    Engine::Vector2 m_Size;
    Engine::Rect m_MaskRect;
    Engine::Rect m_ContentRect;
    Engine::Vector2 m_Centre;
    bool m_IsText = false;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    Engine::ListenerToken m_UpdateToken = 0;
    std::shared_ptr<Engine::UI::RectTransform> m_Rect;
};

class SoftMaskGraphic : public SoftMaskChild {};
class SoftMaskText : public SoftMaskChild {};

// A soft-edged rectangular mask: Init puts a SoftMaskChild on every active graphic at and below it.
// Nothing in the app calls Init.
class SoftMask : public Tarsil::Core::TBehaviour {
public:
    std::shared_ptr<Engine::UI::RectTransform> MaskArea;
    std::shared_ptr<Engine::UI::RectTransform> MaskScalingRect;
    std::shared_ptr<Engine::Texture2D> AlphaMask;
    float CutOff = 0;
    bool HardBlend = false;
    bool FlipAlphaMask = false;
    bool DontClipMaskScalingRect = false;

    void Init();
};

}  // namespace Vexlo::Lotto::UI
