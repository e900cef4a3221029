#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/system/DateTime.h"

namespace Vexlo::Lotto::Manager {

// One moment on the wall clock: updates while it lies ahead, completes once when reached. Made by
// DateTimeEventManager::RegisterEvent, whose events hold their time in UTC.
class DateTimeEvent : public Engine::Object {
public:
    explicit DateTimeEvent(Tarsil::System::DateTime time) : Time(time) {}

    Engine::Event<> OnUpdate;
    Engine::Event<> OnComplete;
    Tarsil::System::DateTime Time;

    void SetTargetTime(Tarsil::System::DateTime time) { Time = time; }
    void DispatchUpdate();
    void DispatchComplete();
};

}  // namespace Vexlo::Lotto::Manager
