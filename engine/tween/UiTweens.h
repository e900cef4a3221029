#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/ValueTweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace Engine::Tweening {

// Tweens of UI elements and materials. Each starts running at once, has the element (or material)
// as its target and throws std::invalid_argument for none.

// Opacity of a canvas group, or of an image, raw image or label (its colour's alpha).
std::shared_ptr<FloatTweener> Fade(const std::shared_ptr<UI::CanvasGroup>& group, float to, float duration);
std::shared_ptr<FloatTweener> Fade(const std::shared_ptr<UI::Graphic>& graphic, float to, float duration);
// Colour of an image, raw image or label, alpha included.
std::shared_ptr<ColorTweener> ColorTo(const std::shared_ptr<UI::Graphic>& graphic, Color to, float duration);
std::shared_ptr<FloatTweener> Fill(const std::shared_ptr<UI::Image>& image, float to, float duration);
// A material's float property ("_Alpha", "_bwBlend"), from its value at the start.
std::shared_ptr<FloatTweener> FloatTo(const std::shared_ptr<Material>& material, const std::string& property,
                                      float to, float duration);
std::shared_ptr<FloatTweener> ValueTo(const std::shared_ptr<UI::Slider>& slider, float to, float duration);
std::shared_ptr<Vector2Tweener> ScrollTo(const std::shared_ptr<UI::ScrollRect>& scroll, Vector2 to,
                                         float duration);
std::shared_ptr<FloatTweener> ScrollHorizontalTo(const std::shared_ptr<UI::ScrollRect>& scroll, float to,
                                                 float duration);
std::shared_ptr<FloatTweener> ScrollVerticalTo(const std::shared_ptr<UI::ScrollRect>& scroll, float to,
                                               float duration);
std::shared_ptr<Vector2Tweener> ResizeDelta(const std::shared_ptr<UI::RectTransform>& rect, Vector2 to,
                                            float duration);

// Typewriter: the label's text becomes `text` written out character by character over the duration
// (the characters are UTF-8 code points). With richText, tags such as "<color=#7e0202>" count as no
// characters and come out whole with the text that follows them.
std::shared_ptr<Tweener> TypeText(const std::shared_ptr<UI::Label>& label, std::string text, float duration,
                                  bool richText = true);

}  // namespace Engine::Tweening
