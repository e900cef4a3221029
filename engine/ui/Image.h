#pragma once

#include <memory>

#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

// A sprite drawn in a rectangle. Seed of the UI layer: sprite, colour and the fill amount of filled
// images.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }

    // Share of the image drawn when it is drawn by fill amount, in [0, 1].
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);

private:
    std::shared_ptr<Sprite> m_Sprite;
    float m_FillAmount = 1;
};

}  // namespace Engine::UI
