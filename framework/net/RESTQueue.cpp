/*
 * Runs queued REST calls one at a time, using static state shared by the whole process: a waiting
 * list, one active slot and the component that ties the queue to a scene object. QueueCall hooks
 * the call's events and appends it; CheckPendingQueue moves the front call into the slot and
 * starts it. Success, failure or early disposal frees the slot and checks the list again.
 */
#include "framework/net/RESTQueue.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "framework/net/RESTQueueLifeCycle.h"
#include "framework/net/RESTService.h"

namespace Tarsil::Net {

std::optional<std::deque<std::shared_ptr<RESTService>>> RESTQueue::sz_PendingServices;
std::shared_ptr<RESTService> RESTQueue::sz_ActiveQueuedService;
std::shared_ptr<RESTQueueLifeCycle> RESTQueue::sz_RESTQueueLifeCycle;

void RESTQueue::QueueCall(const std::shared_ptr<RESTService>& service) {
    CreateQueue();
    service->m_QueueSuccessToken = service->OnSuccess.Add(&RESTQueue::HandleServiceOnSuccess);
    service->m_QueueFailureToken = service->OnFailure.Add(&RESTQueue::HandleServiceOnFailure);
    sz_PendingServices->push_back(service);
    // Must be set before the check below, which may start this very call and clear the flag again.
    service->m_IsWaitingInQueue = true;
    CheckPendingQueue();
}

void RESTQueue::CreateQueue() {
    // A queue whose scene object has gone or whose component is disposed counts as absent, and a
    // new object with an empty list is built.
    if (Engine::IsAlive(sz_RESTQueueLifeCycle) && !sz_RESTQueueLifeCycle->IsDisposed()) return;
    auto object = Engine::SceneObject::Create("[REST Queue]");
    object->KeepAcrossSceneLoads();
    sz_RESTQueueLifeCycle = object->AddComponent<RESTQueueLifeCycle>();
    sz_PendingServices.emplace();
}

void RESTQueue::CheckPendingQueue() {
    // Does nothing while a call holds the slot, so it can be called after any change to the queue.
    if (!sz_PendingServices || sz_ActiveQueuedService || sz_PendingServices->empty()) return;
    // The slot is filled before ActualCall, so a call that finishes at once still finds itself
    // active and hands over to the next.
    sz_ActiveQueuedService = sz_PendingServices->front();
    sz_PendingServices->pop_front();
    sz_ActiveQueuedService->m_IsWaitingInQueue = false;
    sz_ActiveQueuedService->ActualCall();
}

void RESTQueue::HandleServiceOnSuccess(Engine::Object*, const RESTServiceEventArgs& args) {
    auto service = args.Service();
    if (!service) return;
    service->OnSuccess.Remove(service->m_QueueSuccessToken);
    // Only the call that holds the slot frees it: a disposed call has already left the queue.
    if (sz_ActiveQueuedService != service) return;
    sz_ActiveQueuedService.reset();
    CheckPendingQueue();
}

void RESTQueue::HandleServiceOnFailure(Engine::Object*, const RESTServiceEventArgs& args) {
    auto service = args.Service();
    if (!service) return;
    service->OnFailure.Remove(service->m_QueueFailureToken);
    // As for success, a call that no longer holds the slot must not start the next one beside the
    // active call.
    if (sz_ActiveQueuedService != service) return;
    sz_ActiveQueuedService.reset();
    CheckPendingQueue();
}

void RESTQueue::DisposeQueue() {
    // Forget the queue first, so that the disposals below find nothing to leave or to start.
    auto active = std::move(sz_ActiveQueuedService);
    auto pending = std::move(sz_PendingServices);
    // Moving from an optional leaves it engaged around a moved-from deque, so the resets are what
    // make the queue read as absent.
    sz_ActiveQueuedService.reset();
    sz_PendingServices.reset();
    sz_RESTQueueLifeCycle.reset();
    if (active) active->Dispose();
    if (pending)
        for (auto& service : *pending)
            service->Dispose();
}

void RESTQueue::LeaveQueue(const RESTService& service) {
    // Calls are matched by address, since only a reference is at hand. A waiting call leaves the
    // order of the others unchanged and starts nothing.
    if (service.m_IsWaitingInQueue && sz_PendingServices) {
        auto& q = *sz_PendingServices;
        q.erase(std::remove_if(q.begin(), q.end(), [&service](const auto& s) { return s.get() == &service; }),
                q.end());
    }
    if (sz_ActiveQueuedService.get() == &service) {
        sz_ActiveQueuedService.reset();
        CheckPendingQueue();
    }
}

}  // namespace Tarsil::Net
