/*
 * Turns the screen's size or dpi into one scale factor, which Apply hands to the canvas along with
 * the reference pixels per unit.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

float CanvasScaler::ComputeScaleFactor() const {
    if (m_Mode == ScaleMode::ConstantPixelSize) return m_ScaleFactor;
    if (m_Mode == ScaleMode::ConstantPhysicalSize) return Screen::dpi() / 96.0f;
    // The floor of 1 on the reference resolution prevents division by zero.
    const float w = static_cast<float>(Screen::width()) / std::max(1.0f, m_ReferenceResolution.x);
    const float h = static_cast<float>(Screen::height()) / std::max(1.0f, m_ReferenceResolution.y);
    switch (m_MatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(w, h);
        case ScreenMatchMode::Shrink:
            return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            const float m = std::clamp(m_Match, 0.0f, 1.0f);
            // Blending logarithms makes opposite ratios cancel: w = 2, h = 0.5 and m = 0.5 give 1,
            // where a plain average would give 1.25.
            return std::pow(2.0f, std::log2(w) * (1 - m) + std::log2(h) * m);
        }
    }
}

void CanvasScaler::Apply(Canvas& canvas) const {
    canvas.SetScaleFactor(ComputeScaleFactor());
    canvas.SetReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
}

}  // namespace Engine::UI
