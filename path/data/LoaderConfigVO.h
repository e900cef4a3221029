#pragma once

#include "engine/core/Color.h"
#include "path/data/ThemeConfigVO.h"

namespace Vexlo::Lotto::Data {

// The colours of a path game's loading overlay. The background is always opaque.
class LoaderConfigVO : public ThemeConfigVO {
public:
    LoaderConfigVO() = default;
    LoaderConfigVO(const Engine::Color& backgroundColor, const Engine::Color& loadingTextColor);
    LoaderConfigVO(const Engine::Color& backgroundColor, const Engine::Color& loadingTextColor,
                   const Engine::Color& vignetteColor);

    const Engine::Color& BackgroundColor() const { return m_BackgroundColor; }
    // Keeps only red, green and blue: the background stays opaque.
    void SetBackgroundColor(const Engine::Color& color) {
        m_BackgroundColor = {color.r, color.g, color.b, 1.0f};
    }
    const Engine::Color& LoadingTextColor() const { return m_LoadingTextColor; }
    void SetLoadingTextColor(const Engine::Color& color) { m_LoadingTextColor = color; }
    const Engine::Color& VignetteColor() const { return m_VignetteColor; }
    void SetVignetteColor(const Engine::Color& color) { m_VignetteColor = color; }

private:
    Engine::Color m_BackgroundColor;
    Engine::Color m_LoadingTextColor;
    Engine::Color m_VignetteColor;
};

}  // namespace Vexlo::Lotto::Data
