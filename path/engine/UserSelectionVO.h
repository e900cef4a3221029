#pragma once

#include <optional>
#include <string>

#include "framework/data/TAbstractDataVO.h"
#include "path/engine/UserSelection.h"

namespace Vexlo::Lotto::Data {

// What a game-over screen offers and what the player chose there; the node reads the choice
// after the screen has closed.
class UserSelectionVO : public Tarsil::Data::TAbstractDataVO {
public:
    UserSelectionVO() = default;
    // Shows the back and continue options whose labels are not empty.
    UserSelectionVO(std::optional<std::string> backOptionLabel,
                    std::optional<std::string> continueOptionLabel, bool showClose);

    bool ShowBackOption = false;
    bool ShowContinueOption = false;
    bool ShowCloseOption = false;
    std::optional<std::string> BackOptionLabel;
    std::optional<std::string> ContinueOptionLabel;
    Data::UserSelection UserSelection = Data::UserSelection::Unspecified;
};

}  // namespace Vexlo::Lotto::Data
