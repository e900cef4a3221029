/*
 * Carries permission checks and requests to the Android bridge and raises the answers as events.
 * On Android, Ask sends the names together with the listener object's name; the answer comes in at
 * the listener component, whose events run the two handlers, and these lower the pending flag and
 * raise the manager's own events. On other platforms the same events are raised with made-up
 * grants before the call returns, and the bridge is not used. Callers therefore need to subscribe
 * before they ask.
 */
#include "framework/android/AndroidOSPermissionsManager.h"

#include "engine/core/SceneObject.h"
#include "framework/android/AndroidOSPermissionEventListener.h"
#include "framework/core/EventHandlerExtensions.h"
#include "platform/android/AndroidBridge.h"
#include "platform/device/RuntimePlatform.h"

namespace Tarsil::Android::Permissions {

std::shared_ptr<AndroidOSPermissionsManager> AndroidOSPermissionsManager::Create() {
    auto manager = Make<AndroidOSPermissionsManager>();
    // Ask passes this same name to the Java side, so the object must carry it for the answer to
    // find its way back.
    manager->m_EventListenerGO = Engine::SceneObject::Create(LISTENER_OBJECT_NAME);
    manager->m_EventListenerGO->KeepAcrossSceneLoads();
    manager->m_EventListener = manager->m_EventListenerGO->AddComponent<AndroidOSPermissionEventListener>();
    manager->m_EventListener->OnCheckPermissionsResult.Add(
        manager.get(), &AndroidOSPermissionsManager::HandleOnCheckPermissionsResult);
    manager->m_EventListener->OnRequestPermissionsResult.Add(
        manager.get(), &AndroidOSPermissionsManager::HandleOnRequestPermissionsResult);
    if (Platform::RuntimePlatform::Current().IsAndroid()) {
        manager->m_EngineJavaClass = true;
        manager->m_EngineJavaActivity = true;
    }
    return manager;
}

void AndroidOSPermissionsManager::CheckPermissions(const std::vector<std::string>& permissions) {
    if (!Platform::RuntimePlatform::Current().IsAndroid()) {
        FakeCheckReturn(permissions);
        return;
    }
    Ask(CHECK_PERMISSIONS_NAME, permissions);
}

void AndroidOSPermissionsManager::RequestPermissions(const std::vector<std::string>& permissions) {
    if (!Platform::RuntimePlatform::Current().IsAndroid()) {
        FakeRequestReturn(permissions);
        return;
    }
    Ask(REQUEST_PERMISSIONS_NAME, permissions);
}

// Sends the names as one text joined by "&", the separator that the listener splits answers at:
// {"a", "b"} goes out as "a&b".
void AndroidOSPermissionsManager::Ask(const char* method, const std::vector<std::string>& permissions) {
    std::string joined;
    for (const auto& name : permissions) {
        if (!joined.empty()) joined += "&";
        joined += name;
    }
    // A pending call's bridge handle is taken over by this one; the first answer releases it.
    m_AndroidPermissionsActivity = true;
    Platform::Android::AndroidBridge::Current()->CallStaticWithAnswer(
        JAVA_CLASS_NAME, method, {joined, std::string(LISTENER_OBJECT_NAME)}, true);
}

// Keeps the order and any duplicates of the input; {"a"} gives one record that is granted and
// needs no rationale, and an empty list gives an empty answer.
std::vector<AndroidPermission> AndroidOSPermissionsManager::BuildFakePermissions(
    const std::vector<std::string>& permissions) {
    std::vector<AndroidPermission> out;
    out.reserve(permissions.size());
    for (const auto& name : permissions)
        out.push_back({name, true, false});
    return out;
}

void AndroidOSPermissionsManager::FakeCheckReturn(const std::vector<std::string>& permissions) {
    AndroidOSPermissionsEventArgs args;
    args.Permissions = BuildFakePermissions(permissions);
    Dispatch(OnCheckPermissionsResult, this, args);
}

void AndroidOSPermissionsManager::FakeRequestReturn(const std::vector<std::string>& permissions) {
    AndroidOSPermissionsEventArgs args;
    args.Permissions = BuildFakePermissions(permissions);
    Dispatch(OnRequestPermissionsResult, this, args);
}

// The flag falls before the event is raised, so a subscriber can start the next call from its
// handler and IsPending stays true for that new call.
void AndroidOSPermissionsManager::HandleOnCheckPermissionsResult(Engine::Object*,
                                                                 const AndroidOSPermissionsEventArgs& args) {
    m_AndroidPermissionsActivity = false;
    Dispatch(OnCheckPermissionsResult, this, args);
}

void AndroidOSPermissionsManager::HandleOnRequestPermissionsResult(
    Engine::Object*, const AndroidOSPermissionsEventArgs& args) {
    m_AndroidPermissionsActivity = false;
    Dispatch(OnRequestPermissionsResult, this, args);
}

void AndroidOSPermissionsManager::DisposeSelf() {
    m_EngineJavaActivity = false;
    m_EngineJavaClass = false;
    m_AndroidPermissionsActivity = false;
    // The listener may already have been disposed of apart from the manager, hence the check
    // before disposing of it here.
    if (m_EventListener && !m_EventListener->IsDisposed()) m_EventListener->Dispose();
    m_EventListener.reset();
    m_EventListenerGO.reset();
    OnCheckPermissionsResult.Clear();
    OnRequestPermissionsResult.Clear();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Android::Permissions
