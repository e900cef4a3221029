#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/data/TrackingConstants.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Testing {

// Gives the app context a tracking manager whose marketing and attribution keys are recording
// services, so a test reads what each service received, in order. Text values only (the boot sends
// nothing else).
class TrackingRecorder {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    struct Delivery {
        std::string service;
        std::string event;
        Params params;
        // False when the event came without a parameter table.
        bool hadParams = false;
        bool operator==(const Delivery&) const = default;
    };

    // Registers under the attribution key too unless told not to (the attribution start does that
    // itself).
    explicit TrackingRecorder(bool withAttribution = true) {
        auto manager = Make<::Vexlo::Common::Tracking::TrackingManager>();
        manager->RegisterTrackableSDK(Lotto::Data::TrackingConstants::SDK_LEANPLUM,
                                      Make<Service>(Lotto::Data::TrackingConstants::SDK_LEANPLUM, m_Log));
        if (withAttribution)
            manager->RegisterTrackableSDK(
                Lotto::Data::TrackingConstants::SDK_APPS_FLYER,
                Make<Service>(Lotto::Data::TrackingConstants::SDK_APPS_FLYER, m_Log));
        Lotto::AppContent::Instance()->TrackingManager = manager;
    }

    const std::vector<Delivery>& Deliveries() const { return *m_Log; }
    // The events one service received, in order.
    std::vector<std::string> Events(
        const std::string& service = Lotto::Data::TrackingConstants::SDK_LEANPLUM) const {
        std::vector<std::string> names;
        for (const auto& d : *m_Log)
            if (d.service == service) names.push_back(d.event);
        return names;
    }
    void Clear() { m_Log->clear(); }

private:
    using Log = std::shared_ptr<std::vector<Delivery>>;

    class Service : public ::Vexlo::Common::Tracking::ITrackableSDK {
    public:
        Service(std::string name, Log log) : m_Name(std::move(name)), m_Log(std::move(log)) {}
        void TrackEvent(const std::string& _event,
                        const std::shared_ptr<::Vexlo::Common::Tracking::TrackingParams>& _params) override {
            Delivery d{m_Name, _event, {}, _params != nullptr};
            if (_params)
                for (const auto& [key, value] : *_params) {
                    const auto* text = value.TryGet<std::string>();
                    d.params.emplace_back(key, text ? *text : "<not text>");
                }
            m_Log->push_back(std::move(d));
        }
        std::string ToString() const override { return "Tests.TrackingRecorder"; }

    private:
        std::string m_Name;
        Log m_Log;
    };

    Log m_Log = Make<std::vector<Delivery>>();
};

}  // namespace Vexlo::Testing
