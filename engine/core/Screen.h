#pragma once

#include <cstdint>

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The device's screen, in pixels. Headless there is no display: the host (or a test) sets the
// resolution, which an engine reset puts back to 1280 x 800 in landscape at 160 dpi.
class Screen {
public:
    static int32_t width();
    static int32_t height();
    static float dpi();
    static void SetResolution(int32_t width, int32_t height);
    static void SetDpi(float dpi);

    static ScreenOrientation orientation();
    // Asking for a portrait or landscape orientation turns the screen: its sides swap when the
    // new orientation is of the other kind.
    static void SetOrientation(ScreenOrientation orientation);
};

}  // namespace Engine
