#include "framework/android/DeviceIDPlugin.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "framework/android/DeviceIDUtilCallbackObject.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"

namespace Tarsil::Plugins {

using Platform::Android::AndroidBridge;
using Platform::Android::AndroidJavaClass;

DeviceIDPlugin::Callback DeviceIDPlugin::sz_DeviceIDCallback;
std::shared_ptr<AndroidJavaClass> DeviceIDPlugin::sz_EngineMainJC;
std::shared_ptr<Platform::Android::AndroidJavaObject> DeviceIDPlugin::sz_EngineCurrentActivityJO;
std::shared_ptr<Engine::SceneObject> DeviceIDPlugin::sz_DeviceIDCallbackObject;
std::shared_ptr<DeviceIDUtilCallbackObject> DeviceIDPlugin::sz_DeviceIDCallbackComponent;
std::shared_ptr<AndroidJavaClass> DeviceIDPlugin::sz_TarsilUtilsJC;

const bool DeviceIDPlugin::sz_ResetRegistered = [] {
    Engine::Runtime::AddResetHook([] {
        sz_DeviceIDCallback = nullptr;
        sz_EngineMainJC.reset();
        sz_EngineCurrentActivityJO.reset();
        sz_DeviceIDCallbackObject.reset();
        sz_DeviceIDCallbackComponent.reset();
        sz_TarsilUtilsJC.reset();
    });
    return true;
}();

void DeviceIDPlugin::GetDeviceID(Callback deviceIDCallback) {
    // One request at a time: a new request takes over from one still waiting for its answer. The
    // old callback object goes at once, so that the answer cannot reach it under the same name.
    auto oldObject = sz_DeviceIDCallbackObject;
    Release();
    if (Engine::IsAlive(oldObject)) Engine::Runtime::DestroyImmediate(oldObject);
    sz_DeviceIDCallback = std::move(deviceIDCallback);
    sz_EngineMainJC = Make<AndroidJavaClass>(AndroidBridge::PLAYER_CLASS);
    sz_EngineCurrentActivityJO = sz_EngineMainJC->GetStaticObject(AndroidBridge::PLAYER_CURRENT_ACTIVITY);

    sz_DeviceIDCallbackObject = Engine::SceneObject::Create(CALLBACK_OBJECT_NAME);
    sz_DeviceIDCallbackObject->KeepAcrossSceneLoads();
    sz_DeviceIDCallbackComponent = sz_DeviceIDCallbackObject->AddComponent<DeviceIDUtilCallbackObject>();
    sz_DeviceIDCallbackComponent->Init(&DeviceIDPlugin::HandleDeviceIDAcquired);

    sz_TarsilUtilsJC = Make<AndroidJavaClass>("com.tarsil.utils.DeviceIDUtil");
    sz_TarsilUtilsJC->CallStatic("getDeviceID", {sz_EngineCurrentActivityJO, std::string(CALLBACK_OBJECT_NAME),
                                                 std::string("HandleDeviceIDAcquired")});
}

void DeviceIDPlugin::HandleDeviceIDAcquired(const std::string& deviceID) {
    auto callback = std::move(sz_DeviceIDCallback);
    sz_DeviceIDCallback = nullptr;
    Release();
    if (!callback) return;
    if (deviceID.empty() || deviceID == DEVICE_ID_DISABLED) {
        callback(false, DEVICE_ID_DISABLED);
    } else {
        callback(true, deviceID);
    }
}

void DeviceIDPlugin::Release() {
    if (sz_EngineCurrentActivityJO) sz_EngineCurrentActivityJO->Dispose();
    if (sz_EngineMainJC) sz_EngineMainJC->Dispose();
    if (sz_TarsilUtilsJC) sz_TarsilUtilsJC->Dispose();
    sz_EngineCurrentActivityJO.reset();
    sz_EngineMainJC.reset();
    sz_TarsilUtilsJC.reset();
    if (sz_DeviceIDCallbackComponent) sz_DeviceIDCallbackComponent->Dispose();
    else if (Engine::IsAlive(sz_DeviceIDCallbackObject)) sz_DeviceIDCallbackObject->Destroy();
    sz_DeviceIDCallbackComponent.reset();
    sz_DeviceIDCallbackObject.reset();
}

}  // namespace Tarsil::Plugins
