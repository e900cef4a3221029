/*
 * Keeps a table of services by key and passes each event to those that the caller's key list
 * names. Registration fills the table, sending looks keys up in list order, and disposal empties
 * it and shuts the services down. After disposal, sending and Find quietly yield nothing, while
 * registering throws.
 */
#include "server/tracking/TrackingManager.h"

#include <stdexcept>

#include "framework/core/IDisposable.h"
#include "server/data/TrackingConstants.h"

namespace Vexlo::Common::Tracking {

TrackingManager::TrackingManager() : m_TrackingSDKs(std::in_place) {}

void TrackingManager::RegisterTrackableSDK(const std::string& _key,
                                           const std::shared_ptr<ITrackableSDK>& _sdk) {
    if (!m_TrackingSDKs) throw std::logic_error("[Tracking Manager] - ERROR - used after disposal");
    if (m_TrackingSDKs->ContainsKey(_key)) {
        throw std::runtime_error("[Tracking Manager] - ERROR - Tried to add ITrackable SDK " +
                                 (_sdk ? _sdk->ToString() : std::string()) + " with key " + _key +
                                 " but there is already one.");
    }
    m_TrackingSDKs->Add(_key, _sdk);
}

void TrackingManager::TrackEvent(const std::string& _event) {
    if (_event.empty()) return;
    TrackEvent(_event, nullptr, Lotto::Data::TrackingConstants::SDK_LOTTO_SET);
}

void TrackingManager::TrackEvent(const std::string& _event, const std::shared_ptr<TrackingParams>& _params,
                                 const std::vector<std::string>& _trackableSDKSToUse) {
    if (!m_TrackingSDKs) return;
    for (const std::string& key : _trackableSDKSToUse) {
        // An unregistered key gives no entry, and a key registered with a null service gives an
        // entry holding null; both are skipped. A key listed twice sends the event twice.
        const auto* sdk = m_TrackingSDKs->Find(key);
        if (!sdk || !*sdk) continue;
        // A copy per service: the marketing service adds "Platform" and scrubs values in the table
        // it gets, which must not show up in what the next service or the caller sees.
        auto own = _params ? std::make_shared<TrackingParams>(*_params) : nullptr;
        (*sdk)->TrackEvent(_event, own);
    }
}

std::shared_ptr<ITrackableSDK> TrackingManager::Find(const std::string& key) const {
    if (!m_TrackingSDKs) return nullptr;
    const auto* sdk = m_TrackingSDKs->Find(key);
    return sdk ? *sdk : nullptr;
}

void TrackingManager::DisposeSelf() {
    if (m_TrackingSDKs) {
        // The table is taken out before any service is disposed, so a service that calls back into
        // this manager during its own shutdown meets the disposed state, not a table being walked.
        // Services that don't implement IDisposable are simply released.
        auto sdks = std::move(*m_TrackingSDKs);
        m_TrackingSDKs.reset();
        for (const auto& [key, sdk] : sdks)
            if (auto* disposable = dynamic_cast<Tarsil::Core::IDisposable*>(sdk.get())) disposable->Dispose();
    }
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Common::Tracking
