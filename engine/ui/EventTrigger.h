#pragma once

#include <memory>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine::UI {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16
};

// The callbacks of one trigger entry. Pointer events arrive as their pointer data. Listeners that a
// layout sets are counted apart from those added at run time.
class TriggerEvent : public Event<BaseEventData> {
public:
    int32_t GetPersistentEventCount() const { return m_PersistentCount; }
    void SetPersistentEventCount(int32_t n) { m_PersistentCount = n; }

private:
    int32_t m_PersistentCount = 0;
};

// Raises the callbacks of its entries for the UI events of its object, each entry for its event
// type.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        std::shared_ptr<TriggerEvent> callback = Make<TriggerEvent>();

        // As a layout writes an entry: its event type and the number of listeners it sets.
        int32_t persistentCalls = 0;
        static void DescribeFields(FieldTable<Entry>& f) {
            f.Field("eventID", &Entry::eventID);
            f.Field("persistentCalls", &Entry::persistentCalls);
        }
        void OnAfterDeserialize() { callback->SetPersistentEventCount(persistentCalls); }
    };

    std::vector<Entry> triggers;

    void HandlePointerEnter(PointerEventData& e) override;
    void HandlePointerExit(PointerEventData& e) override;
    void HandlePointerDown(PointerEventData& e) override;
    void HandlePointerUp(PointerEventData& e) override;
    void HandlePointerClick(PointerEventData& e) override;
    void HandleBeginDrag(PointerEventData& e) override;
    void HandleDrag(PointerEventData& e) override;
    void HandleEndDrag(PointerEventData& e) override;
    void HandleSelect(BaseEventData& e) override;
    void HandleDeselect(BaseEventData& e) override;
    void HandleSubmitEvent(BaseEventData& e) override;
    void HandleCancel(BaseEventData& e) override;

private:
    void Raise(EventTriggerType type, BaseEventData& e);
};

}  // namespace Engine::UI
