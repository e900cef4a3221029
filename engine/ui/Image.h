#pragma once

#include "engine/ui/Graphic.h"

namespace Engine::UI {

// A sprite drawn in a rectangle. Seed of the UI layer: colour and the fill amount of filled images.
class Image : public Graphic {
public:
    // Share of the image drawn when it is drawn by fill amount, in [0, 1].
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);

private:
    float m_FillAmount = 1;
};

}  // namespace Engine::UI
