/*
 * Turns pointer positions and assigned values into one clamped value and shows it through anchors.
 * Pointer input becomes a fraction of the bar in SetFromPointer, then passes through
 * SetNormalizedValue and SetValue to Set, which clamps, stores, updates the visuals and last
 * raises the event. Listeners therefore find the value and the anchors already up to date.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

float Slider::Clamp(float v) const {
    // std::clamp needs its bounds in order, so they are sorted here and a minimum above the
    // maximum still works.
    v = std::clamp(v, std::min(m_MinValue, m_MaxValue), std::max(m_MinValue, m_MaxValue));
    return m_WholeNumbers ? std::round(v) : v;
}

void Slider::Set(float value, bool notify) {
    const float v = Clamp(value);
    if (v == m_Value) return;
    m_Value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(this, {v});
}

void Slider::SetMinValue(float v) {
    m_MinValue = v;
    Set(m_Value, true);
    // Set returns early when the value stays, yet its share of the range has changed: 5 in 0 to 10
    // is 0.5, but about 0.17 once the minimum is 4.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    m_MaxValue = v;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    m_WholeNumbers = v;
    Set(m_Value, true);
}

float Slider::normalizedValue() const {
    if (m_MaxValue == m_MinValue) return 0;
    return std::clamp((m_Value - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool vertical =
        m_Direction == SliderDirection::BottomToTop || m_Direction == SliderDirection::TopToBottom;
    const bool reversed =
        m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    auto set = [axis](Vector2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (m_FillRect) {
        // At n = 0.25 a reversed fill spans 0.75 to 1 and the handle sits at 0.75; the other axis
        // keeps its anchors.
        Vector2 min = set(m_FillRect->anchorMin(), reversed ? 1 - n : 0);
        Vector2 max = set(m_FillRect->anchorMax(), reversed ? 1 : n);
        m_FillRect->SetAnchorMin(min);
        m_FillRect->SetAnchorMax(max);
    }
    if (m_HandleRect) {
        const float at = reversed ? 1 - n : n;
        m_HandleRect->SetAnchorMin(set(m_HandleRect->anchorMin(), at));
        m_HandleRect->SetAnchorMax(set(m_HandleRect->anchorMax(), at));
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    auto o = sceneObject();
    auto rt = o ? std::dynamic_pointer_cast<RectTransform>(o->transform()) : nullptr;
    auto c = o ? o->GetComponentInParent<Canvas>() : nullptr;
    if (!rt || !c) return;
    auto root = c->rootCanvas();
    const Vector2 p = root->ScreenToCanvas(e.position);
    const Vector2 local = rt->InverseTransformPoint(root->transform()->TransformPoint({p.x, p.y, 0})).xy();
    const Rect r = rt->rect();
    const bool vertical =
        m_Direction == SliderDirection::BottomToTop || m_Direction == SliderDirection::TopToBottom;
    const bool reversed =
        m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom;
    // The rectangle is relative to the pivot: with width 200 and a centred pivot xMin is -100, so
    // a local x of -50 gives 0.25, or 0.75 when reversed.
    float t = vertical ? (r.height > 0 ? (local.y - r.yMin()) / r.height : 0)
                       : (r.width > 0 ? (local.x - r.xMin()) / r.width : 0);
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(reversed ? 1 - t : t);
}

void Slider::HandlePointerDown(PointerEventData& eventData) {
    Selectable::HandlePointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData);
}

void Slider::HandleBeginDrag(PointerEventData&) {}

// Uses the position, not the delta, so a pointer that ran past an end meets the handle again on
// its way back.
void Slider::HandleDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData);
}

}  // namespace Engine::UI
