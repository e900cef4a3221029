#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/TAbstractDisposable.h"
#include "framework/data/OrderedMap.h"
#include "framework/net/RESTAuthenticationType.h"
#include "framework/net/RESTAuthenticationVO.h"
#include "framework/net/RESTBinaryDataVO.h"
#include "framework/net/RESTQueue.h"
#include "framework/net/RESTRequestMethod.h"
#include "framework/net/RESTResponseOverrideBehaviour.h"
#include "framework/net/RESTServiceEventArgs.h"

namespace Engine {
class WebRequest;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Tarsil::Net {

class RESTResponseData;

// One HTTP call. A derived service sets its URL, method and parameters in its constructor and
// overrides the hooks it needs; its owner starts it with Call. The service builds the called URL
// and the body, sends through the engine's web request, watches progress and an inactivity
// time-out every frame, re-sends after a time-out, judges the response, raises OnSuccess or
// OnFailure and then disposes itself. Queued calls run one at a time in arrival order; calls
// without the queue start at once. Once called, a service keeps itself alive until it is disposed.
//
// Secret values (parameters whose key names a password, ticket, secret or token, and the
// Authorization header) are sent as they are but masked ("***") in DebugLog, in log lines and in
// CalledURL, which owners show on screen.
class RESTService : public Core::TAbstractDisposable {
public:
    using Handler = std::function<void(Engine::Object* sender, const RESTServiceEventArgs& args)>;
    using ParamMap = Data::OrderedMap<std::string, std::string>;

    static RESTResponseOverrideBehaviour GLOBAL_OVERRIDE_BEHAVIOUR;
    static int32_t GLOBAL_MAX_RETRIES;
    static float GLOBAL_RETRY_TIMEOUT_SECONDS;
    // Only services built afterwards see a new value.
    static float GLOBAL_TIMEOUT_SECONDS;

    // The queue's state, kept by RESTQueue.
    static inline std::optional<std::deque<std::shared_ptr<RESTService>>>& sz_PendingServices =
        RESTQueue::sz_PendingServices;
    static inline std::shared_ptr<RESTService>& sz_ActiveQueuedService = RESTQueue::sz_ActiveQueuedService;
    static inline std::shared_ptr<RESTQueueLifeCycle>& sz_RESTQueueLifeCycle =
        RESTQueue::sz_RESTQueueLifeCycle;
    // Shared by every service; every build of a called URL with cache busting takes the next number.
    static uint32_t CACHE_BUSTER;

    static constexpr const char* REQUEST_HEADER_AUTHORIZATION = "Authorization";
    static constexpr const char* REQUEST_HEADER_VALUE_AUTHORIZATION_BASIC = "Basic ";
    static constexpr const char* RESPONSE_HEADER_STATUS = "STATUS";
    static constexpr char RESPONSE_HEADER_STATUS_SPLIT_CHAR[1] = {' '};
    static constexpr const char* CACHE_BUSTER_KEY = "cb";

    Engine::Event<RESTServiceEventArgs> OnSuccess;
    Engine::Event<RESTServiceEventArgs> OnFailure;
    Engine::Event<RESTServiceEventArgs> OnProgress;

    RESTService();
    ~RESTService() override;

    // The full type name of the service.
    virtual std::string ToString() const;

    const std::string& URL() const { return m_URL; }
    void SetURL(const std::string& url);
    RESTRequestMethod RequestMethod() const { return m_RequestMethod; }
    void SetRequestMethod(RESTRequestMethod method);
    bool ShouldUseCacheBusting() const { return m_ShouldUseCacheBusting; }
    void SetShouldUseCacheBusting(bool value);
    float TimeoutSeconds() const { return m_TimeoutSeconds; }
    void SetTimeoutSeconds(float seconds);
    float RetryTimeoutSeconds() const { return m_RetryTimeoutSeconds; }
    void SetRetryTimeoutSeconds(float seconds);
    int32_t MaxAttempts() const { return m_MaxAttempts; }
    void SetMaxAttempts(int32_t attempts);
    RESTResponseOverrideBehaviour OverrideBehaviour() const { return m_OverrideBehaviour; }
    void SetOverrideBehaviour(RESTResponseOverrideBehaviour behaviour) { m_OverrideBehaviour = behaviour; }

    int32_t StatusCode() const { return m_StatusCode; }
    // The called URL as it may be shown: secret values masked.
    std::string CalledURL() const;
    const std::string& DebugLog() const { return m_DebugLog; }
    bool ShouldUseQueue() const { return m_ShouldUseQueue; }
    float DownloadProgress() const;
    float UploadProgress() const;

    // Parameters: the value's text form, percent-encoded once (RFC 3986), replacing the value of a
    // key already present in its place. GET: the query; POST: the form.
    template <typename T>
    void AddParam(const std::string& key, const T& value) {
        AddParamText(m_Params, key, ToParamText(value));
    }
    // Parameters that a POST puts in its query.
    template <typename T>
    void AddPostParam(const std::string& key, const T& value) {
        AddParamText(m_PostParams, key, ToParamText(value));
    }
    // Ignored when the key or the value is empty.
    void AddRequestHeader(const std::string& key, const std::string& value);
    // Makes the call a POST; a key that is already there fails.
    void AddBinaryData(const std::string& key, const std::vector<uint8_t>& data, const std::string& fileName,
                       const std::string& mimeType);
    void SetAuthentication(RESTAuthenticationType type, const std::string& username,
                           const std::string& password);

    std::shared_ptr<RESTService> AddSuccessCallback(Handler handler);
    std::shared_ptr<RESTService> AddFailureCallback(Handler handler);
    std::shared_ptr<RESTService> AddProgressCallback(Handler handler);

    std::shared_ptr<RESTService> Call(Handler success = nullptr, Handler failure = nullptr,
                                      Handler progress = nullptr, bool shouldUseQueue = true);

    // Rebuilds the called URL; a PreSendHook that adds query parameters calls it again.
    void ConstructInternalURL();

    // The queue (RESTQueue).
    static void QueueCall(const std::shared_ptr<RESTService>& service) { RESTQueue::QueueCall(service); }
    static void CreateQueue() { RESTQueue::CreateQueue(); }
    static void CheckPendingQueue() { RESTQueue::CheckPendingQueue(); }
    static void HandleServiceOnSuccess(Engine::Object* sender, const RESTServiceEventArgs& args) {
        RESTQueue::HandleServiceOnSuccess(sender, args);
    }
    static void HandleServiceOnFailure(Engine::Object* sender, const RESTServiceEventArgs& args) {
        RESTQueue::HandleServiceOnFailure(sender, args);
    }
    static void DisposeQueue() { RESTQueue::DisposeQueue(); }

    // Whether a parameter or header of this name holds a secret that is never shown.
    static bool IsSecretKey(std::string_view key);
    // The URL with the values of secret query parameters masked.
    static std::string RedactURL(const std::string& url);
    // The address without its query and fragment.
    static std::string_view AddressOnly(std::string_view url);

protected:
    void DisposeSelf() override;

    virtual void PreSendHook() {}
    virtual bool ValidateResponseData(RESTResponseData& data) { return true; }
    virtual void OverridePopulateSuccessData(RESTResponseData& data) {}
    virtual void OverridePopulateFailureData(RESTResponseData& data) {}
    virtual void PreDispatchSuccessHook(RESTResponseData& data) {}
    virtual void PreDispatchFailureHook(RESTResponseData& data) {}

    void ActualCall();
    void HandleOnMonitorRequestProgress(Engine::Object* sender, const Engine::EventArgs& args);
    void HandleResponse();
    void HandleSuccess();
    void HandleFailure();
    bool CheckDownloadTimeoutReset(double now, float progress);
    bool CheckUploadTimeoutReset(double now, float progress);
    void LogCallSend();
    void LogResponseReceived();
    void LogTimeout();
    void LogError();

    std::string m_URL;
    std::string m_InternalURL;
    int32_t m_Attempts = 0;
    bool m_IsCalling = false;
    bool m_ShouldUseCacheBusting = false;
    std::shared_ptr<RESTAuthenticationVO> m_Authentication;
    RESTRequestMethod m_RequestMethod = RESTRequestMethod::GET;
    double m_TimeoutStartTime = 0;
    float m_TimeoutDownloadProgress = 0;
    float m_TimeoutUploadProgress = 0;
    double m_TimeoutElapsedTime = 0;
    int32_t m_MaxAttempts;
    float m_TimeoutSeconds;
    float m_RetryTimeoutSeconds;
    RESTResponseOverrideBehaviour m_OverrideBehaviour;
    std::shared_ptr<Engine::WebRequest> m_WebRequest;
    std::shared_ptr<RESTResponseData> m_ResponseData;
    ParamMap m_Params;
    ParamMap m_PostParams;
    ParamMap m_RequestHeaders;
    Data::OrderedMap<std::string, RESTBinaryDataVO> m_BinaryData;
    std::shared_ptr<DelayedExecution::UpdateHandle> m_UpdateHandle;
    int32_t m_StatusCode = 0;
    std::string m_DebugLog;
    uint32_t m_OverrideDelayID = 0;
    uint32_t m_RetryDelayID = 0;
    bool m_ShouldUseQueue = true;
    bool m_DidReceiveResponse = false;

private:
    std::shared_ptr<RESTService> Self();
    friend class RESTQueue;

    static std::string ToParamText(const std::string& v) { return v; }
    static std::string ToParamText(const char* v) { return v ? v : ""; }
    static std::string ToParamText(std::string_view v) { return std::string(v); }
    static std::string ToParamText(std::nullptr_t) { return ""; }
    static std::string ToParamText(const std::optional<std::string>& v) { return v.value_or(""); }
    static std::string ToParamText(bool v) { return v ? "True" : "False"; }
    template <typename T>
    requires std::is_arithmetic_v<T>
    static std::string ToParamText(T v) {
        if constexpr (std::is_floating_point_v<T>) {
            return FloatText(static_cast<double>(v), std::is_same_v<T, float>);
        } else if constexpr (std::is_signed_v<T>) {
            return std::to_string(static_cast<long long>(v));
        } else {
            return std::to_string(static_cast<unsigned long long>(v));
        }
    }
    // The shortest text that reads back as the same number ("0.5", "1E+20").
    static std::string FloatText(double v, bool singlePrecision);

    void AddParamText(ParamMap& map, const std::string& key, const std::string& text);
    void RefuseWhileCalling(const char* words) const;
    void ReadStatusCode(std::string_view statusLine);
    std::string RedactedText(const std::string& key, const std::string& value) const;
    // The called URL with secrets masked, built again only when the called URL has changed.
    const std::string& ShownURL() const;
    // "[RESTService " + the type + "] - ", with room for the rest of a log line.
    std::string LogPrefix() const;

    mutable const std::type_info* m_TypeNameOf = nullptr;
    mutable std::string m_TypeName;
    mutable std::optional<std::string> m_ShownURL;
    mutable std::string m_ShownURLSource;
    bool m_IsWaitingInQueue = false;

    Engine::ListenerToken m_QueueSuccessToken = 0;
    Engine::ListenerToken m_QueueFailureToken = 0;
};

}  // namespace Tarsil::Net
