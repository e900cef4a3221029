#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/android/JavaValue.h"

namespace Platform::Android {

class INativeClass;

// The bridge to the Android side: the Java classes it knows (the engine's player class and the
// app's own utility classes, as stand-ins), every static call made through it, and the number of
// handles not yet released. The engine's reset restores the built-in classes and forgets the rest.
class AndroidBridge {
public:
    // The engine's player class and its static field holding the current activity.
    static constexpr const char* PLAYER_CLASS = "engine.player.PlayerActivity";
    static constexpr const char* PLAYER_CURRENT_ACTIVITY = "currentActivity";

    struct CallRecord {
        std::string className;
        std::string method;
        JavaArgs args;
    };

    // Replaces (or adds) the class under this name; none removes it.
    static void RegisterClass(const std::string& className, std::shared_ptr<INativeClass> nativeClass);
    static std::shared_ptr<INativeClass> FindClass(const std::string& className);

    static std::vector<CallRecord> Calls();
    static int LiveHandleCount();

    static void RecordCall(const std::string& className, const std::string& method, const JavaArgs& args);
    static void HandleOpened();
    static void HandleReleased();

    // Back to the built-in classes, no calls, no handles.
    static void ResetState();
};

}  // namespace Platform::Android
