#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace Engine {

// What can be drawn as a picture: a decoded texture or a render target.
class Texture : public Object {
public:
    virtual int32_t width() const = 0;
    virtual int32_t height() const = 0;
};

}  // namespace Engine
