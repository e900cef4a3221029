/*
 * Answers a getDeviceID call by queueing one engine message instead of returning the id, so the
 * caller gets an empty JavaValue at once. The text comes from the host or from what a test put in
 * the shared state.
 */
#include "platform/android/NativeDeviceIDUtil.h"

#include <fstream>
#include <stdexcept>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/NativeMessageChannel.h"

namespace Platform::Android {
namespace {

std::string MachineId() {
    std::ifstream in("/etc/machine-id");
    std::string id;
    if (in) std::getline(in, id);
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' ')) id.pop_back();
    return id;
}

struct DeviceState {
    // A separate flag is needed because a none in answer already means silence and can't also mean
    // the default.
    bool useDefault = true;
    std::optional<std::string> answer;
};

DeviceState& St() {
    static DeviceState s;
    return s;
}

}  // namespace

void NativeDeviceIDUtil::SetAnswer(std::optional<std::string> answer) {
    St().useDefault = false;
    St().answer = std::move(answer);
}

void NativeDeviceIDUtil::ResetState() { St() = DeviceState{}; }

JavaValue NativeDeviceIDUtil::CallStatic(const std::string& method, const JavaArgs& args) {
    if (method != "getDeviceID") throw std::runtime_error("java.lang.NoSuchMethodError: " + method);
    if (args.size() != 3 || !std::holds_alternative<std::shared_ptr<AndroidJavaObject>>(args[0]) ||
        !std::holds_alternative<std::string>(args[1]) || !std::holds_alternative<std::string>(args[2]))
        throw std::invalid_argument("getDeviceID takes the activity, an object name and a method name");
    auto& s = St();
    // Only a scripted none leaves this empty and sends nothing; a host without a machine id still
    // sends, with empty text.
    std::optional<std::string> answer = s.useDefault ? std::optional<std::string>(MachineId()) : s.answer;
    if (answer) NativeMessageChannel::Send(std::get<std::string>(args[1]), std::get<std::string>(args[2]), *answer);
    return {};
}

}  // namespace Platform::Android
