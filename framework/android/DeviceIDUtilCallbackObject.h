#pragma once

#include <functional>
#include <string>

#include "framework/core/TBehaviour.h"
#include "platform/android/INativeMessageReceiver.h"

namespace Tarsil::Plugins {

// Receives the device-id answer that the Android side sends to its scene object by method name.
class DeviceIDUtilCallbackObject : public Core::TBehaviour, public Platform::Android::INativeMessageReceiver {
public:
    void Init(std::function<void(const std::string&)> deviceIDCallback);
    void HandleDeviceIDAcquired(const std::string& deviceID);

    bool ReceiveNativeMessage(const std::string& methodName, const std::string& message) override;

protected:
    void DisposeSelf() override;

private:
    std::function<void(const std::string&)> m_DeviceIDCallback;
};

}  // namespace Tarsil::Plugins
