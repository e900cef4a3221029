/*
 * Connects the modal's data to its animated content: the loaded layout is initialized from the
 * init data, play-in starts the chain, and the chain's end comes back through RemoveModal.
 */
#include "rewards/modals/ModuleCompleteModalController.h"

#include "rewards/modals/ModuleCompleteModalContent.h"
#include "rewards/modals/ModuleCompleteModalInitData.h"

namespace Vexlo::Lotto::UI {

ModuleCompleteModalController::ModuleCompleteModalController(
    std::shared_ptr<ModuleCompleteModalInitData> initData)
    : BaseLottoUGUIController(GROUP, PREFAB_ID, {LIBRARY}), m_InitData(std::move(initData)) {}

void ModuleCompleteModalController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ModuleCompleteModalContent>();
    // PlayIn handles the missing content by removing the modal.
    if (!m_Content) return;
    auto self = std::static_pointer_cast<ModuleCompleteModalController>(shared_from_this());
    if (m_InitData)
        m_Content->Init(self, m_InitData->BonusTokens(), m_InitData->HasDoubleTokens(),
                        m_InitData->PromotionName());
    else
        m_Content->Init(self, 0, false, "");
}

void ModuleCompleteModalController::PlayIn() {
    if (m_Content)
        m_Content->StartModuleSequence();
    else
        RemoveModal();
}

void ModuleCompleteModalController::RemoveModal() {
    // The tweens stop before the clear is requested, so no later step can call back in here.
    if (m_Content) m_Content->ClearAnimations();
    ClearSelf();
}

void ModuleCompleteModalController::DisposeSelf() {
    m_Content.reset();
    m_InitData.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
