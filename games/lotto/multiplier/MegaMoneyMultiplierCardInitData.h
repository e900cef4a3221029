#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/lotto/records/LottoCardDSConfigVO.h"
#include "path/engine/PathDataVO.h"
#include "path/engine/PathNodeCacheVO.h"
#include "path/load/ViewPathGameInitData.h"

namespace Vexlo::Lotto::Cards {

// What the multiplier card's screen knows of its step: which one ("multiplierCard" picks,
// "multiplierReveal" reveals), the pick counts, the multiplier the server fixed and the picks of the
// first step that the reveal shows again.
class MegaMoneyMultiplierCardInitData : public Path::ViewPathGameInitData {
public:
    // From the path, the node's lotto game data (anything else throws std::bad_cast), the theme and
    // the node's cache record.
    MegaMoneyMultiplierCardInitData(std::shared_ptr<Data::PathDataVO> pathData,
                                    const std::shared_ptr<Data::INodeData>& gameDataVO,
                                    std::shared_ptr<Data::LottoCardDSConfigVO> configVO,
                                    const Data::PathNodeCacheVO& cacheVO, bool isFromPathController);
    // From the values themselves (a test's or another caller's card).
    MegaMoneyMultiplierCardInitData(std::string type, int32_t numbersToPick, int32_t numbersToPickFrom,
                                    int32_t multiplier, std::vector<int32_t> phase2PickedCards);

    int32_t LottoGameId = 0;
    std::shared_ptr<Data::LottoCardDSConfigVO> ConfigVO;
    int32_t NumbersToPick = 0;
    int32_t NumbersToPickFrom = 0;
    std::string Type;
    int32_t Multiplier = 0;
    std::vector<int32_t> Phase2PickedCards;
};

// The picks the pick step hands its node, ascending.
class MegaMultiplierSubmitGameEventArgs {
public:
    explicit MegaMultiplierSubmitGameEventArgs(std::vector<int32_t> numbers)
        : m_Numbers(std::move(numbers)) {}
    const std::vector<int32_t>& Numbers() const { return m_Numbers; }

private:
    std::vector<int32_t> m_Numbers;
};

}  // namespace Vexlo::Lotto::Cards
