/*
 * Checks that RunMonitor counts the states reported to it, remembers the last loading percentage
 * and passes both on to listeners. It is used through static calls, so its data lasts until the
 * engine reset, which clears the counts, the percentage and the state listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/testing/EngineTest.h"
#include "framework/core/RunMonitor.h"
#include "framework/core/TAbstractDisposable.h"

using Tarsil::Core::RunMonitor;

namespace {

// Needs no code of its own: it exists to own listeners and be disposed.
class Watcher : public Tarsil::Core::TAbstractDisposable {};

class RunMonitorTest : public Engine::Testing::EngineTest {};

TEST_F(RunMonitorTest, StatesAreCountedAndHeardByLiveListenersOnly) {
    auto watcher = Make<Watcher>();
    std::vector<std::string> heard;
    RunMonitor::OnState().Add(
        watcher.get(), [&](Engine::Object*, const RunMonitor::StateArgs& a) { heard.push_back(a.state); });
    EXPECT_FALSE(RunMonitor::Reached("draw"));
    RunMonitor::ReportState("draw");
    RunMonitor::ReportState("boot-end");
    RunMonitor::ReportState("draw");
    // A repeated state is announced again, not only the first time.
    EXPECT_EQ(heard, (std::vector<std::string>{"draw", "boot-end", "draw"}));
    EXPECT_EQ(RunMonitor::Count("draw"), 2);
    EXPECT_EQ(RunMonitor::Count("lobby"), 0);
    watcher->Dispose();
    RunMonitor::ReportState("lobby");
    EXPECT_EQ(heard.size(), 3u) << "a disposed listener hears nothing";
    // Reporting counts the state even when no live listener is there to hear it.
    EXPECT_TRUE(RunMonitor::Reached("lobby"));

    Engine::Runtime::Reset();
    EXPECT_FALSE(RunMonitor::Reached("draw"));
    EXPECT_EQ(RunMonitor::OnState().Count(), 0u);
}

TEST_F(RunMonitorTest, LoadingIsAPercentageKeptUntilTheReset) {
    auto watcher = Make<Watcher>();
    std::vector<int> heard;
    RunMonitor::OnLoading().Add(watcher.get(), [&](Engine::Object*, const RunMonitor::LoadingArgs& a) {
        heard.push_back(a.percent);
    });
    // Tells that nothing was reported yet, which 0 could not do.
    EXPECT_EQ(RunMonitor::LastLoading(), -1);
    for (int percent : {1, 39, 140, -3})
        RunMonitor::ReportLoading(percent);
    // Values are clamped to 0 through 100, so 140 is heard as 100 and -3 as 0. The last value is
    // kept even though it is lower than the one before.
    EXPECT_EQ(heard, (std::vector<int>{1, 39, 100, 0}));
    EXPECT_EQ(RunMonitor::LastLoading(), 0);
    Engine::Runtime::Reset();
    EXPECT_EQ(RunMonitor::LastLoading(), -1);
}

}  // namespace
