#include "engine/testing/EngineTest.h"

#include <cstdlib>
#include <random>

#include "engine/core/Random.h"

namespace Engine::Testing {

void EngineTest::SetUp() {
    Runtime::Reset();
    Log::Clear();
    Log::SetEchoLevel(LogLevel::Error);
    Random::Seed(12345);
}

void EngineTest::TearDown() { Runtime::Reset(); }

void EngineTest::RunUntil(const std::function<bool()>& predicate, double limitSeconds, double fps) {
    if (!Runtime::RunUntil(predicate, limitSeconds, fps))
        ADD_FAILURE() << "condition not met within " << limitSeconds << " s of frames";
}

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        auto p = base / ("vexlo-test-" + std::to_string(rd()) + std::to_string(i));
        std::error_code ec;
        if (std::filesystem::create_directory(p, ec)) {
            m_Path = p;
            return;
        }
    }
    throw std::runtime_error("could not create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_Path, ec);
}

}  // namespace Engine::Testing
