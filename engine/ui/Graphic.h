#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine::UI {

// Base of every UI element that draws: images, raw images and labels. Seed of the UI layer: only the
// tint colour so far (its alpha is the element's opacity).
class Graphic : public Component {
public:
    Color color() const { return m_Color; }
    void SetColor(Color c) { m_Color = c; }

private:
    Color m_Color = Color::white();
};

}  // namespace Engine::UI
