/*
 * Registers an empty content type and runs a minimal screen around it: load stores the typed
 * content, dispose lets it go.
 */
#include "shell/screens/TemplateController.h"

#include "engine/assets/ComponentRegistry.h"
#include "server/data/UIConstants.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<TemplateContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.TemplateContent");
}

TemplateController::TemplateController()
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_VIEW, "GenericError_TProc.prefab", {}) {}

// The base step runs first, then GetContent supplies the typed pointer that Content() returns.
void TemplateController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<TemplateContent>();
}

// The reference goes before the base tears down.
void TemplateController::DisposeSelf() {
    m_Content.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
