/*
 * Declares the route from an engine UI callback to a framework listener. The engine calls a Handle
 * method, which hands the matching event to Raise, and Raise invokes it if Interactable() agrees.
 * Subclasses can replace that gate or listen to their own events, as UGUIInputField does for
 * selection.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/core/TBehaviour.h"
#include "framework/ui/UGUIInteractionEventArgs.h"

namespace Tarsil::UGUI {

// Base of the app's tappable elements: turns the engine's pointer, selection and hover events into
// the framework's events, raised only while Interactable (read through the virtual property, so a
// subclass can gate them).
class UGUIInteractiveObject : public Core::TBehaviour,
                              public Engine::UI::IPointerDownHandler,
                              public Engine::UI::IPointerUpHandler,
                              public Engine::UI::IPointerClickHandler,
                              public Engine::UI::ISelectHandler,
                              public Engine::UI::IDeselectHandler,
                              public Engine::UI::IPointerEnterHandler,
                              public Engine::UI::IPointerExitHandler {
public:
    using InteractionEvent = Engine::Event<UGUIInteractionEventArgs>;

    InteractionEvent OnDown;
    InteractionEvent OnUp;
    InteractionEvent OnClick;
    InteractionEvent OnSelected;
    InteractionEvent OnDeselected;
    InteractionEvent OnEnter;
    InteractionEvent OnExit;

    // An override that does not read m_Interactable leaves SetInteractable without effect on the
    // events.
    virtual bool Interactable() const { return m_Interactable; }
    // Stores the flag and raises nothing; listeners are not told of the change.
    virtual void SetInteractable(bool value) { m_Interactable = value; }

    void HandlePointerDown(Engine::UI::PointerEventData& eventData) override;
    void HandlePointerUp(Engine::UI::PointerEventData& eventData) override;
    void HandlePointerClick(Engine::UI::PointerEventData& eventData) override;
    void HandleSelect(Engine::UI::BaseEventData& eventData) override;
    void HandleDeselect(Engine::UI::BaseEventData& eventData) override;
    void HandlePointerEnter(Engine::UI::PointerEventData& eventData) override;
    void HandlePointerExit(Engine::UI::PointerEventData& eventData) override;

protected:
    // Clears the events above and then disposes the base, so an override should end by calling it.
    void DisposeSelf() override;
    void Raise(const InteractionEvent& e, Engine::UI::BaseEventData& eventData);

    // True from the start, so an element reacts unless its loaded fields or a caller turn it off.
    bool m_Interactable = true;
};

}  // namespace Tarsil::UGUI
