#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventTrigger.h"

namespace Tarsil::UGUI {

// Adds and removes listeners on an object's event-trigger entries. A listener is removed by the
// token it was added with.
class EventTriggerHelper {
public:
    using Handler = std::function<void(Engine::Object* sender, const Engine::UI::BaseEventData& eventData)>;

    // Adds a trigger component when the object has none.
    static Engine::ListenerToken AddListener(const std::shared_ptr<Engine::SceneObject>& object,
                                             Engine::UI::EventTriggerType type, const Engine::Object* owner,
                                             Handler handler);
    static Engine::ListenerToken AddListener(Engine::UI::EventTrigger& trigger,
                                             Engine::UI::EventTriggerType type, const Engine::Object* owner,
                                             Handler handler);
    // With cleanUpEmptyEntries, an entry that the layout gave no listeners goes once the listener is
    // removed, even when others were added at run time.
    static void RemoveListener(const std::shared_ptr<Engine::SceneObject>& object,
                               Engine::UI::EventTriggerType type, Engine::ListenerToken handler,
                               bool cleanUpEmptyEntries);
    static void RemoveListener(Engine::UI::EventTrigger& trigger, Engine::UI::EventTriggerType type,
                               Engine::ListenerToken handler, bool cleanUpEmptyEntries);
};

}  // namespace Tarsil::UGUI
