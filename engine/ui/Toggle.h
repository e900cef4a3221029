#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class ToggleGroup;

// An on/off control: a click flips it (unless its group keeps the last one on), the check graphic
// shows while it is on, and onValueChanged carries each new state.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    struct ValueArgs {
        bool isOn = false;
    };
    Event<ValueArgs> onValueChanged;

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    const std::shared_ptr<Graphic>& graphic() const { return m_Graphic; }
    void SetGraphic(std::shared_ptr<Graphic> g);
    const std::shared_ptr<ToggleGroup>& group() const { return m_Group; }
    void SetGroup(std::shared_ptr<ToggleGroup> group);

    void HandlePointerClick(PointerEventData& eventData) override;
    void HandleSubmitEvent(BaseEventData& eventData) override;
    void OnBegin() override;

private:
    void Set(bool value, bool notify);
    void Flip();

    bool m_IsOn = false;
    std::shared_ptr<Graphic> m_Graphic;
    std::shared_ptr<ToggleGroup> m_Group;
};

}  // namespace Engine::UI
