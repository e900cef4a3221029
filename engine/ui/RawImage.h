#pragma once

#include <memory>

#include "engine/graphics/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

// A texture drawn in a rectangle. Seed of the UI layer: the texture and the colour so far.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { m_Texture = std::move(texture); }

private:
    std::shared_ptr<Texture2D> m_Texture;
};

}  // namespace Engine::UI
