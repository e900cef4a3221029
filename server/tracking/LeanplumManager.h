#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "platform/device/ServiceValue.h"
#include "platform/marketing/IMarketingSDK.h"
#include "server/tracking/BaseVexloSDKManager.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/LeanplumCustomMessageEventArgs.h"

namespace Engine {
class SceneObject;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Vexlo::Lotto::Common::Data {
class LeanplumVariables;
}

namespace Vexlo::Common::SDK {

class LeanplumCustomMessageManager;
class LPDefineActionVO;

// The marketing-automation service: started once per process, then available for tracking events,
// user attributes, the user id and the custom in-app messages it triggers. The start is complete
// once both the started answer and the variables have arrived, in either order; it always ends,
// in success, failure or a time-out (which only reports: a late answer still completes the start).
class LeanplumManager : public BaseVexloSDKManager, public Tracking::ITrackableSDK {
public:
    using Attributes = Tarsil::Data::OrderedMap<std::string, Tarsil::Data::Value>;

    // The time-out of a start whose configured one is missing or not above 0.
    static constexpr float DEFAULT_INIT_TIMEOUT_SECONDS = 10.0f;
    static constexpr char DEFAULT_INIT_TIMEOUT_SETTING[] = "LeanplumManager.DefaultInitTimeout";

    // The service's start has succeeded once in this process (it outlives in-app restarts).
    static bool sz_HasCalledStart;

    explicit LeanplumManager(bool isEnabled);

    Engine::Event<> OnInitSuccess;
    Engine::Event<> OnInitFailed;
    Engine::Event<> OnInitTimeout;
    Engine::Event<LeanplumCustomMessageEventArgs> OnCustomMessageReceived;

    // gcmSenderID is not passed to the service.
    void Init(const std::string& appVersion, const std::string& appID, const std::string& prodKey,
              const std::string& deviceID, const std::string& gcmSenderID,
              const std::vector<std::shared_ptr<LPDefineActionVO>>& customMessages);

    void TrackEvent(const std::string& _event,
                    const std::shared_ptr<Tracking::TrackingParams>& _params) override;
    std::string ToString() const override { return "Vexlo.Common.SDK.LeanplumManager"; }

    void SetUserAttribute(const std::string& key, const std::string& value);
    void SetUserAttributes(const Attributes& attributes);
    void SetUserID(const std::string& userID);
    void CheckForAvailable();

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

    // The parameters as the log line writes them: "('key' = 'value'), " for each.
    static std::string GetParamsString(const Tracking::TrackingParams& params);

protected:
    void DisposeSelf() override;

private:
    void StartTimeout();
    void CancelTimeout();
    void OnTimeout();
    void HandleStarted(bool success);
    void HandleVariablesChanged();
    void UnsubscribeStarted();
    void UnsubscribeVariablesChanged();

    bool m_HaveVariablesChanged = false;
    bool m_HasStarted = false;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    std::shared_ptr<Engine::SceneObject> m_CustomMessageGO;
    std::shared_ptr<LeanplumCustomMessageManager> m_CustomMessageManager;
    std::shared_ptr<Lotto::Common::Data::LeanplumVariables> m_LeanplumVariables;
    uint32_t m_TimeoutDelay = 0;
    Platform::Marketing::IMarketingSDK::HandlerId m_StartedHandler = 0;
    Platform::Marketing::IMarketingSDK::HandlerId m_VariablesHandler = 0;
};

}  // namespace Vexlo::Common::SDK
