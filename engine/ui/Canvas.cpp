/*
 * Finds a canvas's place among nested canvases by walking up the transforms, and derives its
 * sorting order, pixel area and root size from that. Nothing is cached, so reparenting or
 * disabling a canvas shows in the next call. UpdateRootRect must run after a screen or scaler
 * change for the rectangle to match.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {

// Returns the nearest enabled canvas strictly above this one; disabled ones are skipped, so a
// canvas beneath only disabled ones counts as a root.
std::shared_ptr<Canvas> ParentCanvas(const Canvas& c) {
    auto t = c.transform();
    for (auto p = t ? t->parent() : nullptr; p; p = p->parent()) {
        auto o = p->sceneObject();
        if (!o) break;
        if (auto found = o->GetComponent<Canvas>(); found && found->enabled()) return found;
    }
    return nullptr;
}

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

void Canvas::OnCreate() {
    EventSystem::EnsureInputPass();
    LayoutRebuilder::EnsureFramePass();
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

std::shared_ptr<Canvas> Canvas::rootCanvas() const {
    auto self = std::const_pointer_cast<Canvas>(std::static_pointer_cast<const Canvas>(shared_from_this()));
    for (auto p = ParentCanvas(*this); p; p = ParentCanvas(*p))
        self = p;
    return self;
}

int32_t Canvas::effectiveSortingOrder() const {
    // The recursion up the parents stops at the first canvas that overrides sorting, or at the
    // root.
    if (m_OverrideSorting) return m_SortingOrder;
    auto p = ParentCanvas(*this);
    return p ? p->effectiveSortingOrder() : m_SortingOrder;
}

Rect Canvas::pixelRect() const {
    auto root = rootCanvas();
    if (root->m_RenderMode == RenderMode::ScreenSpaceCamera && root->m_WorldCamera)
        return {0, 0, static_cast<float>(root->m_WorldCamera->pixelWidth()),
                static_cast<float>(root->m_WorldCamera->pixelHeight())};
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
    // The origin is the screen's centre: on a 1920x1080 screen at scale 2, (1920, 1080) maps to
    // (480, 270).
    return (screen - ScreenSize() * 0.5f) / m_ScaleFactor;
}

Vector2 Canvas::CanvasToScreen(Vector2 local) const {
    return local * m_ScaleFactor + ScreenSize() * 0.5f;
}

void Canvas::UpdateRootRect() {
    if (m_RenderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    auto o = sceneObject();
    if (!o) return;
    // The scaler goes first because it sets the m_ScaleFactor that the size below is divided by.
    if (auto scaler = o->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Apply(*this);
    auto rect = std::dynamic_pointer_cast<RectTransform>(o->transform());
    if (!rect) return;
    const Vector2 size = ScreenSize() / m_ScaleFactor;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
}

}  // namespace Engine::UI
