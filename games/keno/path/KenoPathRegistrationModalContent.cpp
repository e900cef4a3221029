/*
 * Binds the keno registration modal's layout to typed fields and gives it an animator. The fields
 * are named in one table and checked in a second list, and InitView hands two of them to a new
 * transition manager. The controller later calls Init on that manager and plays it; this class
 * only creates and disposes it.
 */
#include "games/keno/path/KenoPathRegistrationModalContent.h"

#include "accounts/prompts/LottoPathRegistrationTransitionManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Keno {

namespace {
// Runs during static initialisation; the constant exists only for that side effect. The string is
// the key the component is registered under.
const bool s_Registered =
    Engine::ComponentRegistry::Register<KenoPathRegistrationModalContent, Lotto::UI::BaseLottoUGUIContent>(
        "Vexlo.Keno.KenoPathRegistrationModalContent");
}

// Each string is the name a member is bound under, so it has to match the name the layout uses,
// whatever the member itself is called.
void KenoPathRegistrationModalContent::DescribeFields(
    Engine::FieldTable<KenoPathRegistrationModalContent>& f) {
    f.Field("Visuals", &KenoPathRegistrationModalContent::Visuals);
    f.Field("BottomVisuals", &KenoPathRegistrationModalContent::BottomVisuals);
    f.Field("CloseBtnContainer", &KenoPathRegistrationModalContent::CloseBtnContainer);
    f.Field("MessageLbl", &KenoPathRegistrationModalContent::MessageLbl);
    f.Field("UpperMessageLbl", &KenoPathRegistrationModalContent::UpperMessageLbl);
    f.Field("LowerMessageLbl", &KenoPathRegistrationModalContent::LowerMessageLbl);
    f.Field("FooterMessageLbl", &KenoPathRegistrationModalContent::FooterMessageLbl);
    f.Field("ContinueBtnLbl", &KenoPathRegistrationModalContent::ContinueBtnLbl);
    f.Field("ContinueBtn", &KenoPathRegistrationModalContent::ContinueBtn);
    f.Field("CloseBtn", &KenoPathRegistrationModalContent::CloseBtn);
    f.Field("TransitionTopVisuals", &KenoPathRegistrationModalContent::TransitionTopVisuals);
    f.Field("TransitionCloseBtn", &KenoPathRegistrationModalContent::TransitionCloseBtn);
}

// The list repeats the field table by hand: a new field needs a line in both.
void KenoPathRegistrationModalContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(BottomVisuals, "BottomVisuals");
    AssertAssigned(CloseBtnContainer, "CloseBtnContainer");
    AssertAssigned(MessageLbl, "MessageLbl");
    AssertAssigned(UpperMessageLbl, "UpperMessageLbl");
    AssertAssigned(LowerMessageLbl, "LowerMessageLbl");
    AssertAssigned(FooterMessageLbl, "FooterMessageLbl");
    AssertAssigned(ContinueBtnLbl, "ContinueBtnLbl");
    AssertAssigned(ContinueBtn, "ContinueBtn");
    AssertAssigned(CloseBtn, "CloseBtn");
    AssertAssigned(TransitionTopVisuals, "TransitionTopVisuals");
    AssertAssigned(TransitionCloseBtn, "TransitionCloseBtn");
}

// Needs the two transition fields already set, since the manager is given their values here and
// not again.
void KenoPathRegistrationModalContent::InitView() {
    TransitionManager = Make<Lotto::UI::LottoPathRegistrationTransitionManager>();
    TransitionManager->TopVisuals = TransitionTopVisuals;
    TransitionManager->CloseBtn = TransitionCloseBtn;
}

void KenoPathRegistrationModalContent::DisposeSelf() {
    // Moving the pointer out first leaves TransitionManager null while the manager is disposed, so
    // a repeated call skips it.
    if (auto manager = std::move(TransitionManager)) manager->Dispose();
    BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Keno
