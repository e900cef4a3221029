/*
 * Lists the kinds of authentication a call can carry; BASIC is the sole entry.
 */
#pragma once

#include <cstdint>

namespace Tarsil::Net {

enum class RESTAuthenticationType : int32_t { BASIC = 0 };

}  // namespace Tarsil::Net
