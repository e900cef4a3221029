#pragma once

#include "shell/screens/BaseLottoUGUIContent.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Vexlo::Lotto::UI {

// The placeholder a screen keeps where an optional child screen would be: never shown, so closing
// it only marks it clear-requested.
class NullViewController : public BaseLottoUGUIController {
public:
    static constexpr char PREFAB_ID[] = "ViewNull_TProc.prefab";
    NullViewController();
};

class NullViewContent : public BaseLottoUGUIContent {};

}  // namespace Vexlo::Lotto::UI
