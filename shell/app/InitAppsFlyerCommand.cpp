/*
 * Creates the attribution manager, subscribes to its answer, arms a timer and only then starts the
 * service, so the answer and the timer race for the same handler. m_IsWaiting lets one of them
 * through; the winner ends the wait, registers the manager for tracking and runs
 * LoadLocalAppsFlyerDataCommand. The initialize event and the completion follow once that load has
 * completed.
 */
#include "shell/app/InitAppsFlyerCommand.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SystemInfo.h"
#include "framework/core/Settings.h"
#include "framework/core/UpdateHandle.h"
#include "server/data/ApiVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/AppsFlyerManager.h"
#include "server/tracking/TrackingManager.h"
#include "shell/app/LoadLocalAppsFlyerDataCommand.h"
#include "shell/context/AppContent.h"
#include "shell/context/AppTracking.h"

namespace Vexlo::Lotto::Command {

using ::Vexlo::Common::SDK::AppsFlyerManager;

// Accepts the setting only when it parses to a finite number above 0: "20" gives 20 seconds, while
// "0", "-3", "inf" and "abc" are logged and fall back to 15. An absent setting falls back without
// a log. std::stof ignores what follows a leading number, so "8s" gives 8.
float InitAppsFlyerCommand::ConversionDataWaitSeconds() {
    const auto text = Tarsil::Core::Settings::Find(SETTING_CONVERSION_DATA_WAIT);
    if (!text) return DEFAULT_CONVERSION_DATA_WAIT_SECONDS;
    try {
        const float seconds = std::stof(*text);
        if (std::isfinite(seconds) && seconds > 0) return seconds;
    } catch (const std::exception&) {
    }
    Engine::Log::Error(
        "[InitAppsFlyerCommand] - the conversion data wait setting is not a number of seconds "
        "above 0; the default is used");
    return DEFAULT_CONVERSION_DATA_WAIT_SECONDS;
}

void InitAppsFlyerCommand::ExecuteActual() {
    auto app = AppContent::Instance();
    // A default ApiVO takes over when no configuration is loaded, so the reads below never meet a
    // null pointer.
    const auto api = app->AppData && app->AppData->Api ? app->AppData->Api : Make<Data::ApiVO>();
    m_AppsFlyerManager = Make<AppsFlyerManager>(api->IsAppsFlyerEnabled);
    app->AppsFlyerManager = m_AppsFlyerManager;
    // Listener, flag and timer are all set before Init, so an answer given during Init itself is
    // already handled.
    m_AppsFlyerManager->OnConversionDataChecked.Add(this, &InitAppsFlyerCommand::HandleConversionDataChecked);
    m_IsWaiting = true;
    m_WaitHandle = Tarsil::DelayedExecution::UpdateHandle::Create("InitAppsFlyerCommand");
    m_WaitHandle->CallLaterSeconds(ConversionDataWaitSeconds(),
                                   Engine::Bound(this, [this] { HandleConversionDataWaitOver(); }));
    m_AppsFlyerManager->Init(api->AppsFlyeriOSDevKey, api->AppleID, api->AppsFlyerAndroidDevKey,
                             Engine::SystemInfo::ApplicationIdentifier());
}

void InitAppsFlyerCommand::HandleConversionDataWaitOver() {
    if (!m_IsWaiting) return;
    Engine::Log::Warning("[InitAppsFlyerCommand] - no conversion data in time: the boot goes on without it");
    HandleConversionDataChecked();
}

// Also runs from DisposeSelf, where the command may never have started or may have stopped waiting
// earlier; hence the null checks. The manager pointer is kept, because the registration that
// follows still needs it.
void InitAppsFlyerCommand::StopWaiting() {
    m_IsWaiting = false;
    if (m_AppsFlyerManager)
        m_AppsFlyerManager->OnConversionDataChecked.Remove(
            this, &InitAppsFlyerCommand::HandleConversionDataChecked);
    if (m_WaitHandle) m_WaitHandle->Dispose();
    m_WaitHandle.reset();
}

void InitAppsFlyerCommand::HandleConversionDataChecked() {
    // Whichever comes first, the answer or the end of the wait, goes on; the other finds nothing to do.
    if (!m_IsWaiting) return;
    StopWaiting();
    if (const auto& tracking = AppContent::Instance()->TrackingManager)
        tracking->RegisterTrackableSDK(Data::TrackingConstants::SDK_APPS_FLYER, m_AppsFlyerManager);
    m_Load = Make<LoadLocalAppsFlyerDataCommand>();
    m_Load->OnComplete().Add(this, &InitAppsFlyerCommand::HandleLoadComplete);
    m_Load->Execute();
}

void InitAppsFlyerCommand::HandleLoadComplete() {
    if (m_Load) m_Load->Dispose();
    m_Load.reset();
    AppTracking::TrackEvent(Data::TrackingConstants::APPSFLYER_INITIALIZE, {},
                            Data::TrackingConstants::SDK_LOTTO_AF_SET);
    CompleteCommand();
}

// The wait is stopped before the manager pointer is dropped, since removing the listener goes
// through that pointer.
void InitAppsFlyerCommand::DisposeSelf() {
    StopWaiting();
    if (m_Load) m_Load->Dispose();
    m_Load.reset();
    m_AppsFlyerManager.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
