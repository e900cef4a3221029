/*
 * Binds the countdown screen's layout to C++ fields and hands the animated parts to a transition
 * manager. DescribeFields maps layout names to members, InitView copies the Tm members into a new
 * manager, and the controller later calls that manager's Init and plays. The Tm members serve only
 * as a landing place for the layout's nested "TransitionManager." references.
 */
#include "results/livedraw/ViewPreLiveDrawingContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "results/livedraw/ViewPreLiveDrawingTransitionManager.h"

namespace Vexlo::Lotto::UI {

namespace {
// Initialising this constant performs the registration, so it happens during static initialisation
// without a call from elsewhere. The string is the name the type is registered under.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewPreLiveDrawingContent, BaseLottoUGUIContent>(
        "Vexlo.Lotto.UI.ViewPreLiveDrawingContent");
}

#define VEXLO_PRE_FIELD(name) f.Field(#name, &ViewPreLiveDrawingContent::name)
// VEXLO_PRE_TM_FIELD(Visuals) binds the name "TransitionManager.Visuals" to TmVisuals, so renaming
// a Tm member also changes the layout name it is looked up by.
#define VEXLO_PRE_TM_FIELD(name) f.Field("TransitionManager." #name, &ViewPreLiveDrawingContent::Tm##name)

void ViewPreLiveDrawingContent::DescribeFields(Engine::FieldTable<ViewPreLiveDrawingContent>& f) {
    VEXLO_PRE_FIELD(CashBarLayout);
    VEXLO_PRE_FIELD(TokenBarLayout);
    VEXLO_PRE_FIELD(Background);
    VEXLO_PRE_FIELD(HeaderLbl);
    VEXLO_PRE_FIELD(SubHeaderLbl);
    VEXLO_PRE_FIELD(TimerHeaderLbl);
    VEXLO_PRE_FIELD(TimerLbl);
    VEXLO_PRE_FIELD(KeepPlayingHeaderLbl);
    VEXLO_PRE_FIELD(KeepPlayingHeaderTimeLbl);
    VEXLO_PRE_FIELD(TimeLeftLbl);
    VEXLO_PRE_FIELD(MinsLbl);
    VEXLO_PRE_FIELD(SecsLbl);
    VEXLO_PRE_FIELD(OrLbl);
    VEXLO_PRE_FIELD(LiveCashBarLbl);
    VEXLO_PRE_FIELD(LiveTokenBarLbl);
    VEXLO_PRE_FIELD(CashLayoutLbl);
    VEXLO_PRE_FIELD(TokenLayoutLbl);
    VEXLO_PRE_FIELD(DrawingTimeLbl);
    VEXLO_PRE_FIELD(PlayKenoBtn);
    VEXLO_PRE_FIELD(CloseBtn);
    // Background occurs twice, here as TmBackground under the prefixed name and above as the
    // content's own Background; the prefix keeps the two names apart.
    VEXLO_PRE_TM_FIELD(Background);
    VEXLO_PRE_TM_FIELD(Visuals);
    VEXLO_PRE_TM_FIELD(HeaderVisuals);
    VEXLO_PRE_TM_FIELD(FooterVisuals);
    VEXLO_PRE_TM_FIELD(TimerContainer);
    VEXLO_PRE_TM_FIELD(ORContainer);
    VEXLO_PRE_TM_FIELD(KeepPlayingContainer);
    VEXLO_PRE_TM_FIELD(CardElements);
    VEXLO_PRE_TM_FIELD(TokenElements);
    VEXLO_PRE_TM_FIELD(CashElements);
}

#undef VEXLO_PRE_FIELD
#undef VEXLO_PRE_TM_FIELD

void ViewPreLiveDrawingContent::AssertEditorAssignments() {
    AssertAssigned(HeaderLbl, "HeaderLbl");
    AssertAssigned(SubHeaderLbl, "SubHeaderLbl");
    AssertAssigned(TimerLbl, "TimerLbl");
    AssertAssigned(DrawingTimeLbl, "DrawingTimeLbl");
    AssertAssigned(PlayKenoBtn, "PlayKenoBtn");
    AssertAssigned(CloseBtn, "CloseBtn");
}

// Needs the Tm members filled beforehand: the pointers are copied once, so a later change to a Tm
// member does not reach the manager. Nothing is moved or hidden here; that waits for the manager's
// Init, which needs to know the drawing's kind.
void ViewPreLiveDrawingContent::InitView() {
    TransitionManager = Make<ViewPreLiveDrawingTransitionManager>();
    auto& tm = *TransitionManager;
    tm.Background = TmBackground;
    tm.Visuals = TmVisuals;
    tm.HeaderVisuals = TmHeaderVisuals;
    tm.FooterVisuals = TmFooterVisuals;
    tm.TimerContainer = TmTimerContainer;
    tm.ORContainer = TmORContainer;
    tm.KeepPlayingContainer = TmKeepPlayingContainer;
    tm.CardElements = TmCardElements;
    tm.TokenElements = TmTokenElements;
    tm.CashElements = TmCashElements;
}

void ViewPreLiveDrawingContent::DisposeSelf() {
    // TransitionManager is null if InitView has not run.
    if (TransitionManager) TransitionManager->Dispose();
    TransitionManager.reset();
    BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
