#pragma once

#include "engine/core/Color.h"

namespace Vexlo::Lotto::UI {

// A game's skin of the loader: its three colours.
class LoaderInitDataVO {
public:
    LoaderInitDataVO(Engine::Color backgroundColor, Engine::Color vignetteColor,
                     Engine::Color loadingTextColor)
        : BackgroundColor(backgroundColor),
          VignetteColor(vignetteColor),
          LoadingTextColor(loadingTextColor) {}

    Engine::Color BackgroundColor;
    Engine::Color VignetteColor;
    Engine::Color LoadingTextColor;
};

}  // namespace Vexlo::Lotto::UI
