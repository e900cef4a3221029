/*
 * Takes the power number from the pool once, at construction, and on the first Continue reports it
 * and then runs the completion action. Later changes to the pool do not alter the number reported.
 */
#include "games/lotto/VevazEdedeEncouragement.h"

#include <string>
#include <utility>

#include "server/tracking/LeanplumManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Cards {

VevazEdedeEncouragement::VevazEdedeEncouragement(std::shared_ptr<LottoNumberManager> vevazEdedeNumberManager,
                                                 std::shared_ptr<Data::LottoCardDSConfigVO> configVO,
                                                 std::function<void()> onComplete)
    : m_VevazEdedeNumberManager(std::move(vevazEdedeNumberManager)),
      m_ConfigVO(std::move(configVO)),
      m_OnComplete(std::move(onComplete)) {
    if (m_VevazEdedeNumberManager) {
        const auto& picked = m_VevazEdedeNumberManager->GetSelectedNumbers();
        if (!picked.empty()) m_VevazEdedeNumber = picked.front()->Number;
    }
}

bool VevazEdedeEncouragement::Continue() {
    if (m_Continued || IsDisposed()) return false;
    // Set before any outside call, so a Continue made from within the completion action returns
    // false.
    m_Continued = true;
    // Without a marketing manager the attribute is skipped and the completion still runs.
    if (const auto& marketing = AppContent::Instance()->LeanplumManager)
        marketing->SetUserAttribute(LAST_POWER_NUMBER, std::to_string(m_VevazEdedeNumber));
    // Moved to a local because the action may dispose this prompt, which clears the member while
    // the action is still running.
    auto onComplete = std::move(m_OnComplete);
    m_OnComplete = nullptr;
    if (onComplete) onComplete();
    return true;
}

void VevazEdedeEncouragement::DisposeSelf() {
    m_VevazEdedeNumberManager.reset();
    m_ConfigVO.reset();
    m_OnComplete = nullptr;
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
