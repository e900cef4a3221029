/*
 * Captures tracking events as text lines in place of the real marketing service. Install puts a
 * new manager into the application context, and events sent through it reach the nested service,
 * which appends to the recorder's list.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/TAbstractDisposable.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno::Testing {

// Installs a tracking manager whose marketing service (the keno set) records each event as
// "EVENT" or "EVENT Option=VALUE".
class TrackingRecorder {
public:
    class Service : public Tarsil::Core::TAbstractDisposable, public Common::Tracking::ITrackableSDK {
    public:
        explicit Service(std::vector<std::string>& log) : m_Log(log) {}
        void TrackEvent(const std::string& event,
                        const std::shared_ptr<Common::Tracking::TrackingParams>& params) override {
            std::string line = event;
            // With null parameters, no Option, or an Option that is not a string, the line is the
            // event name alone.
            if (params && params->ContainsKey("Option"))
                if (const auto* option = params->At("Option").TryGet<std::string>())
                    line += " Option=" + *option;
            m_Log.push_back(line);
        }
        std::string ToString() const override { return "Tests.TrackingRecorder"; }

    private:
        // Refers to the recorder's own list, so the recorder must outlive every event sent through
        // the installed manager.
        std::vector<std::string>& m_Log;
    };

    void Install() {
        auto manager = Make<Common::Tracking::TrackingManager>();
        manager->RegisterTrackableSDK(Lotto::Data::TrackingConstants::SDK_LEANPLUM, Make<Service>(events));
        Lotto::AppContent::Instance()->TrackingManager = manager;
    }

    std::vector<std::string> events;
};

}  // namespace Vexlo::Keno::Testing
