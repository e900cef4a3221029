#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/caching/CacheGroupVO.h"
#include "assets/caching/CacheItemVO.h"
#include "assets/caching/DeleteFromDiskCommand.h"
#include "framework/core/TAbstractDisposable.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::AssetManagement {
class LoadFromDiskCommand;
class SaveToDiskCommand;
}  // namespace Tarsil::AssetManagement

namespace Tarsil::Caching {

// The disk cache: named groups of items, one JSON index per group and one file per item under
// the persistent data folder. Requests are queued on the main thread and served once a frame in
// batches, one disk command per kind; every request is answered exactly once, on a later frame.
// The requests on one item are served in the order they were made.
class CacheManager : public Core::TAbstractDisposable {
public:
    static constexpr const char* CACHE_FOLDER = "/TarsilCache";
    static constexpr const char* CACHE_GROUP_EXTENSION = ".dat";
    static std::string sz_CacheFolder;
    // The most bytes an index, and a cached file, may hold: a larger file is not read, and goes.
    static constexpr uint64_t MAX_INDEX_BYTES = uint64_t{32} << 20;
    static constexpr uint64_t MAX_ITEM_BYTES = uint64_t{1} << 30;

    // Whether a file name inside a group folder has the form of the cache's own item files (or of
    // their temporary files): only such files are ever deleted there.
    static bool IsItemFileName(const std::string& fileName);

    CacheManager();

    void InitCacheGroup(const std::string& groupID, int64_t maxBytesTotal, System::TimeSpan defaultExpiry,
                        bool expectsMD5Verification);
    bool HasCacheGroup(const std::string& groupID) const { return m_CacheGroupVOs.count(groupID) > 0; }
    std::shared_ptr<CacheGroupVO> GetCacheGroup(const std::string& groupID) const;
    void DeleteCacheGroup(const std::string& groupID);
    void ValidateCacheGroup(const std::string& groupID);
    void ValidateCache();

    bool IsFileInCache(const std::string& groupID, const std::string& itemID,
                       bool shouldCheckForLatestMD5 = false,
                       const std::optional<std::string>& expectedMD5 = std::nullopt) const;
    std::string GetAbsolutePathToFileInCache(const std::string& groupID, const std::string& itemID) const;

    void LoadFileFromCache(const std::string& groupID, const std::string& itemID,
                           OnLoadedFromCache onLoadedFromCache,
                           const std::optional<std::string>& expectedMD5 = std::nullopt);
    void SaveFileToCache(const std::string& groupID, const std::string& itemID,
                         AssetManagement::SharedBytes bytes, OnSavedToCache onSavedToCache);
    void DeleteFileFromCache(const std::string& groupID, const std::string& itemID,
                             OnDeletedFromCache onDeletedFromCache);

    // The content hash text of bytes, as the index stores it.
    static std::string ContentHash(const Engine::Bytes& bytes);

    // Requests and group-file deletions queued or in a running batch (for diagnostics and tests).
    size_t PendingRequestCount() const;

protected:
    void DisposeSelf() override;

private:
    // The requests of one item taken into a running batch.
    struct BatchEntry {
        std::shared_ptr<CacheItemVO> item;
        std::vector<CacheRequest> requests;
    };
    struct GroupFiles {
        std::string groupID;
        std::string path;
    };

    std::shared_ptr<CacheGroupVO> RequireGroup(const std::string& groupID) const;
    std::string IndexPath(const std::string& groupID) const;
    std::string GroupFolderPath(const std::string& groupID) const;
    void UpdateItemExpiry(const CacheGroupVO& group, CacheItemVO& item) const;
    void Enqueue(const std::shared_ptr<CacheItemVO>& item, CacheRequest request, bool first = false);
    void ReplyNextFrame(std::function<void()> reply);
    void QueueOrphanFiles(const CacheGroupVO& group);
    // What a deletion of the cache may reach: its own files in its own folders, never through a link.
    AssetManagement::DeleteScope Scope() const;

    void ListenForFrames();
    void HandleOnUpdate();
    std::vector<BatchEntry> TakeBatch(CacheRequest::Kind kind, std::vector<std::function<void()>>& replies);
    // Makes a disk command on its input, with onComplete bound to the cache, and starts it.
    template <typename TCommand, typename TInput>
    void StartCommand(std::shared_ptr<TCommand>& command, TInput input, void (CacheManager::*onComplete)());
    // Unless a batch of the kind runs, takes the next one into running and starts its command on the
    // input that makeInput builds from it.
    template <typename TCommand, typename MakeInput>
    void StartItemBatch(CacheRequest::Kind kind, std::vector<BatchEntry>& running,
                        std::shared_ptr<TCommand>& command, MakeInput makeInput,
                        void (CacheManager::*onComplete)(), std::vector<std::function<void()>>& replies);
    bool GroupIsWaitingForFileDeletion(const std::string& groupID) const;
    void MarkBusy(BatchEntry& entry, bool busy);
    void HandleLoadFilesFromDiskCommandComplete();
    void HandleDeleteFilesFromDiskCommandComplete();
    void HandleSaveFilesToDiskCommandComplete();
    void HandleDeleteGroupFilesFromDiskCommandComplete();
    void Settle(const std::shared_ptr<CacheItemVO>& item);
    void MarkDirty(const std::shared_ptr<CacheItemVO>& item);
    void SaveDirtyGroupVOsToDisk();

    std::string m_DataFolder;  // the persistent data folder the cache folder lies in
    std::map<std::string, std::shared_ptr<CacheGroupVO>> m_CacheGroupVOs;
    // Items with requests waiting, in the order they first got one.
    std::vector<std::shared_ptr<CacheItemVO>> m_QueuedItems;
    std::vector<BatchEntry> m_ItemsBeingLoaded, m_ItemsBeingDeleted, m_ItemsBeingSaved;
    std::vector<GroupFiles> m_PendingGroupFilesToBeDeleted, m_GroupFilesBeingDeleted;
    std::map<std::string, int> m_BusyItemsPerGroup;
    std::set<std::shared_ptr<CacheGroupVO>> m_DirtyCacheGroups;
    std::shared_ptr<AssetManagement::LoadFromDiskCommand> m_LoadFromDiskCommand;
    std::shared_ptr<AssetManagement::DeleteFromDiskCommand> m_DeleteFromDiskCommand;
    std::shared_ptr<AssetManagement::SaveToDiskCommand> m_SaveToDiskCommand;
    std::shared_ptr<AssetManagement::DeleteFromDiskCommand> m_DeleteGroupFromDiskCommand;
    std::shared_ptr<DelayedExecution::UpdateHandle> m_UpdateHandle;
    Engine::ListenerToken m_UpdateToken = 0;
    bool m_IsDisposing = false;
};

}  // namespace Tarsil::Caching
