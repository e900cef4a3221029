/*
 * Connects the help content's exit event to the controller's own, so the opener needs to listen
 * only to the controller. The content is fetched and enabled after the play-in, and disabled again
 * before the exit is passed on.
 */
#include "results/checkmynumbers/ViewCheckMyNumbersHelpController.h"

#include "framework/core/EventHandlerExtensions.h"
#include "results/checkmynumbers/CheckMyNumbersHelpInitData.h"
#include "results/checkmynumbers/ViewCheckMyNumbersHelpContent.h"

namespace Vexlo::Lotto::CheckMyNumbers {

ViewCheckMyNumbersHelpController::ViewCheckMyNumbersHelpController(
    std::shared_ptr<CheckMyNumbersHelpInitData> initData)
    : BaseLottoUGUIController(GROUP, PREFAB_ID, {}), m_InitData(std::move(initData)) {}

std::string ViewCheckMyNumbersHelpController::ToString() const {
    return "Vexlo.Lotto.CheckMyNumbers.ViewCheckMyNumbersHelpController";
}

void ViewCheckMyNumbersHelpController::InitAfterPlayInComplete() {
    BaseLottoUGUIController::InitAfterPlayInComplete();
    m_Content = GetContent<ViewCheckMyNumbersHelpContent>();
    // With no content there is nothing to subscribe to, and the other methods check m_Content for
    // the same reason.
    if (!m_Content) return;
    m_Content->OnExit.Add(this, &ViewCheckMyNumbersHelpController::HandleOnExit);
    m_Content->Enable();
}

void ViewCheckMyNumbersHelpController::HandleOnExit() {
    // Disabling comes before the dispatch, so a second click can't raise OnExit again while
    // listeners react to the first.
    if (m_Content) m_Content->Disable();
    DispatchOnExit();
}

void ViewCheckMyNumbersHelpController::DispatchOnExit() {
    ::Dispatch(OnExit, this);
}

void ViewCheckMyNumbersHelpController::DisposeSelf() {
    OnExit.Clear();
    // The subscription must be removed while m_Content is still held; after the reset the content
    // could no longer be reached and might keep a handler to this controller.
    if (m_Content) m_Content->OnExit.Remove(this, &ViewCheckMyNumbersHelpController::HandleOnExit);
    m_Content.reset();
    m_InitData.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
