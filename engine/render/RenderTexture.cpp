/*
 * Marks a render texture as created when both sides are at least one pixel; a size of 0 x 64 is
 * logged and refused.
 */
#include "engine/render/RenderTexture.h"

#include <string>

#include "engine/core/Log.h"

namespace Engine {

bool RenderTexture::Create() {
    if (m_Width < 1 || m_Height < 1) {
        Log::Error("[RenderTexture] cannot create a texture of " + std::to_string(m_Width) + " x " +
                   std::to_string(m_Height) + " pixels");
        m_Created = false;
        return false;
    }
    return m_Created = true;
}

}  // namespace Engine
