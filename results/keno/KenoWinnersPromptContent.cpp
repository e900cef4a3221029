/*
 * Ties the winners prompt's ten scene references to their names and checks that they are assigned.
 * It has no behaviour beyond that: the members are plain handles for other code to use. Both
 * functions cover the same ten members, so a new one needs a line in each.
 */
#include "results/keno/KenoWinnersPromptContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "results/keno/KenoWinnersElement.h"

namespace Vexlo::Lotto::UI {

namespace {
// The initializer runs for its side effect at program start; the bool itself is never read. Unlike
// the row elements, this type is registered together with its base class.
const bool s_Registered = Engine::ComponentRegistry::Register<KenoWinnersPromptContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.KenoWinnersPromptContent");
}

// The strings pair members with the names used in the asset, so a member can be renamed freely but
// its string can't.
void KenoWinnersPromptContent::DescribeFields(Engine::FieldTable<KenoWinnersPromptContent>& f) {
    f.Field("Visuals", &KenoWinnersPromptContent::Visuals);
    f.Field("KenoWinnersContainer", &KenoWinnersPromptContent::KenoWinnersContainer);
    f.Field("ScrollViewPort", &KenoWinnersPromptContent::ScrollViewPort);
    f.Field("ScrollRect", &KenoWinnersPromptContent::ScrollRect);
    f.Field("Chevron", &KenoWinnersPromptContent::Chevron);
    f.Field("WinnersHeaderLbl", &KenoWinnersPromptContent::WinnersHeaderLbl);
    f.Field("WinnersSubheaderLbl", &KenoWinnersPromptContent::WinnersSubheaderLbl);
    f.Field("WinnersDisclaimerLbl", &KenoWinnersPromptContent::WinnersDisclaimerLbl);
    f.Field("CloseButton", &KenoWinnersPromptContent::CloseButton);
    f.Field("KenoWinnersElementCopy", &KenoWinnersPromptContent::KenoWinnersElementCopy);
}

// Names the member in each check, so a failed one points to the reference that is missing.
void KenoWinnersPromptContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(KenoWinnersContainer, "KenoWinnersContainer");
    AssertAssigned(ScrollViewPort, "ScrollViewPort");
    AssertAssigned(ScrollRect, "ScrollRect");
    AssertAssigned(Chevron, "Chevron");
    AssertAssigned(WinnersHeaderLbl, "WinnersHeaderLbl");
    AssertAssigned(WinnersSubheaderLbl, "WinnersSubheaderLbl");
    AssertAssigned(WinnersDisclaimerLbl, "WinnersDisclaimerLbl");
    AssertAssigned(CloseButton, "CloseButton");
    AssertAssigned(KenoWinnersElementCopy, "KenoWinnersElementCopy");
}

}  // namespace Vexlo::Lotto::UI
