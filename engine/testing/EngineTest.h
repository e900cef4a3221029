#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine::Testing {

// Base fixture of every test that touches the engine: starts from a clean engine (scene objects,
// clocks and registered statics reset) and leaves a clean one behind. An engine or app object made
// during the test that is still alive once the closing reset has run and the fixture's members are
// gone fails the test, naming its class.
class EngineTest : public ::testing::Test {
protected:
    ~EngineTest() override;
    void SetUp() override;
    void TearDown() override;

    static void Frames(int n, double dt = 1.0 / 60.0) { Runtime::RunFrames(n, dt); }
    static void Advance(double seconds, double fps = 60.0) { Runtime::Advance(seconds, fps); }
    // Runs frames until the predicate holds; fails the test when the limit passes first.
    static void RunUntil(const std::function<bool()>& predicate, double limitSeconds = 10.0,
                         double fps = 60.0);
    // Runs frames of no engine time until the predicate holds, waiting between frames for the
    // sockets of the web requests in flight; fails the test when the limit of wall-clock seconds
    // passes first. The engine's clocks stand still, so time-outs only move with Advance.
    static void RunUntilNetwork(const std::function<bool()>& predicate, double wallLimitSeconds = 30.0);

private:
    uint64_t m_FirstObjectSerial = 0;
};

// Fails the current test, listing by class name every object made at or after the serial that is
// still alive (the test build tracks live objects).
void ReportObjectsAliveSince(uint64_t serial);

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_Path; }
    std::string str() const { return m_Path.string(); }

private:
    std::filesystem::path m_Path;
};

}  // namespace Engine::Testing
