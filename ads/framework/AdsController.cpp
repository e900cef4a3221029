#include "ads/framework/AdsController.h"

#include "ads/framework/AdWaterfallVO.h"
#include "ads/framework/WaterfallAdHandle.h"

namespace Tarsil::Ads {

std::shared_ptr<IAdHandle> AdsController::GetWaterfallHandle(
    const std::shared_ptr<Data::AdWaterfallVO>& adWaterfallVO) {
    auto waterfall =
        adWaterfallVO ? adWaterfallVO
                      : Make<Data::AdWaterfallVO>("", Data::AdWaterfallVO::NetworkList{}, Data::AdType::Null);
    return Make<WaterfallAdHandle>(waterfall);
}

}  // namespace Tarsil::Ads
