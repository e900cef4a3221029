/*
 * Ties the prompt's layout to the members the controller works with, and checks that the needed
 * ones were filled in. It holds no behaviour of its own: the controller sizes the list, sets the
 * texts and listens to the buttons.
 */
#include "results/livedraw/PreviousLiveDrawingsPromptContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/LottoImageSwapUGUIToggle.h"
#include "results/livedraw/PreviousLiveDrawingsElement.h"

namespace Vexlo::Lotto::UI {

namespace {
// The call runs during static initialization; the bool exists only to give it a place to run.
const bool s_Registered =
    Engine::ComponentRegistry::Register<PreviousLiveDrawingsPromptContent, BaseLottoUGUIContent>(
        "Vexlo.Lotto.UI.PreviousLiveDrawingsPromptContent");
}

// The macro makes the key from the member's own name, so renaming a member here also changes the
// key it is looked up by.
#define VEXLO_PLD_FIELD(name) f.Field(#name, &PreviousLiveDrawingsPromptContent::name)

void PreviousLiveDrawingsPromptContent::DescribeFields(
    Engine::FieldTable<PreviousLiveDrawingsPromptContent>& f) {
    VEXLO_PLD_FIELD(Visuals);
    VEXLO_PLD_FIELD(ScrollContent);
    VEXLO_PLD_FIELD(ScrollViewPort);
    VEXLO_PLD_FIELD(Background);
    VEXLO_PLD_FIELD(Chevron);
    VEXLO_PLD_FIELD(ScrollRect);
    VEXLO_PLD_FIELD(PlayedBtn);
    VEXLO_PLD_FIELD(NotPlayedBtn);
    VEXLO_PLD_FIELD(CashDrawingsBtn);
    VEXLO_PLD_FIELD(TokenDrawingsBtn);
    VEXLO_PLD_FIELD(CloseBtn);
    VEXLO_PLD_FIELD(HeaderLbl);
    VEXLO_PLD_FIELD(SubHeaderLbl);
    VEXLO_PLD_FIELD(SelectLbl);
    VEXLO_PLD_FIELD(DrawingElementCopy);
}

#undef VEXLO_PLD_FIELD

// DrawingElementCopy is left out of the checks: the controller only hides it if it is there, and
// builds its rows from a separate row layout.
void PreviousLiveDrawingsPromptContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(ScrollContent, "ScrollContent");
    AssertAssigned(ScrollViewPort, "ScrollViewPort");
    AssertAssigned(Background, "Background");
    AssertAssigned(Chevron, "Chevron");
    AssertAssigned(ScrollRect, "ScrollRect");
    AssertAssigned(PlayedBtn, "PlayedBtn");
    AssertAssigned(NotPlayedBtn, "NotPlayedBtn");
    AssertAssigned(CashDrawingsBtn, "CashDrawingsBtn");
    AssertAssigned(TokenDrawingsBtn, "TokenDrawingsBtn");
    AssertAssigned(CloseBtn, "CloseBtn");
    AssertAssigned(HeaderLbl, "HeaderLbl");
    AssertAssigned(SubHeaderLbl, "SubHeaderLbl");
    AssertAssigned(SelectLbl, "SelectLbl");
}

}  // namespace Vexlo::Lotto::UI
