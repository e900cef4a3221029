#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/data/TAbstractDataVO.h"
#include "path/engine/UserSelectionVO.h"

namespace Vexlo::Lotto::Cards {

// What the lotto card's game-over modal shows and where it writes the player's choice.
class LottoCardsDSGameOverInitData : public Tarsil::Data::TAbstractDataVO {
public:
    LottoCardsDSGameOverInitData(std::string logoPath, std::shared_ptr<Data::UserSelectionVO> userSelection,
                                 bool canContine)
        : LogoPath(std::move(logoPath)), UserSelection(std::move(userSelection)), CanContine(canContine) {}

    std::string LogoPath;
    std::shared_ptr<Data::UserSelectionVO> UserSelection;
    // Playing again is offered.
    bool CanContine = false;
};

}  // namespace Vexlo::Lotto::Cards
