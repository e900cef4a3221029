#pragma once

namespace Engine::Tweening {

// How a looping tween starts its next loop.
enum class LoopType {
    Restart,  // from the start again
    Yoyo,     // back and forth: every second loop runs backwards
};

}  // namespace Engine::Tweening
