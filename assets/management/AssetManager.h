#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Transform.h"
#include "framework/core/TAbstractDisposable.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::Caching {
class CacheManager;
}

namespace Tarsil::AssetManagement {

// The one registry of the asset framework. Its update handle is the clock of all asset work, and
// its file-system lock is what every disk job holds while it touches files.
class AssetManager : public Core::TAbstractDisposable {
public:
    // Held by each disk job for its whole run, so jobs never overlap on the file system. The main
    // thread never takes it.
    static std::mutex sz_FileSystemLock;

    static std::shared_ptr<AssetManager> Instance();
    // The live instance without creating one.
    static std::shared_ptr<AssetManager> ExistingInstance() { return sz_instance; }

    AssetManager();

    const std::string& CurrentAssetPlatform() const { return m_CurrentAssetPlatform; }
    std::shared_ptr<DelayedExecution::UpdateHandle> UpdateHandle() const {
        return m_AssetManagerUpdateHandle;
    }
    bool ShouldLoadExternalBundlesLocally() const { return m_ShouldLoadExternalBundlesLocally; }
    std::shared_ptr<Caching::CacheManager> CacheManager() const { return m_CacheManager; }
    std::shared_ptr<Engine::Transform> PackageHandleTransform() const { return m_PackageHandleTransform; }

    void SetDefaultLibraryAssetBundlesURL(const std::string& url);
    void SetLibraryAssetBundlesURL(const std::string& libraryKey, const std::string& url);
    std::string GetLibraryAssetBundlesURL(const std::string& libraryKey) const;

    void RegisterAssetBundle(const std::string& lookupID, const std::shared_ptr<Engine::AssetBundle>& bundle);
    void UnloadAssetBundle(const std::string& lookupID);
    std::shared_ptr<Engine::AssetBundle> GetAssetBundle(const std::string& lookupID) const;

    void RequestUnloadUnusedResources();

protected:
    void DisposeSelf() override;

private:
    void Construct();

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
};

}  // namespace Tarsil::AssetManagement
