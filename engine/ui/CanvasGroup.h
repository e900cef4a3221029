#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {

// Opacity shared by a UI object and everything under it. Seed of the UI layer: only the alpha so far.
class CanvasGroup : public Component {
public:
    float alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);

private:
    float m_Alpha = 1;
};

}  // namespace Engine::UI
