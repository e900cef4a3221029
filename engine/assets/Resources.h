#pragma once

#include <cstdint>

namespace Engine {

// The engine's built-in resources. Nothing is drawn, so releasing unreferenced assets has no
// memory to give back; the engine counts the requests so that callers can be checked.
class Resources {
public:
    static void UnloadUnusedAssets();
    // Releases asked for since the engine's last reset.
    static uint64_t UnloadUnusedAssetsCount();
};

}  // namespace Engine
