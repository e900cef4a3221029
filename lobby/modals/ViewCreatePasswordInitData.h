#pragma once

#include <cstdint>

#include "framework/data/TAbstractDataVO.h"
#include "path/engine/PathScreens.h"

namespace Vexlo::Lotto::UI {

// What the create-password modal warns about: a lotto card's numbers or an instant win's tokens.
class ViewCreatePasswordInitData : public Tarsil::Data::TAbstractDataVO {
public:
    using Mode = Path::CreatePasswordMode;

    ViewCreatePasswordInitData() = default;
    ViewCreatePasswordInitData(Mode viewMode, uint64_t tokens) : ViewMode(viewMode), Tokens(tokens) {}

    Mode ViewMode = Mode::LottoCard;
    // Shown in the instant-win mode.
    uint64_t Tokens = 0;
    // Set by the controller: its layout is the gift-pack layout.
    bool IsGiftPack = false;
};

}  // namespace Vexlo::Lotto::UI
