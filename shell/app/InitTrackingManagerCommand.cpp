/*
 * Publishes the tracking manager, then runs the two service starts as one sequential command. Both
 * starts look the manager up in the app context to register their SDK, so it has to be there
 * first.
 */
#include "shell/app/InitTrackingManagerCommand.h"

#include "framework/command/SequentialCommand.h"
#include "server/tracking/TrackingManager.h"
#include "shell/app/InitAppsFlyerCommand.h"
#include "shell/app/InitLeanplumCommand.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

void InitTrackingManagerCommand::ExecuteActual() {
    if (RetryLaterWhenOffline()) return;
    AppContent::Instance()->TrackingManager = Make<::Vexlo::Common::Tracking::TrackingManager>();
    m_Starts =
        Make<Tarsil::Command::SequentialCommand>(std::vector<std::shared_ptr<Tarsil::Command::ICommand>>{
            Make<InitLeanplumCommand>(), Make<InitAppsFlyerCommand>()});
    m_Starts->OnComplete().Add(this, &InitTrackingManagerCommand::HandleStartsComplete);
    m_Starts->Execute();
}

void InitTrackingManagerCommand::HandleStartsComplete() {
    if (m_Starts) m_Starts->Dispose();
    m_Starts.reset();
    CompleteCommand();
}

// Covers disposal while the starts are still running; after HandleStartsComplete the pointer is
// already null.
void InitTrackingManagerCommand::DisposeSelf() {
    if (m_Starts) m_Starts->Dispose();
    m_Starts.reset();
    OfflineRetryCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
