#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

#include "assets/management/AggregateLibrariesVO.h"
#include "assets/management/AssetModeVO.h"
#include "assets/management/AssetVO.h"
#include "assets/management/LibraryHandleErrorEventArgs.h"
#include "assets/management/LibraryVO.h"
#include "assets/management/PackageVO.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "framework/core/TAbstractDisposable.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::Caching {
class CacheManager;
}

namespace Tarsil::AssetManagement {

class PackageHandle;
class LibraryHandle;

namespace Detail {
// Makes a type depend on T, so templates may name PackageHandle before its header is complete.
template <typename T>
struct PackageHandleOf {
    using Type = PackageHandle;
};
}  // namespace Detail

// The one registry of the asset framework. Its update handle is the clock of all asset work, and
// its file-system lock is what every disk job holds while it touches files. It holds the library
// records by key, the asset records of the packages in memory by key, one package handle per
// package, the asset mode and the disk cache with its bundle group.
class AssetManager : public Core::TAbstractDisposable {
public:
    // Held by each disk job for its whole run, so jobs never overlap on the file system. The main
    // thread never takes it.
    static std::mutex sz_FileSystemLock;

    static std::shared_ptr<AssetManager> Instance();
    // The live instance without creating one.
    static std::shared_ptr<AssetManager> ExistingInstance() { return sz_instance; }

    AssetManager();

    Engine::Event<LibraryHandleErrorEventArgs> OnLibraryError;

    const std::string& CurrentAssetPlatform() const { return m_CurrentAssetPlatform; }
    std::shared_ptr<DelayedExecution::UpdateHandle> UpdateHandle() const {
        return m_AssetManagerUpdateHandle;
    }
    bool ShouldLoadExternalBundlesLocally() const { return m_ShouldLoadExternalBundlesLocally; }
    std::shared_ptr<Caching::CacheManager> CacheManager() const { return m_CacheManager; }
    std::shared_ptr<Engine::Transform> PackageHandleTransform() const { return m_PackageHandleTransform; }
    // None until InitAssetMode.
    std::shared_ptr<AssetModeVO> CurrentAssetMode() const { return m_CurrentAssetMode; }

    void SetDefaultLibraryAssetBundlesURL(const std::string& url);
    void SetLibraryAssetBundlesURL(const std::string& libraryKey, const std::string& url);
    std::string GetLibraryAssetBundlesURL(const std::string& libraryKey) const;

    void RegisterAssetBundle(const std::string& lookupID, const std::shared_ptr<Engine::AssetBundle>& bundle);
    void UnloadAssetBundle(const std::string& lookupID);
    std::shared_ptr<Engine::AssetBundle> GetAssetBundle(const std::string& lookupID) const;

    void RequestUnloadUnusedResources();

    // Once only: keeps the mode (with "PackageTInternal" at the end of its package list) and
    // registers the built-in library records.
    void InitAssetMode(const std::shared_ptr<AssetModeVO>& mode);
    void AddLibraryVO(const std::shared_ptr<LibraryVO>& library);
    void AddAggregateLibrariesVO(const std::shared_ptr<AggregateLibrariesVO>& libraries);
    std::shared_ptr<LibraryVO> GetLibraryVO(const std::string& libraryKey) const;
    bool HasLibraryVO(const std::string& libraryKey) const;

    std::shared_ptr<PackageHandle> GetOrCreatePackageHandle(const std::shared_ptr<PackageVO>& package);
    std::shared_ptr<PackageHandle> GetLoadedPackageHandle(const std::string& packageLookupID) const;
    // The registered handle, or none (for diagnostics and tests).
    std::shared_ptr<PackageHandle> FindPackageHandle(const std::string& packageLookupID) const;
    size_t PackageHandleCount() const { return m_GlobalPackageHandles.size(); }
    // Whether an asset key is registered (its package is in memory).
    bool HasAssetVO(const std::string& assetKey) const { return m_GlobalAssetVOLookup.count(assetKey) != 0; }

    void RegisterLibraryHandle(const std::shared_ptr<LibraryHandle>& libraryHandle);

    // Assets of the packages in memory, by asset key.
    template <typename T>
    std::shared_ptr<T> CreateUnmanagedAsset(const std::string& assetKey);
    template <typename T>
    std::shared_ptr<T> CreateUnmanagedComponent(const std::string& assetKey);
    template <typename T>
    std::shared_ptr<T> GetManagedAsset(const std::string& assetKey);
    template <typename T>
    std::shared_ptr<T> GetManagedComponent(const std::string& assetKey);
    template <typename T>
    void CreateUnmanagedAssetAsync(const std::string& assetKey,
                                   std::function<void(std::shared_ptr<T>)> completeCallback,
                                   std::function<void(float)> progressCallback = nullptr);
    template <typename T>
    void CreateUnmanagedComponentAsync(const std::string& assetKey,
                                       std::function<void(std::shared_ptr<T>)> completeCallback,
                                       std::function<void(float)> progressCallback = nullptr);

protected:
    void DisposeSelf() override;

private:
    void Construct();
    std::shared_ptr<AssetVO> GetAssetVO(const std::string& assetKey) const;
    // The asset's record and the handle of its package.
    std::pair<std::shared_ptr<AssetVO>, std::shared_ptr<PackageHandle>> Locate(
        const std::string& assetKey) const;
    void HandlePackageLoadIntoMemoryComplete(const std::shared_ptr<PackageHandle>& handle);
    void HandlePackageUnloadFromMemoryComplete(const std::shared_ptr<PackageHandle>& handle);
    void HandlePackageRequestDispose(const std::shared_ptr<PackageHandle>& handle);
    void HandleLibraryHandleError(const std::shared_ptr<LibraryHandle>& handle);

    static std::shared_ptr<AssetManager> sz_instance;

    std::string m_CurrentAssetPlatform;
    bool m_ShouldLoadExternalBundlesLocally = false;
    uint32_t m_UnloadUnusedResourcesCallbackID = DelayedExecution::UpdateHandle::UNSET_CALL_ID;
    std::map<std::string, std::string> m_GlobalLibraryAssetBundlesURL;
    std::string m_DefaultLibraryAssetBundlesURL;
    std::map<std::string, std::shared_ptr<Engine::AssetBundle>> m_GlobalLiveAssetBundles;
    std::shared_ptr<Engine::Transform> m_PackageHandleTransform;
    std::shared_ptr<DelayedExecution::UpdateHandle> m_AssetManagerUpdateHandle;
    std::shared_ptr<Caching::CacheManager> m_CacheManager;

    std::shared_ptr<AssetModeVO> m_CurrentAssetMode;
    bool m_IsInitialized = false;
    std::unordered_map<std::string, std::shared_ptr<LibraryVO>> m_GlobalLibraryVOLookup;
    std::unordered_map<std::string, std::shared_ptr<AssetVO>> m_GlobalAssetVOLookup;
    std::unordered_map<std::string, std::shared_ptr<PackageHandle>> m_GlobalPackageHandles;
    // Packages whose assets are merged: the manager waits for their unload, not their load.
    std::set<const PackageHandle*> m_PackagesInLookup;
};

}  // namespace Tarsil::AssetManagement

#include "assets/management/PackageHandle.h"

namespace Tarsil::AssetManagement {

template <typename T>
std::shared_ptr<T> AssetManager::CreateUnmanagedAsset(const std::string& assetKey) {
    auto [asset, handle] = Locate(assetKey);
    std::shared_ptr<typename Detail::PackageHandleOf<T>::Type> h = handle;
    return h->template CreateUnmanagedAsset<T>(*asset);
}

template <typename T>
std::shared_ptr<T> AssetManager::CreateUnmanagedComponent(const std::string& assetKey) {
    auto [asset, handle] = Locate(assetKey);
    std::shared_ptr<typename Detail::PackageHandleOf<T>::Type> h = handle;
    return h->template CreateUnmanagedComponent<T>(*asset);
}

template <typename T>
std::shared_ptr<T> AssetManager::GetManagedAsset(const std::string& assetKey) {
    auto [asset, handle] = Locate(assetKey);
    std::shared_ptr<typename Detail::PackageHandleOf<T>::Type> h = handle;
    return h->template GetManagedAsset<T>(*asset);
}

template <typename T>
std::shared_ptr<T> AssetManager::GetManagedComponent(const std::string& assetKey) {
    auto [asset, handle] = Locate(assetKey);
    std::shared_ptr<typename Detail::PackageHandleOf<T>::Type> h = handle;
    return h->template GetManagedComponent<T>(*asset);
}

template <typename T>
void AssetManager::CreateUnmanagedAssetAsync(const std::string& assetKey,
                                             std::function<void(std::shared_ptr<T>)> completeCallback,
                                             std::function<void(float)> progressCallback) {
    auto [asset, handle] = Locate(assetKey);
    std::shared_ptr<typename Detail::PackageHandleOf<T>::Type> h = handle;
    h->template CreateUnmanagedAssetAsync<T>(asset, std::move(completeCallback), std::move(progressCallback));
}

template <typename T>
void AssetManager::CreateUnmanagedComponentAsync(const std::string& assetKey,
                                                 std::function<void(std::shared_ptr<T>)> completeCallback,
                                                 std::function<void(float)> progressCallback) {
    auto [asset, handle] = Locate(assetKey);
    std::shared_ptr<typename Detail::PackageHandleOf<T>::Type> h = handle;
    h->template CreateUnmanagedComponentAsync<T>(asset, std::move(completeCallback),
                                                 std::move(progressCallback));
}

}  // namespace Tarsil::AssetManagement
