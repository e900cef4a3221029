#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A bar with a handle set by a value between a minimum and a maximum (whole numbers when asked);
// the fill rectangle's anchors span the value's share, the handle's anchors sit at it. Dragging
// inside the bar sets the value while it is interactable.
class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    struct ValueArgs {
        float value = 0;
    };
    Event<ValueArgs> onValueChanged;

    float value() const { return m_Value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float minValue() const { return m_MinValue; }
    void SetMinValue(float v);
    float maxValue() const { return m_MaxValue; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    SliderDirection direction() const { return m_Direction; }
    void SetDirection(SliderDirection d) { m_Direction = d; }

    const std::shared_ptr<RectTransform>& fillRect() const { return m_FillRect; }
    void SetFillRect(std::shared_ptr<RectTransform> r) {
        m_FillRect = std::move(r);
        UpdateVisuals();
    }
    const std::shared_ptr<RectTransform>& handleRect() const { return m_HandleRect; }
    void SetHandleRect(std::shared_ptr<RectTransform> r) {
        m_HandleRect = std::move(r);
        UpdateVisuals();
    }

    void HandlePointerDown(PointerEventData& eventData) override;
    void HandleBeginDrag(PointerEventData& eventData) override;
    void HandleDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& e);

    float m_Value = 0;
    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    SliderDirection m_Direction = SliderDirection::LeftToRight;
    std::shared_ptr<RectTransform> m_FillRect;
    std::shared_ptr<RectTransform> m_HandleRect;
};

}  // namespace Engine::UI
