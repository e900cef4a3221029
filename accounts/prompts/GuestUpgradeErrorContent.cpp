/*
 * Registers the guest reminder's layout component with the engine, binds its members by name and
 * checks that they were assigned.
 */
#include "accounts/prompts/GuestUpgradeErrorContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::UI {

namespace {
// The registration is a side effect of initializing this constant, so the type becomes known under
// this name at static initialization, without an explicit call.
const bool s_Registered = Engine::ComponentRegistry::Register<GuestUpgradeErrorContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.GuestUpgradeErrorContent");
}

void GuestUpgradeErrorContent::DescribeFields(Engine::FieldTable<GuestUpgradeErrorContent>& f) {
    f.Field("Visuals", &GuestUpgradeErrorContent::Visuals);
    f.Field("FacebookLoginBtn", &GuestUpgradeErrorContent::FacebookLoginBtn);
    f.Field("VexloLoginBtn", &GuestUpgradeErrorContent::VexloLoginBtn);
    f.Field("CloseBtn", &GuestUpgradeErrorContent::CloseBtn);
    f.Field("MessageLbl", &GuestUpgradeErrorContent::MessageLbl);
    f.Field("FacebookLoginLbl", &GuestUpgradeErrorContent::FacebookLoginLbl);
    f.Field("VexloLoginLbl", &GuestUpgradeErrorContent::VexloLoginLbl);
}

// Covers the same seven members as DescribeFields. A new member belongs in both lists, because the
// controller dereferences them without a null check.
void GuestUpgradeErrorContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(FacebookLoginBtn, "FacebookLoginBtn");
    AssertAssigned(VexloLoginBtn, "VexloLoginBtn");
    AssertAssigned(CloseBtn, "CloseBtn");
    AssertAssigned(MessageLbl, "MessageLbl");
    AssertAssigned(FacebookLoginLbl, "FacebookLoginLbl");
    AssertAssigned(VexloLoginLbl, "VexloLoginLbl");
}

}  // namespace Vexlo::Lotto::UI
