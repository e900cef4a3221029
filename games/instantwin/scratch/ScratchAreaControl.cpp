/*
 * Wears away a coating by lowering the alpha of a mask that the scratch area's material samples as
 * "_RenderTex". ForArea prepares the material and foreground and builds the control. From then on
 * a pointer position is converted to mask pixels, the brush's alpha is subtracted from a colour
 * array in memory, and the array is copied to the mask texture. The array is the lasting record of
 * what has been scratched; the texture only mirrors it after an upload.
 */
#include "games/instantwin/scratch/ScratchAreaControl.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::Scratch {

void ScratchAreaControl::EnsureMaskMaterial(Engine::UI::RawImage& scratchArea) {
    // A material already on the area is kept, along with its main texture, which ForArea looks at
    // next.
    if (scratchArea.material()) return;
    // The shader is registered only when the lookup fails, so later areas reuse it.
    if (!Engine::Shader::Find(MASK_SHADER)) Engine::Shader::Register(MASK_SHADER);
    scratchArea.SetMaterial(std::make_shared<Engine::Material>(Engine::Shader::Find(MASK_SHADER)));
}

// Returns null with a logged error when the area or brush is missing, so callers must check the
// result before scratching.
std::shared_ptr<ScratchAreaControl> ScratchAreaControl::ForArea(
    const std::shared_ptr<Engine::UI::RawImage>& scratchArea,
    const std::shared_ptr<Engine::Texture2D>& brushTexture) {
    // Has to run before the material is read, or an area without one would be rejected below.
    if (scratchArea) EnsureMaskMaterial(*scratchArea);
    const auto material = scratchArea ? scratchArea->material() : nullptr;
    if (!material || !brushTexture) {
        Engine::Log::Error("[ScratchAreaControl] the layout has no scratch area or brush; nothing scratches");
        return nullptr;
    }
    // The material's main texture takes precedence; the image's own texture is only the fallback.
    auto foreground = std::dynamic_pointer_cast<Engine::Texture2D>(material->mainTexture());
    if (!foreground) foreground = std::dynamic_pointer_cast<Engine::Texture2D>(scratchArea->texture());
    if (!foreground) {
        // No themed foreground: the mask takes the area's own size in pixels.
        const auto r = scratchArea->rectTransform()->rect();
        foreground = std::make_shared<Engine::Texture2D>(std::max(1, static_cast<int32_t>(r.width)),
                                                         std::max(1, static_cast<int32_t>(r.height)));
        std::vector<Engine::Color32> white(static_cast<size_t>(foreground->width()) * foreground->height(),
                                           Engine::Color32(255, 255, 255, 255));
        foreground->SetPixels32(white);
    }
    return std::make_shared<ScratchAreaControl>(material, brushTexture, foreground,
                                                scratchArea->rectTransform()->rect());
}

ScratchAreaControl::ScratchAreaControl(std::shared_ptr<Engine::Material> scratchAreaMaterial,
                                       std::shared_ptr<Engine::Texture2D> brushTexture,
                                       std::shared_ptr<Engine::Texture2D> scratchAreaTexture,
                                       Engine::Rect scratchArea)
    : m_ScratchAreaMaterial(std::move(scratchAreaMaterial)), m_BrushTexture(std::move(brushTexture)) {
    // Material and brush are tested through the members because their parameters have already been
    // moved from.
    if (!m_ScratchAreaMaterial) throw std::invalid_argument("[ScratchAreaControl] no scratch area material");
    if (!scratchAreaTexture) throw std::invalid_argument("[ScratchAreaControl] no foreground texture");
    if (!m_BrushTexture) throw std::invalid_argument("[ScratchAreaControl] no brush texture");
    m_ScratchAreaMaterial->SetMainTexture(scratchAreaTexture);
    m_ScratchAreaMaterial->SetFloat("_Alpha", 1.0f);
    m_ScratchTextureSize = {static_cast<float>(scratchAreaTexture->width()),
                            static_cast<float>(scratchAreaTexture->height())};
    m_ScratchAreaWidth = scratchArea.width;
    m_ScratchAreaHeight = scratchArea.height;
    // Positions are measured from the centre of the area; adding half its size moves the origin to
    // the corner, where pixel counting starts.
    m_BrushVectorOffset = {scratchArea.width * 0.5f, scratchArea.height * 0.5f};
    m_BrushSize = {static_cast<float>(m_BrushTexture->width()), static_cast<float>(m_BrushTexture->height())};
    m_BrushHalfWidth = m_BrushSize.x * 0.5f;
    m_BrushHalfHeight = m_BrushSize.y * 0.5f;
    const auto w = scratchAreaTexture->width();
    const auto h = scratchAreaTexture->height();
    // Alpha 255 means untouched coating, and the mask has one entry for each foreground pixel.
    m_BaseScratchTextureColors.assign(static_cast<size_t>(w) * static_cast<size_t>(h),
                                      Engine::Color32(0, 0, 0, 255));
    m_BaseScratchTexture = std::make_shared<Engine::Texture2D>(w, h, Engine::TextureFormat::Alpha8, false);
    m_BaseScratchTexture->SetName("ScratchMask");
    m_BaseScratchTexture->SetPixels32(m_BaseScratchTextureColors);
    m_BaseScratchTexture->Apply();
    m_ScratchAreaMaterial->SetTexture("_RenderTex", m_BaseScratchTexture);
    // The brush is read once, so later changes to its texture do not affect the strokes.
    m_BrushTextureColors = m_BrushTexture->GetPixels32();
}

// For a single mark. Several marks can be made with Stamp and followed by one Upload, which saves
// copying the whole mask each time.
void ScratchAreaControl::Scratch(Engine::Vector2 position) {
    Stamp(position);
    Upload();
}

void ScratchAreaControl::Stamp(Engine::Vector2 position) {
    // An area without size would divide by zero below.
    if (m_ScratchAreaWidth <= 0 || m_ScratchAreaHeight <= 0) return;
    // Scales area units to mask pixels. With a 200 by 100 area and a 400 by 200 texture, position
    // (0, 0) gives (100 / 200 * 400, 50 / 100 * 200) = (200, 100), the middle of the mask.
    m_BrushVector = {(position.x + m_BrushVectorOffset.x) / m_ScratchAreaWidth * m_ScratchTextureSize.x,
                     (position.y + m_BrushVectorOffset.y) / m_ScratchAreaHeight * m_ScratchTextureSize.y};
    DrawBrush();
}

void ScratchAreaControl::Upload() {
    m_BaseScratchTexture->SetPixels32(m_BaseScratchTextureColors);
    m_BaseScratchTexture->Apply();
    m_ScratchAreaMaterial->SetTexture("_RenderTex", m_BaseScratchTexture);
}

void ScratchAreaControl::DrawBrush() {
    const int64_t W = m_BaseScratchTexture->width();
    const int64_t H = m_BaseScratchTexture->height();
    const float fw = m_ScratchTextureSize.x;
    const float fh = m_ScratchTextureSize.y;
    const auto bound = [](float v) {
        // Far-off pointers must not overflow the pixel arithmetic.
        return static_cast<int64_t>(std::floor(std::clamp(v, -1e9f, 1e9f)));
    };
    // The brush covers one mask pixel per brush pixel, whatever the area's size. A brush 20 wide
    // centred on x = 200 spans 190 up to but not including 210.
    const int64_t x0 = bound((m_BrushVector.x - m_BrushHalfWidth) / fw * static_cast<float>(W));
    const int64_t x1 = bound((m_BrushVector.x + m_BrushHalfWidth) / fw * static_cast<float>(W));
    const int64_t y0 = bound((m_BrushVector.y - m_BrushHalfHeight) / fh * static_cast<float>(H));
    const int64_t y1 = bound((m_BrushVector.y + m_BrushHalfHeight) / fh * static_cast<float>(H));
    const int64_t brushWidth = m_BrushTexture->width();
    const int64_t brushCount = static_cast<int64_t>(m_BrushTextureColors.size());
    // The loops are cut to the mask, while x0 and y0 stay uncut so the brush keeps its alignment
    // at an edge. A 20 by 20 brush centred on (0, 0) has x0 = y0 = -10, so pixel (0, 0) reads
    // brush index 10 * 20 + 10 = 210.
    for (int64_t y = std::max<int64_t>(y0, 0); y < std::min(y1, H); ++y) {
        for (int64_t x = std::max<int64_t>(x0, 0); x < std::min(x1, W); ++x) {
            const int64_t b = (y - y0) * brushWidth + (x - x0);
            if (b < 0 || b >= brushCount) continue;
            auto& pixel = m_BaseScratchTextureColors[static_cast<size_t>(y * W + x)];
            const int brushAlpha = m_BrushTextureColors[static_cast<size_t>(b)].a;
            // Worked out as int and held at zero, since a uint8_t would wrap round to nearly
            // opaque. With brush alpha 100, repeated strokes take a pixel from 255 to 155, 55 and
            // then 0.
            pixel.a = static_cast<uint8_t>(std::max(0, static_cast<int>(pixel.a) - brushAlpha));
        }
    }
}

}  // namespace Vexlo::Lotto::Scratch
