#pragma once

#include <memory>
#include <utility>

#include "games/lotto/records/PartialWinDataVO.h"
#include "results/lotto/PartialWinPromptController.h"

namespace Vexlo::Lotto::UI {

// What the partial-win prompt shows: the player's partial wins, and in which state.
class PartialWinInitData {
public:
    PartialWinInitData(std::shared_ptr<Data::PartialWinDataVO> partialWins,
                       PartialWinPromptController::WIN_STATES state)
        : PartialWins(std::move(partialWins)), State(state) {}

    std::shared_ptr<Data::PartialWinDataVO> PartialWins;
    PartialWinPromptController::WIN_STATES State;
};

}  // namespace Vexlo::Lotto::UI
