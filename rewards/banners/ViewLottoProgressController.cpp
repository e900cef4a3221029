/*
 * Drives a banner from prefab load to removal. Once the prefab is loaded the content gets its
 * data; PlayIn and PlayOut then start the content's animations and wait for its events before
 * reporting completion. The end of the show also clears the banner, so no timer is needed. Without
 * content both phases complete at once, so the flow does not stall.
 */
#include "rewards/banners/ViewLottoProgressController.h"

#include "framework/content/ContentManager.h"
#include "rewards/banners/ViewLottoProgressContent.h"
#include "rewards/banners/ViewLottoProgressInitData.h"
#include "server/data/UIConstants.h"

namespace Vexlo::Lotto::Notification {

ViewLottoProgressController::ViewLottoProgressController(std::shared_ptr<ViewLottoProgressInitData> initData)
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_UPPER_PROMPT, PREFAB_ID, {LIBRARY}),
      m_InitData(std::move(initData)) {}

void ViewLottoProgressController::Show() {
    // shared_from_this needs the controller to be owned by a shared_ptr already, so this cannot be
    // called on a bare object.
    if (m_ContentManager)
        m_ContentManager->Show(std::static_pointer_cast<ViewLottoProgressController>(shared_from_this()));
}

void ViewLottoProgressController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewLottoProgressContent>();
    if (m_Content && m_InitData) m_Content->SetData(m_InitData->UnlockProgress);
}

void ViewLottoProgressController::PlayIn() {
    if (!m_Content) {
        HandleShowComplete();
        return;
    }
    // Subscribed before Show, because the show can finish within that call and its event would be
    // missed.
    m_Content->OnShowComplete.Add(this, &ViewLottoProgressController::HandleShowComplete);
    m_Content->Show();
}

void ViewLottoProgressController::HandleShowComplete() {
    // Removed after one use, so playing again does not call the handler twice.
    if (m_Content) m_Content->OnShowComplete.Remove(this, &ViewLottoProgressController::HandleShowComplete);
    PlayInComplete();
    // PlayInComplete may lead to the disposal of this controller, so it is cleared only if it is
    // still live.
    if (!IsDisposed()) ClearSelf();
}

void ViewLottoProgressController::PlayOut() {
    if (!m_Content) {
        PlayOutComplete();
        return;
    }
    m_Content->OnHideComplete.Add(this, &ViewLottoProgressController::HandleHideComplete);
    m_Content->Hide();
}

void ViewLottoProgressController::HandleHideComplete() {
    if (m_Content) m_Content->OnHideComplete.Remove(this, &ViewLottoProgressController::HandleHideComplete);
    PlayOutComplete();
}

void ViewLottoProgressController::DisposeSelf() {
    if (m_Content) {
        // The content is shared and may outlive this controller, so both handlers are taken off
        // before the reference is dropped.
        m_Content->OnShowComplete.Remove(this, &ViewLottoProgressController::HandleShowComplete);
        m_Content->OnHideComplete.Remove(this, &ViewLottoProgressController::HandleHideComplete);
    }
    m_Content.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Notification
