#include "framework/android/DeviceIDPlugin.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "framework/android/DeviceIDUtilCallbackObject.h"
#include "platform/android/AndroidBridge.h"

namespace Tarsil::Plugins {

DeviceIDPlugin::Callback DeviceIDPlugin::sz_DeviceIDCallback;
std::shared_ptr<Engine::SceneObject> DeviceIDPlugin::sz_DeviceIDCallbackObject;
std::shared_ptr<DeviceIDUtilCallbackObject> DeviceIDPlugin::sz_DeviceIDCallbackComponent;

const Engine::OnEngineReset DeviceIDPlugin::sz_Reset{[] {
    sz_DeviceIDCallback = nullptr;
    sz_DeviceIDCallbackObject.reset();
    sz_DeviceIDCallbackComponent.reset();
}};

void DeviceIDPlugin::GetDeviceID(Callback deviceIDCallback) {
    // One request at a time: a new request takes over from one still waiting for its answer. The
    // old callback object goes at once, so that the answer cannot reach it under the same name.
    auto oldObject = sz_DeviceIDCallbackObject;
    Release();
    if (Engine::IsAlive(oldObject)) Engine::Runtime::DestroyImmediate(oldObject);

    sz_DeviceIDCallback = std::move(deviceIDCallback);
    sz_DeviceIDCallbackObject = Engine::SceneObject::Create(CALLBACK_OBJECT_NAME);
    sz_DeviceIDCallbackObject->KeepAcrossSceneLoads();
    sz_DeviceIDCallbackComponent = sz_DeviceIDCallbackObject->AddComponent<DeviceIDUtilCallbackObject>();
    sz_DeviceIDCallbackComponent->Init(&DeviceIDPlugin::HandleDeviceIDAcquired);

    Platform::Android::AndroidBridge::Current()->CallStatic("com.tarsil.utils.DeviceIDUtil", "getDeviceID",
                                                            {CALLBACK_OBJECT_NAME, "HandleDeviceIDAcquired"});
}

void DeviceIDPlugin::HandleDeviceIDAcquired(const std::string& deviceID) {
    // Clean up before calling back, so that a callback may start the next request.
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
    if (sz_DeviceIDCallbackComponent) {
        sz_DeviceIDCallbackComponent->Dispose();
    } else if (Engine::IsAlive(sz_DeviceIDCallbackObject)) {
        sz_DeviceIDCallbackObject->Destroy();
    }
    sz_DeviceIDCallbackComponent.reset();
    sz_DeviceIDCallbackObject.reset();
}

}  // namespace Tarsil::Plugins
