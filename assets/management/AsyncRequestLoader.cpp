/*
 * Supplies the asset manager and its update handle to the loader template; with no live handle,
 * Load finishes before it returns.
 */
#include "assets/management/AsyncRequestLoader.h"

#include "assets/management/AssetManager.h"

namespace Tarsil::AssetManagement::Detail {

std::shared_ptr<AssetManager> LoaderAssetManager() {
    return AssetManager::Instance();
}

std::shared_ptr<DelayedExecution::UpdateHandle> LoaderUpdateHandle(
    const std::shared_ptr<AssetManager>& manager) {
    return manager ? manager->UpdateHandle() : nullptr;
}

}  // namespace Tarsil::AssetManagement::Detail
