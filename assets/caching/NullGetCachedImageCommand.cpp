/*
 * Finishes through CompleteNextFrame without any fetch, over a record made with no URL or group.
 */
#include "assets/caching/NullGetCachedImageCommand.h"

namespace Vexlo::Lotto::Command {

NullGetCachedImageCommand::NullGetCachedImageCommand() : GetCachedImageCommand(Make<Data::CachedImageVO>()) {}

void NullGetCachedImageCommand::ExecuteActual() {
    CompleteNextFrame();
}

}  // namespace Vexlo::Lotto::Command
