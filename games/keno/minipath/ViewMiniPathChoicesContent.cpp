/*
 * Binds the layout's named fields to the members that the controller fills in, and checks the ones
 * the screen cannot do without.
 */
#include "games/keno/minipath/ViewMiniPathChoicesContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/keno/minipath/MiniPathCard.h"

namespace Vexlo::Keno {

namespace {
// The constant exists for its initialiser, which registers the type under this name during static
// initialisation.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewMiniPathChoicesContent, Lotto::UI::BaseLottoUGUIContent>(
        "Vexlo.Keno.ViewMiniPathChoicesContent");
}

void ViewMiniPathChoicesContent::DescribeFields(Engine::FieldTable<ViewMiniPathChoicesContent>& f) {
    using C = ViewMiniPathChoicesContent;
    f.Field("HeaderVisuals", &C::HeaderVisuals);
    f.Field("FooterVisuals", &C::FooterVisuals);
    f.Field("Visuals", &C::Visuals);
    f.Field("CardsContent", &C::CardsContent);
    f.Field("SelectedContent", &C::SelectedContent);
    f.Field("HeaderLbl", &C::HeaderLbl);
    f.Field("SubHeaderLbl", &C::SubHeaderLbl);
    f.Field("FooterLbl", &C::FooterLbl);
    f.Field("TimeLeftLbl", &C::TimeLeftLbl);
    f.Field("MinsLbl", &C::MinsLbl);
    f.Field("SecsLbl", &C::SecsLbl);
    f.Field("TimerLbl", &C::TimerLbl);
    f.Field("CardNumberLbl", &C::CardNumberLbl);
    f.Field("Background", &C::Background);
    f.Field("BlackOverlay", &C::BlackOverlay);
    f.Field("CloseButton", &C::CloseButton);
    // The table name differs from the member name here; AssertEditorAssignments reports the field
    // under the same table name.
    f.Field("MiniPathCard", &C::MiniPathCardTemplate);
}

// Twelve of the seventeen fields are required. HeaderLbl, SubHeaderLbl, TimeLeftLbl, MinsLbl and
// SecsLbl are left out, so a layout may lack them; the controller's SetText skips a null label. A
// new field that the screen depends on needs a line both here and in DescribeFields.
void ViewMiniPathChoicesContent::AssertEditorAssignments() {
    AssertAssigned(HeaderVisuals, "HeaderVisuals");
    AssertAssigned(FooterVisuals, "FooterVisuals");
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(CardsContent, "CardsContent");
    AssertAssigned(SelectedContent, "SelectedContent");
    AssertAssigned(FooterLbl, "FooterLbl");
    AssertAssigned(TimerLbl, "TimerLbl");
    AssertAssigned(CardNumberLbl, "CardNumberLbl");
    AssertAssigned(Background, "Background");
    AssertAssigned(BlackOverlay, "BlackOverlay");
    AssertAssigned(CloseButton, "CloseButton");
    AssertAssigned(MiniPathCardTemplate, "MiniPathCard");
}

}  // namespace Vexlo::Keno
