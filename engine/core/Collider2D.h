#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"

namespace Engine {

// Base of the 2D collision shapes; each reports its world-space box.
class Collider2D : public Component {
public:
    virtual Bounds bounds() const = 0;
};

}  // namespace Engine
