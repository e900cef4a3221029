#pragma once

#include <cstdint>

namespace Tarsil::Content {

// How a content group shows its screens. Only SINGLE has a behaviour; a group of another mode
// shows nothing.
enum class ContentGroupMode : int32_t { SINGLE = 0, MULTIPLE = 1, STACK = 2, QUEUE = 3 };

}  // namespace Tarsil::Content
