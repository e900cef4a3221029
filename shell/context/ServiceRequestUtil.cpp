#include "shell/context/ServiceRequestUtil.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace Vexlo::Lotto {

std::optional<int64_t> ServiceRequestUtil::ID;

// An engine reset stands for a new process: the next id starts from a fresh random start.
const Engine::OnEngineReset ServiceRequestUtil::sz_Reset{[] { ID.reset(); }};

int64_t ServiceRequestUtil::GetNextId() {
    if (!ID) ID = Engine::Random::Range(0, 10000);
    return ++*ID;
}

}  // namespace Vexlo::Lotto
