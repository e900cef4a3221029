#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"
#include "platform/android/INativeMessageReceiver.h"

namespace Engine {
class SceneObject;
}

// The native starts of the offerwall and video ad SDKs, through the app's main activity. Each SDK
// is started at most once per process run (the app's restart keeps the flags, the engine reset
// puts them back); a command run again completes without a native call.
namespace Vexlo::Gandrel::Command {

// The main activity class that starts the SDKs.
inline constexpr const char* MAIN_ACTIVITY_CLASS = "com.vexlo.lotto.QuibboMainActivity";

// --- AppLovin --------------------------------------------------------------------------------------

class AbstractInitAppLovinCommand : public Tarsil::Command::AbstractCommand {
public:
    static bool DID_PREVIOUSLY_INITIALIZE;

protected:
    void ExecuteActual() override;
    virtual void InitAppLovinNative() {}
};

class AndroidInitAppLovinCommand : public AbstractInitAppLovinCommand {
public:
    static constexpr const char* METHOD_INIT = "initAppLovin";

protected:
    void InitAppLovinNative() override;
};

class iOSInitAppLovinCommand : public AbstractInitAppLovinCommand {
protected:
    void InitAppLovinNative() override;
};

// --- Tapjoy ----------------------------------------------------------------------------------------

// Hears the main activity's answer to the Tapjoy start, sent by name to its scene object.
class TapJoySDKEventListener : public Engine::Component, public Platform::Android::INativeMessageReceiver {
public:
    Engine::Event<> OnSuccess;
    Engine::Event<> OnFailure;

    void onTapjoyConnectSuccess();
    void onTapjoyConnectFailure();
    void Dispose();

    bool ReceiveNativeMessage(const std::string& methodName, const std::string& message) override;
};

// Completes once the main activity reports the connection (a failure is logged and ends it
// alike); a start after the first completes at once.
class AbstractInitTapjoyCommand : public Tarsil::Command::AbstractCommand {
public:
    static bool DID_PREVIOUSLY_INITIALIZE;
    static constexpr const char* LISTENER_OBJECT_NAME = "Tapjoy SDK Init Event Listener";

protected:
    void ExecuteActual() override;
    // Makes the listener object, which outlives scene loads, and listens to it.
    virtual void InitTapjoyNative();
    virtual void CleanupNative() = 0;
    void DisposeSelf() override;

private:
    void RemoveHandlers();
    void HandleSuccess();
    void HandleFailure();

    std::shared_ptr<Engine::SceneObject> m_TapjoySDKEventListenerGO;
    std::shared_ptr<TapJoySDKEventListener> m_TapjoySDKEventListener;
};

class AndroidInitTapjoyCommand : public AbstractInitTapjoyCommand {
public:
    static constexpr const char* METHOD_INIT_TAPJOY = "initTapjoy";

protected:
    void InitTapjoyNative() override;
    void CleanupNative() override {}
};

class iOSInitTapjoyCommand : public AbstractInitTapjoyCommand {
protected:
    void InitTapjoyNative() override;
    void CleanupNative() override {}
};

// --- Vungle ----------------------------------------------------------------------------------------

// Reads the configured Vungle placement ids on every run; the native start, at most once.
class AbstractInitVungleCommand : public Tarsil::Command::AbstractCommand {
public:
    static bool DID_PREVIOUSLY_INITIALIZE;

    const std::vector<std::string>& PlacementIds() const { return m_PlacementIds; }
    void SetPlacementIds(std::vector<std::string> value) { m_PlacementIds = std::move(value); }

protected:
    void ExecuteActual() override;
    virtual void InitVungleNative() = 0;

private:
    std::vector<std::string> m_PlacementIds;
};

// The class name is spelled so. Its native start does nothing: the Vungle SDK is not started here.
class AndroidnitVungleCommand : public AbstractInitVungleCommand {
public:
    static constexpr const char* METHOD_INIT = "initVungle";

protected:
    void InitVungleNative() override {}
};

class iOSInitVungleCommand : public AbstractInitVungleCommand {
protected:
    void InitVungleNative() override;
};

}  // namespace Vexlo::Gandrel::Command
