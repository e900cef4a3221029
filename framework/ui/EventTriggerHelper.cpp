/*
 * Routes listeners to the event-trigger entry of their type, creating the component and the entry
 * on demand when adding. The overloads that take an object find its trigger and hand over to those
 * that take the trigger itself. Removal creates nothing.
 */
#include "framework/ui/EventTriggerHelper.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Tarsil::UGUI {

using Engine::UI::EventTrigger;
using Engine::UI::EventTriggerType;

Engine::ListenerToken EventTriggerHelper::AddListener(const std::shared_ptr<Engine::SceneObject>& object,
                                                      EventTriggerType type, const Engine::Object* owner,
                                                      Handler handler) {
    auto trigger = object->GetComponent<EventTrigger>();
    if (!trigger) trigger = object->AddComponent<EventTrigger>();
    return AddListener(*trigger, type, owner, std::move(handler));
}

Engine::ListenerToken EventTriggerHelper::AddListener(EventTrigger& trigger, EventTriggerType type,
                                                      const Engine::Object* owner, Handler handler) {
    // Listeners of one type share the first entry with that type, so a second call adds to its
    // callback instead of adding another entry.
    auto it = std::find_if(trigger.triggers.begin(), trigger.triggers.end(),
                           [type](const EventTrigger::Entry& e) { return e.eventID == type; });
    if (it == trigger.triggers.end()) {
        EventTrigger::Entry entry;
        entry.eventID = type;
        trigger.triggers.push_back(entry);
        // push_back may move the vector's storage, which makes the old iterator invalid, so it is
        // taken again from the end.
        it = std::prev(trigger.triggers.end());
    }
    return it->callback->Add(Engine::Bound(owner, std::move(handler)));
}

void EventTriggerHelper::RemoveListener(const std::shared_ptr<Engine::SceneObject>& object,
                                        EventTriggerType type, Engine::ListenerToken handler,
                                        bool cleanUpEmptyEntries) {
    auto trigger = object->GetComponent<EventTrigger>();
    if (!trigger) {
        Engine::Log::Warning(
            fmt::format("Game object {0} does not have an EventTrigger component", object->name()));
        return;
    }
    RemoveListener(*trigger, type, handler, cleanUpEmptyEntries);
}

void EventTriggerHelper::RemoveListener(EventTrigger& trigger, EventTriggerType type,
                                        Engine::ListenerToken handler, bool cleanUpEmptyEntries) {
    auto it = std::find_if(trigger.triggers.begin(), trigger.triggers.end(),
                           [type](const EventTrigger::Entry& e) { return e.eventID == type; });
    // A type with no entry is passed over silently, while a missing component is logged by the
    // overload above.
    if (it == trigger.triggers.end()) return;
    it->callback->Remove(handler);
    // The count is read after the removal, and the erase comes last because it invalidates the
    // iterator.
    if (cleanUpEmptyEntries && it->callback->GetPersistentEventCount() == 0) trigger.triggers.erase(it);
}

}  // namespace Tarsil::UGUI
