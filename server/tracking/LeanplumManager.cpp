/*
 * Starts the marketing service and passes events, user attributes and custom messages between it
 * and the app. A start is complete once both answers have come, started and variables changed, in
 * either order: HandleStarted and HandleVariablesChanged each record their own, and the later one
 * makes the manager available and raises OnInitSuccess. A timer beside them raises OnInitTimeout
 * if they take too long. Tracking and user calls are skipped unless CanUse holds, while the
 * context calls need only the message component that Init creates.
 */
#include "server/tracking/LeanplumManager.h"

#include <exception>

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/Settings.h"
#include "framework/core/UpdateHandle.h"
#include "framework/data/SerializationUtil.h"
#include "framework/system/Culture.h"
#include "platform/device/RuntimePlatform.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/tracking/EmailStripper.h"
#include "server/tracking/LPDefineActionVO.h"
#include "server/tracking/LeanplumCustomMessageManager.h"
#include "shell/app/LeanplumVariables.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Common::SDK {

using Tarsil::DelayedExecution::UpdateHandle;

// Set only by a successful start, so after a failed one the next Init goes through the full start
// again. It is static because a new manager in the same process must know of the earlier start.
bool LeanplumManager::sz_HasCalledStart = false;

namespace {
// Survives in-app restarts; only a new process (an engine reset in tests) clears it.
const Engine::RestoredOnReset s_Restored{LeanplumManager::sz_HasCalledStart};

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::string ValueText(const Tarsil::Data::Value& value) {
    return Tarsil::Data::SerializationUtil::ChangeType<std::string>(value);
}

// Narrow types are widened to those the service table holds: an Int32 of 5 becomes an int64_t 5, a
// float becomes a double. Each dereference relies on the case above it having matched the stored
// type; the kinds not listed go out as text.
Platform::ServiceValue ToServiceValue(const Tarsil::Data::Value& value) {
    using Tarsil::Data::ValueType;
    switch (value.Type()) {
        case ValueType::None:
            return std::monostate{};
        case ValueType::Bool:
            return *value.TryGet<bool>();
        case ValueType::Int32:
            return static_cast<int64_t>(*value.TryGet<int32_t>());
        case ValueType::Int64:
            return *value.TryGet<int64_t>();
        case ValueType::UInt64:
            return *value.TryGet<uint64_t>();
        case ValueType::Float:
            return static_cast<double>(*value.TryGet<float>());
        case ValueType::Double:
            return *value.TryGet<double>();
        default:
            return ValueText(value);
    }
}

Platform::ServiceTable ToServiceTable(
    const Tarsil::Data::OrderedMap<std::string, Tarsil::Data::Value>& table) {
    Platform::ServiceTable out;
    out.reserve(table.size());
    for (const auto& [key, value] : table)
        out.emplace_back(key, ToServiceValue(value));
    return out;
}

// Names the attributes for the log without their values: keys a and b give "a, b".
std::string KeysOf(const LeanplumManager::Attributes& attributes) {
    std::string keys;
    for (const auto& [key, value] : attributes) {
        if (!keys.empty()) keys += ", ";
        keys += key;
    }
    return keys;
}

// A missing app data or configuration gives 0, which StartTimeout treats as not configured.
float ConfiguredTimeout() {
    auto app = Lotto::AppContent::Instance();
    if (app->AppData && app->AppData->Config) return app->AppData->Config->LeanplumInitTimeout();
    return 0.0f;
}

// The whole setting must be a positive number: "15" gives 15, while "15s" stops after 2 of its 3
// characters and is refused. Empty or non-numeric text makes std::stof throw, and that too ends in
// the built-in default.
float DefaultTimeout() {
    const std::string text = Tarsil::Core::Settings::Get(LeanplumManager::DEFAULT_INIT_TIMEOUT_SETTING, "");
    try {
        size_t used = 0;
        const float value = std::stof(text, &used);
        if (used == text.size() && value > 0) return value;
    } catch (const std::exception&) {
    }
    return LeanplumManager::DEFAULT_INIT_TIMEOUT_SECONDS;
}
}  // namespace

LeanplumManager::LeanplumManager(bool isEnabled) : BaseVexloSDKManager(isEnabled) {
    // The base class starts out available; here that has to wait for the service's answers.
    m_IsAvailable = false;
}

void LeanplumManager::Init(const std::string& appVersion, const std::string& appID,
                           const std::string& prodKey, const std::string& deviceID,
                           const std::string& /*gcmSenderID*/,
                           const std::vector<std::shared_ptr<LPDefineActionVO>>& customMessages) {
    Engine::Log::Info("LeanplumManager Init");
    // A disabled manager also reports success, so whoever waits for Init can go on; CanUse still
    // keeps its tracking and user calls from going out.
    if (IsAvailable() || !IsEnabled()) {
        Engine::Log::Info("LeanplumManager Init: IsAvailable=" + BoolText(IsAvailable()) +
                          ", IsEnabled=" + BoolText(IsEnabled()));
        Dispatch(OnInitSuccess, this);
        return;
    }

    auto sdk = Platform::Marketing::MarketingSDK::Current();
    if (m_UpdateHandle) m_UpdateHandle->Dispose();
    // Each Init gets a fresh handle for its time-out call, and the one from an earlier Init is
    // disposed first.
    m_UpdateHandle = UpdateHandle::Create("LeanplumManager");
    if (auto sdkObject = Engine::SceneObject::Find(sdk->SceneObjectName())) sdkObject->KeepAcrossSceneLoads();

    // These settings belong to the start itself and are left alone once the service has started in
    // this process.
    if (!sz_HasCalledStart) {
        sdk->UseAndroidImplementation();
        sdk->SetAppVersion(appVersion);
    }

    m_LeanplumVariables = std::make_shared<Lotto::Common::Data::LeanplumVariables>();
    m_LeanplumVariables->Init();

    sdk->SetAppIdForProductionMode(appID, prodKey);
    sdk->SetDeviceId(deviceID);
    // The id identifies the device: it stays out of the log.
    Engine::Log::Info("Leanplum Set Device Id:");

    if (m_CustomMessageManager) m_CustomMessageManager->Dispose();
    // The bridge calls the first object of the name. One left by an earlier manager of this process
    // (kept across the in-app restart, or still waiting for its end of frame) would take this
    // manager's messages: the newest manager owns the one object.
    if (auto earlier = Engine::SceneObject::Find(LeanplumCustomMessageManager::OBJECT_NAME))
        Engine::Runtime::DestroyImmediate(earlier);
    // Created only after the earlier object is gone, so a search by name can find just this one.
    m_CustomMessageGO = Engine::SceneObject::Create(LeanplumCustomMessageManager::OBJECT_NAME);
    m_CustomMessageManager = m_CustomMessageGO->AddComponent<LeanplumCustomMessageManager>();
    // Passes the component's event on with this manager as the sender, so listeners need not know
    // the component, which is replaced on each Init.
    m_CustomMessageManager->OnCustomMessageReceived.Add(
        this, [this](Engine::Object*, const LeanplumCustomMessageEventArgs& args) {
            Dispatch(OnCustomMessageReceived, this, args);
        });

    // Done before the branch below, so the definitions are sent again after an in-app restart too.
    for (const auto& message : customMessages)
        m_CustomMessageManager->DefineLeanplumAction(message);

    if (sz_HasCalledStart) {
        // Started earlier in this process (before an in-app restart): nothing more will come.
        m_HasStarted = true;
        m_HaveVariablesChanged = true;
        SetIsAvailable(true);
        Dispatch(OnInitSuccess, this);
        return;
    }

    Engine::Log::Info("Leanplum.Start");
    // Both handlers are added before Start, so an answer that comes quickly is not missed.
    m_VariablesHandler =
        sdk->AddVariablesChangedHandler(Engine::Bound(this, [this] { HandleVariablesChanged(); }));
    m_StartedHandler =
        sdk->AddStartedHandler(Engine::Bound(this, [this](bool success) { HandleStarted(success); }));
    sdk->Start();
    StartTimeout();
}

void LeanplumManager::StartTimeout() {
    const float configured = ConfiguredTimeout();
    // A missing or non-positive time-out would leave the start, and the boot behind it, waiting for
    // ever when the service never answers: such a value falls back to the default.
    float timeout = configured;
    // Written as a negated comparison so that NaN, for which every ordered comparison is false,
    // also takes the default.
    if (!(configured > 0)) {
        timeout = DefaultTimeout();
        Engine::Log::Info("Leanplum Init Timeout not configured: timeout value=" +
                          Tarsil::System::Culture::FormatNumber(static_cast<double>(configured)) +
                          ", using the default");
    }
    Engine::Log::Info("Leanplum Init Timeout Started: timeout value=" +
                      Tarsil::System::Culture::FormatNumber(static_cast<double>(timeout)));
    m_TimeoutDelay = m_UpdateHandle->CallLaterSeconds(timeout, Engine::Bound(this, [this] { OnTimeout(); }));
}

void LeanplumManager::CancelTimeout() {
    // The id is meaningful only together with the handle that gave it out, so both must be present
    // before cancelling.
    if (m_TimeoutDelay != UpdateHandle::UNSET_CALL_ID && m_UpdateHandle)
        m_UpdateHandle->CancelCall(m_TimeoutDelay);
    m_TimeoutDelay = UpdateHandle::UNSET_CALL_ID;
}

// Only reports the delay: the handlers stay subscribed and no state is reset, so answers that come
// later can still complete the start and raise OnInitSuccess.
void LeanplumManager::OnTimeout() {
    m_TimeoutDelay = UpdateHandle::UNSET_CALL_ID;
    Engine::Log::Info("LEANPLUM Timeout");
    Dispatch(OnInitTimeout, this);
}

void LeanplumManager::HandleStarted(bool success) {
    Engine::Log::Info("LEANPLUM STARTED  _success=" + BoolText(success));
    // Each handler serves for one answer, so it is removed as soon as that answer is in.
    UnsubscribeStarted();
    // The time-out stands until the start is over: one answer without the other would otherwise
    // leave the start, and the boot behind it, waiting for ever.
    if (!success || m_HaveVariablesChanged) CancelTimeout();
    if (success) {
        m_HasStarted = true;
        sz_HasCalledStart = true;
        // If the variables came first, this answer completes the start. Otherwise nothing is
        // raised yet, and HandleVariablesChanged finishes the work when it finds m_HasStarted set.
        if (m_HaveVariablesChanged) {
            SetIsAvailable(true);
            Dispatch(OnInitSuccess, this);
        }
    } else {
        m_HasStarted = false;
        Dispatch(OnInitFailed, this);
    }
}

void LeanplumManager::HandleVariablesChanged() {
    Engine::Log::Info("LEANPLUM Variables Changed");
    UnsubscribeVariablesChanged();
    // Mirrors HandleStarted: variables that arrive before the started answer leave the timer
    // running.
    if (m_HasStarted) CancelTimeout();
    if (m_LeanplumVariables) m_LeanplumVariables->Print();
    // Recorded even when the start is not confirmed, because HandleStarted reads it to decide
    // whether it is the later of the two.
    m_HaveVariablesChanged = true;
    if (m_HasStarted) {
        SetIsAvailable(true);
        Dispatch(OnInitSuccess, this);
    }
}

void LeanplumManager::UnsubscribeStarted() {
    // Zero stands for no handler, which makes a second call, such as the one from DisposeSelf, do
    // nothing.
    if (m_StartedHandler == 0) return;
    Platform::Marketing::MarketingSDK::Current()->RemoveStartedHandler(m_StartedHandler);
    m_StartedHandler = 0;
}

void LeanplumManager::UnsubscribeVariablesChanged() {
    if (m_VariablesHandler == 0) return;
    Platform::Marketing::MarketingSDK::Current()->RemoveVariablesChangedHandler(m_VariablesHandler);
    m_VariablesHandler = 0;
}

// Asks only for the started answer, so a caller can make the manager available without waiting for
// the variables. OnInitSuccess is raised on each such call, and may come again when the variables
// arrive.
void LeanplumManager::CheckForAvailable() {
    if (!m_HasStarted) return;
    SetIsAvailable(true);
    Dispatch(OnInitSuccess, this);
}

std::string LeanplumManager::GetParamsString(const Tracking::TrackingParams& params) {
    std::string out;
    for (const auto& [key, value] : params)
        out += "('" + key + "' = '" + ValueText(value) + "'), ";
    // Each entry ends in a comma and a space, the last one included: a=1 gives "('a' = '1'), ".
    return out;
}

void LeanplumManager::TrackEvent(const std::string& _event,
                                 const std::shared_ptr<Tracking::TrackingParams>& _params) {
    if (!CanUse()) {
        Engine::Log::Info("<color=#FF00FF>[TRACKING LEANPLUM] SKIPPED CanUse=false - name:'" + _event +
                          "']</color>");
        return;
    }
    // The caller's own table is used when there is one, so the platform entry and the replaced
    // e-mails stay in it after the call. A skipped event leaves the table untouched.
    auto table = _params ? _params : std::make_shared<Tracking::TrackingParams>();
    table->Set("Platform", Platform::RuntimePlatform::Current().Name());
    // Must come before both the log line and the send, since both read the same table.
    EmailStripper::Strip(*table);
    Engine::Log::Info("<color=#FF00FF>[TRACKING LEANPLUM] - name:'" + _event + "', params:[" +
                      GetParamsString(*table) + "]</color>");
    Platform::Marketing::MarketingSDK::Current()->Track(_event, ToServiceTable(*table));
}

void LeanplumManager::SetUserAttribute(const std::string& key, const std::string& value) {
    if (!CanUse()) {
        // Attribute values are the player's own data: only the key is written.
        Engine::Log::Error("SKIPPED CanUse=false - LeanplumManager.SetUserAttributes: " + key + "=" +
                           EmailStripper::EMAIL_REPLACEMENT_MESSAGE);
        return;
    }
    Attributes one;
    one.Set(key, value);
    // One attribute takes the same path as many, through a table with a single entry.
    SetUserAttributes(one);
}

void LeanplumManager::SetUserAttributes(const Attributes& attributes) {
    if (!CanUse()) {
        Engine::Log::Error("SKIPPED CanUse=false - LeanplumManager.SetUserAttributes: " + KeysOf(attributes));
        return;
    }
    // Unlike event parameters, attributes are passed on without e-mail replacement.
    Platform::Marketing::MarketingSDK::Current()->SetUserAttributes(ToServiceTable(attributes));
}

void LeanplumManager::SetUserID(const std::string& userID) {
    // The id itself never goes to the log.
    if (!CanUse()) {
        // The log still tells whether an id was given: an empty one shows nothing, any other shows
        // the replacement text.
        Engine::Log::Error(std::string("SKIPPED CanUse=false - LeanplumManager.SetUserID: ") +
                           (userID.empty() ? "" : EmailStripper::EMAIL_REPLACEMENT_MESSAGE));
        return;
    }
    // An empty id is never passed on, so it cannot take the place of one set earlier.
    if (userID.empty()) {
        Engine::Log::Error("SKIPPED no userID - LeanplumManager.SetUserID: ");
        return;
    }
    Platform::Marketing::MarketingSDK::Current()->SetUserId(userID);
}

std::string LeanplumManager::GetContextString(const std::string& contextName, const std::string& stringName) {
    // Before Init and after disposal there is no component, and the read gives the empty text. The
    // other reads likewise fall back to 0, false or white.
    return m_CustomMessageManager ? m_CustomMessageManager->GetContextString(contextName, stringName) : "";
}

std::string LeanplumManager::GetContextFile(const std::string& contextName, const std::string& fileName) {
    return m_CustomMessageManager ? m_CustomMessageManager->GetContextFile(contextName, fileName) : "";
}

int32_t LeanplumManager::GetContextInt(const std::string& contextName, const std::string& intName) {
    return m_CustomMessageManager ? m_CustomMessageManager->GetContextInt(contextName, intName) : 0;
}

float LeanplumManager::GetContextFloat(const std::string& contextName, const std::string& floatName) {
    return m_CustomMessageManager ? m_CustomMessageManager->GetContextFloat(contextName, floatName) : 0.0f;
}

bool LeanplumManager::GetContextBool(const std::string& contextName, const std::string& boolName) {
    return m_CustomMessageManager && m_CustomMessageManager->GetContextBool(contextName, boolName);
}

Engine::Color LeanplumManager::GetContextColor(const std::string& contextName, const std::string& colorName) {
    return m_CustomMessageManager ? m_CustomMessageManager->GetContextColor(contextName, colorName)
                                  : Engine::Color(1, 1, 1, 1);
}

void LeanplumManager::RunContextAction(const std::string& contextName, const std::string& actionName) {
    if (m_CustomMessageManager) m_CustomMessageManager->RunContextAction(contextName, actionName);
}

void LeanplumManager::RunContextTrackedAction(const std::string& contextName, const std::string& actionName) {
    if (m_CustomMessageManager) m_CustomMessageManager->RunContextTrackedAction(contextName, actionName);
}

void LeanplumManager::MuteFutureMessagesOfSameKind(const std::string& contextName) {
    if (m_CustomMessageManager) m_CustomMessageManager->MuteFutureMessagesOfSameKind(contextName);
}

void LeanplumManager::ReleaseContext(const std::string& contextName) {
    if (m_CustomMessageManager) m_CustomMessageManager->ReleaseContext(contextName);
}

void LeanplumManager::DisposeSelf() {
    // Comes first so that tracking and user calls made during the teardown are skipped.
    SetIsAvailable(false);
    try {
        UnsubscribeStarted();
        UnsubscribeVariablesChanged();
    } catch (const std::exception&) {
        // The service may refuse while it shuts down; the handlers are bound to this manager anyway.
    }
    // Disposed explicitly, since dropping the pointer alone would not end a component that its
    // scene object may still hold.
    if (m_CustomMessageManager) m_CustomMessageManager->Dispose();
    m_CustomMessageManager.reset();
    m_CustomMessageGO.reset();
    OnInitSuccess.Clear();
    OnInitFailed.Clear();
    OnInitTimeout.Clear();
    OnCustomMessageReceived.Clear();
    // Has to come before the handle is released, because the cancel goes through it.
    CancelTimeout();
    if (m_UpdateHandle) m_UpdateHandle->Dispose();
    m_UpdateHandle.reset();
    m_LeanplumVariables.reset();
    BaseVexloSDKManager::DisposeSelf();
}

}  // namespace Vexlo::Common::SDK
