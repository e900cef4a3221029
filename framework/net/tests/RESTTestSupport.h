/*
 * Gives the REST tests a service they can observe, a counter for its results and a fixture with a
 * ready route. The fixture's Probe builds a ProbeService on a server address; the service forwards
 * the base class's virtual hooks to optional std::function members, and Outcome supplies handlers
 * that count what the call reports.
 */
#pragma once

#include <functional>
#include <string>

#include "devserver/Server.h"
#include "devserver/testing/LoopbackServerTest.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/EngineTest.h"
#include "framework/core/UpdateHandle.h"
#include "framework/net/RESTResponseData.h"
#include "framework/net/RESTService.h"

namespace RestTests {

// A service whose hooks a test can watch and steer.
class ProbeService : public Tarsil::Net::RESTService {
public:
    explicit ProbeService(const std::string& url) { SetURL(url); }

    bool IsCalling() const { return m_IsCalling; }
    int32_t Attempts() const { return m_Attempts; }
    const Tarsil::Net::RESTService::ParamMap& Params() const { return m_Params; }
    std::shared_ptr<Engine::WebRequest> Request() const { return m_WebRequest; }
    const std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle>& Handle() const { return m_UpdateHandle; }

    // Rises once per run of the pre-send hook, so it counts re-sends and forced answers too.
    int preSends = 0;
    bool addRequestId = false;
    std::function<void(ProbeService&)> onPreSend;
    std::function<bool(Tarsil::Net::RESTResponseData&)> validate;
    std::function<void(Tarsil::Net::RESTResponseData&)> populateSuccess;
    std::function<void(Tarsil::Net::RESTResponseData&)> populateFailure;
    std::function<void(ProbeService&, Tarsil::Net::RESTResponseData&)> onFailureHook;
    std::function<void(ProbeService&, Tarsil::Net::RESTResponseData&)> onSuccessHook;

protected:
    void PreSendHook() override {
        ++preSends;
        if (addRequestId) {
            // AddParam throws during a call, so this relies on the hook running before the service
            // counts as calling. Values go 100, 200, 300, each replacing the last.
            AddParam("requestId", preSends * 100);
            // The URL was already built before the hook, so it must be rebuilt to include the new
            // param. With cache busting on, this uses up a second number.
            ConstructInternalURL();
        }
        if (onPreSend) onPreSend(*this);
    }
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override {
        // Without a validator, data is accepted.
        return validate ? validate(data) : true;
    }
    void OverridePopulateSuccessData(Tarsil::Net::RESTResponseData& data) override {
        if (populateSuccess) populateSuccess(data);
    }
    void OverridePopulateFailureData(Tarsil::Net::RESTResponseData& data) override {
        if (populateFailure) populateFailure(data);
    }
    void PreDispatchSuccessHook(Tarsil::Net::RESTResponseData& data) override {
        if (onSuccessHook) onSuccessHook(*this, data);
    }
    void PreDispatchFailureHook(Tarsil::Net::RESTResponseData& data) override {
        if (onFailureHook) onFailureHook(*this, data);
    }
};

// Counts a service's outcomes.
struct Outcome {
    int successes = 0;
    int failures = 0;
    int progresses = 0;
    // The handler captures this, so the Outcome must stay in place and outlive the calls that use
    // it.
    Tarsil::Net::RESTService::Handler Success() {
        return [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) { ++successes; };
    }
    Tarsil::Net::RESTService::Handler Failure() {
        return [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) { ++failures; };
    }
    Tarsil::Net::RESTService::Handler Progress() {
        return [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) { ++progresses; };
    }
    // Progress alone does not end a call.
    bool Ended() const { return successes + failures > 0; }
};

class RESTTest : public Vexlo::DevServer::Testing::LoopbackServerTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so that the route is added to a prepared server.
        LoopbackServerTest::SetUp();
        server.Route("ok", [](const Vexlo::DevServer::ReceivedRequest&) {
            return Vexlo::DevServer::Answer::Json(R"({"status":"ok"})");
        });
    }
    // The path is relative and has no leading slash; it may carry a query.
    std::shared_ptr<ProbeService> Probe(const std::string& path) {
        return Make<ProbeService>(server.URL(path));
    }
};

}  // namespace RestTests
