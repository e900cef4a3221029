#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "devtools/DateTimeEvent.h"
#include "framework/core/TAbstractDisposable.h"
#include "framework/system/DateTime.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::Manager {

// Fires events at wall-clock times: once a second each registered event updates while its time
// lies ahead and completes, once, on the first pass at or after it. Times are compared on the
// device's clock; the server offset handed in is only kept.
class DateTimeEventManager : public Tarsil::Core::TAbstractDisposable {
public:
    // Makes the manager and starts its passes (a factory: the passes are bound to the manager).
    static std::shared_ptr<DateTimeEventManager> Create();

    // A new event for the time (converted to UTC). Scheduled only when the time lies ahead; a time
    // now or past is logged and the event never fires.
    std::shared_ptr<DateTimeEvent> RegisterEvent(Tarsil::System::DateTime time, double serverOffset);
    // Takes the event off the schedule; false when it was not on it.
    bool UnregisterEvent(const std::shared_ptr<DateTimeEvent>& dateTimeEvent);

    // One pass over the schedule; run by the repeating call.
    void ProcessEvents();
    static bool HasDatePassed(Tarsil::System::DateTime date, double serverOffset);
    static void InvokeEventHandlers(const std::vector<std::function<void()>>& handlers);

    double ServerOffset() const { return m_ServerOffset; }
    const std::vector<std::shared_ptr<DateTimeEvent>>& Events() const { return m_Events; }

protected:
    void DisposeSelf() override;

private:
    void Start();

    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    std::map<Tarsil::System::DateTime, std::vector<std::function<void()>>> m_EventLookup;
    std::vector<std::shared_ptr<DateTimeEvent>> m_Events;
    uint32_t m_EventProcessorHandle = 0;
    double m_ServerOffset = 0;
};

}  // namespace Vexlo::Lotto::Manager
