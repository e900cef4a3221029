/*
 * Holds posted calls in a process-wide queue that a runtime system, registered by the first Post,
 * empties in posting order.
 */
#include "platform/device/MainThreadQueue.h"

#include <deque>

#include "engine/core/EngineReset.h"
#include "engine/core/Runtime.h"

namespace Platform {
namespace {
struct QueueState {
    std::deque<std::function<void()>> pending;
    bool systemAdded = false;
};

QueueState& St() {
    static QueueState s;
    return s;
}

void Deliver() {
    // Runs every frame: taking an empty queue would still allocate a fresh one in its place.
    if (St().pending.empty()) return;
    // Taken out before running, since a call may Post again: the new call waits for the next run,
    // so one that reposts itself can't keep this loop going.
    auto batch = std::move(St().pending);
    St().pending.clear();
    for (auto& call : batch)
        Engine::Runtime::Guarded("[MainThreadQueue]", call);
}

const Engine::OnEngineReset s_Reset{[] { St().pending.clear(); }};
}  // namespace

void MainThreadQueue::Post(std::function<void()> call) {
    auto& s = St();
    if (!s.systemAdded) {
        s.systemAdded = true;
        Engine::Runtime::AddSystem(Engine::FramePhase::NativeMessages, Deliver);
    }
    s.pending.push_back(std::move(call));
}

size_t MainThreadQueue::PendingCount() {
    return St().pending.size();
}

}  // namespace Platform
