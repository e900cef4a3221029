/*
 * Starts ad SDKs as commands, each kind behind a static flag that allows one start per process
 * run. The base classes own the flag and the completion, and the platform subclasses supply the
 * native step. AppLovin and Vungle complete as soon as that step returns, while the first Tapjoy
 * command stays executing until its listener relays success or failure. Where a native call is
 * made, it goes to the main activity class and only on Android.
 */
#include "ads/app/InitAdSdkCommands.h"

#include "ads/app/AdNetworkConstants.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/IAndroidBridge.h"
#include "platform/device/RuntimePlatform.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/UserDataVO.h"
#include "server/tracking/EmailStripper.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Gandrel::Command {

// Static, so a new command object sees that an earlier one has already made the start.
bool AbstractInitAppLovinCommand::DID_PREVIOUSLY_INITIALIZE = false;
bool AbstractInitTapjoyCommand::DID_PREVIOUSLY_INITIALIZE = false;
bool AbstractInitVungleCommand::DID_PREVIOUSLY_INITIALIZE = false;

namespace {
// A flag for a further SDK belongs in this list too, or it would keep its value across an engine
// reset.
const Engine::RestoredOnReset s_Restored{AbstractInitAppLovinCommand::DID_PREVIOUSLY_INITIALIZE,
                                         AbstractInitTapjoyCommand::DID_PREVIOUSLY_INITIALIZE,
                                         AbstractInitVungleCommand::DID_PREVIOUSLY_INITIALIZE};
}  // namespace

// --- AppLovin --------------------------------------------------------------------------------------

void AbstractInitAppLovinCommand::ExecuteActual() {
    if (!DID_PREVIOUSLY_INITIALIZE) {
        // Set before the native step, so the start counts as used whatever that step does, and a
        // later command does not repeat it.
        DID_PREVIOUSLY_INITIALIZE = true;
        InitAppLovinNative();
    }
    CompleteCommand();
}

void AndroidInitAppLovinCommand::InitAppLovinNative() {
    Engine::Log::Info("AndroidInitAppLovinCommand");
    // Off Android only the bridge call is skipped; the base class still completes the command.
    if (!Platform::RuntimePlatform::Current().IsAndroid()) return;
    Platform::Android::AndroidBridge::Current()->CallStaticWithAnswer(MAIN_ACTIVITY_CLASS, METHOD_INIT,
                                                                      {"false"}, true);
}

void iOSInitAppLovinCommand::InitAppLovinNative() {
    Engine::Log::Info("iOSInitAppLovinCommand");
}

// --- Tapjoy ----------------------------------------------------------------------------------------

void TapJoySDKEventListener::onTapjoyConnectSuccess() {
    // Once the command has removed its handlers, a late answer finds no listener and is dropped.
    if (OnSuccess.HasListeners()) OnSuccess.Invoke(this);
}

void TapJoySDKEventListener::onTapjoyConnectFailure() {
    if (OnFailure.HasListeners()) OnFailure.Invoke(this);
}

void TapJoySDKEventListener::Dispose() {
    OnSuccess.Clear();
    OnFailure.Clear();
}

// Matches the method name exactly, and returns true when the message was taken. The message text
// is ignored, so a failure carries no reason.
bool TapJoySDKEventListener::ReceiveNativeMessage(const std::string& methodName, const std::string&) {
    if (methodName == "onTapjoyConnectSuccess") {
        onTapjoyConnectSuccess();
        return true;
    }
    if (methodName == "onTapjoyConnectFailure") {
        onTapjoyConnectFailure();
        return true;
    }
    return false;
}

void AbstractInitTapjoyCommand::ExecuteActual() {
    if (DID_PREVIOUSLY_INITIALIZE) {
        // A later command does not wait for the connection: it completes even while the first one
        // is still waiting for its answer.
        CompleteCommand();
        return;
    }
    DID_PREVIOUSLY_INITIALIZE = true;
    // No completion follows here; HandleSuccess or HandleFailure brings it.
    InitTapjoyNative();
}

void AbstractInitTapjoyCommand::InitTapjoyNative() {
    // The Android start passes this same name to the activity as the address for its answer, so
    // the object has to carry it.
    m_TapjoySDKEventListenerGO = Engine::SceneObject::Create(LISTENER_OBJECT_NAME);
    m_TapjoySDKEventListener = m_TapjoySDKEventListenerGO->AddComponent<TapJoySDKEventListener>();
    m_TapjoySDKEventListenerGO->KeepAcrossSceneLoads();
    m_TapjoySDKEventListener->OnSuccess.Add(this, &AbstractInitTapjoyCommand::HandleSuccess);
    m_TapjoySDKEventListener->OnFailure.Add(this, &AbstractInitTapjoyCommand::HandleFailure);
}

void AbstractInitTapjoyCommand::RemoveHandlers() {
    // Null when the flag was already set and no listener was made, and after disposal.
    if (!m_TapjoySDKEventListener) return;
    m_TapjoySDKEventListener->OnSuccess.Remove(this, &AbstractInitTapjoyCommand::HandleSuccess);
    m_TapjoySDKEventListener->OnFailure.Remove(this, &AbstractInitTapjoyCommand::HandleFailure);
}

void AbstractInitTapjoyCommand::HandleSuccess() {
    // Unhooked first, so a second answer cannot complete the command again.
    RemoveHandlers();
    CleanupNative();
    CompleteCommand();
}

void AbstractInitTapjoyCommand::HandleFailure() {
    RemoveHandlers();
    // A failed connection is only logged. The command still completes, so the steps after it run
    // without Tapjoy.
    Engine::Log::Info("Tapjoy init failed");
    CleanupNative();
    CompleteCommand();
}

void AbstractInitTapjoyCommand::DisposeSelf() {
    // Comes before the resets, because unhooking needs the listener pointer.
    RemoveHandlers();
    // The listener object stays for the rest of the run.
    m_TapjoySDKEventListener.reset();
    m_TapjoySDKEventListenerGO.reset();
    Tarsil::Command::AbstractCommand::DisposeSelf();
}

void AndroidInitTapjoyCommand::InitTapjoyNative() {
    // The base call goes first: the listener must exist and be hooked before the activity is able
    // to answer.
    AbstractInitTapjoyCommand::InitTapjoyNative();
    Engine::Log::Info("AndroidInitTapjoyCommand");
    if (!Platform::RuntimePlatform::Current().IsAndroid()) return;
    const auto& user = Lotto::AppContent::Instance()->UserData();
    // The player's GMT() text goes through Strip before it is handed to the SDK; without a player,
    // Strip receives nullopt.
    const std::string userId =
        Common::SDK::EmailStripper::Strip(user ? std::optional<std::string>(user->GMT()) : std::nullopt);
    Engine::Log::Info("AndroidInitTapjoyCommand: the current activity starts Tapjoy");
    Platform::Android::AndroidBridge::Current()->CallStaticWithAnswer(
        MAIN_ACTIVITY_CLASS, METHOD_INIT_TAPJOY,
        {LISTENER_OBJECT_NAME, userId, Lotto::Data::AdNetworkConstants::TAPJOY_APP_ID(), "false"}, true);
}

void iOSInitTapjoyCommand::InitTapjoyNative() {
    AbstractInitTapjoyCommand::InitTapjoyNative();
    Engine::Log::Info("iOSInitTapjoyCommand");
}

// --- Vungle ----------------------------------------------------------------------------------------

void AbstractInitVungleCommand::ExecuteActual() {
    auto app = Lotto::AppContent::Instance();
    // Read ahead of the flag check, so a later command has its ids too, and they replace whatever
    // SetPlacementIds stored. Without a configuration the list holds one empty id, so its size is
    // 1, not 0.
    m_PlacementIds = app->AppData && app->AppData->Config ? app->AppData->Config->VunglePlacementIds
                                                          : std::vector<std::string>{""};
    if (!DID_PREVIOUSLY_INITIALIZE) {
        DID_PREVIOUSLY_INITIALIZE = true;
        InitVungleNative();
    }
    CompleteCommand();
}

// Only logs; the base class completes the command right after.
void iOSInitVungleCommand::InitVungleNative() {
    Engine::Log::Info("iOSInitVungleCommand");
}

}  // namespace Vexlo::Gandrel::Command
