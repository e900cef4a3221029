/*
 * Starts an image record on its placeholder and later swaps in other textures, announcing each
 * swap.
 */
#include "path/data/CachedImageVO.h"

namespace Vexlo::Lotto::Data {

CachedImageVO::CachedImageVO() : m_DefaultImage(Make<Engine::Texture2D>(1, 1)), m_Image(m_DefaultImage) {}

CachedImageVO::CachedImageVO(std::string url, std::string cacheGroup)
    : CachedImageVO(std::move(url), std::move(cacheGroup), Engine::TextureFormat::ARGB32, false) {}

CachedImageVO::CachedImageVO(std::string url, std::string cacheGroup, Engine::TextureFormat format,
                             bool mipMap)
    : m_Url(std::move(url)),
      m_CacheGroup(std::move(cacheGroup)),
      m_Format(format),
      m_MipMap(mipMap),
      m_DefaultImage(Make<Engine::Texture2D>(1, 1)),
      m_Image(m_DefaultImage) {}

void CachedImageVO::SetImage(std::shared_ptr<Engine::Texture2D> value) {
    m_Image = std::move(value);
    // Dispatched after the store, so a listener that reads Image() gets the new texture. Without
    // bindings nothing is sent.
    if (auto bindings = Bindings()) bindings->Dispatch(IMAGE_BINDING);
}

void CachedImageVO::DisposeSelf() {
    // The placeholder is kept, so IsDefaultImage() is false from here on.
    m_Image.reset();
    TAbstractDataVO::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Data
