/*
 * Turns optional labels into visibility flags, true for "Back" but false for nullopt or an empty
 * label.
 */
#include "path/engine/UserSelectionVO.h"

#include <utility>

namespace Vexlo::Lotto::Data {

// The flags are declared before the labels, so they read the parameters before these are moved.
UserSelectionVO::UserSelectionVO(std::optional<std::string> backOptionLabel,
                                 std::optional<std::string> continueOptionLabel, bool showClose)
    : ShowBackOption(backOptionLabel && !backOptionLabel->empty()),
      ShowContinueOption(continueOptionLabel && !continueOptionLabel->empty()),
      ShowCloseOption(showClose),
      BackOptionLabel(std::move(backOptionLabel)),
      ContinueOptionLabel(std::move(continueOptionLabel)) {}

}  // namespace Vexlo::Lotto::Data
