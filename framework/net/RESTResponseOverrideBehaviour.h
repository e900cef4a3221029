#pragma once

#include <cstdint>

namespace Tarsil::Net {

// NORMAL sends; FORCE_SUCCESS and FORCE_FAILURE send nothing and judge a response that the
// service's own hooks fill in.
enum class RESTResponseOverrideBehaviour : int32_t { NORMAL = 0, FORCE_SUCCESS = 1, FORCE_FAILURE = 2 };

}  // namespace Tarsil::Net
