#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {

class Canvas;

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// How a root canvas scales its UI to the screen: a constant factor, or the screen measured against
// a reference resolution (matched by width, height or a blend of the two in log space, or expanded
// or shrunk to fit).
class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode() const { return m_Mode; }
    void SetUiScaleMode(ScaleMode mode) { SetLayoutField(*this, m_Mode, mode); }
    float scaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float f) { SetLayoutField(*this, m_ScaleFactor, f); }
    Vector2 referenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vector2 r) { SetLayoutField(*this, m_ReferenceResolution, r); }
    ScreenMatchMode screenMatchMode() const { return m_MatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { SetLayoutField(*this, m_MatchMode, mode); }
    float matchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float match) { SetLayoutField(*this, m_Match, match); }
    // The pixels per unit that sprites are measured against.
    float referencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { SetLayoutField(*this, m_ReferencePixelsPerUnit, value); }

    // The scale factor for the current screen.
    float ComputeScaleFactor() const;
    // Gives the canvas its scale factor and reference pixels per unit.
    void Apply(Canvas& canvas) const;

private:
    ScaleMode m_Mode = ScaleMode::ConstantPixelSize;
    float m_ScaleFactor = 1;
    Vector2 m_ReferenceResolution{800, 600};
    ScreenMatchMode m_MatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_Match = 0;
    float m_ReferencePixelsPerUnit = 100;
};

}  // namespace Engine::UI
