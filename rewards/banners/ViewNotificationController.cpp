/*
 * Runs a notice from prefab load through its slide in, an optional timed stay and its slide out.
 * The content's events tell it when each slide has ended, and only then does it report the phase
 * as complete. The stay is a delayed call that clears the notice; its ID and a flag are shared
 * between the handler that schedules it and DisposeSelf, which cancels it.
 */
#include "rewards/banners/ViewNotificationController.h"

#include "assets/management/AssetManager.h"
#include "framework/core/UpdateHandle.h"
#include "rewards/banners/ViewNotificationContent.h"
#include "rewards/banners/ViewNotificationInitData.h"
#include "server/data/UIConstants.h"

namespace Vexlo::Lotto::Notification {

ViewNotificationController::ViewNotificationController(std::shared_ptr<ViewNotificationInitData> initData)
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_UPPER_PROMPT, PREFAB_ID, {}),
      m_InitData(std::move(initData)) {}

void ViewNotificationController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewNotificationContent>();
    if (m_Content && m_InitData) m_Content->SetData(m_InitData->Message);
}

void ViewNotificationController::PlayIn() {
    // With no content the slide is skipped, but the handler still runs, so the auto-hide delay
    // applies all the same.
    if (!m_Content) {
        HandleShowComplete();
        return;
    }
    // Subscribed first, because a strip without a container raises the event inside Show.
    m_Content->OnShowComplete.Add(this, &ViewNotificationController::HandleShowComplete);
    m_Content->Show();
}

void ViewNotificationController::HandleShowComplete() {
    if (m_Content) m_Content->OnShowComplete.Remove(this, &ViewNotificationController::HandleShowComplete);
    PlayInComplete();
    const float delay = m_InitData ? m_InitData->AutoHideDelay : 0;
    // A delay of zero or less schedules nothing, and the notice stays until something else clears
    // it.
    if (delay <= 0) return;
    const auto& handle = Tarsil::AssetManagement::AssetManager::Instance()->UpdateHandle();
    if (!handle) return;
    // The delay counts from the end of the slide in: with a delay of 2 the notice is cleared 2.5 s
    // after the slide starts.
    m_AutoHideCallID = handle->CallLaterSeconds(delay, Engine::Bound(this, [this] {
                                                    // The call has fired by now, so the flag goes down
                                                    // before ClearSelf; a disposal that follows then has
                                                    // nothing to cancel.
                                                    m_HasAutoHide = false;
                                                    ClearSelf();
                                                }));
    // The flag, not the ID, tells whether a call is pending, so no ID value needs to be reserved.
    m_HasAutoHide = true;
}

void ViewNotificationController::PlayOut() {
    if (!m_Content) {
        PlayOutComplete();
        return;
    }
    m_Content->OnHideComplete.Add(this, &ViewNotificationController::HandleHideComplete);
    m_Content->Hide();
}

void ViewNotificationController::HandleHideComplete() {
    // One subscription serves one slide out; PlayOut adds it again.
    if (m_Content) m_Content->OnHideComplete.Remove(this, &ViewNotificationController::HandleHideComplete);
    PlayOutComplete();
}

void ViewNotificationController::DisposeSelf() {
    // Cancelled here so that the delayed call does not outlast the controller's work.
    if (m_HasAutoHide)
        if (const auto& handle = Tarsil::AssetManagement::AssetManager::Instance()->UpdateHandle())
            handle->CancelCall(m_AutoHideCallID);
    m_HasAutoHide = false;
    if (m_Content) {
        m_Content->OnShowComplete.Remove(this, &ViewNotificationController::HandleShowComplete);
        m_Content->OnHideComplete.Remove(this, &ViewNotificationController::HandleHideComplete);
    }
    m_Content.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Notification
