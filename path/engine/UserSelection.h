#pragma once

#include <cstdint>

namespace Vexlo::Lotto::Data {

// The choice that a game-over screen records for its node.
enum class UserSelection : int32_t { Unspecified = 0, Continue = 1, Back = 2 };

}  // namespace Vexlo::Lotto::Data
