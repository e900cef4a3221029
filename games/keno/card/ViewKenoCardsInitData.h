#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "path/load/ViewPathGameInitData.h"

namespace Vexlo::Lotto::Data {
class PathElementDataVO;
class PathNodeCacheVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Keno {

class IKenoController;
class ITutorialController;
class KenoCardSelectionVO;

// What the keno card screen is opened with.
class ViewKenoCardsInitData : public Lotto::Path::ViewPathGameInitData {
public:
    ViewKenoCardsInitData(int32_t gameID, int32_t itemID, std::string themeCacheGroup, int32_t kenoCardIndex,
                          int32_t numbersToPick, int32_t numbersToPickFrom, bool isFromPathController,
                          std::shared_ptr<ITutorialController> tutorialController);
    ViewKenoCardsInitData(const std::shared_ptr<Lotto::Data::PathElementDataVO>& node,
                          const std::shared_ptr<Lotto::Data::PathNodeCacheVO>& cache, int32_t kenoCardIndex,
                          std::shared_ptr<ITutorialController> tutorialController, bool isFromPathController);
    ViewKenoCardsInitData(const std::shared_ptr<Lotto::Data::PathElementDataVO>& node,
                          const std::shared_ptr<Lotto::Data::PathNodeCacheVO>& cache, int32_t kenoCardIndex,
                          std::shared_ptr<ITutorialController> tutorialController,
                          std::shared_ptr<KenoCardSelectionVO> selections, bool isFromPathController);

    // The path road's output: the sorted picks. None on the other roads.
    std::shared_ptr<KenoCardSelectionVO> KenoCardSelections;
    std::shared_ptr<ITutorialController> TutorialController;
    int32_t KenoCardIndex = 0;
    int32_t NumbersToPick = 0;
    int32_t NumbersToPickFrom = 0;
    // The keno clock the screen reads; the app's when none is given.
    std::shared_ptr<IKenoController> KenoController;
};

}  // namespace Vexlo::Keno
