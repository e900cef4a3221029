#pragma once

#include <cstdint>

namespace Vexlo::Lotto::Mediator {

// Sort key of a mediator's clients: the highest hears a message first.
enum class MediatorPriority : int32_t { Default = 0, AppContent = 1, PathManager = 2, View = 3, Prompt = 4 };

}  // namespace Vexlo::Lotto::Mediator
