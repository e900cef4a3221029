#include "server/tracking/AppsFlyerManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/UpdateHandle.h"
#include "framework/data/JsonReader.h"
#include "framework/data/SerializationUtil.h"
#include "platform/attribution/IAttributionSDK.h"
#include "platform/device/RuntimePlatform.h"
#include "server/tracking/AppsFlyerTrackerCallbacks.h"
#include "server/tracking/EmailStripper.h"

namespace Vexlo::Common::SDK {

using Tarsil::DelayedExecution::UpdateHandle;

namespace {
std::string BoolText(bool value) {
    return value ? "True" : "False";
}
}  // namespace

AppsFlyerManager::AppsFlyerManager(bool isEnabled) : BaseVexloSDKManager(isEnabled) {}

void AppsFlyerManager::Init(const std::string& /*iOSDevKey*/, const std::string& /*iOSAppID*/,
                            const std::string& androidDevKey, const std::string& androidPackageName) {
    if (m_UpdateHandle) m_UpdateHandle->Dispose();
    m_UpdateHandle = UpdateHandle::Create("Apps Flyer Init");
    m_ConversionData.reset();

    if (IsEnabled() && Platform::RuntimePlatform::Current().IsMobile()) {
        // The SDK answers the first object of the name. One left alive by an earlier manager of this
        // process (it survives the in-app restart) is taken over, or the answer would reach only the
        // old manager and this start would wait for ever.
        m_CallbackObject = Engine::SceneObject::Find(CALLBACK_OBJECT_NAME);
        if (m_CallbackObject)
            m_AppsFlyerListener = m_CallbackObject->GetComponent<AppsFlyerTrackerCallbacks>();
        if (!m_AppsFlyerListener || m_AppsFlyerListener->IsDisposed()) {
            if (m_CallbackObject) Engine::Runtime::DestroyImmediate(m_CallbackObject);
            m_AppsFlyerListener.reset();
            m_CallbackObject = Engine::SceneObject::Create(CALLBACK_OBJECT_NAME);
            m_CallbackObject->KeepAcrossSceneLoads();
            m_AppsFlyerListener = m_CallbackObject->AddComponent<AppsFlyerTrackerCallbacks>();
        }
        m_AppsFlyerListener->OnConversionDataReceivedSuccess =
            Engine::Bound(this, [this](const std::string& data) { HandleConversionDataSuccess(data); });
        m_AppsFlyerListener->OnConversionDataReceivedFailed =
            Engine::Bound(this, [this](const std::string& error) { HandleConversionDataFailed(error); });

        auto sdk = Platform::Attribution::AttributionSDK::Current();
        sdk->SetDeveloperKey(androidDevKey);
        sdk->SetAppID(androidPackageName);
        sdk->GetConversionData(CALLBACK_OBJECT_NAME, "didReceiveConversionData",
                               "didReceiveConversionDataWithError");
        sdk->TrackAppLaunch();
        return;
    }
    // Nothing to ask: the answer "none" still comes a frame later, as an SDK's answer would.
    m_UpdateHandle->CallLaterFrames(1, Engine::Bound(this, [this] { RaiseConversionDataChecked(); }));
}

void AppsFlyerManager::HandleConversionDataSuccess(const std::string& conversionData) {
    // The data can hold the sign-on payload: it stays out of the log.
    Engine::Log::Info("[Apps Flyer Manager] - Conversion Data Recieved");
    Tarsil::Data::Value parsed = Tarsil::Data::JsonReader::Parse(conversionData);
    m_ConversionData = parsed.IsTree() ? parsed.AsTree() : nullptr;
    RaiseConversionDataChecked();
}

void AppsFlyerManager::HandleConversionDataFailed(const std::string& /*error*/) {
    Engine::Log::Info("[Apps Flyer Manager] - Conversion Data Failed");
    RaiseConversionDataChecked();
}

void AppsFlyerManager::RaiseConversionDataChecked() {
    if (m_UpdateHandle) {
        m_UpdateHandle->Dispose();
        m_UpdateHandle.reset();
    }
    Dispatch(OnConversionDataChecked, this);
}

std::optional<std::string> AppsFlyerManager::ConversionValue(const char* key) const {
    if (!m_ConversionData) return std::nullopt;
    const Tarsil::Data::Value* value = m_ConversionData->Find(key);
    if (!value || value->IsNone()) return std::nullopt;
    return Tarsil::Data::SerializationUtil::ChangeType<std::optional<std::string>>(*value);
}

void AppsFlyerManager::SetUserID(const std::string& userID) {
    if (!CanUse() || !Platform::RuntimePlatform::Current().IsMobile()) return;
    Platform::Attribution::AttributionSDK::Current()->SetCustomerUserID(userID);
}

void AppsFlyerManager::TrackEvent(const std::string& _event,
                                  const std::shared_ptr<Tracking::TrackingParams>& _params) {
    if (!CanUse()) {
        Engine::Log::Info("<color=#FF00FF>[TRACKING APPSFLYER] SKIPPED CanUse=false - name:'" + _event +
                          "', m_IsAvailable=" + BoolText(m_IsAvailable) +
                          ", m_IsEnabled=" + BoolText(m_IsEnabled) + "</color>");
        return;
    }
    const auto platform = Platform::RuntimePlatform::Current();
    // A table of its own, of texts: the caller's is left as it was.
    Tarsil::Data::OrderedMap<std::string, std::string> values;
    values.Set("Platform", platform.Name());
    if (_params)
        for (const auto& [key, value] : *_params)
            values.Set(key, Tarsil::Data::SerializationUtil::ChangeType<std::string>(value));
    EmailStripper::Strip(values);

    std::string shown;
    Platform::TextTable table;
    for (const auto& [key, value] : values) {
        if (!shown.empty()) shown += ", ";
        shown += key + "=" + value;
        table.emplace_back(key, value);
    }
    Engine::Log::Info("<color=#FF00FF>[TRACKING APPSFLYER] - name:'" + _event + "', params:[" + shown +
                      "]</color>");
    if (platform.IsMobile()) Platform::Attribution::AttributionSDK::Current()->TrackRichEvent(_event, table);
}

void AppsFlyerManager::DisposeSelf() {
    if (m_UpdateHandle) {
        m_UpdateHandle->Dispose();
        m_UpdateHandle.reset();
    }
    // The callback object survives scene loads and is left alive; its callbacks are bound to this
    // manager and run no more.
    m_AppsFlyerListener.reset();
    m_CallbackObject.reset();
    OnConversionDataChecked.Clear();
    BaseVexloSDKManager::DisposeSelf();
}

}  // namespace Vexlo::Common::SDK
