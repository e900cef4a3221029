/*
 * Gives engine tests a clean start, frame loops with a time limit, a check for leaked objects and
 * temporary folders. SetUp resets the engine and notes the live-object serial; TearDown resets
 * again, and the destructor then reports what was made since that serial and is still alive.
 */
#include "engine/testing/EngineTest.h"

#include <chrono>
#include <cstdlib>
#include <random>

#include <map>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/net/WebRequest.h"

namespace Engine::Testing {

void EngineTest::SetUp() {
    Runtime::Reset();
    Log::Clear();
    Log::SetEchoLevel(LogLevel::Error);
    // A fixed seed makes the random numbers a test draws repeat from run to run.
    Random::Seed(12345);
    // Taken after the reset, so that objects made up to this point are not blamed on the test.
    m_FirstObjectSerial = LiveObjects::Serial();
}

void EngineTest::TearDown() {
    Runtime::Reset();
}

void ReportObjectsAliveSince(uint64_t serial) {
    auto alive = LiveObjects::Since(serial);
    if (alive.empty()) return;
    // Groups the objects by class name, so three of one class give a single "x3" line; the map
    // keeps the list sorted.
    std::map<std::string, int> counts;
    for (auto& name : alive)
        ++counts[name];
    std::string list;
    for (auto& [name, n] : counts)
        list += fmt::format("\n  {} x{}", name, n);
    ADD_FAILURE() << alive.size() << " object(s) still alive after the engine reset:" << list;
}

// Checked once the derived fixture's members are gone too, so only what nothing in the test owns
// any more is reported: a command or service left running, a cycle of owners, a static that no
// reset clears.
EngineTest::~EngineTest() {
    ReportObjectsAliveSince(m_FirstObjectSerial);
}

void EngineTest::RunUntil(const std::function<bool()>& predicate, double limitSeconds, double fps) {
    if (!Runtime::RunUntil(predicate, limitSeconds, fps))
        ADD_FAILURE() << "condition not met within " << limitSeconds << " s of frames";
}

void EngineTest::RunUntilNetwork(const std::function<bool()>& predicate, double wallLimitSeconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallLimitSeconds);
    // The predicate is tested before the deadline, so a condition that came true during the last
    // wait still passes.
    while (!predicate()) {
        if (std::chrono::steady_clock::now() >= limit) {
            ADD_FAILURE() << "condition not met within " << wallLimitSeconds << " s of network waiting";
            return;
        }
        // Waits in short slices, so that the predicate and the deadline are looked at again soon
        // even when no data arrives.
        WebRequest::WaitForNetwork(0.02);
        Runtime::Step(0);
    }
}

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        auto p = base / ("vexlo-test-" + std::to_string(rd()) + std::to_string(i));
        std::error_code ec;
        // Returns false for a folder that already exists, so the one kept was made by this object;
        // another name is then tried, up to 100 times.
        if (std::filesystem::create_directory(p, ec)) {
            m_Path = p;
            return;
        }
    }
    throw std::runtime_error("could not create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // The overload with an error code reports failure without a filesystem exception, which must
    // not leave a destructor.
    std::filesystem::remove_all(m_Path, ec);
}

}  // namespace Engine::Testing
