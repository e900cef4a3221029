#pragma once

#include "engine/core/Event.h"

#include "shell/app/OfflineRetryCommand.h"

namespace Vexlo::Lotto::Command {

// Compares the running build with the configuration's minimum and recommended versions. Below the
// minimum the update-required dialog offers only the store and the command never completes; below
// the recommended version the player may also go on without updating. After a trip to the store,
// the check runs again when the app is resumed. Offline, it runs again 5 seconds later.
class CheckBuildNumbersCommand : public OfflineRetryCommand {
public:
    // Runs the check (from the minimum comparison on); what a resume runs again.
    void CheckBuildNumbers();

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void ShowUpdateDialog(bool required);
    void HandleUpdate();
    void HandleNoThanks();
    void HandleAppResumed();
    void StopListeningForResume();

    Engine::ListenerToken m_ResumedToken = 0;
};

}  // namespace Vexlo::Lotto::Command
