/*
 * Drives the connection monitor by setting a simulated reachability and running frames, then
 * compares the events it raised. The monitor looks once a frame and reports a difference from the
 * state it last saw, so the order of setting the state, asking the monitor and running frames
 * decides each result. The last test adds a command that polls the same monitor and retries on its
 * timer while the network is away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/Reachability.h"
#include "engine/testing/EngineTest.h"
#include "framework/command/AbstractCommand.h"
#include "framework/core/UpdateHandle.h"
#include "server/net/InternetConnectionManager.h"

using Engine::NetworkReachability;
using Engine::Reachability;
using Vexlo::Lotto::Net::InternetConnectionManager;

namespace {

constexpr auto OFF = NetworkReachability::NotReachable;
constexpr auto LAN = NetworkReachability::ReachableViaLocalAreaNetwork;
// LAN and CARRIER both count as connected, so moving between them is no change for the monitor.
constexpr auto CARRIER = NetworkReachability::ReachableViaCarrierDataNetwork;

class InternetConnectionManagerTest : public Engine::Testing::EngineTest {
protected:
    // Records both events in the order they are raised. The listeners go onto the shared monitor
    // and capture this test object, so they must not fire after it is gone.
    void Watch() {
        auto m = InternetConnectionManager::Instance();
        m->OnConnectionLost.Add([this] { events.push_back("lost"); });
        m->OnConnectionRestored.Add([this] { events.push_back("restored"); });
    }
    std::vector<std::string> events;
};

struct Step {
    NetworkReachability state;
    std::vector<std::string> expected;  // events raised by the frame after setting the state
};

TEST_F(InternetConnectionManagerTest, RaisesOnlyOnChanges) {
    // Read as a sequence, since each step starts from the state the previous one left. CARRIER to
    // OFF raises "lost", a second OFF raises nothing, and CARRIER after that raises "restored".
    const std::vector<Step> steps = {
        {LAN, {}}, {CARRIER, {}},   {OFF, {"lost"}},     {OFF, {}}, {CARRIER, {"restored"}},
        {LAN, {}}, {OFF, {"lost"}}, {LAN, {"restored"}},
    };
    Watch();
    InternetConnectionManager::Instance()->StartMonitoringConnection();
    for (size_t i = 0; i < steps.size(); ++i) {
        // Cleared before the state is set, so the comparison sees only what this step's single
        // frame raised.
        events.clear();
        Reachability::SetInternetReachability(steps[i].state);
        Frames(1);
        EXPECT_EQ(events, steps[i].expected) << "step " << i;
    }
}

TEST_F(InternetConnectionManagerTest, OfflineAtStartIsLostOnTheFirstFrame) {
    // Set before monitoring starts. The first frame still reports a loss, so the monitor begins as
    // if connected, and the two further frames must not repeat it.
    Reachability::SetInternetReachability(OFF);
    Watch();
    InternetConnectionManager::Instance()->StartMonitoringConnection();
    Frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"lost"}));
}

TEST_F(InternetConnectionManagerTest, OfflineAndBackWithinAFrameRaisesNothing) {
    Watch();
    InternetConnectionManager::Instance()->StartMonitoringConnection();
    Frames(1);
    // Both changes fall between two frames. The next look finds the connection as it was, and the
    // short outage goes unnoticed.
    Reachability::SetInternetReachability(OFF);
    Reachability::SetInternetReachability(LAN);
    Frames(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(InternetConnectionManagerTest, AChangeSeenFirstByACallerRaisesNothing) {
    Watch();
    auto m = InternetConnectionManager::Instance();
    m->StartMonitoringConnection();
    Frames(1);
    Reachability::SetInternetReachability(OFF);
    // Asking directly also updates the state the monitor remembers. The following frames then see
    // no difference, so listeners are not told of a change that a caller has already picked up
    // this way.
    EXPECT_FALSE(m->IsConnectedToInternet());
    Frames(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(InternetConnectionManagerTest, StoppedMonitorRaisesNothingAndDisposalClearsListeners) {
    Watch();
    auto m = InternetConnectionManager::Instance();
    m->StartMonitoringConnection();
    // Stopped before the state changes, so the frames that follow have nothing watching and the
    // loss is not reported.
    m->StopMonitoringConnection();
    Reachability::SetInternetReachability(OFF);
    Frames(2);
    EXPECT_TRUE(events.empty());
    m->Dispose();
    EXPECT_FALSE(m->OnConnectionLost.HasListeners());
}

// A command that needs the network, written the way the boot commands are.
class NeedsNetworkCommand : public Tarsil::Command::AbstractCommand {
public:
    // Counts every attempt, including those that end without a network.
    int runs = 0;

protected:
    void ExecuteActual() override {
        ++runs;
        auto monitor = InternetConnectionManager::Instance();
        if (!monitor->IsConnectedToInternet()) {
            // Schedules another attempt on the monitor's update handle. The callback holds a plain
            // pointer to the command, so the command must live until it runs.
            monitor->UpdateHandle()->CallLaterSeconds(5.0f, [this] { ExecuteActual(); });
            // Leaves without completing, so the command stays pending and its completion listeners
            // are not called yet.
            return;
        }
        CompleteCommand();
    }
};

TEST_F(InternetConnectionManagerTest, CommandWaitingForTheNetworkRunsAgainEveryFiveSeconds) {
    Reachability::SetInternetReachability(OFF);
    auto command = Make<NeedsNetworkCommand>();
    // The command must survive its completion, because runs is read afterwards; the test disposes
    // of it at the end.
    command->SetWillDisposeOnComplete(false);
    bool completed = false;
    command->OnComplete().Add([&] { completed = true; });
    command->Execute();
    EXPECT_EQ(command->runs, 1);
    // The first attempt is at 0 s, so at 4.9 s there is still one, and at 5.1 s the second has
    // happened and scheduled a third about five seconds later.
    Advance(4.9);
    EXPECT_EQ(command->runs, 1);
    Advance(0.2);
    EXPECT_EQ(command->runs, 2);
    EXPECT_FALSE(completed);
    // The network coming back does not wake the command. At 5.1 + 4.5 = 9.6 s it is still waiting,
    // and only the attempt due around 10 s, passed by 10.2 s, completes it.
    Reachability::SetInternetReachability(CARRIER);
    Advance(4.5);
    EXPECT_FALSE(completed);
    Advance(0.6);
    EXPECT_EQ(command->runs, 3);
    EXPECT_TRUE(completed);
    command->Dispose();
}

}  // namespace
