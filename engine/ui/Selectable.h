#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// Base of the controls: interactable (also as far as the canvas groups above allow), with a target
// graphic that takes the tint of its state, and selected when pressed.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    struct ColorBlock {
        Color normalColor = Color::white();
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color selectedColor{0.96f, 0.96f, 0.96f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value);
    // Interactable, and allowed by the canvas groups above.
    bool IsInteractable() const;

    const std::shared_ptr<Graphic>& targetGraphic() const { return m_TargetGraphic; }
    void SetTargetGraphic(std::shared_ptr<Graphic> g) { m_TargetGraphic = std::move(g); }
    const ColorBlock& colors() const { return m_Colors; }
    void SetColors(const ColorBlock& c) { m_Colors = c; }

    SelectionState currentSelectionState() const;
    // The tint the target graphic shows now.
    Color currentTint() const;

    // Makes this the selected object.
    void Select();

    void HandlePointerDown(PointerEventData& eventData) override;
    void HandlePointerUp(PointerEventData& eventData) override;
    void HandlePointerEnter(PointerEventData& eventData) override;
    void HandlePointerExit(PointerEventData& eventData) override;
    void HandleSelect(BaseEventData& eventData) override;
    void HandleDeselect(BaseEventData& eventData) override;

protected:
    bool m_IsPointerDown = false;
    bool m_IsPointerInside = false;
    bool m_HasSelection = false;

private:
    bool m_Interactable = true;
    std::shared_ptr<Graphic> m_TargetGraphic;
    ColorBlock m_Colors;
};

}  // namespace Engine::UI
