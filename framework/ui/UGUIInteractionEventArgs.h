#pragma once

#include "engine/core/Event.h"
#include "engine/ui/BaseEventData.h"

namespace Tarsil::UGUI {

// The argument of every interaction event: the engine's UI event record behind it (pointer data for
// pointer events, plain event data for selection and submit), or none when no engine event caused
// it. The record is the event system's and lives for the call only.
struct UGUIInteractionEventArgs : Engine::EventArgs {
    explicit UGUIInteractionEventArgs(Engine::UI::BaseEventData* eventData = nullptr)
        : EventData(eventData) {}
    Engine::UI::BaseEventData* EventData;  // not owning
};

}  // namespace Tarsil::UGUI
