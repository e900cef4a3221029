/*
 * Turns a once-a-second pass into update and complete callbacks on scheduled events. Registering
 * puts an event that lies ahead in the list, each pass compares its time with the UTC clock, and a
 * completed event leaves the list when the pass is over. Handlers run inside the pass and may
 * change the list or dispose the manager, so the pass works on a copy and checks the live state
 * before each event.
 */
#include "devtools/DateTimeEventManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/UpdateHandle.h"

namespace Vexlo::Lotto::Manager {

using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;

void DateTimeEvent::DispatchUpdate() {
    Dispatch(OnUpdate, this);
}

void DateTimeEvent::DispatchComplete() {
    Dispatch(OnComplete, this);
}

std::shared_ptr<DateTimeEventManager> DateTimeEventManager::Create() {
    auto manager = Make<DateTimeEventManager>();
    manager->Start();
    return manager;
}

void DateTimeEventManager::Start() {
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create("DateTimeEventManager");
    m_EventProcessorHandle =
        m_UpdateHandle->CallLaterEverySeconds(1.0f, Engine::Bound(this, [this] { ProcessEvents(); }), 0);
}

std::shared_ptr<DateTimeEvent> DateTimeEventManager::RegisterEvent(DateTime time, double serverOffset) {
    // Passes compare with UtcNow, so the time has to be UTC: 14:00 local at UTC+2 is kept as
    // 12:00.
    const DateTime utc = time.Kind() == DateTimeKind::Utc ? time : time.ToUniversalTime();
    auto dateTimeEvent = Make<DateTimeEvent>(utc);
    m_ServerOffset = serverOffset;
    // Exactly now counts as past, matching HasDatePassed.
    if ((utc - DateTime::UtcNow()).TotalMilliseconds() > 0) {
        m_Events.push_back(dateTimeEvent);
        return dateTimeEvent;
    }
    Engine::Log::Info("DateTimeEventManager - refused a time that is not ahead: " +
                      utc.ToLocalTime().ToString());
    return dateTimeEvent;
}

bool DateTimeEventManager::UnregisterEvent(const std::shared_ptr<DateTimeEvent>& dateTimeEvent) {
    auto it = std::find(m_Events.begin(), m_Events.end(), dateTimeEvent);
    if (!dateTimeEvent || it == m_Events.end()) return false;
    m_Events.erase(it);
    return true;
}

bool DateTimeEventManager::HasDatePassed(DateTime date, double) {
    return (date - DateTime::UtcNow()).TotalMilliseconds() <= 0;
}

void DateTimeEventManager::ProcessEvents() {
    // A handler that registers or unregisters changes the schedule from the next pass on.
    const auto pass = m_Events;
    std::vector<std::shared_ptr<DateTimeEvent>> finished;
    for (const auto& dateTimeEvent : pass) {
        if (IsDisposed()) return;
        // With A and B scheduled, B gets no callback in this pass if A's handler unregisters it.
        if (std::find(m_Events.begin(), m_Events.end(), dateTimeEvent) == m_Events.end()) continue;
        // Time is read anew on each pass, so SetTargetTime also moves an event already scheduled.
        if (HasDatePassed(dateTimeEvent->Time, m_ServerOffset)) {
            dateTimeEvent->DispatchComplete();
            finished.push_back(dateTimeEvent);
        } else {
            dateTimeEvent->DispatchUpdate();
        }
    }
    for (const auto& dateTimeEvent : finished) {
        // Looked up again because a handler may have unregistered the event already, and erasing
        // end() is undefined.
        auto it = std::find(m_Events.begin(), m_Events.end(), dateTimeEvent);
        if (it != m_Events.end()) m_Events.erase(it);
    }
}

void DateTimeEventManager::InvokeEventHandlers(const std::vector<std::function<void()>>& handlers) {
    for (const auto& handler : handlers)
        if (handler) handler();
}

void DateTimeEventManager::DisposeSelf() {
    // The move leaves the member null, so a second call skips the cancel.
    if (auto handle = std::move(m_UpdateHandle)) {
        handle->CancelCall(m_EventProcessorHandle);
        handle->Dispose();
    }
    m_EventLookup.clear();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Manager
