/*
 * Records the tracking events sent during a test, so they can be compared by name and parameters.
 * Start registers a recording service with a new tracking manager and puts that manager on the app
 * context; events tracked through it land in the log, which Named filters. Stop takes the manager
 * away again but keeps the log.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/TAbstractDisposable.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace AppMenuTesting {

// One event as the marketing service got it: its name and its parameters as texts.
struct Tracked {
    std::string event;
    std::vector<std::pair<std::string, std::string>> params;
    // Compares the name and the parameters in their order, so whole lists of events can be checked
    // at once.
    bool operator==(const Tracked&) const = default;
};

// Writes into a log it does not own, so the recorder holding that log has to outlive this service.
class RecordingMarketing : public Tarsil::Core::TAbstractDisposable,
                           public Vexlo::Common::Tracking::ITrackableSDK {
public:
    explicit RecordingMarketing(std::vector<Tracked>& log) : m_Log(log) {}
    void TrackEvent(const std::string& event,
                    const std::shared_ptr<Vexlo::Common::Tracking::TrackingParams>& params) override {
        Tracked t{event, {}};
        // Null parameters give an event with an empty list. A value that is not text is kept as a
        // marker, so its key still shows up in a comparison.
        if (params)
            for (const auto& [key, value] : *params)
                t.params.emplace_back(key, value.TryGet<std::string>() ? *value.TryGet<std::string>()
                                                                       : std::string("<not text>"));
        m_Log.push_back(std::move(t));
    }
    std::string ToString() const override { return "Tests.RecordingMarketing"; }

private:
    std::vector<Tracked>& m_Log;
};

// Puts a tracking manager with a recording marketing service on the app context; Stop disposes it.
class TrackingRecorder {
public:
    void Start() {
        m_Manager = Make<Vexlo::Common::Tracking::TrackingManager>();
        m_Manager->RegisterTrackableSDK(Vexlo::Lotto::Data::TrackingConstants::SDK_LEANPLUM,
                                        Make<RecordingMarketing>(log));
        Vexlo::Lotto::AppContent::Instance()->TrackingManager = m_Manager;
    }
    void Stop() {
        if (m_Manager) m_Manager->Dispose();
        m_Manager.reset();
        // Instance() makes a context when there is none, so this asks first and does not create
        // one just to clear a pointer.
        if (Vexlo::Lotto::AppContent::InstanceExists())
            Vexlo::Lotto::AppContent::Instance()->TrackingManager.reset();
    }
    std::vector<Tracked> Named(const std::string& event) const {
        std::vector<Tracked> out;
        for (const auto& t : log)
            if (t.event == event) out.push_back(t);
        return out;
    }

    std::vector<Tracked> log;

private:
    std::shared_ptr<Vexlo::Common::Tracking::TrackingManager> m_Manager;
};

}  // namespace AppMenuTesting
