#pragma once

#include <cstdint>
#include <optional>

namespace Engine {
class OnEngineReset;
}

namespace Vexlo::Lotto {

// The process-wide source of the request ids of game-server calls: a counter that starts at a
// random whole number from 0 to 9999 on first use and rises by one per id.
class ServiceRequestUtil {
public:
    static int64_t GetNextId();

private:
    static std::optional<int64_t> ID;
    static const Engine::OnEngineReset sz_Reset;
};

}  // namespace Vexlo::Lotto
