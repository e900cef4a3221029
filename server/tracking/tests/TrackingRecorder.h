#pragma once

#include <functional>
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

    // Records under the given keys (by default the marketing and attribution keys); a start command
    // under test registers its own service under the others.
    explicit TrackingRecorder(const std::vector<std::string>& keys = {
                                  Lotto::Data::TrackingConstants::SDK_LEANPLUM,
                                  Lotto::Data::TrackingConstants::SDK_APPS_FLYER}) {
        auto manager = Make<::Vexlo::Common::Tracking::TrackingManager>();
        for (const auto& key : keys)
            manager->RegisterTrackableSDK(key, Make<Service>(key, m_Log));
        Lotto::AppContent::Instance()->TrackingManager = manager;
    }

    const std::vector<Delivery>& Deliveries() const { return m_Log->deliveries; }
    // Called as each delivery arrives, to look at the app at that moment.
    void OnDelivery(std::function<void(const Delivery&)> callback) {
        m_Log->onDelivery = std::move(callback);
    }
    // The events one service received, in order.
    std::vector<std::string> Events(
        const std::string& service = Lotto::Data::TrackingConstants::SDK_LEANPLUM) const {
        std::vector<std::string> names;
        for (const auto& d : m_Log->deliveries)
            if (d.service == service) names.push_back(d.event);
        return names;
    }
    void Clear() { m_Log->deliveries.clear(); }

private:
    struct State {
        std::vector<Delivery> deliveries;
        std::function<void(const Delivery&)> onDelivery;
    };
    using Log = std::shared_ptr<State>;

    class Service : public ::Vexlo::Common::Tracking::ITrackableSDK {
    public:
        Service(std::string name, Log log) : m_Name(std::move(name)), m_Log(std::move(log)) {}
        void TrackEvent(const std::string& _event,
                        const std::shared_ptr<::Vexlo::Common::Tracking::TrackingParams>& _params) override {
            Delivery d{m_Name, _event, {}, _params != nullptr};
            if (_params)
                for (const auto& [key, value] : *_params) {
                    const auto* text = value.TryGet<std::string>();
                    const auto* number = value.TryGet<int32_t>();
                    // A 32-bit integer is marked as one, apart from a text of its digits.
                    d.params.emplace_back(key, text     ? *text
                                               : number ? "(int32)" + std::to_string(*number)
                                                        : "<not text>");
                }
            m_Log->deliveries.push_back(d);
            if (m_Log->onDelivery) m_Log->onDelivery(d);
        }
        std::string ToString() const override { return "Tests.TrackingRecorder"; }

    private:
        std::string m_Name;
        Log m_Log;
    };

    Log m_Log = Make<State>();
};

}  // namespace Vexlo::Testing
