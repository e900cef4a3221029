/*
 * Carries calls between the app and a static Java class on Android, with arguments and answers as
 * text. The Get methods go through Read and turn its text into the wanted type; the action, mute
 * and release methods go through Run, which ignores the answer. In the other direction
 * ReceiveNativeMessage raises OnCustomMessageReceived with the context name, which listeners then
 * use for their reads. All outgoing calls depend on m_LeanplumCustomMessaging, which OnCreate sets
 * and DisposeSelf clears.
 */
#include "server/tracking/LeanplumCustomMessageManager.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/data/SerializationUtil.h"
#include "framework/util/ColorUtil.h"
#include "platform/android/AndroidBridge.h"
#include "platform/device/RuntimePlatform.h"
#include "server/tracking/LPDefineActionVO.h"

namespace Vexlo::Common::SDK {
namespace {
// Lets "True" and "true" count alike. The cast to unsigned char is needed because std::tolower is
// undefined for negative char values.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

void LeanplumCustomMessageManager::OnCreate() {
    TBehaviour::OnCreate();
    // Native messages are addressed to the scene object by name, so the object must bear this name
    // and outlive scene changes to keep receiving them.
    SceneObject()->SetName(OBJECT_NAME);
    SceneObject()->KeepAcrossSceneLoads();
    m_LeanplumCustomMessaging = Platform::RuntimePlatform::Current().IsAndroid();
}

bool LeanplumCustomMessageManager::DefineLeanplumAction(const std::shared_ptr<LPDefineActionVO>& vo) {
    if (!m_LeanplumCustomMessaging || !vo) return false;
    const std::string json = vo->Serialization()->SerializeToJSONString();
    auto answer = Platform::Android::AndroidBridge::Current()->CallStaticWithAnswer(
        JAVA_CLASS_NAME, "DefineLeanplumAction", {json}, true);
    // No answer, or any text other than "true" in whatever case, counts as not defined.
    return answer && Lower(*answer) == "true";
}

// None means either that the bridge is not bound or that the call gave no answer; a caller that
// must tell these apart tests the flag itself.
std::optional<std::string> LeanplumCustomMessageManager::Read(const char* method,
                                                              const std::string& contextName,
                                                              const std::string& name) {
    if (!m_LeanplumCustomMessaging) return std::nullopt;
    return Platform::Android::AndroidBridge::Current()->CallStaticWithAnswer(JAVA_CLASS_NAME, method,
                                                                             {contextName, name}, false);
}

// The Java method gets one or two arguments depending on name: RunContextAction sends the context
// and the action, ReleaseContext the context alone.
void LeanplumCustomMessageManager::Run(const char* method, const std::string& contextName,
                                       const std::optional<std::string>& name) {
    if (!m_LeanplumCustomMessaging) return;
    std::vector<Platform::Android::IAndroidBridge::Arg> args{contextName};
    if (name) args.push_back(*name);
    Platform::Android::AndroidBridge::Current()->CallStaticWithAnswer(JAVA_CLASS_NAME, method, args, false);
}

std::string LeanplumCustomMessageManager::GetContextString(const std::string& contextName,
                                                           const std::string& stringName) {
    // Tested here as well as in Read, so that a missing bridge gives the placeholder while a
    // missing answer gives the empty text.
    if (!m_LeanplumCustomMessaging) return EDITOR_NOT_IMPLEMENTED_STRING;
    return Read("GetContextString", contextName, stringName).value_or("");
}

std::string LeanplumCustomMessageManager::GetContextFile(const std::string& contextName,
                                                         const std::string& fileName) {
    if (!m_LeanplumCustomMessaging) return EDITOR_NOT_IMPLEMENTED_STRING;
    return Read("GetContextFile", contextName, fileName).value_or("");
}

int32_t LeanplumCustomMessageManager::GetContextInt(const std::string& contextName,
                                                    const std::string& intName) {
    auto text = Read("GetContextInt", contextName, intName);
    // Leading digits are enough: "42" gives 42, "12abc" gives 12 and "abc" gives 0. A result of 0
    // may therefore also mean no bridge, no answer or unreadable text.
    return text ? static_cast<int32_t>(std::strtol(text->c_str(), nullptr, 10)) : 0;
}

float LeanplumCustomMessageManager::GetContextFloat(const std::string& contextName,
                                                    const std::string& floatName) {
    auto text = Read("GetContextFloat", contextName, floatName);
    // As with the integers, text without a leading number reads as 0, the same as no answer.
    return text ? std::strtof(text->c_str(), nullptr) : 0.0f;
}

bool LeanplumCustomMessageManager::GetContextBool(const std::string& contextName,
                                                  const std::string& boolName) {
    auto text = Read("GetContextBool", contextName, boolName);
    return text && Lower(*text) == "true";
}

Engine::Color LeanplumCustomMessageManager::GetContextColor(const std::string& contextName,
                                                            const std::string& colorName) {
    // The placeholder has ten characters, so without the bridge it takes the same parsing path as
    // a real answer with alpha.
    const std::string text = m_LeanplumCustomMessaging
                                 ? Read("GetContextColor", contextName, colorName).value_or("")
                                 : std::string(EDITOR_NOT_IMPLEMENTED_COLOR);
    // "0xRRGGBBAA" or "0xRRGGBB"; anything else reads as white.
    try {
        // The lengths count the "0x" prefix: "0x11223344" has 10 characters and "0x112233" has 8.
        // A parser that throws on bad digits ends in the white below.
        if (text.size() == 10) return Tarsil::Util::ColorUtil::HexToColor32(text);
        if (text.size() == 8) return Tarsil::Util::ColorUtil::HexToColor24(text);
    } catch (const std::exception&) {
    }
    return Engine::Color(1, 1, 1, 1);
}

void LeanplumCustomMessageManager::RunContextAction(const std::string& contextName,
                                                    const std::string& actionName) {
    Run("RunContextAction", contextName, actionName);
}

void LeanplumCustomMessageManager::RunContextTrackedAction(const std::string& contextName,
                                                           const std::string& actionName) {
    Run("RunContextTrackedAction", contextName, actionName);
}

void LeanplumCustomMessageManager::MuteFutureMessagesOfSameKind(const std::string& contextName) {
    Run("MuteFutureMessagesOfSameKind", contextName, std::nullopt);
}

void LeanplumCustomMessageManager::ReleaseContext(const std::string& contextName) {
    Run("ReleaseContext", contextName, std::nullopt);
}

void LeanplumCustomMessageManager::OnCustomMessageTriggered(const std::string& contextName) {
    // The context is not released here; that takes a separate ReleaseContext call with the same
    // name.
    Dispatch(OnCustomMessageReceived, this, LeanplumCustomMessageEventArgs{contextName});
}

bool LeanplumCustomMessageManager::ReceiveNativeMessage(const std::string& methodName,
                                                        const std::string& message) {
    // False leaves a message with another name to the caller.
    if (methodName != "OnCustomMessageTriggered") return false;
    OnCustomMessageTriggered(message);
    return true;
}

void LeanplumCustomMessageManager::DisposeSelf() {
    // With the flag down first, later reads fall back to their defaults and later actions do
    // nothing, even if someone still holds this component.
    m_LeanplumCustomMessaging = false;
    OnCustomMessageReceived.Clear();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Common::SDK
