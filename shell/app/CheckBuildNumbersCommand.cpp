/*
 * Holds up the boot sequence until the running build passes two version checks or the player
 * declines an optional update. The check either completes the command or shows a dialog and leaves
 * it open. The update button registers for the resumed event and opens the store; the resume then
 * drops that registration and runs the check afresh. The listener token is the state that links
 * these steps, and disposal clears it too.
 */
#include "shell/app/CheckBuildNumbersCommand.h"

#include "framework/android/BuildNumberPlugin.h"
#include "framework/application/TApplication.h"
#include "platform/device/ExternalURL.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/LaunchVO.h"
#include "shell/context/AppContent.h"
#include "shell/context/AppTracking.h"

namespace Vexlo::Lotto::Command {

using Data::CopyConstants;
using Data::GenericErrorDataVOExtensions;
using Tarsil::Plugins::BuildNumberPlugin;

void CheckBuildNumbersCommand::ExecuteActual() {
    if (RetryLaterWhenOffline()) return;
    AppTracking::TrackEvent("DEBUG_CHECK_BUILD_NUMBERS",
                            {{"Build Number", AppContent::Instance()->BuildNumber}});
    CheckBuildNumbers();
}

// The minimum is tested first because a build below both must get the stricter dialog: build 90
// against a minimum of 100 and a recommended 120 returns at the first test. Without launch data
// both comparisons get an empty text.
void CheckBuildNumbersCommand::CheckBuildNumbers() {
    auto app = AppContent::Instance();
    const auto& launch = app->AppData ? app->AppData->Launch : nullptr;
    const std::string minimum = launch ? launch->MinAppVersion : "";
    const std::string recommended = launch ? launch->RecAppVersion : "";
    if (BuildNumberPlugin::CompareBuildNumbers(app->BuildNumber, minimum) < 0) {
        ShowUpdateDialog(true);
        return;
    }
    if (BuildNumberPlugin::CompareBuildNumbers(app->BuildNumber, recommended) < 0) {
        ShowUpdateDialog(false);
        return;
    }
    CompleteCommand();
}

// Neither dialog completes the command by being shown. The second button, added when the update is
// optional, is the direct way on; otherwise the command waits for a later check to pass.
void CheckBuildNumbersCommand::ShowUpdateDialog(bool required) {
    auto vo = Data::GenericErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddHeader(
        vo, required ? CopyConstants::CP_GE_UPDATE_REQ : CopyConstants::CP_GE_UPDATE_AVL, true);
    GenericErrorDataVOExtensions::AddMessage(
        vo, required ? CopyConstants::CP_GE_UPDATE_REQ_BODY : CopyConstants::CP_GE_UPDATE_AVL_BODY, true);
    GenericErrorDataVOExtensions::AddButton(vo, CopyConstants::CP_GE_UPDATE,
                                            Engine::Bound(this, [this] { HandleUpdate(); }), true, true);
    if (!required)
        GenericErrorDataVOExtensions::AddButton(vo, CopyConstants::CP_GE_NO_THANKS,
                                                Engine::Bound(this, [this] { HandleNoThanks(); }), true,
                                                true);
    AppContent::Instance()->ShowGenericError(vo, std::nullopt);
}

void CheckBuildNumbersCommand::HandleUpdate() {
    // Pressing the button again would otherwise overwrite the token of the earlier listener, which
    // could then no longer be removed.
    StopListeningForResume();
    // Registered before the store opens, so the return to the app cannot come ahead of the
    // listener.
    m_ResumedToken = Tarsil::Core::TApplication::OnAppResumed.Add(this, [this] { HandleAppResumed(); });
    auto app = AppContent::Instance();
    Platform::ExternalURL::Open(app->AppData && app->AppData->Config ? app->AppData->Config->AppStoreURL
                                                                     : "");
}

// The listener goes first, so one trip to the store gives one new check; another press of the
// update button registers again.
void CheckBuildNumbersCommand::HandleAppResumed() {
    StopListeningForResume();
    CheckBuildNumbers();
}

void CheckBuildNumbersCommand::HandleNoThanks() {
    CompleteCommand();
}

// Zero stands for no listener, which makes repeated calls harmless.
void CheckBuildNumbersCommand::StopListeningForResume() {
    if (m_ResumedToken) Tarsil::Core::TApplication::OnAppResumed.Remove(m_ResumedToken);
    m_ResumedToken = 0;
}

void CheckBuildNumbersCommand::DisposeSelf() {
    StopListeningForResume();
    OfflineRetryCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
