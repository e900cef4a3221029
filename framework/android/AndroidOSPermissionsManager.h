#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/android/AndroidPermission.h"
#include "framework/core/TAbstractDisposable.h"

namespace Engine {
class SceneObject;
}

namespace Tarsil::Android::Permissions {

class AndroidOSPermissionEventListener;

// Checks and requests Android runtime permissions through the app's permissions bridge; the
// answers come back as engine messages to the listener object. Off Android every permission is
// granted at once, without rationale. One check or request at a time.
class AndroidOSPermissionsManager : public Core::TAbstractDisposable {
public:
    static constexpr char JAVA_CLASS_NAME[] = "com.tarsil.utils.AndroidPermissionsBridgeActivity";
    static constexpr char CHECK_PERMISSIONS_NAME[] = "CheckPermissions";
    static constexpr char REQUEST_PERMISSIONS_NAME[] = "RequestPermissions";
    static constexpr char LISTENER_OBJECT_NAME[] = "[Android OS Permissions Listener]";

    // Makes the manager with its listener object (kept across scene loads).
    static std::shared_ptr<AndroidOSPermissionsManager> Create();

    Engine::Event<AndroidOSPermissionsEventArgs> OnCheckPermissionsResult;
    Engine::Event<AndroidOSPermissionsEventArgs> OnRequestPermissionsResult;

    void CheckPermissions(const std::vector<std::string>& permissions);
    void RequestPermissions(const std::vector<std::string>& permissions);

    static std::vector<AndroidPermission> BuildFakePermissions(const std::vector<std::string>& permissions);

    // A check or request waits for its answer.
    bool IsPending() const { return m_AndroidPermissionsActivity; }

protected:
    void DisposeSelf() override;

private:
    void Ask(const char* method, const std::vector<std::string>& permissions);
    void FakeCheckReturn(const std::vector<std::string>& permissions);
    void FakeRequestReturn(const std::vector<std::string>& permissions);
    void HandleOnCheckPermissionsResult(Engine::Object* sender, const AndroidOSPermissionsEventArgs& args);
    void HandleOnRequestPermissionsResult(Engine::Object* sender, const AndroidOSPermissionsEventArgs& args);

    // Android only: the engine's player class and its activity are held from creation on; the
    // bridge class while a check or request is pending.
    bool m_EngineJavaClass = false;
    bool m_EngineJavaActivity = false;
    bool m_AndroidPermissionsActivity = false;
    std::shared_ptr<Engine::SceneObject> m_EventListenerGO;
    std::shared_ptr<AndroidOSPermissionEventListener> m_EventListener;
};

}  // namespace Tarsil::Android::Permissions
