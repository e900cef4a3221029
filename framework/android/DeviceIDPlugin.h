#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class OnEngineReset;
}

namespace Engine {
class SceneObject;
}

namespace Tarsil::Plugins {

class DeviceIDUtilCallbackObject;

// Asks the app's Android utility class for the device id; the answer arrives later as an engine
// message to the scene object "TUDeviceIDCallbackObject", which exists only while a request runs.
// The bridge supplies the current activity and holds the Java handles.
class DeviceIDPlugin {
public:
    static constexpr const char* DEVICE_ID_DISABLED = "DISABLED";
    static constexpr const char* CALLBACK_OBJECT_NAME = "TUDeviceIDCallbackObject";

    using Callback = std::function<void(bool success, const std::string& deviceID)>;

    static void GetDeviceID(Callback deviceIDCallback);
    static void HandleDeviceIDAcquired(const std::string& deviceID);

private:
    static void Release();

    static Callback sz_DeviceIDCallback;
    static std::shared_ptr<Engine::SceneObject> sz_DeviceIDCallbackObject;
    static std::shared_ptr<DeviceIDUtilCallbackObject> sz_DeviceIDCallbackComponent;
    static const Engine::OnEngineReset sz_Reset;
};

}  // namespace Tarsil::Plugins
