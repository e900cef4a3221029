#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutTracker.h"

namespace Engine::UI {

// Keeps its rectangle at an aspect ratio (width over height): one side follows the other, or the
// rectangle fits inside or envelops its parent's, on the layout pass.
class AspectRatioFitter : public Component {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode() const { return m_Mode; }
    void SetAspectMode(AspectMode m) { SetLayoutField(*this, m_Mode, m); }
    float aspectRatio() const { return m_Ratio; }
    void SetAspectRatio(float r) { SetLayoutField(*this, m_Ratio, r > 0.001f ? r : 0.001f); }

    void SetLayout();

private:
    AspectMode m_Mode = AspectMode::None;
    float m_Ratio = 1;
    LayoutTracker m_LayoutTracker{this};
};

}  // namespace Engine::UI
