/*
 * Registers the blocker's layout type, binds its one overlay image and starts that image fully
 * transparent.
 */
#include "shell/screens/ViewLottoBlockerContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"

namespace Vexlo::Lotto::UI {

namespace {
// The flag exists only so that registration runs during static initialisation.
const bool s_Registered = Engine::ComponentRegistry::Register<ViewLottoBlockerContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.ViewLottoBlockerContent");
}

void ViewLottoBlockerContent::DescribeFields(Engine::FieldTable<ViewLottoBlockerContent>& f) {
    f.Field("BlackOverlay", &ViewLottoBlockerContent::BlackOverlay);
}

void ViewLottoBlockerContent::AssertEditorAssignments() {
    AssertAssigned(BlackOverlay, "BlackOverlay");
}

// Show in the controller later replaces this clear colour with black.
void ViewLottoBlockerContent::InitView() {
    if (BlackOverlay) BlackOverlay->SetColor(Engine::Color::clear());
}

}  // namespace Vexlo::Lotto::UI
