/*
 * Passes events and user attributes on to the services held by the app context, looking the
 * service up anew in each call and doing nothing while its pointer is null.
 */
#include "shell/context/AppTracking.h"

#include "server/tracking/LeanplumManager.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto {

void AppTracking::TrackEvent(const std::string& event, const Pairs& params,
                             const std::vector<std::string>& sets) {
    const auto& tracking = AppContent::Instance()->TrackingManager;
    if (!tracking) return;
    // Stays null for an empty list, so the tracking manager has to accept a null table.
    std::shared_ptr<::Vexlo::Common::Tracking::TrackingParams> table;
    if (!params.empty()) {
        table = Make<::Vexlo::Common::Tracking::TrackingParams>();
        for (const auto& [key, value] : params)
            table->Set(key, Tarsil::Data::Value(value));
    }
    tracking->TrackEvent(event, table, sets);
}

void AppTracking::SetUserAttribute(const std::string& key, const std::string& value) {
    if (const auto& marketing = AppContent::Instance()->LeanplumManager)
        marketing->SetUserAttribute(key, value);
}

}  // namespace Vexlo::Lotto
