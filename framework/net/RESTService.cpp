#include "framework/net/RESTService.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/core/LogFilter.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/net/Uri.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/UpdateHandle.h"
#include "framework/net/RESTQueue.h"
#include "framework/net/RESTResponseData.h"
#include "framework/util/Base64.h"

namespace Tarsil::Net {

RESTResponseOverrideBehaviour RESTService::GLOBAL_OVERRIDE_BEHAVIOUR = RESTResponseOverrideBehaviour::NORMAL;
int32_t RESTService::GLOBAL_MAX_RETRIES = 3;
float RESTService::GLOBAL_RETRY_TIMEOUT_SECONDS = 0.5f;
float RESTService::GLOBAL_TIMEOUT_SECONDS = 20.0f;
uint32_t RESTService::CACHE_BUSTER = 0;

namespace {

constexpr const char* kMasked = Engine::LogFilter::MASK;

const Engine::RestoredOnReset s_Restored{RESTService::GLOBAL_OVERRIDE_BEHAVIOUR,
                                         RESTService::GLOBAL_MAX_RETRIES,
                                         RESTService::GLOBAL_RETRY_TIMEOUT_SECONDS,
                                         RESTService::GLOBAL_TIMEOUT_SECONDS, RESTService::CACHE_BUSTER};
const Engine::OnEngineReset s_Reset{[] { RESTQueue::DisposeQueue(); }};

char LowerASCII(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameHeaderName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerASCII(a[i]) != LowerASCII(b[i])) return false;
    return true;
}

}  // namespace

// The service itself as a shared pointer (none while it is built or goes); it is known to be a
// RESTService, so no run-time cast is needed.
std::shared_ptr<RESTService> RESTService::Self() {
    return std::static_pointer_cast<RESTService>(weak_from_this().lock());
}

RESTService::RESTService()
    : m_MaxAttempts(GLOBAL_MAX_RETRIES),
      m_TimeoutSeconds(GLOBAL_TIMEOUT_SECONDS),
      m_RetryTimeoutSeconds(GLOBAL_RETRY_TIMEOUT_SECONDS),
      m_OverrideBehaviour(GLOBAL_OVERRIDE_BEHAVIOUR) {
    // The derived type is not known yet (ToString names this base now); Call renames the handle
    // after it.
    static const std::string kBaseName = RESTService::ToString();
    m_UpdateHandle = DelayedExecution::UpdateHandle::Create(kBaseName);
}

RESTService::~RESTService() = default;

std::string RESTService::ToString() const {
    // The dynamic type changes while the object is built, so the name is kept per type seen.
    const std::type_info& type = typeid(*this);
    if (m_TypeNameOf != &type) {
        // Every service demangles the base's name while it is built: each type is demangled once.
        static std::mutex mutex;
        static std::unordered_map<std::type_index, std::string> names;
        std::lock_guard lock(mutex);
        auto [it, added] = names.try_emplace(type);
        if (added) {
            const char* mangled = type.name();
            int status = 0;
            char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
            it->second = (status == 0 && demangled) ? demangled : mangled;
            std::free(demangled);
        }
        m_TypeName = it->second;
        m_TypeNameOf = &type;
    }
    return m_TypeName;
}

// ---- Configuration ----

void RESTService::RefuseWhileCalling(const char* words) const {
    if (m_IsCalling)
        throw std::logic_error("[RESTService " + ToString() + "] - " + words +
                               " while the Service is calling. Please set beforehand.");
}

void RESTService::SetURL(const std::string& url) {
    RefuseWhileCalling("Cannot set URL");
    if (url != m_URL) m_URL = url;
}

void RESTService::SetRequestMethod(RESTRequestMethod method) {
    RefuseWhileCalling("Cannot set Request Method");
    if (method == RESTRequestMethod::GET && !m_BinaryData.Empty()) return;
    m_RequestMethod = method;
}

void RESTService::SetShouldUseCacheBusting(bool value) {
    RefuseWhileCalling("Cannot set ShouldUseCacheBusting");
    m_ShouldUseCacheBusting = value;
}

void RESTService::SetTimeoutSeconds(float seconds) {
    RefuseWhileCalling("Cannot set Timeout");
    m_TimeoutSeconds = seconds;
}

void RESTService::SetRetryTimeoutSeconds(float seconds) {
    RefuseWhileCalling("Cannot set Retry Timeout");
    m_RetryTimeoutSeconds = seconds;
}

void RESTService::SetMaxAttempts(int32_t attempts) {
    RefuseWhileCalling("Cannot set Max Attempts");
    m_MaxAttempts = attempts;
}

std::string RESTService::FloatText(double v, bool singlePrecision) {
    std::string text = singlePrecision ? fmt::format("{}", static_cast<float>(v)) : fmt::format("{}", v);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

void RESTService::AddParamText(ParamMap& map, const std::string& key, const std::string& text) {
    RefuseWhileCalling("Cannot Add Param");
    // A call has a handful of parameters: room for them at once saves growing the list for each.
    constexpr size_t kUsualParams = 8;
    if (map.Empty()) map.Reserve(kUsualParams);
    map.Set(key, Engine::Uri::EscapeDataString(text));
}

void RESTService::AddRequestHeader(const std::string& key, const std::string& value) {
    RefuseWhileCalling("Cannot Add Request Header");
    if (key.empty() || value.empty()) return;
    m_RequestHeaders.Set(key, value);
}

void RESTService::AddBinaryData(const std::string& key, const std::vector<uint8_t>& data,
                                const std::string& fileName, const std::string& mimeType) {
    RefuseWhileCalling("Cannot Add Binary Data");
    m_RequestMethod = RESTRequestMethod::POST;
    if (m_BinaryData.ContainsKey(key))
        throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    m_BinaryData.Add(key, RESTBinaryDataVO(key, data, fileName, mimeType));
}

void RESTService::SetAuthentication(RESTAuthenticationType type, const std::string& username,
                                    const std::string& password) {
    RefuseWhileCalling("Cannot Set Authentication");
    m_Authentication = std::make_shared<RESTAuthenticationVO>(type, username, password);
}

std::shared_ptr<RESTService> RESTService::AddSuccessCallback(Handler handler) {
    if (handler) OnSuccess.Add(std::move(handler));
    return Self();
}

std::shared_ptr<RESTService> RESTService::AddFailureCallback(Handler handler) {
    if (handler) OnFailure.Add(std::move(handler));
    return Self();
}

std::shared_ptr<RESTService> RESTService::AddProgressCallback(Handler handler) {
    if (handler) OnProgress.Add(std::move(handler));
    return Self();
}

float RESTService::DownloadProgress() const {
    return m_WebRequest ? m_WebRequest->progress() : 0.0f;
}

float RESTService::UploadProgress() const {
    return m_WebRequest ? m_WebRequest->uploadProgress() : 0.0f;
}

// ---- Secrets ----

bool RESTService::IsSecretKey(std::string_view key) {
    // One list of secret names for the calls and for the log.
    return Engine::LogFilter::IsSecretKey(key);
}

std::string_view RESTService::AddressOnly(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

std::string RESTService::RedactURL(const std::string& url) {
    const size_t q = url.find('?');
    if (q == std::string::npos) return url;
    const size_t hash = url.find('#', q);
    const size_t queryEnd = hash == std::string::npos ? url.size() : hash;
    const std::string_view all(url);
    // One pass over the query; most URLs hold no secret and are shown as they are. Once one is
    // found, the text up to each masked value is copied and the value written as the mask.
    std::string out;
    bool masked = false;
    size_t copied = 0;  // how much of the URL is in out
    for (size_t start = q + 1; start <= queryEnd;) {
        // The key is short and read a byte at a time; the value, often longer, is skipped in one search.
        size_t end = start, eq = std::string::npos;
        bool escaped = false;
        for (; end < queryEnd && url[end] != '&'; ++end) {
            if (url[end] == '=') {
                eq = end;
                const void* amp = std::memchr(url.data() + end, '&', queryEnd - end);
                end = amp ? static_cast<size_t>(static_cast<const char*>(amp) - url.data()) : queryEnd;
                break;
            }
            if (url[end] == '%') escaped = true;
        }
        if (eq != std::string::npos) {
            const std::string_view key = all.substr(start, eq - start);
            // Keys are sent as they are; only an escaped one needs decoding before it is judged.
            if (escaped ? IsSecretKey(Engine::Uri::UnescapeDataString(std::string(key))) : IsSecretKey(key)) {
                if (!masked) out.reserve(url.size());
                masked = true;
                out.append(all.substr(copied, eq + 1 - copied)).append(kMasked);
                copied = end;
            }
        }
        start = end + 1;
    }
    if (!masked) return url;
    out.append(all.substr(copied));
    return out;
}

std::string RESTService::RedactedText(const std::string& key, const std::string& value) const {
    return IsSecretKey(key) ? kMasked : value;
}

std::string RESTService::CalledURL() const {
    return ShownURL();
}

const std::string& RESTService::ShownURL() const {
    if (!m_ShownURL || m_ShownURLSource != m_InternalURL) {
        m_ShownURL = RedactURL(m_InternalURL);
        m_ShownURLSource = m_InternalURL;
    }
    return *m_ShownURL;
}

// ---- Starting ----

std::shared_ptr<RESTService> RESTService::Call(Handler success, Handler failure, Handler progress,
                                               bool shouldUseQueue) {
    // A disposed service makes no call: queued, it would hold the slot for good.
    if (IsDisposed()) return Self();
    if (success) OnSuccess.Add(std::move(success));
    if (failure) OnFailure.Add(std::move(failure));
    if (progress) OnProgress.Add(std::move(progress));
    m_ShouldUseQueue = shouldUseQueue;
    m_Attempts = 1;
    auto self = Self();
    // A called service holds itself alive until it is disposed; the engine reset disposes it.
    if (self) Core::HoldWhileRunning(self);
    if (m_UpdateHandle)
        if (auto object = m_UpdateHandle->SceneObject()) object->SetName("[UH] - " + ToString());
    if (shouldUseQueue && self) {
        RESTQueue::QueueCall(self);
    } else {
        ActualCall();
    }
    return self;
}

void RESTService::ConstructInternalURL() {
    // The address, the cache buster, then the parameters in their order, written into one text of
    // the exact size (a hook that builds the URL again finds the room it needs).
    const ParamMap& query = m_RequestMethod == RESTRequestMethod::POST ? m_PostParams : m_Params;
    char buster[16];
    size_t busterSize = 0;
    if (m_ShouldUseCacheBusting)
        busterSize =
            static_cast<size_t>(std::to_chars(buster, buster + sizeof buster, CACHE_BUSTER++).ptr - buster);
    constexpr size_t kBusterKeySize = std::char_traits<char>::length(CACHE_BUSTER_KEY);
    size_t size = m_URL.size() + (m_ShouldUseCacheBusting ? kBusterKeySize + busterSize + 2 : 0);
    for (const auto& [key, value] : query)
        size += key.size() + value.size() + 2;
    // Every piece after the address starts with its separator: "?" for the first when the address
    // has no query, "&" otherwise.
    bool hasQuery = m_URL.find('?') != std::string::npos;
    // A hook may add a parameter and build the URL again: room for one spares a second allocation.
    constexpr size_t kRoomForAHookParam = 48;
    if (m_InternalURL.capacity() < size) m_InternalURL.reserve(size + kRoomForAHookParam);
    m_InternalURL.resize(size);
    char* out = m_InternalURL.data();
    auto put = [&out](std::string_view text) {
        std::memcpy(out, text.data(), text.size());
        out += text.size();
    };
    auto separator = [&out, &hasQuery] {
        *out++ = hasQuery ? '&' : '?';
        hasQuery = true;
    };
    put(m_URL);
    if (m_ShouldUseCacheBusting) {
        separator();
        put(std::string_view(CACHE_BUSTER_KEY, kBusterKeySize));
        *out++ = '=';
        put(std::string_view(buster, busterSize));
    }
    bool first = true;
    for (const auto& [key, value] : query) {
        if (first) {
            separator();
            first = false;
        } else {
            *out++ = '&';
        }
        put(key);
        *out++ = '=';
        put(value);
    }
}

void RESTService::ActualCall() {
    if (IsDisposed()) return;
    // A hook may dispose the call, and the call itself may be all that holds it.
    auto keep = Self();
    ConstructInternalURL();

    std::optional<std::vector<uint8_t>> body;
    Engine::WebRequest::Headers formHeaders;
    if (m_RequestMethod == RESTRequestMethod::POST) {
        Engine::WebForm form;
        // The stored values are percent-encoded for the query; the form encodes its fields itself,
        // so it gets the plain text and the body carries each value encoded once.
        for (const auto& [key, value] : m_Params)
            form.AddField(key, Engine::Uri::UnescapeDataString(value));
        for (const auto& [key, part] : m_BinaryData)
            form.AddBinaryData(key, part.Data, part.FileName, part.MimeType);
        body = form.data();
        formHeaders = form.headers();
    }

    if (m_Authentication && m_Authentication->Type == RESTAuthenticationType::BASIC) {
        AddRequestHeader(
            REQUEST_HEADER_AUTHORIZATION,
            REQUEST_HEADER_VALUE_AUTHORIZATION_BASIC +
                Util::Base64::Encode(m_Authentication->Username + ":" + m_Authentication->Password));
    }

    try {
        PreSendHook();
    } catch (...) {
        // The call can no longer be sent; ending it frees a queued call's slot.
        Dispose();
        throw;
    }
    if (IsDisposed()) return;

    m_IsCalling = true;
    m_DidReceiveResponse = false;
    m_TimeoutStartTime = Engine::Time::realtimeSinceStartup();
    m_TimeoutDownloadProgress = 0;
    m_TimeoutUploadProgress = 0;

    LogCallSend();

    if (m_OverrideBehaviour == RESTResponseOverrideBehaviour::NORMAL) {
        Engine::WebRequest::Headers headers;
        for (const auto& [key, value] : m_RequestHeaders)
            headers[key] = value;
        // A multipart body is only readable with its boundary, which the form's Content-Type carries.
        for (const auto& [key, value] : formHeaders) {
            bool named = false;
            for (const auto& [own, ownValue] : m_RequestHeaders)
                named = named || SameHeaderName(own, key);
            if (!named) headers[key] = value;
        }
        m_WebRequest =
            Engine::WebRequest::Start(m_InternalURL, std::move(body), headers, Engine::ThreadPriority::Low);
        m_ResponseData = std::make_shared<RESTResponseData>(m_WebRequest);
        if (m_UpdateHandle) {
            m_UpdateHandle->OnUpdate.Remove(this, &RESTService::HandleOnMonitorRequestProgress);
            m_UpdateHandle->OnUpdate.Add(this, &RESTService::HandleOnMonitorRequestProgress);
        }
    } else {
        m_DidReceiveResponse = true;
        m_ResponseData = std::make_shared<RESTResponseData>();
        const auto data = m_ResponseData;
        try {
            if (m_OverrideBehaviour == RESTResponseOverrideBehaviour::FORCE_SUCCESS) {
                OverridePopulateSuccessData(*data);
            } else {
                OverridePopulateFailureData(*data);
            }
        } catch (...) {
            Dispose();
            throw;
        }
        if (m_UpdateHandle) {
            m_UpdateHandle->CancelCall(m_OverrideDelayID);
            m_OverrideDelayID =
                m_UpdateHandle->CallLaterSeconds(0.25f, Engine::Bound(this, [this] { HandleResponse(); }));
        }
    }
}

// ---- Watching and judging ----

bool RESTService::CheckDownloadTimeoutReset(double now, float progress) {
    if (progress <= m_TimeoutDownloadProgress) return false;
    m_TimeoutDownloadProgress = progress;
    m_TimeoutStartTime = now;
    return true;
}

bool RESTService::CheckUploadTimeoutReset(double now, float progress) {
    if (progress <= m_TimeoutUploadProgress) return false;
    m_TimeoutUploadProgress = progress;
    m_TimeoutStartTime = now;
    return true;
}

void RESTService::HandleOnMonitorRequestProgress(Engine::Object*, const Engine::EventArgs&) {
    if (!m_WebRequest || !m_ResponseData) return;
    // A progress handler may dispose the call, and the call itself may be all that holds it.
    auto keep = Self();
    if (m_ResponseData->HasError() || m_WebRequest->isDone()) {
        m_DidReceiveResponse = true;
        HandleResponse();
        return;
    }
    if (OnProgress.HasListeners()) {
        Dispatch(OnProgress, this, RESTServiceEventArgs(keep));
        if (IsDisposed() || !m_WebRequest) return;
    }
    const double now = Engine::Time::realtimeSinceStartup();
    if (!CheckDownloadTimeoutReset(now, m_WebRequest->progress()))
        CheckUploadTimeoutReset(now, m_WebRequest->uploadProgress());
    m_TimeoutElapsedTime = now - m_TimeoutStartTime;
    if (m_TimeoutElapsedTime >= m_TimeoutSeconds) {
        m_DidReceiveResponse = false;
        HandleResponse();
    }
}

void RESTService::ReadStatusCode(std::string_view line) {
    if (line.empty()) return;
    // The second blank-separated field; a status line without a numeric one leaves the code as it was.
    const size_t first = line.find(RESPONSE_HEADER_STATUS_SPLIT_CHAR[0]);
    if (first == std::string_view::npos) return;
    const size_t end = line.find(RESPONSE_HEADER_STATUS_SPLIT_CHAR[0], first + 1);
    const std::string_view field =
        line.substr(first + 1, end == std::string_view::npos ? std::string_view::npos : end - first - 1);
    if (field.empty()) return;
    int32_t code = 0;
    for (char c : field) {
        if (c < '0' || c > '9' || code > 100000) return;
        code = code * 10 + (c - '0');
    }
    m_StatusCode = code;
}

void RESTService::HandleResponse() {
    if (m_UpdateHandle) m_UpdateHandle->OnUpdate.Remove(this, &RESTService::HandleOnMonitorRequestProgress);
    if (IsDisposed() || !m_ResponseData) return;
    auto keep = Self();
    m_IsCalling = false;

    const std::optional<std::string> error = m_ResponseData->error();
    if (m_DidReceiveResponse && (!error || error->empty())) {
        ReadStatusCode(m_ResponseData->statusLine());
        LogResponseReceived();
        bool valid = false;
        // The view a hook is handed outlives a disposal of the service inside the hook.
        const auto data = m_ResponseData;
        try {
            valid = ValidateResponseData(*data);
        } catch (...) {
            // Like a throwing handler, a throwing validation still ends the call.
            Dispose();
            throw;
        }
        if (IsDisposed()) return;
        if (valid) {
            HandleSuccess();
        } else {
            HandleFailure();
        }
    } else if (error && !error->empty()) {
        ReadStatusCode(m_ResponseData->statusLine());
        LogError();
        HandleFailure();
    } else {
        LogTimeout();
        if (m_Attempts < m_MaxAttempts) {
            ++m_Attempts;
            if (m_UpdateHandle) {
                m_UpdateHandle->CancelCall(m_RetryDelayID);
                m_RetryDelayID = m_UpdateHandle->CallLaterSeconds(
                    m_RetryTimeoutSeconds, Engine::Bound(this, [this] { ActualCall(); }));
            }
        } else {
            HandleFailure();
        }
    }
}

void RESTService::HandleSuccess() {
    auto keep = Self();
    const auto data = m_ResponseData;
    try {
        PreDispatchSuccessHook(*data);
        Dispatch(OnSuccess, this, RESTServiceEventArgs(keep));
    } catch (...) {
        // A throwing hook or handler still ends the call, so a queued one frees its slot; the
        // engine logs the exception.
        Dispose();
        throw;
    }
    Dispose();
}

void RESTService::HandleFailure() {
    auto keep = Self();
    const auto data = m_ResponseData;
    try {
        PreDispatchFailureHook(*data);
        Dispatch(OnFailure, this, RESTServiceEventArgs(keep));
    } catch (...) {
        Dispose();
        throw;
    }
    Dispose();
}

// ---- Diagnostics ----

std::string RESTService::LogPrefix() const {
    const std::string type = ToString();
    std::string text;
    text.reserve(type.size() + ShownURL().size() + 64);
    text.append("[RESTService ").append(type).append("] - ");
    return text;
}

void RESTService::LogCallSend() {
    std::string text = LogPrefix();
    text.append("CALLING ").append(ShownURL());
    if (m_RequestMethod == RESTRequestMethod::POST) {
        if (!m_Params.Empty()) {
            text += "\nParams:\n";
            for (const auto& [key, value] : m_Params)
                text.append(key).append("=").append(RedactedText(key, value)).append("\n");
        }
        if (!m_BinaryData.Empty()) {
            text += "\nBinary Data:\n";
            for (const auto& entry : m_BinaryData)
                text.append(entry.first).append("\n");
        }
    }
    if (!m_RequestHeaders.Empty()) {
        text += "\nHeaders:\n";
        for (const auto& [key, value] : m_RequestHeaders) {
            if (key == REQUEST_HEADER_AUTHORIZATION) {
                text.append(key).append("=\n");
            } else {
                text.append(key).append("=").append(RedactedText(key, value)).append("\n");
            }
        }
    }
    m_DebugLog = std::move(text);
    Engine::Log::Info(m_DebugLog);
}

void RESTService::LogResponseReceived() {
    std::string text = LogPrefix();
    text.append("RESPONSE RECEIVED on ").append(ShownURL()).append(" Status Code: ");
    text.append(std::to_string(m_StatusCode));
    m_DebugLog = std::move(text);
    Engine::Log::Info(m_DebugLog);
}

void RESTService::LogTimeout() {
    std::string text = LogPrefix();
    // A failure's line goes to the warnings: its address without the query, which holds the player's ids.
    text.append("TIMEOUT on ").append(AddressOnly(ShownURL())).append(" This was attempt ");
    text.append(std::to_string(m_Attempts)).append(" out of ").append(std::to_string(m_MaxAttempts));
    m_DebugLog = std::move(text);
    Engine::Log::Warning(m_DebugLog);
}

void RESTService::LogError() {
    std::string text = LogPrefix();
    text.append("ERROR on ")
        .append(AddressOnly(ShownURL()))
        .append(" Status Code: ")
        .append(std::to_string(m_StatusCode));
    text.append(" WWW Error: ").append(m_ResponseData->error().value_or(""));
    m_DebugLog = std::move(text);
    Engine::Log::Warning(m_DebugLog);
}

// ---- Disposal ----

void RESTService::DisposeSelf() {
    // A queued call that its owner disposes gives up its place (waiting) or its slot (active), so
    // the calls behind it still run.
    RESTQueue::LeaveQueue(*this);
    if (m_UpdateHandle) {
        m_UpdateHandle->Dispose();
        m_UpdateHandle.reset();
    }
    if (m_ResponseData) {
        m_ResponseData->Dispose();
        m_ResponseData.reset();
    }
    if (m_WebRequest) {
        m_WebRequest->Dispose();
        m_WebRequest.reset();
    }
    OnSuccess.Clear();
    OnFailure.Clear();
    OnProgress.Clear();
    m_Authentication.reset();
    m_Params.Clear();
    m_PostParams.Clear();
    m_RequestHeaders.Clear();
    m_BinaryData.Clear();
    m_URL.clear();
    m_InternalURL.clear();
    m_ShownURL.reset();
    m_ShownURLSource.clear();
    m_IsCalling = false;
    Core::ReleaseRunning(this);
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Net
