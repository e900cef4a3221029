#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutTracker.h"

namespace Engine::UI {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a tree of UI elements, which draws them and hit-tests them in order. A root canvas in
// screen space covers the screen: its rectangle is the screen's size divided by its scale factor
// (kept so by the UI's frame pass), and a screen point maps to its local space around its centre.
// Canvases draw above each other by the world z of their objects (more negative is nearer the UI
// camera, drawn above), then by sorting order (higher above), then in hierarchy order.
class Canvas : public Component {
public:
    RenderMode renderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode) { SetLayoutField(*this, m_RenderMode, mode); }
    const std::shared_ptr<Camera>& worldCamera() const { return m_WorldCamera; }
    void SetWorldCamera(std::shared_ptr<Camera> camera) { m_WorldCamera = std::move(camera); }
    float planeDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float d) { m_PlaneDistance = d; }
    int32_t sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int32_t order) { m_SortingOrder = order; }
    // A nested canvas sorts by its own order only when it overrides its root's.
    bool overrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool value) { m_OverrideSorting = value; }
    bool pixelPerfect() const { return m_PixelPerfect; }
    void SetPixelPerfect(bool value) { m_PixelPerfect = value; }
    float scaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float f) { SetLayoutField(*this, m_ScaleFactor, f > 0 ? f : 1.0f); }
    float referencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float v) { SetLayoutField(*this, m_ReferencePixelsPerUnit, v); }

    bool isRootCanvas() const;
    // The topmost canvas above (or at) this one.
    std::shared_ptr<Canvas> rootCanvas() const;
    // The sorting order this canvas draws with: its own when it is a root or overrides sorting,
    // else its parent canvas's.
    int32_t effectiveSortingOrder() const;

    // The screen pixels the canvas covers (its root's for a nested canvas).
    Rect pixelRect() const;

    // Screen pixels to this canvas's local space and back (root canvases).
    Vector2 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector2 local) const;

    // Applies the scaler and sizes the rectangle to the screen (root canvases in screen space).
    void UpdateRootRect();

    void OnCreate() override;

private:
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    std::shared_ptr<Camera> m_WorldCamera;
    float m_PlaneDistance = 100;
    int32_t m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    bool m_PixelPerfect = false;
    float m_ScaleFactor = 1;
    float m_ReferencePixelsPerUnit = 100;
    LayoutTracker m_LayoutTracker{this};
};

}  // namespace Engine::UI
