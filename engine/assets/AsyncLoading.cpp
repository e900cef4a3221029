/*
 * Runs pending loads in slices, one pass per frame. Start queues a step, Tick calls each queued
 * step with the full budget and keeps those that return false, and the engine reset drops them
 * all.
 */
#include "engine/assets/AsyncLoading.h"

#include <algorithm>
#include <vector>

#include "engine/core/EngineReset.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

struct State {
    size_t budget = AsyncLoading::DEFAULT_BYTES_PER_FRAME;
    std::vector<AsyncLoading::Step> steps;
};

State& S() {
    static State s;
    return s;
}

void Tick() {
    auto& s = S();
    if (s.steps.empty()) return;
    // Loads started by a step join next frame.
    auto running = std::move(s.steps);
    s.steps.clear();
    std::vector<AsyncLoading::Step> left;
    for (auto& step : running) {
        // Preset to true so that a step the guard cuts short before it answers is dropped, not
        // retried each frame.
        bool done = true;
        Runtime::Guarded("[Engine] asynchronous load", [&] { done = step(s.budget); });
        if (!done) left.push_back(std::move(step));
    }
    // Older loads stay ahead of those started during this pass.
    s.steps.insert(s.steps.begin(), std::make_move_iterator(left.begin()),
                   std::make_move_iterator(left.end()));
}

const int s_System = Runtime::AddSystem(FramePhase::AsyncLoads, Tick);
const OnEngineReset s_Reset{[] {
    auto& s = S();
    s.steps.clear();
    s.budget = AsyncLoading::DEFAULT_BYTES_PER_FRAME;
}};

}  // namespace

size_t AsyncLoading::BytesPerFrame() {
    return S().budget;
}

void AsyncLoading::SetBytesPerFrame(size_t bytes) {
    // At least 1, so steps are never handed a budget of zero.
    S().budget = std::max<size_t>(1, bytes);
}

void AsyncLoading::Start(Step step) {
    S().steps.push_back(std::move(step));
}

size_t AsyncLoading::PendingCount() {
    return S().steps.size();
}

}  // namespace Engine
