/*
 * Holds the screen's size, density and orientation in file-level variables that an engine reset
 * restores, and keeps the two sides in line with a requested orientation.
 */
#include "engine/core/Screen.h"

#include <algorithm>
#include <utility>

#include "engine/core/EngineReset.h"

namespace Engine {

namespace {
int32_t s_Width = 1280;
int32_t s_Height = 800;
float s_Dpi = 160;
ScreenOrientation s_Orientation = ScreenOrientation::LandscapeLeft;
const RestoredOnReset s_Restored{s_Width, s_Height, s_Dpi, s_Orientation};

bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}
}  // namespace

int32_t Screen::width() {
    return s_Width;
}

int32_t Screen::height() {
    return s_Height;
}

float Screen::dpi() {
    return s_Dpi;
}

void Screen::SetResolution(int32_t width, int32_t height) {
    // Zero or negative sides become 1.
    s_Width = std::max(1, width);
    s_Height = std::max(1, height);
}

void Screen::SetDpi(float dpi) {
    s_Dpi = dpi;
}

ScreenOrientation Screen::orientation() {
    return s_Orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    if (orientation == ScreenOrientation::AutoRotation) {
        s_Orientation = orientation;
        return;
    }
    const bool portrait = IsPortrait(orientation);
    // The sides are compared, not the previous orientation, because SetResolution leaves
    // s_Orientation alone. At 1280 x 800, Portrait gives 800 x 1280, and PortraitUpsideDown after
    // it swaps nothing.
    if (portrait != (s_Height > s_Width) && s_Width != s_Height) std::swap(s_Width, s_Height);
    s_Orientation = orientation;
}

}  // namespace Engine
