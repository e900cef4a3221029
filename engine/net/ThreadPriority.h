#pragma once

namespace Engine {

// Priority of background work such as a web request's transfer.
enum class ThreadPriority {
    Low = 0,
    BelowNormal = 1,
    Normal = 2,
    High = 4,
};

}  // namespace Engine
