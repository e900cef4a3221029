#pragma once

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Vexlo::Lotto::Path {

// The empty base of the path-game screens' contents.
class ViewPathGameContent : public UI::BaseLottoUGUIContent {};

}  // namespace Vexlo::Lotto::Path
