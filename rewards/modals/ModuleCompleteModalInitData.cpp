/*
 * Copies the values the modal needs out of the bonus object, so the bonus itself is not kept.
 */
#include "rewards/modals/ModuleCompleteModalInitData.h"

#include "path/engine/PathCompletionBonusVO.h"

namespace Vexlo::Lotto::UI {

ModuleCompleteModalInitData::ModuleCompleteModalInitData(
    const std::shared_ptr<Path::PathCompletionBonusVO>& pathCompletionBonusVO) {
    // Without a bonus the defaults stay: zero tokens, an empty name, not doubled.
    if (!pathCompletionBonusVO) return;
    m_BonusTokens = pathCompletionBonusVO->GetTokenBonus();
    m_PromotionName = pathCompletionBonusVO->Name();
    m_HasDoubleTokens = pathCompletionBonusVO->CheckDoubleTokenBonus();
}

}  // namespace Vexlo::Lotto::UI
