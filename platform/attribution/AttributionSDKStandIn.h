#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "platform/attribution/IAttributionSDK.h"
#include "platform/device/ScriptedAnswer.h"

namespace Platform::Attribution {

// Records its calls (the newest MAX_RECORDED_CALLS) and answers the conversion-data request on the next frame
// as scripted: by default with the data of an install without campaign ({"af_status":"Organic"}); a failure
// with its error text; or silence.
class AttributionSDKStandIn : public Engine::Object, public IAttributionSDK {
public:
    struct Call {
        std::string method;
        std::vector<std::string> args = {};
        TextTable values = {};
        bool operator==(const Call&) const = default;
    };

    static constexpr const char* ORGANIC_DATA = "{\"af_status\":\"Organic\"}";

    void SetDeveloperKey(const std::string& devKey) override;
    void SetAppID(const std::string& appID) override;
    void GetConversionData(const std::string& callbackObject, const std::string& successMethod,
                           const std::string& failureMethod) override;
    void TrackAppLaunch() override;
    void TrackRichEvent(const std::string& eventName, const TextTable& values) override;
    void SetCustomerUserID(const std::string& userID) override;

    // The answer of later conversion-data requests: the JSON text of a success or the error text of
    // a failure (unused for silence).
    void SetConversionAnswer(ScriptedAnswer answer, std::string text = ORGANIC_DATA);

    const std::vector<Call>& Calls() const { return m_Calls; }
    std::vector<std::string> MethodNames() const;

private:
    std::vector<Call> m_Calls;
    ScriptedAnswer m_Answer = ScriptedAnswer::Success;
    std::string m_AnswerText = ORGANIC_DATA;
};

}  // namespace Platform::Attribution
