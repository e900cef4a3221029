#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine {
class Material;
class Texture2D;
}  // namespace Engine
namespace Engine::UI {
class RawImage;
}

namespace Vexlo::Lotto::Scratch {

// The scratch mask of a scratch foreground: an alpha texture as large as the foreground image,
// fully covering at first, from which every stamp of the brush subtracts the brush's alpha. The
// foreground's material draws the image through it ("_RenderTex") times its "_Alpha".
class ScratchAreaControl {
public:
    // The brush must be readable. scratchArea is the scratch area's local rectangle.
    ScratchAreaControl(std::shared_ptr<Engine::Material> scratchAreaMaterial,
                       std::shared_ptr<Engine::Texture2D> brushTexture,
                       std::shared_ptr<Engine::Texture2D> scratchAreaTexture, Engine::Rect scratchArea);

    // The shader a scratch foreground draws with: the main texture through the "_RenderTex" mask.
    static constexpr char MASK_SHADER[] = "UI/ScratchMask";

    // A raw image without a material of its own gets one of the mask shader.
    static void EnsureMaskMaterial(Engine::UI::RawImage& scratchArea);
    // The mask over a raw image that carries the scratch material: the material's main texture is
    // the foreground, or without one a white foreground of the image's own size in pixels. None
    // (logged) when the image, its material or the brush is missing.
    static std::shared_ptr<ScratchAreaControl> ForArea(
        const std::shared_ptr<Engine::UI::RawImage>& scratchArea,
        const std::shared_ptr<Engine::Texture2D>& brushTexture);

    // One brush stamp at a point local to the scratch area, measured from its centre, then the
    // whole mask written and uploaded.
    void Scratch(Engine::Vector2 position);
    // The stamp alone, into the mask's colours in memory (no upload).
    void Stamp(Engine::Vector2 position);

    const std::shared_ptr<Engine::Texture2D>& Mask() const { return m_BaseScratchTexture; }
    const std::vector<Engine::Color32>& MaskColors() const { return m_BaseScratchTextureColors; }
    Engine::Vector2 BrushVector() const { return m_BrushVector; }

private:
    void DrawBrush();
    void Upload();

    std::shared_ptr<Engine::Texture2D> m_BaseScratchTexture;
    std::vector<Engine::Color32> m_BaseScratchTextureColors;
    Engine::Vector2 m_BrushVector;
    std::vector<Engine::Color32> m_BrushTextureColors;
    float m_ScratchAreaWidth = 0;
    float m_ScratchAreaHeight = 0;
    Engine::Vector2 m_BrushSize;
    float m_BrushHalfWidth = 0;
    float m_BrushHalfHeight = 0;
    std::shared_ptr<Engine::Material> m_ScratchAreaMaterial;
    std::shared_ptr<Engine::Texture2D> m_BrushTexture;
    Engine::Vector2 m_BrushVectorOffset;
    Engine::Vector2 m_ScratchTextureSize;
};

}  // namespace Vexlo::Lotto::Scratch
