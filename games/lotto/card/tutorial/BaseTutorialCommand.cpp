/*
 * Shared helpers for the tutorial steps: showing or hiding a hint and a blocker, reading and
 * saving flags, and winding down delayed calls. Once DisposeSelf has dropped the container, the
 * show and hide calls do nothing.
 */
#include "games/lotto/card/tutorial/BaseTutorialCommand.h"

#include "assets/services/TutorialManager.h"
#include "engine/core/SceneObject.h"
#include "framework/core/UpdateHandle.h"
#include "framework/ui/InvisibleButton.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Cards {

void BaseTutorialCommand::ShowContainer() {
    // The scene can destroy the object while this pointer still holds it, so a null check alone is
    // not enough.
    if (m_Container && !m_Container->IsDestroyed()) m_Container->SetActive(true);
}

void BaseTutorialCommand::HideContainer() {
    if (m_Container && !m_Container->IsDestroyed()) m_Container->SetActive(false);
}

// A missing tutorial manager also reads as not passed. Debug mode changes only this answer;
// SaveFlag still writes.
bool BaseTutorialCommand::IsFlagPassed(const std::string& flag) const {
    if (m_IsDebug) return false;
    const auto& tutorials = AppContent::Instance()->TutorialManager;
    return tutorials && tutorials->IsFlagPassed(flag);
}

void BaseTutorialCommand::SaveFlag(const std::string& flag, bool status) const {
    if (const auto& tutorials = AppContent::Instance()->TutorialManager) tutorials->SaveFlag(flag, status);
}

void BaseTutorialCommand::SetShown(const std::shared_ptr<Tarsil::UGUI::InvisibleButton>& blocker,
                                   bool shown) {
    if (blocker && !blocker->IsDestroyed()) blocker->sceneObject()->SetActive(shown);
}

void BaseTutorialCommand::DisposeHandle(std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle>& handle,
                                        std::initializer_list<uint32_t*> calls) {
    for (uint32_t* call : calls) {
        // Zero marks an id with no pending call, so repeated disposal cancels nothing twice.
        if (handle && *call) handle->CancelCall(*call);
        *call = 0;
    }
    if (handle) handle->Dispose();
    handle.reset();
}

void BaseTutorialCommand::DisposeSelf() {
    m_Container.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
