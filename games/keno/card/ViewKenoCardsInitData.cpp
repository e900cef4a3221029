/*
 * Fills the screen's init data through a chain of constructors: the longest one hands over to the
 * node-based one, which hands over to the one taking plain values, so the shared fields are set in
 * a single place. The node-based pair adds what it can read from the path node, and the longest
 * also attaches the object that receives the picks.
 */
#include "games/keno/card/ViewKenoCardsInitData.h"

#include "games/keno/card/ITutorialController.h"
#include "games/keno/path/KenoCardSelectionVO.h"
#include "path/data/PathElementDataVO.h"
#include "path/engine/PathNodeCacheVO.h"

namespace Vexlo::Keno {

// KenoCardSelections and KenoController stay null on this route, and a caller that wants its own
// clock has to set KenoController afterwards.
ViewKenoCardsInitData::ViewKenoCardsInitData(int32_t gameID, int32_t itemID, std::string themeCacheGroup,
                                             int32_t kenoCardIndex, int32_t numbersToPick,
                                             int32_t numbersToPickFrom, bool isFromPathController,
                                             std::shared_ptr<ITutorialController> tutorialController)
    : ViewPathGameInitData(gameID, itemID, std::move(themeCacheGroup), isFromPathController),
      TutorialController(std::move(tutorialController)),
      KenoCardIndex(kenoCardIndex),
      NumbersToPick(numbersToPick),
      NumbersToPickFrom(numbersToPickFrom) {}

// Node and cache may each be null: without a node the ids and both number counts become 0, and
// without a cache the theme group is empty.
ViewKenoCardsInitData::ViewKenoCardsInitData(const std::shared_ptr<Lotto::Data::PathElementDataVO>& node,
                                             const std::shared_ptr<Lotto::Data::PathNodeCacheVO>& cache,
                                             int32_t kenoCardIndex,
                                             std::shared_ptr<ITutorialController> tutorialController,
                                             bool isFromPathController)
    : ViewKenoCardsInitData(node ? node->GameID() : 0, node ? node->ItemID() : 0, cache ? cache->Group : "",
                            kenoCardIndex, node ? node->NumbersToPick() : 0,
                            node ? node->NumbersToPickFrom() : 0, isFromPathController,
                            std::move(tutorialController)) {
    // A delegating constructor can't also initialise members, so these are assigned in the body,
    // and they keep their defaults when there is no node.
    if (node) {
        RulesURL = node->RulesURL();
        FactsURL = node->FactsURL();
        ContestBannerImagePath = node->ContestBannerImagePath();
    }
}

ViewKenoCardsInitData::ViewKenoCardsInitData(const std::shared_ptr<Lotto::Data::PathElementDataVO>& node,
                                             const std::shared_ptr<Lotto::Data::PathNodeCacheVO>& cache,
                                             int32_t kenoCardIndex,
                                             std::shared_ptr<ITutorialController> tutorialController,
                                             std::shared_ptr<KenoCardSelectionVO> selections,
                                             bool isFromPathController)
    : ViewKenoCardsInitData(node, cache, kenoCardIndex, std::move(tutorialController), isFromPathController) {
    // The pointer is shared, so picks written into this object by the screen are visible to the
    // caller who supplied it.
    KenoCardSelections = std::move(selections);
}

}  // namespace Vexlo::Keno
