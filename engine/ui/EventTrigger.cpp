/*
 * Forwards each UI event its object receives to the matching entries of the public triggers list.
 * Every handler method only names its event type and hands over to Raise, which does the filtering
 * and calling.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

// Entries fire in list order, and several may share one type. The copy duplicates the entries but
// shares their callback objects; entries without a callback are skipped. The trigger itself is
// passed as the sender.
void EventTrigger::Raise(EventTriggerType type, BaseEventData& e) {
    // Callbacks may add entries: raise from a copy of the list.
    const auto entries = triggers;
    for (const auto& entry : entries)
        if (entry.eventID == type && entry.callback) entry.callback->Invoke(this, e);
}

// Pointer data travels as a BaseEventData reference to the same object, so changes made by
// listeners reach the caller.
void EventTrigger::HandlePointerEnter(PointerEventData& e) {
    Raise(EventTriggerType::PointerEnter, e);
}
void EventTrigger::HandlePointerExit(PointerEventData& e) {
    Raise(EventTriggerType::PointerExit, e);
}
void EventTrigger::HandlePointerDown(PointerEventData& e) {
    Raise(EventTriggerType::PointerDown, e);
}
void EventTrigger::HandlePointerUp(PointerEventData& e) {
    Raise(EventTriggerType::PointerUp, e);
}
void EventTrigger::HandlePointerClick(PointerEventData& e) {
    Raise(EventTriggerType::PointerClick, e);
}
void EventTrigger::HandleBeginDrag(PointerEventData& e) {
    Raise(EventTriggerType::BeginDrag, e);
}
void EventTrigger::HandleDrag(PointerEventData& e) {
    Raise(EventTriggerType::Drag, e);
}
void EventTrigger::HandleEndDrag(PointerEventData& e) {
    Raise(EventTriggerType::EndDrag, e);
}
void EventTrigger::HandleSelect(BaseEventData& e) {
    Raise(EventTriggerType::Select, e);
}
void EventTrigger::HandleDeselect(BaseEventData& e) {
    Raise(EventTriggerType::Deselect, e);
}
void EventTrigger::HandleSubmitEvent(BaseEventData& e) {
    Raise(EventTriggerType::Submit, e);
}
void EventTrigger::HandleCancel(BaseEventData& e) {
    Raise(EventTriggerType::Cancel, e);
}

}  // namespace Engine::UI
