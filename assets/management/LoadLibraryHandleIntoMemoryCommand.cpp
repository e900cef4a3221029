/*
 * Plugs the load step into the library handle command base, pairing the call that starts the load
 * with the handle event that ends it.
 */
#include "assets/management/LoadLibraryHandleIntoMemoryCommand.h"

#include "assets/management/GlobalAssetLookupMergeRuleEnum.h"
#include "assets/management/LibraryHandle.h"

namespace Tarsil::AssetManagement {

LoadLibraryHandleIntoMemoryCommand::LoadLibraryHandleIntoMemoryCommand(
    std::shared_ptr<LibraryHandle> libraryHandle)
    : AbstractLibraryHandleCommand(std::move(libraryHandle)) {}

Engine::Event<>& LoadLibraryHandleIntoMemoryCommand::StepComplete(LibraryHandle& handle) {
    return handle.OnLoadIntoMemoryComplete;
}

void LoadLibraryHandleIntoMemoryCommand::StartStep(LibraryHandle& handle) {
    // With this rule, a key already in the global lookup is replaced by the newly loaded asset.
    handle.LoadIntoMemory(GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
}

}  // namespace Tarsil::AssetManagement
