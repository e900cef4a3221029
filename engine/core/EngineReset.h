#pragma once

#include <functional>
#include <utility>

#include "engine/core/Runtime.h"

namespace Engine {

// What an engine reset does for a file's or a class's statics, registered once at start-up:
//
//   const Engine::OnEngineReset s_Reset{[] { Buffer().clear(); }};
class OnEngineReset {
public:
    explicit OnEngineReset(std::function<void()> hook) { Runtime::AddResetHook(std::move(hook)); }
};

// Statics that every engine reset puts back to the values they had at start-up:
//
//   const Engine::RestoredOnReset s_Restored{RESTService::GLOBAL_TIMEOUT_SECONDS, RESTService::CACHE_BUSTER};
//
// The values are read when this registers, so each static must be defined earlier in the same
// file, or have a constant initialiser (a number, an enumerator, an empty pointer).
template <typename... T>
class RestoredOnReset {
public:
    explicit RestoredOnReset(T&... statics) { (Register(statics), ...); }

private:
    template <typename V>
    static void Register(V& value) {
        Runtime::AddResetHook([&value, initial = value] { value = initial; });
    }
};

}  // namespace Engine
