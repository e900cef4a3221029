/*
 * Lists the HTTP methods of a call, with fixed integer values.
 */
#pragma once

#include <cstdint>

namespace Tarsil::Net {

enum class RESTRequestMethod : int32_t { GET = 0, POST = 1 };

}  // namespace Tarsil::Net
