/*
 * Keeps the registries of the asset framework and moves entries in and out of them. InitAssetMode
 * fills the library records from a built-in list, and later AddLibraryVO calls merge more in.
 * Package handles are made on demand; when one reports its load, the package's asset records join
 * a global lookup by key, and its unload takes them out again. An asset request goes from the key
 * to the record, and from the package ID stamped on the record to the handle that does the work.
 * The instance is created on first use and disposed on engine reset.
 */
#include "assets/management/AssetManager.h"

#include <stdexcept>

#include <algorithm>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/management/AssetManagerVO.h"
#include "assets/management/AssetPlatform.h"
#include "assets/management/LibraryHandle.h"
#include "assets/management/PackageHandle.h"
#include "assets/management/RuntimePathConstants.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/data/SerializationUtil.h"

namespace Tarsil::AssetManagement {

std::mutex AssetManager::sz_FileSystemLock;
std::shared_ptr<AssetManager> AssetManager::sz_instance;

namespace {
const Engine::OnEngineReset s_Reset{[] {
    // Asks for the existing instance, because Instance() would build a manager just to dispose it.
    if (auto instance = AssetManager::ExistingInstance()) instance->Dispose();
}};

// The audio manager plays clips by asset key: they are the managed clips of the loaded libraries.
[[maybe_unused]] const bool s_AudioClipsByKey = [] {
    // The manager is looked up when a clip is requested, not when the lookup is set, so the lookup
    // keeps working after a reset has replaced the instance.
    Audio::AudioManager::SetClipLookup([](const std::string& clipKey) {
        return AssetManager::Instance()->GetManagedAsset<Engine::AudioClip>(clipKey);
    });
    return true;
}();
}  // namespace

AssetManager::AssetManager() = default;

std::shared_ptr<AssetManager> AssetManager::Instance() {
    if (!sz_instance) {
        auto manager = Make<AssetManager>();
        // Stored before Construct runs, so code reached from there that asks for Instance() gets
        // this manager instead of starting a second one.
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

// The library's own URL wins over the default, and with neither the call throws. With default D
// and URL A set for "cards", "cards" gets A and other libraries get D. An empty default counts as
// not set.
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
    // Only the presence of the ID is checked, so an ID registered with a null bundle is taken as
    // well. UnloadAssetBundle frees it again.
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
    // The local copy keeps the bundle alive past the erase, and the entry is gone before Unload
    // runs, so a lookup from then on finds nothing.
    auto bundle = it->second;
    m_GlobalLiveAssetBundles.erase(it);
    if (bundle) bundle->Unload(false);
}

std::shared_ptr<Engine::AssetBundle> AssetManager::GetAssetBundle(const std::string& lookupID) const {
    auto it = m_GlobalLiveAssetBundles.find(lookupID);
    return it == m_GlobalLiveAssetBundles.end() ? nullptr : it->second;
}

void AssetManager::RequestUnloadUnusedResources() {
    // A set callback ID means an unload is already scheduled, so several requests before it runs
    // end in one unload.
    if (m_UnloadUnusedResourcesCallbackID != DelayedExecution::UpdateHandle::UNSET_CALL_ID) return;
    if (!Engine::IsAlive(m_AssetManagerUpdateHandle) || m_AssetManagerUpdateHandle->IsDisposed()) return;
    m_UnloadUnusedResourcesCallbackID = m_AssetManagerUpdateHandle->CallLaterFrames(
        1, Engine::Bound(this, [this] {
            // Cleared before the unload, so a request made from here on schedules a new one. If it
            // stayed set, the check above would turn down later requests.
            m_UnloadUnusedResourcesCallbackID = DelayedExecution::UpdateHandle::UNSET_CALL_ID;
            Engine::Resources::UnloadUnusedAssets();
        }));
}

void AssetManager::InitAssetMode(const std::shared_ptr<AssetModeVO>& mode) {
    if (m_IsInitialized)
        throw std::runtime_error(
            "[Asset Manager] - Asset Manager is already initialized. You can override the Asset Mode in your "
            "Application class by overriding the ConfigureAssetMode method.");
    m_CurrentAssetMode = mode ? mode : Make<AssetModeVO>();
    // This is a reference into the caller's mode object, so the caller sees the added entry. A
    // list {A, B} becomes {A, B, internal}; a list that already names the internal package keeps
    // its order.
    auto& order = m_CurrentAssetMode->PackageFallbackOrder;
    if (std::find(order.begin(), order.end(), AssetModeVO::INTERNAL_FALLBACK_PACKAGE) == order.end())
        order.push_back(AssetModeVO::INTERNAL_FALLBACK_PACKAGE);

    const std::string listPath = std::string(RuntimePathConstants::FOLDER_InitialAssetLibraries()) +
                                 m_CurrentAssetPlatform + "/" + RuntimePathConstants::RESOURCE_AssetManagerVO;
    auto list = Engine::Resources::Load<Engine::TextAsset>(listPath);
    if (!list) {
        // A missing list is tolerated with a warning, whereas a library that the list names but
        // that cannot be loaded throws.
        Engine::Log::Warning("[Asset Manager] - No built-in library list at " + listPath);
    } else {
        auto initial = Data::SerializationUtil::DeserializeFromJSONString<AssetManagerVO>(list->text());
        for (const auto& path : initial->InitialAssetLibraries) {
            auto text = Engine::Resources::Load<Engine::TextAsset>(path);
            if (!text)
                throw std::runtime_error(
                    "[Asset Manager] - Couldn't load " + path +
                    " from Resources. Did you run the Tarsil > Assets > Update Asset Libraries?");
            AddLibraryVO(Data::SerializationUtil::DeserializeFromJSONString<LibraryVO>(text->text()));
        }
        initial->Dispose();
    }

    if (!HasLibraryVO(RuntimePathConstants::LIBRARY_PROCESSED_PREFABS)) {
        // Stands in when the built-in list brought no library under this key, so that GetLibraryVO
        // finds one after initialization. It has a single internal package, without assets put in
        // here.
        auto library = Make<LibraryVO>();
        library->Key = RuntimePathConstants::LIBRARY_PROCESSED_PREFABS;
        auto package = Make<PackageVO>();
        package->Key = RuntimePathConstants::PACKAGE_TINTERNAL;
        package->Type = AssetPackageTypeEnum::INTERNAL;
        package->PackageLookupID = std::string(RuntimePathConstants::LIBRARY_PROCESSED_PREFABS) + "_" +
                                   RuntimePathConstants::PACKAGE_TINTERNAL;
        // The package is filed under its own key within the library, while its lookup ID joins the
        // library and package keys with an underscore, because handles of all libraries share one
        // map.
        library->Packages.Set(package->Key, package);
        AddLibraryVO(library);
    }
    // Set last, so an exception above leaves the manager uninitialized and a further call is not
    // turned down.
    m_IsInitialized = true;
}

// The first record under a key stays the registered object, and later ones only hand over their
// packages. Registered {P1, P2} merged with incoming {P2, P3} gives P1, the incoming P2, and P3.
// The other fields of the later record are not taken over.
void AssetManager::AddLibraryVO(const std::shared_ptr<LibraryVO>& library) {
    if (!library) return;
    auto it = m_GlobalLibraryVOLookup.find(library->Key);
    if (it == m_GlobalLibraryVOLookup.end()) {
        m_GlobalLibraryVOLookup.emplace(library->Key, library);
        return;
    }
    // A record marked for deletion adds no packages to a registered library. The mark is not
    // looked at when the key is new.
    if (library->IsPrimedForDeletion) return;
    auto& registered = *it->second;
    for (const auto& [key, package] : library->Packages)
        registered.Packages.Set(key, package);
}

void AssetManager::AddAggregateLibrariesVO(const std::shared_ptr<AggregateLibrariesVO>& libraries) {
    if (!libraries) return;
    // Merged in list order, so for libraries with the same key the later one's package replaces an
    // earlier one of the same package key.
    for (const auto& library : libraries->Libraries)
        AddLibraryVO(library);
}

std::shared_ptr<LibraryVO> AssetManager::GetLibraryVO(const std::string& libraryKey) const {
    auto it = m_GlobalLibraryVOLookup.find(libraryKey);
    // Throws rather than returning null; callers that are not sure of the key ask HasLibraryVO
    // first.
    if (it == m_GlobalLibraryVOLookup.end())
        throw std::runtime_error("[Asset Manager] - No LibraryVO exists for key " + libraryKey +
                                 ". Are you the sure you added the LibraryVO?");
    return it->second;
}

bool AssetManager::HasLibraryVO(const std::string& libraryKey) const {
    return m_GlobalLibraryVOLookup.count(libraryKey) != 0;
}

// A key is found here once its package's load has been merged and until its unload is handled, so
// knowing the library record alone is not enough.
std::shared_ptr<AssetVO> AssetManager::GetAssetVO(const std::string& assetKey) const {
    auto it = m_GlobalAssetVOLookup.find(assetKey);
    if (it == m_GlobalAssetVOLookup.end())
        throw std::runtime_error(
            "[Asset Manager] - No AssetVO exists for key " + assetKey +
            ". Are you the sure the Library has been loaded and that this asset is contained "
            "in the Library?");
    return it->second;
}

std::pair<std::shared_ptr<AssetVO>, std::shared_ptr<PackageHandle>> AssetManager::Locate(
    const std::string& assetKey) const {
    auto asset = GetAssetVO(assetKey);
    // The ID was stamped on the record when it was merged, so it leads to the package whose record
    // holds the key now.
    return {asset, GetLoadedPackageHandle(asset->RuntimePackageLookupID)};
}

std::shared_ptr<PackageHandle> AssetManager::GetOrCreatePackageHandle(
    const std::shared_ptr<PackageVO>& package) {
    // An existing handle is returned as it is: the record passed in is not applied to it, even if
    // it is a newer one with the same lookup ID.
    if (auto it = m_GlobalPackageHandles.find(package->PackageLookupID); it != m_GlobalPackageHandles.end())
        return it->second;
    auto handle = Make<PackageHandle>(package, m_PackageHandleTransform);
    // The listeners live inside the handle, so a strong reference captured in them would keep the
    // handle alive through itself. Locking it in the listener also holds it for the length of the
    // call.
    std::weak_ptr<PackageHandle> weak = handle;
    // The manager listens first, so its asset merge runs before any library handle hears of a load.
    handle->OnLoadIntoMemoryComplete.Add(this, [this, weak] {
        if (auto h = weak.lock()) HandlePackageLoadIntoMemoryComplete(h);
    });
    handle->OnUnloadFromMemoryComplete.Add(this, [this, weak] {
        if (auto h = weak.lock()) HandlePackageUnloadFromMemoryComplete(h);
    });
    handle->OnRequestDispose.Add(this, [this, weak] {
        if (auto h = weak.lock()) HandlePackageRequestDispose(h);
    });
    m_GlobalPackageHandles.emplace(package->PackageLookupID, handle);
    return handle;
}

std::shared_ptr<PackageHandle> AssetManager::GetLoadedPackageHandle(
    const std::string& packageLookupID) const {
    auto handle = FindPackageHandle(packageLookupID);
    if (!handle)
        throw std::runtime_error("[Asset Manager] - No PackageHandle exists for Package Lookup ID " +
                                 packageLookupID + ". Are you the sure the Library has been loaded?");
    return handle;
}

std::shared_ptr<PackageHandle> AssetManager::FindPackageHandle(const std::string& packageLookupID) const {
    auto it = m_GlobalPackageHandles.find(packageLookupID);
    return it == m_GlobalPackageHandles.end() ? nullptr : it->second;
}

void AssetManager::HandlePackageLoadIntoMemoryComplete(const std::shared_ptr<PackageHandle>& handle) {
    // Listening for the unload from now on: another holder's completion merges nothing again.
    if (!m_PackagesInLookup.insert(handle.get()).second) return;
    const auto package = handle->PackageVO();
    if (!package) return;
    const std::string& lookupID = package->PackageLookupID;
    for (const auto& [key, asset] : package->Assets) {
        auto it = m_GlobalAssetVOLookup.find(key);
        if (it != m_GlobalAssetVOLookup.end()) {
            // Suppose the key "tile" belongs to package A and B loads with it too. Ignoring leaves
            // A's record and goes on with B's next asset, overwriting puts B's record under the
            // key, and the error rule throws.
            switch (handle->GlobalAssetLookupMergeRule()) {
                case GlobalAssetLookupMergeRuleEnum::IGNORE_DUPLICATES:
                    continue;
                case GlobalAssetLookupMergeRuleEnum::ERROR_ON_DUPLICATE:
                    throw std::runtime_error("[Asset Manager] - Trying to add AssetVO with key " + key +
                                             " but it already exists in the lookup!");
                case GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING:
                    break;
            }
        }
        // Stamped only on records that enter the lookup. The unload compares this ID to tell its
        // own entries from those of other packages.
        asset->RuntimePackageLookupID = lookupID;
        m_GlobalAssetVOLookup[key] = asset;
    }
}

void AssetManager::HandlePackageUnloadFromMemoryComplete(const std::shared_ptr<PackageHandle>& handle) {
    // Does nothing for a package that was not merged. Removing the mark is also what lets the next
    // load merge the assets again.
    if (!m_PackagesInLookup.erase(handle.get())) return;
    const auto package = handle->PackageVO();
    if (!package) return;
    for (const auto& [key, asset] : package->Assets) {
        auto it = m_GlobalAssetVOLookup.find(key);
        // An asset that another package overwrote stays.
        if (it != m_GlobalAssetVOLookup.end() &&
            it->second->RuntimePackageLookupID == package->PackageLookupID)
            m_GlobalAssetVOLookup.erase(it);
    }
}

void AssetManager::HandlePackageRequestDispose(const std::shared_ptr<PackageHandle>& handle) {
    handle->OnLoadIntoMemoryComplete.Clear();
    handle->OnUnloadFromMemoryComplete.Clear();
    handle->OnRequestDispose.Clear();
    // The set holds plain addresses, so the entry has to go before the handle is freed. A new
    // handle at the same address would otherwise pass for merged and its assets would be skipped.
    m_PackagesInLookup.erase(handle.get());
    if (const auto package = handle->PackageVO()) {
        auto it = m_GlobalPackageHandles.find(package->PackageLookupID);
        // The entry is compared with the handle, so one registered under the same ID for another
        // handle stays.
        if (it != m_GlobalPackageHandles.end() && it->second == handle) m_GlobalPackageHandles.erase(it);
    }
    handle->Dispose();
}

void AssetManager::RegisterLibraryHandle(const std::shared_ptr<LibraryHandle>& libraryHandle) {
    // As with package handles, the listener sits in the handle's own event and must not own the
    // handle.
    std::weak_ptr<LibraryHandle> weak = libraryHandle;
    libraryHandle->OnError.Add(this, [this, weak] {
        if (auto h = weak.lock()) HandleLibraryHandleError(h);
    });
}

void AssetManager::HandleLibraryHandleError(const std::shared_ptr<LibraryHandle>& handle) {
    // Without a listener the error becomes an exception carrying the handle's reason, so it does
    // not pass unnoticed.
    if (!OnLibraryError.HasListeners())
        throw std::runtime_error(
            "[Asset Manager] - Library Handle errored with " + handle->ErrorReason() +
            " and the application wasn't trying to handle it. Please listen to OnLibraryError "
            "and handle accordingly.");
    ::Dispatch(OnLibraryError, this, LibraryHandleErrorEventArgs{handle});
}

void AssetManager::DisposeSelf() {
    OnLibraryError.Clear();
    // The comparison keeps a manager that is not the current one from dropping the live instance.
    // After the reset, Instance() builds a new manager.
    if (sz_instance.get() == this) sz_instance.reset();
    // Bundles still registered are unloaded with true here, while UnloadAssetBundle passes false.
    // Null entries are skipped, as registration accepts them.
    for (auto& [id, bundle] : m_GlobalLiveAssetBundles)
        if (bundle) bundle->Unload(true);
    m_GlobalLiveAssetBundles.clear();
    if (m_CacheManager) {
        m_CacheManager->Dispose();
        m_CacheManager.reset();
    }
    if (m_AssetManagerUpdateHandle) {
        // The handle may have been disposed elsewhere already, so that is asked before disposing
        // it.
        if (!m_AssetManagerUpdateHandle->IsDisposed()) m_AssetManagerUpdateHandle->Dispose();
        m_AssetManagerUpdateHandle.reset();
    }
    m_PackageHandleTransform.reset();
    // The records and handles are not disposed here: whoever holds them keeps them.
    m_GlobalLibraryVOLookup.clear();
    m_GlobalAssetVOLookup.clear();
    m_GlobalPackageHandles.clear();
    // Cleared together with the handle map: once the handles are let go, the addresses in this set
    // may no longer belong to live objects.
    m_PackagesInLookup.clear();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::AssetManagement
