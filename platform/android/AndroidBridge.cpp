#include "platform/android/AndroidBridge.h"

#include <map>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/INativeClass.h"
#include "platform/android/NativeBuildNumberUtil.h"
#include "platform/android/NativeDeviceIDUtil.h"

namespace Platform::Android {
namespace {

// The engine's player activity: each read of the current activity hands out a new local handle.
class PlayerClass : public INativeClass {
public:
    JavaValue CallStatic(const std::string& method, const JavaArgs&) override {
        throw std::runtime_error("java.lang.NoSuchMethodError: " + method);
    }
    JavaValue GetStatic(const std::string& field) override {
        if (field == AndroidBridge::PLAYER_CURRENT_ACTIVITY) return Make<AndroidJavaObject>("android.app.Activity");
        throw std::runtime_error("java.lang.NoSuchFieldError: " + field);
    }
};

struct BridgeState {
    std::map<std::string, std::shared_ptr<INativeClass>> classes;
    std::vector<AndroidBridge::CallRecord> calls;
    int liveHandles = 0;
    bool initialised = false;
};

BridgeState& St() {
    static BridgeState s;
    return s;
}

void InstallBuiltIns(BridgeState& s) {
    s.classes.clear();
    s.classes[AndroidBridge::PLAYER_CLASS] = std::make_shared<PlayerClass>();
    s.classes[NativeBuildNumberUtil::CLASS_NAME] = std::make_shared<NativeBuildNumberUtil>();
    s.classes[NativeDeviceIDUtil::CLASS_NAME] = std::make_shared<NativeDeviceIDUtil>();
    s.initialised = true;
}

BridgeState& Ready() {
    auto& s = St();
    if (!s.initialised) InstallBuiltIns(s);
    return s;
}

const bool s_ResetRegistered = [] {
    Engine::Runtime::AddResetHook([] { AndroidBridge::ResetState(); });
    return true;
}();

}  // namespace

void AndroidBridge::RegisterClass(const std::string& className, std::shared_ptr<INativeClass> nativeClass) {
    auto& s = Ready();
    if (nativeClass) {
        s.classes[className] = std::move(nativeClass);
    } else {
        s.classes.erase(className);
    }
}

std::shared_ptr<INativeClass> AndroidBridge::FindClass(const std::string& className) {
    auto& s = Ready();
    auto it = s.classes.find(className);
    return it == s.classes.end() ? nullptr : it->second;
}

std::vector<AndroidBridge::CallRecord> AndroidBridge::Calls() { return St().calls; }
int AndroidBridge::LiveHandleCount() { return St().liveHandles; }

void AndroidBridge::RecordCall(const std::string& className, const std::string& method, const JavaArgs& args) {
    St().calls.push_back({className, method, args});
}

void AndroidBridge::HandleOpened() { ++St().liveHandles; }
void AndroidBridge::HandleReleased() { --St().liveHandles; }

void AndroidBridge::ResetState() {
    auto& s = St();
    s.calls.clear();
    s.liveHandles = 0;
    NativeBuildNumberUtil::ResetState();
    NativeDeviceIDUtil::ResetState();
    InstallBuiltIns(s);
}

}  // namespace Platform::Android
