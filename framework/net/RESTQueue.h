#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "framework/net/RESTServiceEventArgs.h"

namespace Engine {
class Object;
}

namespace Tarsil::Net {

class RESTQueueLifeCycle;
class RESTService;

// The one queue of REST calls of the process. Queued calls run one at a time in arrival order; the
// next one starts inside the finished call's success or failure event, after its owner's handlers
// and before the finished call is disposed. The queue lives as long as its "[REST Queue]" scene
// object; a call that is disposed early gives up its place, or its slot, to the calls behind it.
class RESTQueue {
public:
    static std::optional<std::deque<std::shared_ptr<RESTService>>> sz_PendingServices;
    static std::shared_ptr<RESTService> sz_ActiveQueuedService;
    static std::shared_ptr<RESTQueueLifeCycle> sz_RESTQueueLifeCycle;

    static void QueueCall(const std::shared_ptr<RESTService>& service);
    static void CreateQueue();
    static void CheckPendingQueue();
    static void HandleServiceOnSuccess(Engine::Object* sender, const RESTServiceEventArgs& args);
    static void HandleServiceOnFailure(Engine::Object* sender, const RESTServiceEventArgs& args);
    // Disposes the active call and every waiting one, none of them raising an event, and forgets
    // the queue; the next queued call builds a new one.
    static void DisposeQueue();
    // Takes a disposed call out of the queue: a waiting one loses its place, the active one frees
    // the slot for the next.
    static void LeaveQueue(const RESTService& service);
};

}  // namespace Tarsil::Net
