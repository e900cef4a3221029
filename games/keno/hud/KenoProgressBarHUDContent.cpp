/*
 * Binds the keno HUD's layout to the members the controller works with. Registration makes the
 * type known by name, DescribeFields pairs each member with its layout field, and
 * AssertEditorAssignments checks the members named there.
 */
#include "games/keno/hud/KenoProgressBarHUDContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "games/keno/hud/KenoProgressBarBadgeElement.h"
#include "games/keno/hud/KenoProgressBarProgressElement.h"

namespace Vexlo::Keno {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<KenoProgressBarHUDContent, Lotto::UI::BaseLottoUGUIContent>(
        "Vexlo.Keno.KenoProgressBarHUDContent");
}

// The member's own name becomes the field key, so renaming a member also changes the key that the
// layout has to use.
#define VEXLO_HUD_FIELD(name) f.Field(#name, &KenoProgressBarHUDContent::name)

void KenoProgressBarHUDContent::DescribeFields(Engine::FieldTable<KenoProgressBarHUDContent>& f) {
    VEXLO_HUD_FIELD(BarVisuals);
    VEXLO_HUD_FIELD(Visuals);
    VEXLO_HUD_FIELD(SubmissionVisuals);
    VEXLO_HUD_FIELD(ProgressContainer);
    VEXLO_HUD_FIELD(SingleBadgeContainer);
    VEXLO_HUD_FIELD(SuperPrizeBadgeContainer);
    VEXLO_HUD_FIELD(ExtraEntryBadgeContainer);
    VEXLO_HUD_FIELD(DailyEntriesContainer);
    VEXLO_HUD_FIELD(Background);
    VEXLO_HUD_FIELD(EntriesNumberLbl);
    VEXLO_HUD_FIELD(TimerLbl);
    VEXLO_HUD_FIELD(SubmissionLbl);
    VEXLO_HUD_FIELD(ProgressElement);
    VEXLO_HUD_FIELD(SuperPrizeElement);
    VEXLO_HUD_FIELD(ExtraEntryElement);
}

#undef VEXLO_HUD_FIELD

// The controller dereferences BarVisuals, SubmissionVisuals and ProgressElement without a null
// check, so they have to stay in this list. Members such as Background and TimerLbl are tested
// before use and may be absent.
void KenoProgressBarHUDContent::AssertEditorAssignments() {
    AssertAssigned(BarVisuals, "BarVisuals");
    AssertAssigned(SubmissionVisuals, "SubmissionVisuals");
    AssertAssigned(ProgressContainer, "ProgressContainer");
    AssertAssigned(ProgressElement, "ProgressElement");
    AssertAssigned(SuperPrizeElement, "SuperPrizeElement");
    AssertAssigned(ExtraEntryElement, "ExtraEntryElement");
}

}  // namespace Vexlo::Keno
