#pragma once

#include <cstdint>

namespace Vexlo::Lotto::Data {

// Size variant of a lobby tile in the configuration's tile layout.
enum class LobbyTileVariant : int32_t { Unsupported = 0, TwoByTwo = 1, TwoByOne = 2, OneByOne = 3 };

}  // namespace Vexlo::Lotto::Data
