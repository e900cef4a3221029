#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/TAbstractDisposable.h"
#include "framework/data/OrderedMap.h"
#include "server/tracking/ITrackableSDK.h"

namespace Vexlo::Common::Tracking {

// Hands each tracking event to the outside services registered under the keys of a set, at once
// and in the set's order. Each service gets a copy of the caller's parameters of its own, so what
// one service adds or replaces reaches neither the next service nor the caller.
class TrackingManager : public Tarsil::Core::TAbstractDisposable {
public:
    TrackingManager();

    // Throws when the key is taken; the first registration stays.
    void RegisterTrackableSDK(const std::string& _key, const std::shared_ptr<ITrackableSDK>& _sdk);
    // To the marketing service; an empty event name sends nothing.
    void TrackEvent(const std::string& _event);
    // To the services of the set that are registered; unregistered keys are skipped.
    void TrackEvent(const std::string& _event, const std::shared_ptr<TrackingParams>& _params,
                    const std::vector<std::string>& _trackableSDKSToUse);

    std::shared_ptr<ITrackableSDK> Find(const std::string& key) const;

protected:
    // Disposes every registered service.
    void DisposeSelf() override;

private:
    std::optional<Tarsil::Data::OrderedMap<std::string, std::shared_ptr<ITrackableSDK>>> m_TrackingSDKs;
};

}  // namespace Vexlo::Common::Tracking
