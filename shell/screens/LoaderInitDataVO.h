#pragma once

#include <memory>

#include "engine/core/Color.h"

namespace Vexlo::Lotto::Data {
class CachedImageVO;
}

namespace Vexlo::Lotto::UI {

// A game's skin of the loader: its logo (possibly still downloading) and three colours.
class LoaderInitDataVO {
public:
    LoaderInitDataVO(std::shared_ptr<Data::CachedImageVO> imageVO, Engine::Color backgroundColor,
                     Engine::Color vignetteColor, Engine::Color loadingTextColor)
        : ImageVO(std::move(imageVO)),
          BackgroundColor(backgroundColor),
          VignetteColor(vignetteColor),
          LoadingTextColor(loadingTextColor) {}

    std::shared_ptr<Data::CachedImageVO> ImageVO;
    Engine::Color BackgroundColor;
    Engine::Color VignetteColor;
    Engine::Color LoadingTextColor;
};

}  // namespace Vexlo::Lotto::UI
