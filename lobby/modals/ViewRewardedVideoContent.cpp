/*
 * Makes the prompt and result layouts of the rewarded video known to the engine. Each class is
 * registered under its own string name, lists its fields as pairs of name and member, and checks
 * that the layout has filled them. The two classes share no state; their common field names are
 * declared separately, so a change to one does not reach the other.
 */
#include "lobby/modals/ViewRewardedVideoContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::UI {

namespace {
// The call runs as this constant is initialized, so nothing has to invoke it; the stored result is
// not read in this file.
const bool s_RegisteredPrompt =
    Engine::ComponentRegistry::Register<ViewRewardedVideoPromptContent, BaseLottoUGUIContent>(
        "Vexlo.Lotto.UI.ViewRewardedVideoPromptContent");
const bool s_RegisteredResult =
    Engine::ComponentRegistry::Register<ViewRewardedVideoResultContent, BaseLottoUGUIContent>(
        "Vexlo.Lotto.UI.ViewRewardedVideoResultContent");
}  // namespace

// The compiler does not compare the quoted names with the members beside them, so renaming a
// member leaves its string as it was.
void ViewRewardedVideoPromptContent::DescribeFields(Engine::FieldTable<ViewRewardedVideoPromptContent>& f) {
    using C = ViewRewardedVideoPromptContent;
    f.Field("Visuals", &C::Visuals);
    f.Field("YesBtn", &C::YesBtn);
    f.Field("NoBtn", &C::NoBtn);
    f.Field("CloseBtn", &C::CloseBtn);
    f.Field("HeaderText", &C::HeaderText);
    f.Field("TokenText", &C::TokenText);
}

// Every field listed above is checked, because the prompt's controller uses them without testing
// each one for null.
void ViewRewardedVideoPromptContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(YesBtn, "YesBtn");
    AssertAssigned(NoBtn, "NoBtn");
    AssertAssigned(CloseBtn, "CloseBtn");
    AssertAssigned(HeaderText, "HeaderText");
    AssertAssigned(TokenText, "TokenText");
}

void ViewRewardedVideoResultContent::DescribeFields(Engine::FieldTable<ViewRewardedVideoResultContent>& f) {
    using C = ViewRewardedVideoResultContent;
    f.Field("Visuals", &C::Visuals);
    f.Field("CloseBtn", &C::CloseBtn);
    f.Field("ContinueBtn", &C::ContinueBtn);
    f.Field("HeaderText", &C::HeaderText);
    f.Field("TokenText", &C::TokenText);
}

// ContinueBtn is required as well as CloseBtn, since the result's controller hooks up both.
void ViewRewardedVideoResultContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(CloseBtn, "CloseBtn");
    AssertAssigned(ContinueBtn, "ContinueBtn");
    AssertAssigned(HeaderText, "HeaderText");
    AssertAssigned(TokenText, "TokenText");
}

}  // namespace Vexlo::Lotto::UI
