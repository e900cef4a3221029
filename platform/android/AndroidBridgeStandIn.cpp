/*
 * Records calls to Java classes and works out their answers from scripts held in maps. Each entry
 * point stores the call before resolving it, so a call that then throws still shows up in Calls().
 * Resolution goes through Answer, except for the device-id request made by CallStatic, which
 * replies by message instead. The setters change only the maps, so a script affects later calls
 * and not those already recorded.
 */
#include "platform/android/AndroidBridgeStandIn.h"

#include <stdexcept>

#include "platform/android/AndroidPermissionsStandIn.h"
#include "platform/android/AppNexusSDKStandIn.h"
#include "platform/android/CustomMessagingStandIn.h"
#include "platform/android/MainActivityStandIn.h"
#include "platform/android/NativeMessageChannel.h"
#include "platform/consent/ConsentBridgeStandIn.h"
#include "platform/device/RecordedCalls.h"

namespace Platform::Android {

AndroidBridgeStandIn::AndroidBridgeStandIn()
    : m_Permissions(std::make_shared<AndroidPermissionsStandIn>()),
      m_CustomMessaging(std::make_shared<CustomMessagingStandIn>()),
      m_Consent(std::make_shared<Consent::ConsentBridgeStandIn>()),
      m_AppNexus(std::make_shared<AppNexusSDKStandIn>()),
      m_MainActivity(std::make_shared<MainActivityStandIn>()) {
    m_ClassStandIns[AndroidPermissionsStandIn::CLASS_NAME] = m_Permissions;
    m_ClassStandIns[CustomMessagingStandIn::CLASS_NAME] = m_CustomMessaging;
    m_ClassStandIns[Consent::ConsentBridgeStandIn::CLASS_NAME] = m_Consent;
    m_ClassStandIns[AppNexusSDKStandIn::CLASS_NAME] = m_AppNexus;
    m_ClassStandIns[MainActivityStandIn::CLASS_NAME] = m_MainActivity;
}

AndroidBridgeStandIn::~AndroidBridgeStandIn() = default;

std::optional<std::string> AndroidBridgeStandIn::CallStaticString(const std::string& className,
                                                                  const std::string& methodName) {
    KeepRoom(m_Calls).push_back({className, methodName});
    return Answer(className, methodName, {});
}

// The result of Answer is dropped because this kind of call returns nothing, but a scripted
// failure still leaves here as an exception. The call is recorded with withActivity true, as this
// entry point implies the activity.
void AndroidBridgeStandIn::CallStatic(const std::string& className, const std::string& methodName,
                                      const std::vector<std::string>& args) {
    std::vector<Arg> values(args.begin(), args.end());
    KeepRoom(m_Calls).push_back({className, methodName, values, true});
    if (className != DEVICE_ID_CLASS || methodName != DEVICE_ID_METHOD) {
        Answer(className, methodName, values);
        return;
    }
    // The first argument names the receiving object and the second its method; with fewer than two
    // the request is recorded but no message can be addressed.
    if (args.size() < 2) return;
    auto it = m_Answers.find({className, methodName});
    // Three cases differ here: no entry sends the empty text, an entry holding none sends nothing,
    // and an entry holding "abc" sends "abc".
    if (it != m_Answers.end() && !it->second) return;
    NativeMessageChannel::Send(args[0], args[1], it == m_Answers.end() ? std::string() : *it->second);
}

std::optional<std::string> AndroidBridgeStandIn::CallStaticWithAnswer(const std::string& className,
                                                                      const std::string& methodName,
                                                                      const std::vector<Arg>& args,
                                                                      bool withActivity) {
    KeepRoom(m_Calls).push_back({className, methodName, args, withActivity});
    // The activity is taken for the call and released whatever the call does.
    if (withActivity) ++m_HeldActivities;
    // The destructor runs after Answer has returned or thrown, so a call with an activity takes
    // the count from 0 to 1 and back to 0 even on a scripted failure. The active flag keeps a call
    // without an activity from lowering a count it never raised.
    struct Release {
        int& held;
        bool active;
        ~Release() {
            if (active) --held;
        }
    } release{m_HeldActivities, withActivity};
    return Answer(className, methodName, args);
}

std::optional<std::string> AndroidBridgeStandIn::Answer(const std::string& className,
                                                        const std::string& methodName,
                                                        const std::vector<Arg>& args) {
    if (auto f = m_Failures.find({className, methodName}); f != m_Failures.end())
        throw std::runtime_error(f->second);
    if (auto a = m_Answers.find({className, methodName}); a != m_Answers.end()) return a->second;
    if (auto c = m_ClassStandIns.find(className); c != m_ClassStandIns.end() && c->second)
        return c->second->CallStatic(methodName, args);
    return std::nullopt;
}

// Passing none stores an entry that answers none; it does not remove the script, unlike none in
// SetFailure.
void AndroidBridgeStandIn::SetStaticStringAnswer(const std::string& className, const std::string& methodName,
                                                 std::optional<std::string> answer) {
    m_Answers[{className, methodName}] = std::move(answer);
}

void AndroidBridgeStandIn::SetFailure(const std::string& className, const std::string& methodName,
                                      std::optional<std::string> message) {
    if (message) {
        m_Failures[{className, methodName}] = *message;
    } else {
        m_Failures.erase({className, methodName});
    }
}

void AndroidBridgeStandIn::SetClassStandIn(const std::string& className,
                                           std::shared_ptr<INativeClassStandIn> standIn) {
    m_ClassStandIns[className] = std::move(standIn);
}

std::vector<AndroidBridgeStandIn::Call> AndroidBridgeStandIn::CallsTo(const std::string& className) const {
    std::vector<Call> out;
    for (const auto& c : m_Calls)
        if (c.className == className) out.push_back(c);
    return out;
}

}  // namespace Platform::Android
