/*
 * Queues simulated key events and turns them, once a frame, into the sets that the key queries
 * read. Pointer and touch values skip the queue and change as soon as they are set. All of it sits
 * in one shared state, which an engine reset replaces whole, queued events included.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/EngineReset.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct KeyEvent {
    KeyCode key;
    bool down;
};

struct State {
    std::vector<KeyEvent> pending;
    std::set<KeyCode> held, down, up;
    bool multiTouch = true;
    Vector2 pointer;
    int32_t touches = 0;
    uint64_t begunFrame = 0;
};

State& S() {
    static State s;
    return s;
}

const OnEngineReset s_Reset{[] { S() = State{}; }};
const int s_System = Runtime::AddSystem(FramePhase::Input, [] { Input::BeginFrame(); });

}  // namespace

bool Input::GetKey(KeyCode key) {
    return S().held.count(key) != 0;
}

bool Input::GetKeyDown(KeyCode key) {
    return S().down.count(key) != 0;
}

bool Input::GetKeyUp(KeyCode key) {
    return S().up.count(key) != 0;
}

Vector2 Input::mousePosition() {
    return S().pointer;
}

int32_t Input::touchCount() {
    return S().touches;
}

void Input::SetPointerState(Vector2 position, int32_t touches) {
    S().pointer = position;
    S().touches = touches;
}

bool Input::multiTouchEnabled() {
    return S().multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    S().multiTouch = enabled;
}

void Input::SimulateKeyDown(KeyCode key) {
    S().pending.push_back({key, true});
}

void Input::SimulateKeyUp(KeyCode key) {
    S().pending.push_back({key, false});
}

void Input::BeginFrame() {
    auto& s = S();
    // A second call in the same frame must not clear down and up, or that frame's presses would be
    // lost.
    if (s.begunFrame == Time::frameCount()) return;
    s.begunFrame = Time::frameCount();
    s.down.clear();
    s.up.clear();
    auto pending = std::exchange(s.pending, {});
    for (const auto& e : pending) {
        if (e.down) {
            // Pressing a key already held is no new down. A press and release queued together
            // leave the key in both down and up, but not in held.
            if (s.held.insert(e.key).second) s.down.insert(e.key);
        } else if (s.held.erase(e.key)) {
            s.up.insert(e.key);
        }
    }
}

}  // namespace Engine
