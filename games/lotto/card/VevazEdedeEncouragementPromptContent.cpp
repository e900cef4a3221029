/*
 * Registers the encouragement prompt's layout component and ties the names of its serialized
 * fields to its members. The prompt's controller then reads the parts through those members to
 * fill in texts, place the logo and listen to the button.
 */
#include "games/lotto/card/VevazEdedeEncouragementPromptContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::Cards {

namespace {
// Registered during static initialization, with BaseLottoUGUIContent given as the base type.
const bool s_Registered =
    Engine::ComponentRegistry::Register<VevazEdedeEncouragementPromptContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Cards.VevazEdedeEncouragementPromptContent");
}

// Each string is the key for its member, so renaming one here without changing the layout data
// breaks that link.
void VevazEdedeEncouragementPromptContent::DescribeFields(
    Engine::FieldTable<VevazEdedeEncouragementPromptContent>& f) {
    f.Field("Visuals", &VevazEdedeEncouragementPromptContent::Visuals);
    f.Field("PowerNumberLogo", &VevazEdedeEncouragementPromptContent::PowerNumberLogo);
    f.Field("ContinueBtn", &VevazEdedeEncouragementPromptContent::ContinueBtn);
    f.Field("InfoLbl", &VevazEdedeEncouragementPromptContent::InfoLbl);
    f.Field("PowerNumberLbl", &VevazEdedeEncouragementPromptContent::PowerNumberLbl);
    f.Field("ContinueBtnLbl", &VevazEdedeEncouragementPromptContent::ContinueBtnLbl);
    f.Field("PowerNumberImage", &VevazEdedeEncouragementPromptContent::PowerNumberImage);
    f.Field("PowerNumberBallImage", &VevazEdedeEncouragementPromptContent::PowerNumberBallImage);
}

}  // namespace Vexlo::Lotto::Cards
