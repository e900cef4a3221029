#include "games/lotto/card/tutorial/BaseTutorialCommand.h"

#include "assets/services/TutorialManager.h"
#include "engine/core/SceneObject.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Cards {

void BaseTutorialCommand::ShowContainer() {
    if (m_Container && !m_Container->IsDestroyed()) m_Container->SetActive(true);
}

void BaseTutorialCommand::HideContainer() {
    if (m_Container && !m_Container->IsDestroyed()) m_Container->SetActive(false);
}

bool BaseTutorialCommand::IsFlagPassed(const std::string& flag) const {
    if (m_IsDebug) return false;
    const auto& tutorials = AppContent::Instance()->TutorialManager;
    return tutorials && tutorials->IsFlagPassed(flag);
}

void BaseTutorialCommand::SaveFlag(const std::string& flag, bool status) const {
    if (const auto& tutorials = AppContent::Instance()->TutorialManager) tutorials->SaveFlag(flag, status);
}

void BaseTutorialCommand::DisposeSelf() {
    m_Container.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
