/*
 * Hands a native message with the device id on to the callback set by Init, which must run before
 * the answer arrives or the id is dropped.
 */
#include "framework/android/DeviceIDUtilCallbackObject.h"

namespace Tarsil::Plugins {

void DeviceIDUtilCallbackObject::Init(std::function<void(const std::string&)> deviceIDCallback) {
    m_DeviceIDCallback = std::move(deviceIDCallback);
}

void DeviceIDUtilCallbackObject::HandleDeviceIDAcquired(const std::string& deviceID) {
    // The callback may destroy this object; keep it alive until the call returns.
    auto callback = m_DeviceIDCallback;
    if (callback) callback(deviceID);
}

bool DeviceIDUtilCallbackObject::ReceiveNativeMessage(const std::string& methodName,
                                                      const std::string& message) {
    // False tells the sender that this component does not handle the method.
    if (methodName != "HandleDeviceIDAcquired") return false;
    HandleDeviceIDAcquired(message);
    return true;
}

void DeviceIDUtilCallbackObject::DisposeSelf() {
    // A message that still arrives after disposal then finds no callback to run.
    m_DeviceIDCallback = nullptr;
    TBehaviour::DisposeSelf();
}

}  // namespace Tarsil::Plugins
