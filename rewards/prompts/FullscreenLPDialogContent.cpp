/*
 * Binds the dialog layout's four widget references to field names and checks that each has been
 * assigned; the dialog's controller then works on the widgets through this object.
 */
#include "rewards/prompts/FullscreenLPDialogContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::UI {

namespace {
// The constant exists so that Register runs during static initialisation; nothing reads it.
const bool s_Registered =
    Engine::ComponentRegistry::Register<FullscreenLPDialogContent, BaseLottoUGUIContent>(
        "Vexlo.Lotto.UI.FullscreenLPDialogContent");
}

void FullscreenLPDialogContent::DescribeFields(Engine::FieldTable<FullscreenLPDialogContent>& f) {
    f.Field("CloseBtn", &FullscreenLPDialogContent::CloseBtn);
    f.Field("CTABtn", &FullscreenLPDialogContent::CTABtn);
    f.Field("CTAImage", &FullscreenLPDialogContent::CTAImage);
    f.Field("CloseButtonImage", &FullscreenLPDialogContent::CloseButtonImage);
}

// Covers the same four fields as DescribeFields, so a widget added there needs its own check here.
void FullscreenLPDialogContent::AssertEditorAssignments() {
    AssertAssigned(CloseBtn, "CloseBtn");
    AssertAssigned(CTABtn, "CTABtn");
    AssertAssigned(CTAImage, "CTAImage");
    AssertAssigned(CloseButtonImage, "CloseButtonImage");
}

}  // namespace Vexlo::Lotto::UI
