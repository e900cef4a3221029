/*
 * Chains the device id, the manager's creation and the service start: ExecuteActual asks for the
 * id, and HandleDeviceIDAcquired does the rest once it arrives. The manager is placed in the app
 * context and registered for tracking before Init is called. Each of the three outcomes leads to
 * CompleteCommand. Disposal removes only this command's own listeners, and the app context goes on
 * holding the manager.
 */
#include "shell/app/InitLeanplumCommand.h"

#include "engine/core/Log.h"
#include "engine/core/SystemInfo.h"
#include "framework/android/DeviceIDPlugin.h"
#include "server/data/ApiVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/FullscreenLPDialogDefinition.h"
#include "server/tracking/LPDefineActionVO.h"
#include "server/tracking/LeanplumManager.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"
#include "shell/context/AppTracking.h"

namespace Vexlo::Lotto::Command {

using Tarsil::Plugins::DeviceIDPlugin;
using ::Vexlo::Common::SDK::LeanplumManager;

std::shared_ptr<::Vexlo::Common::SDK::LPDefineActionVO> InitLeanplumCommand::DefineFullScreenLPDialog() {
    return ::Vexlo::Common::SDK::FullscreenLPDialogDefinition::Build();
}

void InitLeanplumCommand::ExecuteActual() {
    Engine::Log::Info("InitLeanplumCommand");
    DeviceIDPlugin::GetDeviceID(Engine::Bound(this, [this](bool success, const std::string& deviceID) {
        HandleDeviceIDAcquired(success, deviceID);
    }));
}

void InitLeanplumCommand::HandleDeviceIDAcquired(bool success, const std::string& deviceID) {
    Engine::Log::Info("HandleDeviceIDAcquired");
    // A successful "abc" is used as it is. A failure, or a success that answers
    // DEVICE_ID_DISABLED, uses the engine's identifier instead.
    const std::string id = success && deviceID != DeviceIDPlugin::DEVICE_ID_DISABLED
                               ? deviceID
                               : Engine::SystemInfo::DeviceUniqueIdentifier();
    const std::vector<std::shared_ptr<::Vexlo::Common::SDK::LPDefineActionVO>> customMessages{
        DefineFullScreenLPDialog()};

    auto app = AppContent::Instance();
    const auto api = app->AppData && app->AppData->Api ? app->AppData->Api : Make<Data::ApiVO>();
    m_LeanplumManager = Make<LeanplumManager>(api->IsLeanplumEnabled);
    app->LeanplumManager = m_LeanplumManager;
    // Registration is skipped when there is no tracking manager, which is why
    // InitTrackingManagerCommand creates one before it runs this command.
    if (app->TrackingManager)
        app->TrackingManager->RegisterTrackableSDK(Data::TrackingConstants::SDK_LEANPLUM, m_LeanplumManager);

    // The tracking handler belongs to the manager: it outlives this command.
    m_LeanplumManager->OnInitSuccess.Add(m_LeanplumManager.get(), [] {
        AppTracking::TrackEvent(Data::TrackingConstants::LEANPLUM_INITIALIZE);
    });
    // A lambda cannot be named again to remove it, so the three listener tokens are kept for
    // Unsubscribe.
    m_SuccessListener = m_LeanplumManager->OnInitSuccess.Add(this, [this] { HandleLeanplumInitSuccess(); });
    m_FailedListener = m_LeanplumManager->OnInitFailed.Add(this, [this] { HandleLeanplumInitFailed(); });
    m_TimeoutListener = m_LeanplumManager->OnInitTimeout.Add(this, [this] { HandleLeanplumInitTimeout(); });
    // The app context's own handler: it outlives this command and unsubscribes when it is disposed.
    m_LeanplumManager->OnCustomMessageReceived.Add(app.get(),
                                                   &AppContent::HandleLeanplumCustomMessageReceived);

    // Comes last, so that an outcome or a custom message reported during Init already finds its
    // listener.
    m_LeanplumManager->Init(app->BuildNumber, api->LeanplumAppID, api->LeanplumProdKey, id,
                            api->LeanplumGcmSenderId, customMessages);
}

void InitLeanplumCommand::HandleLeanplumInitSuccess() {
    Engine::Log::Info("HandleLeanplumInitSuccess");
    CompleteCommand();
}

// Completes just as a success does; the difference is that the initialize event is not sent,
// because it hangs on OnInitSuccess alone.
void InitLeanplumCommand::HandleLeanplumInitFailed() {
    Engine::Log::Info("HandleLeanplumInitFailed");
    CompleteCommand();
}

void InitLeanplumCommand::HandleLeanplumInitTimeout() {
    Engine::Log::Info("HandleLeanplumInitTimeout");
    CompleteCommand();
}

// Disposal may come before the device id has arrived; there is then no manager and the listener
// tokens are still 0.
void InitLeanplumCommand::Unsubscribe() {
    if (m_LeanplumManager) {
        m_LeanplumManager->OnInitSuccess.Remove(m_SuccessListener);
        m_LeanplumManager->OnInitFailed.Remove(m_FailedListener);
        m_LeanplumManager->OnInitTimeout.Remove(m_TimeoutListener);
    }
    m_SuccessListener = m_FailedListener = m_TimeoutListener = 0;
}

// Unsubscribing goes through the manager, so it has to precede the reset. The reset gives up this
// command's share only.
void InitLeanplumCommand::DisposeSelf() {
    Unsubscribe();
    m_LeanplumManager.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
