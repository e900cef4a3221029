#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "framework/core/TBehaviour.h"
#include "platform/android/INativeMessageReceiver.h"
#include "server/tracking/LeanplumCustomMessageEventArgs.h"

namespace Vexlo::Common::SDK {

class LPDefineActionVO;

// Talks to the app's custom-messaging bridge on Android: defines messages, reads the arguments of
// a triggered message by context, runs its actions. The bridge calls back through the engine's
// message to this component's scene object. Without the bridge (off Android) reads answer the
// placeholders below and the other calls do nothing.
class LeanplumCustomMessageManager : public Tarsil::Core::TBehaviour,
                                     public Platform::Android::INativeMessageReceiver {
public:
    static constexpr char JAVA_CLASS_NAME[] = "com.vexlo.leanplumcustommessaging.LeanplumCustomMessaging";
    static constexpr char OBJECT_NAME[] = "LeanplumCustomMessageManager";
    static constexpr char EDITOR_NOT_IMPLEMENTED_STRING[] = "Not Implemented";
    static constexpr char EDITOR_NOT_IMPLEMENTED_COLOR[] = "0xFFFFFFFF";

    Engine::Event<LeanplumCustomMessageEventArgs> OnCustomMessageReceived;

    void OnCreate() override;

    bool DefineLeanplumAction(const std::shared_ptr<LPDefineActionVO>& vo);
    std::string GetContextString(const std::string& contextName, const std::string& stringName);
    std::string GetContextFile(const std::string& contextName, const std::string& fileName);
    int32_t GetContextInt(const std::string& contextName, const std::string& intName);
    float GetContextFloat(const std::string& contextName, const std::string& floatName);
    bool GetContextBool(const std::string& contextName, const std::string& boolName);
    Engine::Color GetContextColor(const std::string& contextName, const std::string& colorName);
    void RunContextAction(const std::string& contextName, const std::string& actionName);
    void RunContextTrackedAction(const std::string& contextName, const std::string& actionName);
    void MuteFutureMessagesOfSameKind(const std::string& contextName);
    void ReleaseContext(const std::string& contextName);

    void OnCustomMessageTriggered(const std::string& contextName);
    bool ReceiveNativeMessage(const std::string& methodName, const std::string& message) override;

    bool IsBridgeBound() const { return m_LeanplumCustomMessaging; }

protected:
    void DisposeSelf() override;

private:
    std::optional<std::string> Read(const char* method, const std::string& contextName,
                                    const std::string& name);
    void Run(const char* method, const std::string& contextName, const std::optional<std::string>& name);

    // The bridge class is bound (on Android) from OnCreate until disposal.
    bool m_LeanplumCustomMessaging = false;
};

}  // namespace Vexlo::Common::SDK
