/*
 * Passes the match-key data given at construction to the screen's content once the play-in has
 * finished, and clears the screen when that content raises OnExit. The data and the content are
 * held until DisposeSelf lets go of both.
 */
#include "results/checkmynumbers/ViewCheckMyNumbersMatchKeyController.h"

#include "results/checkmynumbers/CheckMyNumbersMatchKeyInitData.h"
#include "results/checkmynumbers/ViewCheckMyNumbersMatchKeyContent.h"

namespace Vexlo::Lotto::CheckMyNumbers {

ViewCheckMyNumbersMatchKeyController::ViewCheckMyNumbersMatchKeyController(
    std::shared_ptr<CheckMyNumbersMatchKeyInitData> initData)
    : BaseLottoUGUIController(GROUP, PREFAB_ID, {}), m_InitData(std::move(initData)) {}

std::string ViewCheckMyNumbersMatchKeyController::ToString() const {
    return "Vexlo.Lotto.CheckMyNumbers.ViewCheckMyNumbersMatchKeyController";
}

void ViewCheckMyNumbersMatchKeyController::InitAfterPlayInComplete() {
    BaseLottoUGUIController::InitAfterPlayInComplete();
    m_Content = GetContent<ViewCheckMyNumbersMatchKeyContent>();
    if (!m_Content) return;
    // OnExit is hooked before the data goes in, and without content neither step runs.
    m_Content->OnExit.Add(this, &ViewCheckMyNumbersMatchKeyController::HandleOnExit);
    m_Content->SetData(m_InitData);
}

void ViewCheckMyNumbersMatchKeyController::HandleOnExit() {
    ClearSelf();
}

void ViewCheckMyNumbersMatchKeyController::DisposeSelf() {
    // The listener must come off while m_Content is still held, since the reset below gives up the
    // way to its event.
    if (m_Content) m_Content->OnExit.Remove(this, &ViewCheckMyNumbersMatchKeyController::HandleOnExit);
    m_Content.reset();
    m_InitData.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
