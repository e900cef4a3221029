#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/caching/CacheErrorEnum.h"
#include "assets/management/AssetManagerUtil.h"
#include "assets/management/AssetPackageDataStateEnum.h"
#include "assets/management/AssetVO.h"
#include "assets/management/GlobalAssetLookupMergeRuleEnum.h"
#include "assets/management/PackageHandleErrorEnum.h"
#include "assets/management/PackageHandleStateEnum.h"
#include "assets/management/PackageVO.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleCreateRequest.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "framework/core/TAbstractDisposable.h"

namespace Tarsil::AssetManagement {

class AssetManager;
class DownloadFileCommand;
template <typename T>
class AsyncAssetBundleRequestLoader;
template <typename T>
class AsyncAssetBundleRequestComponentLoader;
template <typename T>
class AsyncResourceRequestLoader;
template <typename T>
class AsyncResourceRequestComponentLoader;

// One package for the whole run: where its data is (not fetched, in the disk cache, open in
// memory), what it is doing, how many library handles refer to it and how many hold it in memory.
// A downloaded bundle that the cache cannot store (a full disk, a cache folder that cannot be written)
// is kept in memory for the run and opened from there, and counts as on disk.
// It fetches an external package's bundle into the disk cache unless a cached copy with the
// expected hash is there, opens the cached bundle when loaded (a cached copy that does not open or
// whose bytes no longer match the record is deleted and fetched again, once), closes it two seconds after the
// last hold goes, deletes the cached file on request, asks to be disposed two seconds after its last
// reference goes (never while it is held in memory), and hands out the package's assets.
class PackageHandle : public Core::TAbstractDisposable {
public:
    static float MEMORY_EXPIRATION_SECONDS;
    static float REFERENCE_EXPIRATION_SECONDS;
    // The setting of the most bytes one entry of a bundle may inflate to (a whole number; unset,
    // Engine::AssetBundle::DEFAULT_MAX_ENTRY_BYTES).
    static constexpr const char* SETTING_MAX_ENTRY_BYTES = "AssetBundle.MAX_ENTRY_BYTES";

    PackageHandle(std::shared_ptr<::Tarsil::AssetManagement::PackageVO> package,
                  const std::shared_ptr<Engine::Transform>& parent);

    Engine::Event<> OnLoadIntoMemoryComplete;
    Engine::Event<> OnUnloadFromMemoryComplete;
    Engine::Event<> OnDownloadToDiskComplete;
    Engine::Event<> OnDeleteFromDiskComplete;
    Engine::Event<> OnRequestDispose;
    Engine::Event<> OnError;

    const std::shared_ptr<::Tarsil::AssetManagement::PackageVO>& PackageVO() const { return m_PackageVO; }
    AssetPackageDataStateEnum DataState() const { return m_DataState; }
    PackageHandleStateEnum State() const { return m_State; }
    GlobalAssetLookupMergeRuleEnum GlobalAssetLookupMergeRule() const { return m_GlobalAssetLookupMergeRule; }
    float ProgressDownloadToDisk() const { return m_DDProgress; }
    float ProgressLoadIntoMemory() const { return m_LMProgress; }
    PackageHandleErrorEnum ErrorCode() const { return m_ErrorCode; }
    const std::string& ErrorReason() const { return m_ErrorReason; }
    int InMemoryCount() const { return m_InMemoryCount; }
    int ReferenceCount() const { return m_ReferenceCount; }
    const std::shared_ptr<Engine::AssetBundle>& AssetBundle() const { return m_AssetBundle; }
    const std::string& AssetBundleCachedFileName() const { return m_AssetBundleCachedFileName; }
    const std::string& AssetBundleServerFileName() const { return m_AssetBundleServerFileName; }

    void DownloadToDisk();
    void CancelDownloadToDisk();
    void LoadIntoMemory(GlobalAssetLookupMergeRuleEnum mergeRule);
    void UnloadFromMemory();
    void DeleteFromDisk();
    void IncrementReferenceCount();
    void DecrementReferenceCount();

    // The package's assets; the asset manager found the record.
    template <typename T>
    std::shared_ptr<T> CreateUnmanagedAsset(const AssetVO& asset) {
        return std::dynamic_pointer_cast<T>(CreateUnmanagedAssetObject(asset, Engine::AssetKindOf<T>()));
    }
    template <typename T>
    std::shared_ptr<T> CreateUnmanagedComponent(const AssetVO& asset) {
        auto o = CreateUnmanagedSceneObject(asset);
        return o->template GetComponent<T>();
    }
    template <typename T>
    std::shared_ptr<T> GetManagedAsset(const AssetVO& asset) {
        if (auto it = m_AssetCache.find(asset.RelativePath); it != m_AssetCache.end())
            return std::dynamic_pointer_cast<T>(it->second);
        auto made = CreateUnmanagedAssetObject(asset, Engine::AssetKindOf<T>());
        m_AssetCache[asset.RelativePath] = made;
        return std::dynamic_pointer_cast<T>(made);
    }
    template <typename T>
    std::shared_ptr<T> GetManagedComponent(const AssetVO& asset) {
        if (auto it = m_ComponentCache.find(asset.RelativePath); it != m_ComponentCache.end())
            return std::dynamic_pointer_cast<T>(it->second);
        auto o = CreateUnmanagedSceneObject(asset);
        if (Engine::IsAlive(m_PackageHandleTransform))
            o->transform()->SetParent(m_PackageHandleTransform, false);
        auto component = o->template GetComponent<T>();
        m_ComponentCache[asset.RelativePath] = component;
        return component;
    }
    template <typename T>
    void CreateUnmanagedAssetAsync(const std::shared_ptr<AssetVO>& asset,
                                   std::function<void(std::shared_ptr<T>)> completeCallback,
                                   std::function<void(float)> progressCallback);
    template <typename T>
    void CreateUnmanagedComponentAsync(const std::shared_ptr<AssetVO>& asset,
                                       std::function<void(std::shared_ptr<T>)> completeCallback,
                                       std::function<void(float)> progressCallback);

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<AssetManager> Manager() const { return m_AssetManager.lock(); }
    std::shared_ptr<Engine::Object> CreateUnmanagedAssetObject(const AssetVO& asset, Engine::AssetKind kind);
    std::shared_ptr<Engine::SceneObject> CreateUnmanagedSceneObject(const AssetVO& asset);
    bool IsBundlePackage() const;
    std::string LibraryKey() const;
    // One frame later on the asset manager's update handle (the caller binds the call).
    void NextFrame(std::function<void()> call);
    void Fail(PackageHandleErrorEnum code);

    // Clears the download request; false when none was outstanding (cancelled or answered).
    bool EndDownload();
    // Why downloaded bytes are not the record's bundle (warned), or empty when they are.
    std::string RefusalOfDownload(const std::shared_ptr<const std::vector<uint8_t>>& bytes) const;
    void FailDownload();
    void FinishDownloadOnDisk(bool found);
    void HandleDownloadProgress();
    void HandleDownloadComplete();
    void HandleOpenCheck();
    void StartMemoryExpiration();
    void CancelMemoryExpiration();
    void HandleMemoryExpiration();
    void StartReferenceExpiration();
    void CancelReferenceExpiration();
    void HandleReferenceExpiration();
    // Whether the package is held, or its bundle open or opening.
    bool IsHeldInMemory() const;
    // A disposal that waited for the package to leave memory goes ahead.
    void ResumeDeferredDisposal();
    void ClearManagedCaches();
    void StopOpenCheck();
    // Starts opening the cached file, checked every frame.
    void OpenCachedFile();
    // A cached bundle that would not open or no longer matches its record is deleted and fetched
    // once more, then opened again; false when that was already tried for this load.
    bool HealCachedBundle(const std::string& reason);
    void HandleHealDownloadComplete();
    void FailLoad(const std::string& reason);
    // Holds downloaded, checked bytes that the cache could not store, to open them from memory.
    void KeepInMemory(std::shared_ptr<const std::vector<uint8_t>> bytes, CacheErrorEnum code);

    std::shared_ptr<::Tarsil::AssetManagement::PackageVO> m_PackageVO;
    std::map<std::string, std::shared_ptr<Engine::Object>> m_AssetCache;
    std::map<std::string, std::shared_ptr<Engine::Component>> m_ComponentCache;
    std::shared_ptr<Engine::Transform> m_PackageHandleTransform;
    int m_InMemoryCount = 0;
    int m_ReferenceCount = 0;
    uint32_t m_MemoryExpirationUpdateCallID = 0;
    uint32_t m_ReferenceExpirationUpdateCallID = 0;
    bool m_IsMemoryExpiring = false;
    bool m_IsReferenceExpiring = false;
    bool m_IsDisposalDeferred = false;
    bool m_IsDownloadRequested = false;
    AssetPackageDataStateEnum m_DataState = AssetPackageDataStateEnum::NONE;
    PackageHandleStateEnum m_State = PackageHandleStateEnum::IDLE;
    std::weak_ptr<AssetManager> m_AssetManager;
    std::shared_ptr<Engine::AssetBundleCreateRequest> m_AssetBundleCreateRequest;
    Engine::ListenerToken m_OpenCheckToken = 0;
    std::shared_ptr<Engine::AssetBundle> m_AssetBundle;
    GlobalAssetLookupMergeRuleEnum m_GlobalAssetLookupMergeRule =
        GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING;
    std::string m_AssetBundleFilePath;
    float m_DDProgress = 0;
    float m_LMProgress = 0;
    std::shared_ptr<DownloadFileCommand> m_DownloadFileCommand;
    std::shared_ptr<DownloadFileCommand> m_HealDownloadCommand;
    bool m_IsHealing = false;  // this load has replaced the cached file once
    // The bundle's bytes when the cache could not store them: opened from here instead of the file.
    std::shared_ptr<const std::vector<uint8_t>> m_KeptBytes;
    std::string m_AssetBundleCachedFileName;
    std::string m_AssetBundleServerFileName;
    PackageHandleErrorEnum m_ErrorCode = PackageHandleErrorEnum::NONE;
    std::string m_ErrorReason;
};

}  // namespace Tarsil::AssetManagement

#include "assets/management/AsyncAssetBundleRequestComponentLoader.h"
#include "assets/management/AsyncAssetBundleRequestLoader.h"
#include "assets/management/AsyncResourceRequestComponentLoader.h"
#include "assets/management/AsyncResourceRequestLoader.h"

namespace Tarsil::AssetManagement {

template <typename T>
void PackageHandle::CreateUnmanagedAssetAsync(const std::shared_ptr<AssetVO>& asset,
                                              std::function<void(std::shared_ptr<T>)> completeCallback,
                                              std::function<void(float)> progressCallback) {
    if (IsBundlePackage()) {
        Make<AsyncAssetBundleRequestLoader<T>>(asset, m_AssetBundle, std::move(completeCallback),
                                               std::move(progressCallback))
            ->Load();
    } else {
        Make<AsyncResourceRequestLoader<T>>(asset, std::move(completeCallback), std::move(progressCallback))
            ->Load();
    }
}

template <typename T>
void PackageHandle::CreateUnmanagedComponentAsync(const std::shared_ptr<AssetVO>& asset,
                                                  std::function<void(std::shared_ptr<T>)> completeCallback,
                                                  std::function<void(float)> progressCallback) {
    if (IsBundlePackage()) {
        Make<AsyncAssetBundleRequestComponentLoader<T>>(asset, m_AssetBundle, std::move(completeCallback),
                                                        std::move(progressCallback))
            ->Load();
    } else {
        Make<AsyncResourceRequestComponentLoader<T>>(asset, std::move(completeCallback),
                                                     std::move(progressCallback))
            ->Load();
    }
}

}  // namespace Tarsil::AssetManagement
