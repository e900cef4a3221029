#pragma once

#include <memory>
#include <string>

#include "framework/data/OrderedMap.h"
#include "framework/data/Value.h"

namespace Vexlo::Common::Tracking {

// The parameters of a tracking event: text or number values by name, in the order they were added.
using TrackingParams = Tarsil::Data::OrderedMap<std::string, Tarsil::Data::Value>;

// An outside service that takes tracking events.
class ITrackableSDK {
public:
    virtual ~ITrackableSDK() = default;
    // _params may be none. The service may change the table it is given.
    virtual void TrackEvent(const std::string& _event, const std::shared_ptr<TrackingParams>& _params) = 0;
    // The service object's text form (its type name).
    virtual std::string ToString() const = 0;
};

}  // namespace Vexlo::Common::Tracking
