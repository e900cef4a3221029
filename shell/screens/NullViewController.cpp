/*
 * Registers the placeholder's content type and builds its controller on the null layer with a
 * fixed prefab and no required libraries.
 */
#include "shell/screens/NullViewController.h"

#include "engine/assets/ComponentRegistry.h"
#include "server/data/UIConstants.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<NullViewContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.NullViewContent");
}

NullViewController::NullViewController()
    : BaseLottoUGUIController(Data::UIConstants::LAYER_NULL, PREFAB_ID, {}) {}

}  // namespace Vexlo::Lotto::UI
