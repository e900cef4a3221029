/*
 * Empties the memory cache if there is a manager for it and completes in the same call either way.
 */
#include "games/keno/path/WipeMemoryCommand.h"

#include "assets/caching/MemoryCacheManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

void WipeMemoryCommand::ExecuteActual() {
    if (const auto& memory = Lotto::AppContent::Instance()->MemoryCacheManager()) memory->WipeMemory();
    CompleteCommand();
}

}  // namespace Vexlo::Keno
