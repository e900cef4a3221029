#pragma once

#include <memory>

#include "framework/core/TAbstractDisposable.h"

namespace Tarsil::Ads {

class IAdHandle;
namespace Data {
class AdWaterfallVO;
}

// Makes the ad handles of placements.
class AdsController : public Core::TAbstractDisposable {
public:
    // A new handle for the placement's waterfall (an empty one for none).
    std::shared_ptr<IAdHandle> GetWaterfallHandle(const std::shared_ptr<Data::AdWaterfallVO>& adWaterfallVO);
};

}  // namespace Tarsil::Ads
