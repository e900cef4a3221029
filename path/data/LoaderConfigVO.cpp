/*
 * Builds the loading overlay's colours; the shorter constructor delegates to the longer one with a
 * black vignette.
 */
#include "path/data/LoaderConfigVO.h"

namespace Vexlo::Lotto::Data {

LoaderConfigVO::LoaderConfigVO(const Engine::Color& backgroundColor, const Engine::Color& loadingTextColor)
    : LoaderConfigVO(backgroundColor, loadingTextColor, Engine::Color::black()) {}

// Only the background loses its alpha: (0.2, 0.3, 0.4, 0) is stored as (0.2, 0.3, 0.4, 1), while
// the other two colours keep theirs.
LoaderConfigVO::LoaderConfigVO(const Engine::Color& backgroundColor, const Engine::Color& loadingTextColor,
                               const Engine::Color& vignetteColor)
    : m_BackgroundColor(backgroundColor.r, backgroundColor.g, backgroundColor.b, 1.0f),
      m_LoadingTextColor(loadingTextColor),
      m_VignetteColor(vignetteColor) {}

}  // namespace Vexlo::Lotto::Data
