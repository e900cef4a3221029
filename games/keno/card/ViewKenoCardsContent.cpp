/*
 * Binds the keno card screen's layout fields to members and hands the transition parts on to a
 * manager object. The layout names those parts under "TransitionManager.", but they are first
 * stored in members of the content prefixed Tm. InitView then creates the manager and copies them
 * across, so the fields have to be filled before it runs. DisposeSelf takes the manager down
 * before the content's own lists.
 */
#include "games/keno/card/ViewKenoCardsContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/keno/card/KenoCardCompleteElement.h"
#include "games/keno/card/KenoNumberButton.h"
#include "games/keno/card/ViewKenoCardsTransitionManager.h"

namespace Vexlo::Keno {

namespace {
// Names the base content class as well as this one; the fields are listed in DescribeFields, not
// in a function passed here.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewKenoCardsContent, Lotto::UI::BaseLottoUGUIContent>(
        "Vexlo.Keno.ViewKenoCardsContent");
}

// The member's name doubles as the layout's field name, so renaming a member also changes the name
// looked up.
#define VEXLO_KENO_FIELD(name) f.Field(#name, &ViewKenoCardsContent::name)
// Joins a prefix to each side: MainContent becomes the field "TransitionManager.MainContent" and
// the member TmMainContent.
#define VEXLO_KENO_TM_FIELD(name) f.Field("TransitionManager." #name, &ViewKenoCardsContent::Tm##name)

// A new transition part needs an entry here and a copy in InitView; with only the first, it would
// be read from the layout but never reach the manager.
void ViewKenoCardsContent::DescribeFields(Engine::FieldTable<ViewKenoCardsContent>& f) {
    VEXLO_KENO_FIELD(KenoNumbersGrid);
    VEXLO_KENO_FIELD(TokenTimeElements);
    VEXLO_KENO_FIELD(CashTimeElements);
    VEXLO_KENO_FIELD(HeaderLbl);
    VEXLO_KENO_FIELD(KenoCardNumberLbl);
    VEXLO_KENO_FIELD(TimerLbl);
    VEXLO_KENO_FIELD(DateTimeLbl);
    VEXLO_KENO_FIELD(ClearBtnLbl);
    VEXLO_KENO_FIELD(QuickPickBtnLbl);
    VEXLO_KENO_FIELD(SubmitBtnLbl);
    VEXLO_KENO_FIELD(RulesBtnLbl);
    VEXLO_KENO_FIELD(FactsBtnLbl);
    VEXLO_KENO_FIELD(Background);
    VEXLO_KENO_FIELD(CardBackground);
    VEXLO_KENO_FIELD(LobbyBtn);
    VEXLO_KENO_FIELD(ClearBtn);
    VEXLO_KENO_FIELD(QuickPickBtn);
    VEXLO_KENO_FIELD(SubmitBtn);
    VEXLO_KENO_FIELD(RulesBtn);
    VEXLO_KENO_FIELD(FactsBtn);
    VEXLO_KENO_FIELD(KenoNumberButtonCopy);
    VEXLO_KENO_FIELD(CompletedParticles);
    VEXLO_KENO_FIELD(BackgroundParticleCamera);
    VEXLO_KENO_FIELD(BackgroundParticlesRawImage);
    VEXLO_KENO_FIELD(CircleParticles);
    VEXLO_KENO_FIELD(SoftParticles);
    VEXLO_KENO_FIELD(CurrentKenoCardCompleteElement);
    VEXLO_KENO_FIELD(KenoCardCompleteElements);
    VEXLO_KENO_TM_FIELD(MainContent);
    VEXLO_KENO_TM_FIELD(HeaderContent);
    VEXLO_KENO_TM_FIELD(FooterContent);
    VEXLO_KENO_TM_FIELD(FooterContents);
    VEXLO_KENO_TM_FIELD(CompleteVisuals);
    VEXLO_KENO_TM_FIELD(CompleteFooterContent);
    VEXLO_KENO_TM_FIELD(CompleteCard);
    VEXLO_KENO_TM_FIELD(CurrentCompleteCard);
    VEXLO_KENO_TM_FIELD(CompletedElements);
    // Separate from the CompletedParticles listed above: the prefix keeps the two field names and
    // the two members apart.
    VEXLO_KENO_TM_FIELD(CompletedParticles);
    VEXLO_KENO_TM_FIELD(CompletedContent);
    VEXLO_KENO_TM_FIELD(FooterAnchor);
    VEXLO_KENO_TM_FIELD(GridAnchor);
    VEXLO_KENO_TM_FIELD(KenoNumbersGridLayout);
}

#undef VEXLO_KENO_FIELD
#undef VEXLO_KENO_TM_FIELD

// Covers only some of the fields; the others can be unassigned without being reported here, so
// code using them cannot lean on this check.
void ViewKenoCardsContent::AssertEditorAssignments() {
    AssertAssigned(KenoNumbersGrid, "KenoNumbersGrid");
    AssertAssigned(KenoNumberButtonCopy, "KenoNumberButtonCopy");
    AssertAssigned(SubmitBtn, "SubmitBtn");
    AssertAssigned(QuickPickBtn, "QuickPickBtn");
    AssertAssigned(ClearBtn, "ClearBtn");
    AssertAssigned(LobbyBtn, "LobbyBtn");
    AssertAssigned(TimerLbl, "TimerLbl");
    AssertAssigned(CurrentKenoCardCompleteElement, "CurrentKenoCardCompleteElement");
    AssertAssigned(TmCurrentCompleteCard, "TransitionManager.CurrentCompleteCard");
}

// Each call makes a new manager and gives it the values the Tm members hold at that moment.
// Changing a Tm member afterwards does not reassign the manager's own.
void ViewKenoCardsContent::InitView() {
    TransitionManager = Make<ViewKenoCardsTransitionManager>();
    auto& tm = *TransitionManager;
    tm.MainContent = TmMainContent;
    tm.HeaderContent = TmHeaderContent;
    tm.FooterContent = TmFooterContent;
    tm.FooterContents = TmFooterContents;
    tm.CompleteVisuals = TmCompleteVisuals;
    tm.CompleteFooterContent = TmCompleteFooterContent;
    tm.CompleteCard = TmCompleteCard;
    tm.CurrentCompleteCard = TmCurrentCompleteCard;
    tm.CompletedElements = TmCompletedElements;
    tm.CompletedParticles = TmCompletedParticles;
    tm.CompletedContent = TmCompletedContent;
    tm.FooterAnchor = TmFooterAnchor;
    tm.GridAnchor = TmGridAnchor;
    tm.KenoNumbersGridLayout = TmKenoNumbersGridLayout;
}

void ViewKenoCardsContent::DisposeSelf() {
    // The manager is missing if InitView never ran, hence the test. It is disposed while the
    // content's parts are still held, and the base class comes last.
    if (TransitionManager) TransitionManager->Dispose();
    TransitionManager.reset();
    KenoCardCompleteElements.clear();
    TokenTimeElements.clear();
    CashTimeElements.clear();
    BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Keno
