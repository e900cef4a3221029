/*
 * Registers the path registration modal's layout component, binds its members by name and checks
 * that they were assigned.
 */
#include "accounts/prompts/LottoPathRegistrationModalContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::UI {

namespace {
// Initializing this constant performs the registration at static initialization; the value itself
// is not read here.
const bool s_Registered =
    Engine::ComponentRegistry::Register<LottoPathRegistrationModalContent, BaseLottoUGUIContent>(
        "Vexlo.Lotto.UI.LottoPathRegistrationModalContent");
}

void LottoPathRegistrationModalContent::DescribeFields(
    Engine::FieldTable<LottoPathRegistrationModalContent>& f) {
    f.Field("Visuals", &LottoPathRegistrationModalContent::Visuals);
    f.Field("MessageLbl", &LottoPathRegistrationModalContent::MessageLbl);
    f.Field("FooterMessageLbl", &LottoPathRegistrationModalContent::FooterMessageLbl);
    f.Field("ContinueBtnLbl", &LottoPathRegistrationModalContent::ContinueBtnLbl);
    f.Field("ContinueBtn", &LottoPathRegistrationModalContent::ContinueBtn);
    f.Field("CloseBtn", &LottoPathRegistrationModalContent::CloseBtn);
    // A plain scene object, not a widget: the controller just switches it on.
    f.Field("ParticleGridAsset", &LottoPathRegistrationModalContent::ParticleGridAsset);
    // TopVisuals and CloseBtnRect go to the transition manager, which moves the one and scales the
    // other. CloseBtn is a separate field because it carries the click.
    f.Field("TopVisuals", &LottoPathRegistrationModalContent::TopVisuals);
    f.Field("CloseBtnRect", &LottoPathRegistrationModalContent::CloseBtnRect);
}

// Lists the same nine members as DescribeFields. The controller and the transition manager use
// them without null checks, so keep both lists in step.
void LottoPathRegistrationModalContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(MessageLbl, "MessageLbl");
    AssertAssigned(FooterMessageLbl, "FooterMessageLbl");
    AssertAssigned(ContinueBtnLbl, "ContinueBtnLbl");
    AssertAssigned(ContinueBtn, "ContinueBtn");
    AssertAssigned(CloseBtn, "CloseBtn");
    AssertAssigned(ParticleGridAsset, "ParticleGridAsset");
    AssertAssigned(TopVisuals, "TopVisuals");
    AssertAssigned(CloseBtnRect, "CloseBtnRect");
}

}  // namespace Vexlo::Lotto::UI
