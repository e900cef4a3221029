#pragma once

#include <cstdint>

namespace Engine {

// The device screen, in pixels. The host (or a test) sets its size; an engine reset puts back
// 1280 x 800.
class Screen {
public:
    static int32_t width();
    static int32_t height();
    static float dpi();
    static void SetResolution(int32_t width, int32_t height);
    static void SetDpi(float dpi);
};

}  // namespace Engine
