/*
 * Shows a player's name and token balance in a modal that has a single outcome, closing. The
 * content is filled and scaled after the layout loads, the buttons are hooked when the play-in
 * ends, and they are unhooked on a click, on play-out and on disposal, whichever comes first.
 */
#include "lobby/modals/ViewDoubleCurrencyController.h"

#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/modals/DoubleCurrencyInitDataVO.h"
#include "lobby/modals/ViewDoubleCurrencyContent.h"
#include "lobby/modals/ViewInstantWinGameOverController.h"
#include "rewards/util/AspectRatioUtil.h"

namespace Vexlo::Lotto::UI {

// Null init data becomes a default object, which is why Fill can dereference m_InitData without a
// check.
ViewDoubleCurrencyController::ViewDoubleCurrencyController(std::shared_ptr<DoubleCurrencyInitDataVO> initData)
    : AbstractModalController(
          GROUP, LAYOUT,
          {ViewInstantWinGameOverController::LIBRARY_UI, ViewInstantWinGameOverController::LIBRARY_BG}),
      m_InitData(initData ? std::move(initData) : Make<DoubleCurrencyInitDataVO>()) {}

void ViewDoubleCurrencyController::InitAfterPrefabLoadComplete() {
    AbstractModalController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewDoubleCurrencyContent>();
    if (!m_Content) return;
    m_Content->Fill(*m_InitData);
    m_Content->m_Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    ContentVisuals = m_Content->m_Visuals;
}

void ViewDoubleCurrencyController::PlayInComplete() {
    // Clears earlier hooks so that a second run cannot make one click close twice.
    RemoveListeners();
    if (m_Content && !IsDisposed()) {
        m_Content->m_ContinueButton->OnClick.Add(this, &ViewDoubleCurrencyController::HandleClose);
        m_Content->m_CloseButton->OnClick.Add(this, &ViewDoubleCurrencyController::HandleClose);
    }
    AbstractModalController::PlayInComplete();
}

void ViewDoubleCurrencyController::RemoveListeners() {
    if (!m_Content) return;
    m_Content->m_ContinueButton->OnClick.Remove(this, &ViewDoubleCurrencyController::HandleClose);
    m_Content->m_CloseButton->OnClick.Remove(this, &ViewDoubleCurrencyController::HandleClose);
}

void ViewDoubleCurrencyController::HandleClose() {
    // Unhooked before closing, so a second click during the play-out does nothing.
    RemoveListeners();
    ClearSelf();
}

// Also covers a play-out that no button started.
void ViewDoubleCurrencyController::PlayOut() {
    RemoveListeners();
    AbstractModalController::PlayOut();
}

void ViewDoubleCurrencyController::DisposeSelf() {
    // Needs m_Content, so it runs before the reset.
    RemoveListeners();
    m_Content.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
