/*
 * Builds an image request by moving its arguments into the members, sharing ownership of the
 * widget and the cache group with the caller.
 */
#include "assets/caching/ImageGrabberDataVO.h"

namespace Tarsil::Util {

ImageGrabberDataVO::ImageGrabberDataVO(std::string imagePath, std::shared_ptr<Engine::UI::RawImage> logoImage,
                                       std::shared_ptr<Vexlo::Lotto::Data::PathNodeCacheVO> cacheGroupVO)
    : m_ImagePath(std::move(imagePath)),
      m_LogoImage(std::move(logoImage)),
      m_CacheGroupVO(std::move(cacheGroupVO)) {}

// Leaves the widget null, which the grabber's loading handler skips.
ImageGrabberDataVO::ImageGrabberDataVO(std::string imagePath,
                                       std::shared_ptr<Vexlo::Lotto::Data::PathNodeCacheVO> cacheGroupVO)
    : ImageGrabberDataVO(std::move(imagePath), nullptr, std::move(cacheGroupVO)) {}

}  // namespace Tarsil::Util
