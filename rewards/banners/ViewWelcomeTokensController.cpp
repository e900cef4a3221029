/*
 * Drives the welcome-tokens banner from its loaded prefab to its disposal. The layout is filled
 * from the init data once it is in. The content's play-in and play-out sequences report back here
 * when they end, and the end of the play-in sets the timer that closes the banner.
 */
#include "rewards/banners/ViewWelcomeTokensController.h"

#include "engine/tween/Sequence.h"
#include "framework/core/UpdateHandle.h"
#include "rewards/banners/ViewWelcomeTokensContent.h"
#include "rewards/banners/ViewWelcomeTokensInitData.h"
#include "server/data/UIConstants.h"

namespace Vexlo::Lotto::Notification {

using Tarsil::DelayedExecution::UpdateHandle;

ViewWelcomeTokensController::ViewWelcomeTokensController(std::shared_ptr<ViewWelcomeTokensInitData> initData)
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_UPPER_PROMPT, PREFAB_ID, {LIBRARY}),
      m_InitData(std::move(initData)) {}

void ViewWelcomeTokensController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_UpdateHandle = UpdateHandle::Create("RewardsShelf");
    m_Content = GetContent<ViewWelcomeTokensContent>();
    if (m_Content && m_InitData) m_Content->SetData(*m_InitData);
}

void ViewWelcomeTokensController::PlayIn() {
    // Without content there is no sequence to wait for, so the play-in completes at once, and
    // PlayInComplete still sets the timer.
    if (!m_Content) {
        PlayInComplete();
        return;
    }
    m_Content->PlayIn()->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
}

void ViewWelcomeTokensController::PlayInComplete() {
    BaseLottoUGUIController::PlayInComplete();
    const float delay = m_InitData ? m_InitData->AutoHideDelay : 0;
    // The delay counts from the end of the play-in. IsDisposed is asked after the base call, so a
    // banner disposed during that call gets no timer.
    if (delay > 0 && m_UpdateHandle && !IsDisposed())
        m_AutoCloseDelay =
            m_UpdateHandle->CallLaterSeconds(delay, Engine::Bound(this, [this] { ClearSelf(); }));
}

void ViewWelcomeTokensController::PlayOut() {
    if (!m_Content) {
        PlayOutComplete();
        return;
    }
    m_Content->PlayOut()->OnComplete(Engine::Bound(this, [this] { PlayOutComplete(); }));
}

void ViewWelcomeTokensController::DisposeSelf() {
    // The exchange empties the member first, so a second pass finds no handle and cancels nothing
    // twice.
    if (auto handle = std::exchange(m_UpdateHandle, nullptr)) {
        if (m_AutoCloseDelay) handle->CancelCall(m_AutoCloseDelay);
        handle->Dispose();
    }
    m_Content.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Notification
