#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureFormat.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// An image fetched by URL into a cache group. It exists at once with a 1x1 placeholder of its own;
// the fetch replaces the placeholder, and every set of Image tells the "image" binding.
class CachedImageVO : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr const char* IMAGE_BINDING = "image";

    CachedImageVO();
    CachedImageVO(std::string url, std::string cacheGroup);
    CachedImageVO(std::string url, std::string cacheGroup, Engine::TextureFormat format, bool mipMap);

    const std::string& Url() const { return m_Url; }
    void SetUrl(std::string value) { m_Url = std::move(value); }
    const std::string& CacheGroup() const { return m_CacheGroup; }
    void SetCacheGroup(std::string value) { m_CacheGroup = std::move(value); }
    // The image's id inside its group, set by the fetch.
    const std::string& CacheID() const { return m_CacheID; }
    void SetCacheID(std::string value) { m_CacheID = std::move(value); }
    // Format and mipmaps of the texture made from the fetched bytes.
    Engine::TextureFormat Format() const { return m_Format; }
    void SetFormat(Engine::TextureFormat value) { m_Format = value; }
    bool MipMap() const { return m_MipMap; }
    void SetMipMap(bool value) { m_MipMap = value; }

    const std::shared_ptr<Engine::Texture2D>& Image() const { return m_Image; }
    // Dispatches "image", also when the texture is the one already set.
    void SetImage(std::shared_ptr<Engine::Texture2D> value);
    const std::shared_ptr<Engine::Texture2D>& DefaultImage() const { return m_DefaultImage; }
    bool IsDefaultImage() const { return m_Image == m_DefaultImage; }

protected:
    void DisposeSelf() override;

private:
    std::string m_Url;
    std::string m_CacheGroup;
    std::string m_CacheID;
    Engine::TextureFormat m_Format{};
    bool m_MipMap = false;
    std::shared_ptr<Engine::Texture2D> m_DefaultImage;
    std::shared_ptr<Engine::Texture2D> m_Image;
};

}  // namespace Vexlo::Lotto::Data
