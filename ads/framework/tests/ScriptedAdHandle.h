#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/framework/AdHandle.h"
#include "ads/framework/AdNetwork.h"
#include "ads/framework/NullKewordProvider.h"
#include "engine/core/Event.h"

namespace AdTesting {

// A network handle driven by the test: it records the hooks the base calls and reports back only
// when told (or at once inside InternalLoad / InternalShow when a result is scripted).
class ScriptedAdHandle : public Tarsil::Ads::Handle::AdHandle {
public:
    explicit ScriptedAdHandle(std::string networkKey = "scripted", std::string unit = "unit")
        : m_Unit(std::move(unit)) {
        SetNetworkKey(std::move(networkKey));
    }

    std::string AdUnitName() const override { return m_Unit; }

    void FinishLoad(bool success) { CompleteLoad(success); }
    void FinishShow(bool success) { CompleteShow(success); }
    void ExpireNow() { Expire(); }
    void Force(Tarsil::Ads::Handle::AdHandleState state) { SetCurrentState(state); }
    void Grant(float amount, const std::string& type) { SetReward(amount, type); }
    bool HasTimer() const { return HasUpdateHandle(); }

    // Results given inside the hooks themselves, as a network that answers at once does.
    std::optional<bool> loadAtOnce;
    std::optional<bool> showAtOnce;

    int loads = 0;
    int shows = 0;
    int timeouts = 0;

protected:
    void InternalLoad() override {
        ++loads;
        if (loadAtOnce) CompleteLoad(*loadAtOnce);
    }
    void InternalShow() override {
        ++shows;
        if (showAtOnce) CompleteShow(*showAtOnce);
    }
    void InternalTimeout() override { ++timeouts; }

private:
    std::string m_Unit;
};

// Records the seven events of a handle by name, in order, into a shared list.
struct EventRecorder : Engine::Object {
    std::vector<std::string> events;

    void Listen(Tarsil::Ads::Handle::IAdHandle& handle, const std::string& prefix = "") {
        auto add = [&](Engine::Event<>& event, const std::string& name) {
            event.Add(this, [this, name = prefix + name] { events.push_back(name); });
        };
        add(handle.OnLoadSuccess(), "LoadSuccess");
        add(handle.OnLoadFailure(), "LoadFailure");
        add(handle.OnShowStart(), "ShowStart");
        add(handle.OnShowSuccess(), "ShowSuccess");
        add(handle.OnShowFailure(), "ShowFailure");
        add(handle.OnExpire(), "Expire");
        add(handle.OnTimeout(), "Timeout");
    }
};

// A network whose handles the test drives: every request gets a new scripted handle, kept here.
class ScriptedNetwork : public Tarsil::Ads::Network::AdNetwork {
public:
    ScriptedNetwork(const std::string& key, AdUnitList units = {})
        : Tarsil::Ads::Network::AdNetwork(key, std::move(units),
                                          std::make_shared<Tarsil::Ads::Network::NullKewordProvider>()) {}

    void Initialize() override { initialized.push_back(NetworkKey()); }
    std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> GetAdHandle(const std::string& adUnitName) override {
        auto handle = Make<ScriptedAdHandle>(NetworkKey(), adUnitName);
        handles.push_back(handle);
        return handle;
    }
    using Tarsil::Ads::Network::AdNetwork::AdUnits;

    static inline std::vector<std::string> initialized;
    std::vector<std::shared_ptr<ScriptedAdHandle>> handles;
};

}  // namespace AdTesting
