/*
 * Declares one small abstract interface per UI event, so a component opts in to an event by
 * inheriting that interface and overriding its single method. The method receives the event data
 * by mutable reference, so handlers of one event share the same data object. Pointer and drag
 * events carry PointerEventData, while selection, submit and cancel carry BaseEventData.
 */
#pragma once

namespace Engine::UI {

// Forward declarations are enough because the data is only passed by reference; an implementing
// file that reads it needs the full headers.
class BaseEventData;
class PointerEventData;

// The UI events a component can handle. The event system calls every enabled component of the
// handling object that implements the event's interface.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void HandlePointerDown(PointerEventData& eventData) = 0;
};
// Up can arrive without a click following, for example when a drag on another object takes over
// the press.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void HandlePointerUp(PointerEventData& eventData) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void HandlePointerClick(PointerEventData& eventData) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void HandlePointerEnter(PointerEventData& eventData) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void HandlePointerExit(PointerEventData& eventData) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void HandleBeginDrag(PointerEventData& eventData) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void HandleDrag(PointerEventData& eventData) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void HandleEndDrag(PointerEventData& eventData) = 0;
};
// Select and deselect are sent while the selection is changing, so their handlers must not set it
// again.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void HandleSelect(BaseEventData& eventData) = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void HandleDeselect(BaseEventData& eventData) = 0;
};
struct ISubmitHandler {
    virtual ~ISubmitHandler() = default;
    virtual void HandleSubmitEvent(BaseEventData& eventData) = 0;
};
struct ICancelHandler {
    virtual ~ICancelHandler() = default;
    virtual void HandleCancel(BaseEventData& eventData) = 0;
};

}  // namespace Engine::UI
