#pragma once

#include "engine/core/Event.h"

// Raises an event only when it has listeners.
inline void Dispatch(const Engine::Event<>& handler, Engine::Object* sender) {
    if (handler.HasListeners()) handler.Invoke(sender, Engine::EventArgs::Empty);
}

template <typename T>
void Dispatch(const Engine::Event<T>& handler, Engine::Object* sender, const T& args) {
    if (handler.HasListeners()) handler.Invoke(sender, args);
}
