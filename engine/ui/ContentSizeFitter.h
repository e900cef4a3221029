#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutTracker.h"

namespace Engine::UI {

// Sizes its own rectangle to what its content asks for (its layout group's or graphic's minimum or
// preferred size), per axis, on the layout pass.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return m_Horizontal; }
    void SetHorizontalFit(FitMode m) { SetLayoutField(*this, m_Horizontal, m); }
    FitMode verticalFit() const { return m_Vertical; }
    void SetVerticalFit(FitMode m) { SetLayoutField(*this, m_Vertical, m); }

    void SetLayout();

private:
    FitMode m_Horizontal = FitMode::Unconstrained;
    FitMode m_Vertical = FitMode::Unconstrained;
    LayoutTracker m_LayoutTracker{this};
};

}  // namespace Engine::UI
