/*
 * Connects the login layout's named references to the members that hold them. Registration makes
 * the type known under its string name, DescribeFields pairs each key with a member or a setter,
 * and AssertEditorAssignments checks the single references under the same names. The keys that
 * begin with the transition manager's name go through setters, because their targets sit inside a
 * nested object.
 */
#include "devtools/legacy/ViewLoginContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<ViewLoginContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.ViewLoginContent");
}

// Each string is a key of its own: renaming a member leaves the key as it was, so a layout written
// with the old key still matches.
void ViewLoginContent::DescribeFields(Engine::FieldTable<ViewLoginContent>& f) {
    using C = ViewLoginContent;
    f.Field("Visuals", &C::Visuals);
    f.Field("BottomEffectsContainer", &C::BottomEffectsContainer);
    f.Field("FacebookLoginBtn", &C::FacebookLoginBtn);
    f.Field("VexloLoginBtn", &C::VexloLoginBtn);
    f.Field("FacebookLoginLbl", &C::FacebookLoginLbl);
    f.Field("VexloLoginLbl", &C::VexloLoginLbl);
    f.Field("DescriptionLbl", &C::DescriptionLbl);
    // A pointer to a member of this class can't name a field inside TransitionManager, so these
    // three keys hand their value to a setter that passes it on.
    f.Field("TransitionManager.TopElements", &C::SetTopElements);
    f.Field("TransitionManager.BottomElement", &C::SetBottomElement);
    f.Field("TransitionManager.DesctiptionLbl", &C::SetDesctiptionLbl);
}

// The names repeat the keys of DescribeFields and should change with them. TopElements has no
// check here; an empty list just gives the transition manager's loops nothing to do.
void ViewLoginContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(BottomEffectsContainer, "BottomEffectsContainer");
    AssertAssigned(FacebookLoginBtn, "FacebookLoginBtn");
    AssertAssigned(VexloLoginBtn, "VexloLoginBtn");
    AssertAssigned(FacebookLoginLbl, "FacebookLoginLbl");
    AssertAssigned(VexloLoginLbl, "VexloLoginLbl");
    AssertAssigned(DescriptionLbl, "DescriptionLbl");
    AssertAssigned(TransitionManager.BottomElement, "TransitionManager.BottomElement");
    AssertAssigned(TransitionManager.DesctiptionLbl, "TransitionManager.DesctiptionLbl");
}

}  // namespace Vexlo::Lotto::UI
