/*
 * Runs the fatal-error screen around a shared error record. The button is hooked up only when the
 * play-in has finished and is unhooked when the play-out starts or the screen is disposed. A press
 * runs the record's first action, and the record then decides whether the screen closes or waits
 * for another press.
 */
#include "lobby/modals/ViewMaintenanceErrorController.h"

#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/modals/ViewMaintenanceErrorContent.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/UIConstants.h"

namespace Vexlo::Lotto::UI {

ViewMaintenanceErrorController::ViewMaintenanceErrorController(std::shared_ptr<Data::GenericErrorDataVO> vo)
    : AbstractModalController(Data::UIConstants::LAYER_UGUI_FATAL_ERROR, PREFAB_ID,
                              {"LibraryViewIWGameOverUIAssets", "LibraryViewIWGameOverBGAssets"}),
      m_DataVO(std::move(vo)) {}

void ViewMaintenanceErrorController::InitAfterPrefabLoadComplete() {
    AbstractModalController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewMaintenanceErrorContent>();
    ContentVisuals = m_Content->m_Visuals;
}

void ViewMaintenanceErrorController::PlayInComplete() {
    // Removing before adding leaves one registration even if this method runs twice, so one press
    // runs the action once.
    m_Content->m_TryAgainBtn->OnClick.Remove(this, &ViewMaintenanceErrorController::HandleTryAgainClick);
    m_Content->m_TryAgainBtn->OnClick.Add(this, &ViewMaintenanceErrorController::HandleTryAgainClick);
    AbstractModalController::PlayInComplete();
}

void ViewMaintenanceErrorController::HandleTryAgainClick() {
    // The action may dispose this screen, which resets m_DataVO; the local pointer keeps the
    // record alive for the check after the call.
    auto vo = m_DataVO;
    if (!vo) return;
    // Running a copy keeps the function object alive even if the action replaces or clears the
    // record's callback.
    const std::function<void()> run = vo->ActionCallbackOne;
    if (run) run();
    // With the auto-close flag off the button stays hooked, so the action can be tried again. A
    // screen the action has already disposed is not cleared a second time.
    if (!vo->AutoCloseActionBtnOne || IsDisposed()) return;
    RemoveListeners();
    ClearSelf();
}

void ViewMaintenanceErrorController::RemoveListeners() {
    if (m_Content)
        m_Content->m_TryAgainBtn->OnClick.Remove(this, &ViewMaintenanceErrorController::HandleTryAgainClick);
}

void ViewMaintenanceErrorController::PlayOut() {
    RemoveListeners();
    AbstractModalController::PlayOut();
}

void ViewMaintenanceErrorController::PlayOutComplete() {
    // The background is a separate object from m_Visuals, the panel handed to the base class, so
    // it is switched off here on its own.
    if (m_Content && m_Content->m_Background) m_Content->m_Background->SetActive(false);
    AbstractModalController::PlayOutComplete();
}

void ViewMaintenanceErrorController::DisposeSelf() {
    RemoveListeners();
    m_Content.reset();
    m_DataVO.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
