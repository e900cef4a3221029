#include "assets/management/AssetManager.h"

#include <stdexcept>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/management/AssetPlatform.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Tarsil::AssetManagement {

std::mutex AssetManager::sz_FileSystemLock;
std::shared_ptr<AssetManager> AssetManager::sz_instance;

namespace {
const bool s_ResetRegistered = [] {
    Engine::Runtime::AddResetHook([] {
        if (auto instance = AssetManager::ExistingInstance()) instance->Dispose();
    });
    return true;
}();
}  // namespace

AssetManager::AssetManager() = default;

std::shared_ptr<AssetManager> AssetManager::Instance() {
    if (!sz_instance) {
        auto manager = Make<AssetManager>();
        sz_instance = manager;
        manager->Construct();
    }
    return sz_instance;
}

void AssetManager::Construct() {
    auto node = Engine::SceneObject::Create("[Package Handles]");
    node->KeepAcrossSceneLoads();
    m_PackageHandleTransform = node->transform();
    m_AssetManagerUpdateHandle = DelayedExecution::UpdateHandle::Create("Asset Manager");
    m_CurrentAssetPlatform = AssetPlatform::ANDROID;

    m_CacheManager = Make<Caching::CacheManager>();
    if (!m_CacheManager->HasCacheGroup(Caching::CachingConstants::CACHE_GROUP_ASSET_BUNDLES))
        m_CacheManager->InitCacheGroup(Caching::CachingConstants::CACHE_GROUP_ASSET_BUNDLES,
                                       Caching::CachingConstants::MAX_BYTES_UNLIMITED,
                                       Caching::CachingConstants::EXPIRY_NONE(), true);
}

void AssetManager::SetDefaultLibraryAssetBundlesURL(const std::string& url) {
    m_DefaultLibraryAssetBundlesURL = url;
}

void AssetManager::SetLibraryAssetBundlesURL(const std::string& libraryKey, const std::string& url) {
    m_GlobalLibraryAssetBundlesURL[libraryKey] = url;
}

std::string AssetManager::GetLibraryAssetBundlesURL(const std::string& libraryKey) const {
    if (auto it = m_GlobalLibraryAssetBundlesURL.find(libraryKey); it != m_GlobalLibraryAssetBundlesURL.end())
        return it->second;
    if (!m_DefaultLibraryAssetBundlesURL.empty()) return m_DefaultLibraryAssetBundlesURL;
    throw std::runtime_error("[Asset Manager] - No Asset Bundle URL was found for Library with key " +
                             libraryKey +
                             " and no default was set. Did you call SetDefaultLibraryAssetBundlesURL or "
                             "SetLibraryAssetBundlesURL?");
}

void AssetManager::RegisterAssetBundle(const std::string& lookupID,
                                       const std::shared_ptr<Engine::AssetBundle>& bundle) {
    if (m_GlobalLiveAssetBundles.count(lookupID))
        throw std::runtime_error(
            "Tried to add Asset Bundle with key " + lookupID +
            " but it already exists. This is a temporary exception to track this behviour down");
    m_GlobalLiveAssetBundles[lookupID] = bundle;
}

void AssetManager::UnloadAssetBundle(const std::string& lookupID) {
    auto it = m_GlobalLiveAssetBundles.find(lookupID);
    if (it == m_GlobalLiveAssetBundles.end())
        throw std::runtime_error(
            "Tried to unload an asset bundle that doesn't exist in the global lookup with key " + lookupID +
            ". This is a temp error in order to track down this behaviour.");
    auto bundle = it->second;
    m_GlobalLiveAssetBundles.erase(it);
    if (bundle) bundle->Unload(false);
}

std::shared_ptr<Engine::AssetBundle> AssetManager::GetAssetBundle(const std::string& lookupID) const {
    auto it = m_GlobalLiveAssetBundles.find(lookupID);
    return it == m_GlobalLiveAssetBundles.end() ? nullptr : it->second;
}

void AssetManager::RequestUnloadUnusedResources() {
    if (m_UnloadUnusedResourcesCallbackID != DelayedExecution::UpdateHandle::UNSET_CALL_ID) return;
    if (!Engine::IsAlive(m_AssetManagerUpdateHandle) || m_AssetManagerUpdateHandle->IsDisposed()) return;
    m_UnloadUnusedResourcesCallbackID = m_AssetManagerUpdateHandle->CallLaterFrames(
        1, Engine::Bound(this, [this] {
            m_UnloadUnusedResourcesCallbackID = DelayedExecution::UpdateHandle::UNSET_CALL_ID;
            Engine::Resources::UnloadUnusedAssets();
        }));
}

void AssetManager::DisposeSelf() {
    if (sz_instance.get() == this) sz_instance.reset();
    for (auto& [id, bundle] : m_GlobalLiveAssetBundles)
        if (bundle) bundle->Unload(true);
    m_GlobalLiveAssetBundles.clear();
    if (m_CacheManager) {
        m_CacheManager->Dispose();
        m_CacheManager.reset();
    }
    if (m_AssetManagerUpdateHandle) {
        if (!m_AssetManagerUpdateHandle->IsDisposed()) m_AssetManagerUpdateHandle->Dispose();
        m_AssetManagerUpdateHandle.reset();
    }
    m_PackageHandleTransform.reset();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::AssetManagement
