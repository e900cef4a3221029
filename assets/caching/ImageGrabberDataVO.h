#pragma once

#include <memory>
#include <string>

#include "engine/ui/RawImage.h"
#include "framework/data/TAbstractDataVO.h"
#include "path/engine/PathNodeCacheVO.h"

namespace Tarsil::Util {

// One request of the image grabber: the image's URL (also the key the grabber keeps it under),
// the widget to show it in (none when the texture is only kept) and the cache group to fetch into.
class ImageGrabberDataVO : public Data::TAbstractDataVO {
public:
    ImageGrabberDataVO(std::string imagePath, std::shared_ptr<Engine::UI::RawImage> logoImage,
                       std::shared_ptr<Vexlo::Lotto::Data::PathNodeCacheVO> cacheGroupVO);
    ImageGrabberDataVO(std::string imagePath,
                       std::shared_ptr<Vexlo::Lotto::Data::PathNodeCacheVO> cacheGroupVO);

    const std::string& ImagePath() const { return m_ImagePath; }
    void SetImagePath(std::string value) { m_ImagePath = std::move(value); }
    const std::shared_ptr<Engine::UI::RawImage>& LogoImage() const { return m_LogoImage; }
    void SetLogoImage(std::shared_ptr<Engine::UI::RawImage> value) { m_LogoImage = std::move(value); }
    const std::shared_ptr<Vexlo::Lotto::Data::PathNodeCacheVO>& CacheGroupVO() const {
        return m_CacheGroupVO;
    }
    void SetCacheGroupVO(std::shared_ptr<Vexlo::Lotto::Data::PathNodeCacheVO> value) {
        m_CacheGroupVO = std::move(value);
    }

private:
    std::string m_ImagePath;
    std::shared_ptr<Engine::UI::RawImage> m_LogoImage;
    std::shared_ptr<Vexlo::Lotto::Data::PathNodeCacheVO> m_CacheGroupVO;
};

}  // namespace Tarsil::Util
