/*
 * Makes the prompt's layout class known to the engine's component registry and ties five field
 * names to its members. The names are lookup keys, not display text, so renaming a member does not
 * require a new key, but changing a key breaks whatever refers to it.
 */
#include "games/keno/path/KenoMaintenancePromptContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Keno {

namespace {
// The constant exists for its initialiser: registration happens during static initialisation, with
// no call from elsewhere.
const bool s_Registered =
    Engine::ComponentRegistry::Register<KenoMaintenancePromptContent, Lotto::UI::BaseLottoUGUIContent>(
        "Vexlo.Keno.KenoMaintenancePromptContent");
}

void KenoMaintenancePromptContent::DescribeFields(Engine::FieldTable<KenoMaintenancePromptContent>& f) {
    f.Field("Visuals", &KenoMaintenancePromptContent::Visuals);
    f.Field("HeaderLabel", &KenoMaintenancePromptContent::HeaderLabel);
    f.Field("MessageLabel", &KenoMaintenancePromptContent::MessageLabel);
    f.Field("PlayLottoBtnLbl", &KenoMaintenancePromptContent::PlayLottoBtnLbl);
    f.Field("PlayLottoBtn", &KenoMaintenancePromptContent::PlayLottoBtn);
}

// Covers the same five members as DescribeFields; a field added there needs a line here too, or
// its missing assignment is not checked.
void KenoMaintenancePromptContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(HeaderLabel, "HeaderLabel");
    AssertAssigned(MessageLabel, "MessageLabel");
    AssertAssigned(PlayLottoBtnLbl, "PlayLottoBtnLbl");
    AssertAssigned(PlayLottoBtn, "PlayLottoBtn");
}

}  // namespace Vexlo::Keno
