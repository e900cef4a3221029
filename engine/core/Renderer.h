#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"

namespace Engine {

// Base of the components that draw something (sprites, lines, particles). Nothing is drawn headless;
// a renderer reports the world-space box it would cover.
class Renderer : public Component {
public:
    virtual Bounds bounds() const = 0;
};

}  // namespace Engine
