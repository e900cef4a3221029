/*
 * Runs the contest modal from its loaded prefab to its disposal. It takes the banner from the
 * texture manager, starts the optional timer and listens to the close button; the timer and the
 * button both end in ClearSelf. The image is looked up here rather than requested, so
 * ShowContestModalCommand loads it before opening the modal.
 */
#include "lobby/modals/ContestModalController.h"

#include "assets/caching/TextureManager.h"
#include "engine/core/Log.h"
#include "framework/core/UpdateHandle.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/modals/ContestModalContent.h"
#include "lobby/modals/ContestModalInitData.h"
#include "path/data/CachedImageVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

ContestModalController::ContestModalController(std::shared_ptr<ContestModalInitData> initData)
    : AbstractModalController(GROUP, PREFAB_ID, {LIBRARY}), m_InitData(std::move(initData)) {}

void ContestModalController::InitAfterPrefabLoadComplete() {
    // The layout's own canvas settings stand: no placement by the screen base.
    m_Content = GetContent<ContestModalContent>();
    ContentVisuals = m_Content->Visuals;
    if (const auto& textures = AppContent::Instance()->TextureManager()) {
        auto record = textures->GetTexture(m_InitData->ContestImagePath);
        // A default image counts as a failed load: the banner stays hidden, but the modal still
        // opens and can be closed.
        if (record && !record->IsDefaultImage())
            m_Content->SetContentImage(record->Image());
        else
            Engine::Log::Warning("ContestModalController: the contest image did not load");
    }
    // For 0 or a negative time no handle is made, which DisposeSelf allows for.
    if (m_InitData->DisplayTime > 0) {
        m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create("Content Modal");
        m_UpdateHandle->CallLaterSeconds(m_InitData->DisplayTime,
                                         Engine::Bound(this, [this] { ClearSelf(); }));
    }
    m_Content->CloseBtn->OnClick.Add(this, &ContestModalController::HandleCloseClick);
}

void ContestModalController::HandleCloseClick() {
    // Set before ClearSelf so that it already holds while the modal closes. The timer calls
    // ClearSelf without setting it.
    m_DidDismiss = true;
    ClearSelf();
}

void ContestModalController::DisposeSelf() {
    // The content is still null if the modal is disposed before its prefab has loaded.
    if (m_Content && m_Content->CloseBtn)
        m_Content->CloseBtn->OnClick.Remove(this, &ContestModalController::HandleCloseClick);
    if (m_Content) m_Content->ClearAnimations();
    // Drops a timer still pending when the player closes the modal early.
    if (m_UpdateHandle) m_UpdateHandle->Dispose();
    m_UpdateHandle.reset();
    m_Content.reset();
    m_InitData.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
