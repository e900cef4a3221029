#include "engine/core/Screen.h"

#include <algorithm>

#include "engine/core/EngineReset.h"

namespace Engine {
namespace {

int32_t s_Width = 1280;
int32_t s_Height = 800;
float s_Dpi = 160;
const RestoredOnReset s_Restored{s_Width, s_Height, s_Dpi};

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
    s_Width = std::max(1, width);
    s_Height = std::max(1, height);
}

void Screen::SetDpi(float dpi) {
    s_Dpi = dpi;
}

}  // namespace Engine
