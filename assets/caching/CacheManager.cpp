/*
 * Keeps files on disk in named groups, with a JSON index per group, and answers load, save and
 * delete calls through callbacks. InitCacheGroup must come first for a group. A call then only
 * queues a request on its item; the frame update takes the requests of one kind at the front of
 * each free item into a batch and starts a disk command for it. The command's completion handler
 * corrects the records, writes the changed indexes and runs the replies last. Busy marks on items
 * and the list of group files to be deleted keep two jobs from working on the same files.
 */
#include "assets/caching/CacheManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string_view>

#include "assets/caching/DeleteFromDiskCommand.h"
#include "assets/caching/LoadFromDiskCommand.h"
#include "assets/caching/SaveToDiskCommand.h"
#include "assets/management/AssetManager.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/FileSystem.h"
#include "framework/data/SerializationUtil.h"
#include "framework/util/xxHashUtil.h"

namespace Tarsil::Caching {

using AssetManagement::CacheErrorEnum;
using AssetManagement::SharedBytes;
using Engine::FileSystem;
using Kind = CacheRequest::Kind;

// Filled by the constructor and read by IndexPath and GroupFolderPath, so the paths they build
// mean something only once a cache has been constructed.
std::string CacheManager::sz_CacheFolder;

namespace {

// Must stay below the definition of sz_CacheFolder: statics of one source file are initialised
// from top to bottom, and this one takes the string.
const Engine::RestoredOnReset s_Restored{CacheManager::sz_CacheFolder};

// Takes plain IDs instead of an item, so that a reply can name an item that was never listed or
// whose group is gone. Group "icons" and item "a.png" give "Group: icons Item: a.png".
std::string ReplyText(const std::string& groupID, const std::string& itemID) {
    return fmt::format("Group: {0} Item: {1}", groupID, itemID);
}

// Runs a reply so that a throwing receiver cannot keep the others from theirs.
void Answer(const std::function<void()>& reply) {
    Engine::Runtime::Guarded("[Cache Manager]", reply);
}

// Fails every request with the same code and text.
void FailAll(const std::vector<CacheRequest>& requests, CacheErrorEnum code, const std::string& text,
             std::vector<std::function<void()>>& replies) {
    // Nothing is called here: the replies are only collected, so the caller can finish its
    // bookkeeping before RunAll. A request without a callback, such as a delete the cache queued
    // itself, adds nothing.
    for (const auto& r : requests) {
        if (r.onLoaded) replies.push_back([cb = r.onLoaded, code, text] { cb(false, nullptr, code, text); });
        if (r.onSaved) replies.push_back([cb = r.onSaved, code, text] { cb(false, code, text); });
        if (r.onDeleted) replies.push_back([cb = r.onDeleted, code, text] { cb(false, code, text); });
    }
}

// Replies run in the order they were collected. The list is emptied before the first one runs, so
// none can be run twice from it.
void RunAll(std::vector<std::function<void()>>& replies) {
    auto now = std::move(replies);
    replies.clear();
    for (auto& r : now)
        Answer(r);
}

// Temporary files of writes that this process did not make: left behind by a crash.
bool IsForeignTemporaryFile(const std::string& name) {
    return name.find(FileSystem::TEMPORARY_MARKER) != std::string::npos &&
           !FileSystem::IsOwnTemporaryFile(name);
}

// A failed removal is logged and not thrown, so the callers go on either way. With the path x, the
// reason "a file" and the kind "a folder", the warning reads "x is a file, not a folder of the
// cache; it was removed".
void RemoveForeignEntry(const std::string& path, const std::string& what, const std::string& why) {
    try {
        FileSystem::RemoveEntry(path);
        Engine::Log::Warning(fmt::format("[Cache Manager] - {0} is {1}, not {2} of the cache; it was removed",
                                         path, why, what));
    } catch (const std::exception& e) {
        Engine::Log::Warning(
            fmt::format("[Cache Manager] - {0} is {1}, not {2} of the cache, and could not be removed: {3}",
                        path, why, what, e.what()));
    }
}

// Something where the cache keeps a file that is not a readable file of its own (a folder, a link, a
// FIFO, a file it may not read) would fail every load and every save there, run after run: it goes,
// as a damaged file does, and the warning names it. Whether something was there.
bool ClearForeignFile(const std::string& path) {
    // The result is true even when the removal failed. InitCacheGroup relies on that: it drops the
    // item in both cases, since the entry there cannot be served.
    const std::string why = FileSystem::WhyNotAReadableFile(path);
    if (why.empty()) return false;
    RemoveForeignEntry(path, "a file", why);
    return true;
}

// The same for the cache's folder and a group's. A link there goes too (never what it points at):
// through it the cache would take files elsewhere for its own, delete them and write beside them.
void ClearForeignFolder(const std::string& path) {
    // A path with nothing at it is left alone, as the folder is made when it is needed. An
    // ordinary readable file gets no reason from WhyNotAReadableFile, hence the fallback "a file"
    // in the warning.
    const auto kind = FileSystem::KindOf(path);
    if (kind == FileSystem::EntryKind::None || kind == FileSystem::EntryKind::Directory) return;
    const std::string why = FileSystem::WhyNotAReadableFile(path);
    RemoveForeignEntry(path, "a folder", why.empty() ? "a file" : why);
}

}  // namespace

// Accepts 32 lowercase hex digits, alone or followed by the temporary marker and anything after
// it. Uppercase digits, 31 characters, or a 33rd character that does not begin the marker are
// refused. The length and alphabet must stay in step with CacheGroupVO::FileNameForItem, or
// orphans would no longer be recognised as the cache's files.
bool CacheManager::IsItemFileName(const std::string& fileName) {
    constexpr size_t kLength = 32;  // CacheGroupVO::FileNameForItem
    if (fileName.size() < kLength) return false;
    for (size_t i = 0; i < kLength; ++i) {
        const char c = fileName[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    const std::string_view marker = FileSystem::TEMPORARY_MARKER;
    return fileName.size() == kLength || fileName.compare(kLength, marker.size(), marker) == 0;
}

// Goes with the item deletes and the group deletes alike, so both kinds of job are given the same
// data folder and the same test for file names.
AssetManagement::DeleteScope CacheManager::Scope() const {
    return {m_DataFolder, &CacheManager::IsItemFileName};
}

// The two parts of the cache folder are joined without a separator, so one of them has to bring
// it; the paths built from the result add their own "/".
CacheManager::CacheManager() {
    m_DataFolder = FileSystem::PersistentDataPath();
    sz_CacheFolder = fmt::format("{0}{1}", m_DataFolder, CACHE_FOLDER);
    m_UpdateHandle = AssetManagement::AssetManager::Instance()->UpdateHandle();
}

// Called by each InitCacheGroup, but a token other than 0 means the listener is already there, so
// several groups still share one listener. The disposal checks matter because DisposeSelf sets the
// token back to 0, and a later call would otherwise subscribe again.
void CacheManager::ListenForFrames() {
    // Not in the constructor: the listener is bound to the cache, which has no shared owner until the
    // constructor has returned. Every request needs a group first, so from InitCacheGroup on is in time.
    if (m_UpdateToken != 0 || !m_UpdateHandle || IsDisposed() || m_IsDisposing) return;
    m_UpdateToken = m_UpdateHandle->OnUpdate.Add(this, &CacheManager::HandleOnUpdate);
}

// The values called MD5 throughout the cache are xxHash hex strings made here. A caller that
// passes an expected hash must use the same function and the same text form, or the comparison
// fails.
std::string CacheManager::ContentHash(const Engine::Bytes& bytes) {
    return Util::xxHashUtil::xxHashToHexString(bytes);
}

// The index lies beside the group's folder and not in it, which is why DeleteCacheGroup has to
// name both. The group ID becomes part of the path as it is, unlike item IDs, so it has to be
// usable as a file name.
std::string CacheManager::IndexPath(const std::string& groupID) const {
    return fmt::format("{0}/{1}{2}", sz_CacheFolder, groupID, CACHE_GROUP_EXTENSION);
}

std::string CacheManager::GroupFolderPath(const std::string& groupID) const {
    return fmt::format("{0}/{1}", sz_CacheFolder, groupID);
}

// Null for an unknown ID. Other methods compare the result with a group they hold: a group that
// was deleted and initialised again under the same ID is a different object, so the comparison
// tells the old one from the current one.
std::shared_ptr<CacheGroupVO> CacheManager::GetCacheGroup(const std::string& groupID) const {
    auto it = m_CacheGroupVOs.find(groupID);
    return it == m_CacheGroupVOs.end() ? nullptr : it->second;
}

// The public calls go through here first, so an unknown group throws at the caller at once and the
// callback is never called.
std::shared_ptr<CacheGroupVO> CacheManager::RequireGroup(const std::string& groupID) const {
    auto group = GetCacheGroup(groupID);
    if (!group)
        throw std::runtime_error(fmt::format(
            "[Cache Manager] - No Cache Group with ID {0} exists. Did you call InitCacheGroup?", groupID));
    return group;
}

// Builds the group from the arguments, fills it with the items of its index if that can be read,
// drops items whose place on disk is taken by something else, and queues orphans and expired items
// for deletion. A second call for the same ID throws until DeleteCacheGroup has removed the first
// group.
void CacheManager::InitCacheGroup(const std::string& groupID, int64_t maxBytesTotal,
                                  System::TimeSpan defaultExpiry, bool expectsMD5Verification) {
    ListenForFrames();
    if (HasCacheGroup(groupID))
        throw std::runtime_error(
            fmt::format("[Cache Manager] - There is already a Cache Group with the ID {0}", groupID));

    // Used twice: for the first attempt, and again when reading the index fails partway. The
    // folder path is set here because it must be known before the index adds items.
    auto makeGroup = [&] {
        auto g = Make<CacheGroupVO>();
        g->ID = groupID;
        g->MaxBytesTotal = maxBytesTotal;
        g->DefaultExpiry = defaultExpiry;
        g->ExpectsMD5Verification = expectsMD5Verification;
        g->m_FolderPath = GroupFolderPath(groupID);
        return g;
    };
    auto group = makeGroup();

    // An index whose deletion is still under way belongs to the group's previous life.
    std::string text;
    const std::string indexPath = IndexPath(groupID);
    // False when, for example, DeleteCacheGroup and InitCacheGroup for one ID follow each other
    // within a frame. The new group then starts empty and leaves the old files to the deletion
    // that is already queued.
    const bool ownFiles = !GroupIsWaitingForFileDeletion(groupID);
    if (ownFiles) {
        // The cache folder is checked first because the other two paths run through it: with a
        // link in its place, the next two calls would act on files elsewhere.
        ClearForeignFolder(sz_CacheFolder);
        ClearForeignFile(indexPath);
        ClearForeignFolder(group->m_FolderPath);
    }
    if (ownFiles && FileSystem::FileExists(indexPath)) {
        // Either catch leaves the text empty, so the group starts without items and the item files
        // in its folder become orphans.
        try {
            text = FileSystem::ReadAllText(indexPath, MAX_INDEX_BYTES);
        } catch (const Engine::FileTooLargeException& e) {
            // No group lists that much: it counts as no index, and it goes, so that the next start
            // does not meet it again.
            std::string outcome = "it was removed";
            // A failed removal only changes the wording of the warning; it must not keep the group
            // from being set up.
            try {
                FileSystem::RemoveEntry(indexPath);
            } catch (const std::exception& removal) {
                outcome = std::string("it could not be removed: ") + removal.what();
            }
            Engine::Log::Warning(fmt::format(
                "[Cache Manager] - Error Trying to load GroupVO from Disk with ID {0}. Exception: {1}; {2}",
                groupID, e.what(), outcome));
        } catch (const std::exception& e) {
            Engine::Log::Warning(fmt::format(
                "[Cache Manager] - Error Trying to load GroupVO from Disk with ID {0}. Exception: {1}",
                groupID, e.what()));
        }
    }
    // A missing index is the normal first start and passes without a warning. Text that is there
    // but cannot be used ends up in the failure string, whether the parser returned null or
    // something threw.
    if (!text.empty()) {
        std::string failure;
        try {
            auto tree = Data::SerializationUtil::DeserializeFromJSONString(text);
            if (tree)
                group->Serialization()->DeserializeFromDictionary(tree);
            else
                failure = "the index is not a JSON object";
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (!failure.empty()) {
            // Counts as no index at all; the files it listed are removed below as orphans.
            Engine::Log::Warning(fmt::format(
                "[Cache Manager] - Error Trying to load GroupVO from Disk with ID {0}. Exception: {1}",
                groupID, failure));
            // The failed read may have added some items already; a new object drops them together
            // with their bytes.
            group = makeGroup();
        }
    }

    // Has to come before ValidateCacheGroup, which looks the group up by its ID and throws when it
    // is not registered.
    m_CacheGroupVOs[groupID] = group;
    if (ownFiles) {
        // An item whose file is not a readable file is no longer cached: it is fetched again, as on a
        // first start.
        std::vector<std::shared_ptr<CacheItemVO>> foreign;
        for (const auto& [id, item] : group->Items())
            if (ClearForeignFile(item->DiskFilePath)) foreign.push_back(item);
        // A second pass, because RemoveItem changes the map that the loop above walks.
        for (const auto& item : foreign) {
            item->m_HasFile = false;
            group->RemoveItem(item);
            // This only marks the group. Its index is written when a disk command next completes,
            // or at disposal.
            m_DirtyCacheGroups.insert(group);
        }
    }
    // Queued orphans hold back all batches of the group until they are deleted, because TakeBatch
    // skips a group that waits for file deletion. So a save made right after this call cannot
    // write a file that is still on the list of orphans.
    QueueOrphanFiles(*group);
    ValidateCacheGroup(groupID);
}

// Compares what lies on disk with what the group lists and queues the rest; HandleOnUpdate starts
// the deletion. It returns at once while a deletion for the same ID is waiting or running, since
// that one already covers the group's files.
void CacheManager::QueueOrphanFiles(const CacheGroupVO& group) {
    if (GroupIsWaitingForFileDeletion(group.ID)) return;
    // Temporary files of index writes that a crashed run left beside the index.
    const std::string indexTemporary =
        std::filesystem::path(IndexPath(group.ID)).filename().string() + FileSystem::TEMPORARY_MARKER;
    try {
        if (FileSystem::KindOf(sz_CacheFolder) == FileSystem::EntryKind::Directory)
            for (const auto& path : FileSystem::GetFiles(sz_CacheFolder)) {
                const std::string name = std::filesystem::path(path).filename().string();
                // The cache folder holds the indexes of other groups too, so the name must begin
                // with this group's index name and the marker. A temporary file of this process is
                // left, as a write may still be using it.
                if (name.rfind(indexTemporary, 0) == 0 && IsForeignTemporaryFile(name))
                    m_PendingGroupFilesToBeDeleted.push_back({group.ID, path});
            }
    } catch (const std::exception& e) {
        // A folder that cannot be listed costs only the clean-up: the group works on, and the
        // leftovers wait for a later start.
        Engine::Log::Warning(
            fmt::format("[Cache Manager] - Could not list the files of Group {0}: {1}", group.ID, e.what()));
    }
    if (FileSystem::KindOf(group.m_FolderPath) != FileSystem::EntryKind::Directory) return;
    // Holds the hashed file names, not the IDs, since these are what the folder listing shows.
    std::set<std::string> listed;
    for (const auto& [id, item] : group.Items())
        listed.insert(CacheGroupVO::FileNameForItem(id));
    // Only files of the cache's own form: whatever else lies there (a sub-folder and what it holds
    // included) is not the cache's to delete.
    try {
        for (const auto& path : FileSystem::GetFiles(group.m_FolderPath)) {
            const std::string name = std::filesystem::path(path).filename().string();
            // Three things must hold: no item owns the file, its name has the cache's form, and it
            // is either a finished file or a temporary one from another process. A text file
            // someone put there fails the second test and stays.
            if (!listed.count(name) && IsItemFileName(name) &&
                (name.find(FileSystem::TEMPORARY_MARKER) == std::string::npos ||
                 IsForeignTemporaryFile(name)))
                m_PendingGroupFilesToBeDeleted.push_back({group.ID, path});
        }
    } catch (const std::exception& e) {
        Engine::Log::Warning(
            fmt::format("[Cache Manager] - Could not list the files of Group {0}: {1}", group.ID, e.what()));
    }
}

// The group leaves memory at once and its files follow in a later update. Requests still waiting
// on its items are failed with NOT_IN_CACHE_GROUP by HandleOnUpdate, while those in a running
// batch are answered when the batch ends. A group initialised again under this ID waits until the
// old files are dealt with.
void CacheManager::DeleteCacheGroup(const std::string& groupID) {
    auto group = RequireGroup(groupID);
    m_PendingGroupFilesToBeDeleted.push_back({groupID, IndexPath(groupID)});
    m_PendingGroupFilesToBeDeleted.push_back({groupID, GroupFolderPath(groupID) + "/"});
    m_CacheGroupVOs.erase(groupID);
    m_DirtyCacheGroups.erase(group);
}

// Queues deletes for expired items and, while the total is above the limit, for those that expire
// soonest. With a limit of 100 and unexpired items of 40, 50 and 30 bytes in expiry order, the
// total is 120: the first is queued, 80 remain, and the loop stops. SaveFileToCache does not call
// this, so a group can stand above its limit until the next validation.
void CacheManager::ValidateCacheGroup(const std::string& groupID) {
    auto group = RequireGroup(groupID);
    int64_t total = group->BytesTotal();
    const auto now = System::DateTime::UtcNow();
    for (const auto& item : group->GetDateSortedItems()) {
        if (now >= item->UTCExpiryDate || total > group->MaxBytesTotal) {
            CacheRequest r;
            r.kind = Kind::Delete;
            Enqueue(item, std::move(r));
            // Only the local total falls here. The items stay listed until their deletes have run,
            // so the group's own total follows later.
            total -= item->BytesTotal;
        } else {
            // Stopping is right because the items come in ascending order of expiry: if this one
            // has not expired, none after it has, and the total already fits.
            break;
        }
    }
}

void CacheManager::ValidateCache() {
    // The IDs are copied first, so the loop does not depend on the map staying as it is while the
    // groups are validated.
    std::vector<std::string> ids;
    for (const auto& [id, group] : m_CacheGroupVOs)
        ids.push_back(id);
    for (const auto& id : ids)
        ValidateCacheGroup(id);
}

// Needs both a record and a file on disk: an item whose first save is still waiting has a record
// but gives false. The hash is compared only if the caller asks for it and the group verifies
// hashes.
bool CacheManager::IsFileInCache(const std::string& groupID, const std::string& itemID,
                                 bool shouldCheckForLatestMD5,
                                 const std::optional<std::string>& expectedMD5) const {
    auto group = RequireGroup(groupID);
    auto item = group->GetItem(itemID);
    if (!item) return false;
    if (shouldCheckForLatestMD5 && group->ExpectsMD5Verification && item->MD5 != expectedMD5) return false;
    return FileSystem::FileExists(item->DiskFilePath);
}

// Asks only for a record, not for the file. Between a first save call and the end of its batch the
// path names a file that is not there yet.
std::string CacheManager::GetAbsolutePathToFileInCache(const std::string& groupID,
                                                       const std::string& itemID) const {
    auto group = RequireGroup(groupID);
    auto item = group->GetItem(itemID);
    if (!item)
        throw std::runtime_error(
            fmt::format("[Cache Manager] - No Cache Item with ID {0} in Group {1} exists. Did you check "
                        "IsFileInCache or save the "
                        "file via SaveFileToCache first?",
                        itemID, groupID));
    return item->DiskFilePath;
}

// The lifetime starts anew with each load or save, so an item expires only after going unused for
// that long. TimeSpan::MaxValue stands for no expiry.
void CacheManager::UpdateItemExpiry(const CacheGroupVO& group, CacheItemVO& item) const {
    if (group.DefaultExpiry < System::TimeSpan::MaxValue) {
        const auto now = System::DateTime::UtcNow();
        // Guards the addition against running past the largest date. With 100 ticks left, a
        // lifetime of 99 gives now + 99, while 100 or more gives DateTime::MaxValue.
        const int64_t room = System::DateTime::MaxValue.Ticks() - now.Ticks();
        item.UTCExpiryDate =
            group.DefaultExpiry.Ticks() >= room ? System::DateTime::MaxValue : now + group.DefaultExpiry;
    } else {
        item.UTCExpiryDate = System::DateTime::MaxValue;
    }
}

// Used where a call fails before anything is queued, so that the callback does not run inside the
// caller's own call. Without a live update handle there is no next frame to wait for, and the
// reply is dropped.
void CacheManager::ReplyNextFrame(std::function<void()> reply) {
    if (Engine::IsAlive(m_UpdateHandle) && !m_UpdateHandle->IsDisposed())
        m_UpdateHandle->CallLaterFrames(1, [reply] { Answer(reply); });
}

// The queued flag keeps an item from being listed twice however many requests it holds. The front
// is for clean-up deletes of a damaged file: at the back, such a delete would run after a save
// that is already waiting and remove the new file.
void CacheManager::Enqueue(const std::shared_ptr<CacheItemVO>& item, CacheRequest request, bool first) {
    if (first)
        item->m_Requests.push_front(std::move(request));
    else
        item->m_Requests.push_back(std::move(request));
    if (!item->m_IsQueued) {
        item->m_IsQueued = true;
        m_QueuedItems.push_back(item);
    }
}

namespace {
// Ends with a space because ReplyText is appended to it.
const char* kDisposedText = "[Cache Manager] - The cache was disposed before the request was served. ";
}

// Early failures are answered a frame later without touching the disk; a load that passes the
// checks restarts the item's lifetime and waits in its queue. It is answered after the requests
// made before it, so a load right after a save gets the saved bytes.
void CacheManager::LoadFileFromCache(const std::string& groupID, const std::string& itemID,
                                     OnLoadedFromCache onLoadedFromCache,
                                     const std::optional<std::string>& expectedMD5) {
    auto group = RequireGroup(groupID);
    if (IsDisposed() || m_IsDisposing) {
        ReplyNextFrame([cb = std::move(onLoadedFromCache), text = ReplyText(groupID, itemID)] {
            if (cb) cb(false, nullptr, CacheErrorEnum::EXCEPTION_RAISED, kDisposedText + text);
        });
        return;
    }
    auto item = group->GetItem(itemID);
    if (!item) {
        ReplyNextFrame([cb = std::move(onLoadedFromCache), text = ReplyText(groupID, itemID)] {
            if (cb) cb(false, nullptr, CacheErrorEnum::NOT_IN_CACHE_GROUP, text);
        });
        return;
    }
    // In a group that verifies, passing no hash for an item that has one counts as a mismatch as
    // well. The stale item is queued for deletion, at the back, so a save that the caller makes in
    // answer to this reply runs after the delete and keeps its file.
    if (group->ExpectsMD5Verification && item->MD5 != expectedMD5) {
        CacheRequest stale;
        stale.kind = Kind::Delete;
        Enqueue(item, std::move(stale));
        ReplyNextFrame([cb = std::move(onLoadedFromCache), text = ReplyText(groupID, itemID)] {
            if (cb) cb(false, nullptr, CacheErrorEnum::MD5_DOESNT_MATCH, text);
        });
        return;
    }
    // The index follows a load only when the load changed the record: a group whose items never
    // expire keeps its index as it is, and the load batch writes none.
    const System::DateTime expiry = item->UTCExpiryDate;
    UpdateItemExpiry(*group, *item);
    if (!(item->UTCExpiryDate == expiry)) MarkDirty(item);
    CacheRequest r;
    r.kind = Kind::Load;
    r.onLoaded = std::move(onLoadedFromCache);
    // The check above compared only the record. With the hash in the request, the completion
    // handler can check the bytes that were really read.
    if (group->ExpectsMD5Verification) r.md5 = expectedMD5;
    Enqueue(item, std::move(r));
}

// The record takes the new size, hash and expiry at once, while the file is written by a later
// batch. A load for the new hash therefore passes its check immediately and queues behind the
// save.
void CacheManager::SaveFileToCache(const std::string& groupID, const std::string& itemID, SharedBytes bytes,
                                   OnSavedToCache onSavedToCache) {
    auto group = RequireGroup(groupID);
    if (IsDisposed() || m_IsDisposing) {
        ReplyNextFrame([cb = std::move(onSavedToCache), text = ReplyText(groupID, itemID)] {
            if (cb) cb(false, CacheErrorEnum::EXCEPTION_RAISED, kDisposedText + text);
        });
        return;
    }
    // Refused before the record is touched, so an earlier version of the item stays cached as it
    // was.
    if (!bytes || bytes->empty()) {
        ReplyNextFrame([cb = std::move(onSavedToCache), text = ReplyText(groupID, itemID)] {
            if (cb) cb(false, CacheErrorEnum::FILE_HAS_NO_BYTES, text);
        });
        return;
    }
    auto item = group->GetItem(itemID);
    if (!item) {
        item = Make<CacheItemVO>();
        item->ID = itemID;
        // The item joins the group with size 0 and no file; SetItemBytesTotal then raises its size
        // and the group's total together. If the write fails, Settle takes the record out again.
        group->AddItem(item);
    }
    group->SetItemBytesTotal(*item, static_cast<int64_t>(bytes->size()));
    if (group->ExpectsMD5Verification) item->MD5 = ContentHash(*bytes);
    UpdateItemExpiry(*group, *item);
    CacheRequest r;
    r.kind = Kind::Save;
    r.onSaved = std::move(onSavedToCache);
    r.bytes = std::move(bytes);
    // The hash travels with the bytes it belongs to, because a later save may change the item's
    // own hash before this one is written.
    r.md5 = item->MD5;
    Enqueue(item, std::move(r));
}

// The item stays listed and its file readable until the delete batch has run; only then does it
// leave the group.
void CacheManager::DeleteFileFromCache(const std::string& groupID, const std::string& itemID,
                                       OnDeletedFromCache onDeletedFromCache) {
    auto group = RequireGroup(groupID);
    if (IsDisposed() || m_IsDisposing) {
        ReplyNextFrame([cb = std::move(onDeletedFromCache), text = ReplyText(groupID, itemID)] {
            if (cb) cb(false, CacheErrorEnum::EXCEPTION_RAISED, kDisposedText + text);
        });
        return;
    }
    auto item = group->GetItem(itemID);
    if (!item) {
        ReplyNextFrame([cb = std::move(onDeletedFromCache), text = ReplyText(groupID, itemID)] {
            if (cb) cb(false, CacheErrorEnum::NOT_IN_CACHE_GROUP, text);
        });
        return;
    }
    CacheRequest r;
    r.kind = Kind::Delete;
    r.onDeleted = std::move(onDeletedFromCache);
    Enqueue(item, std::move(r));
}

// Counts requests, not items: two loads of one item in a running batch and a save waiting on it
// make 3. TakeBatch moves requests out of the item, so none is counted twice. Deletes the cache
// queued itself count too, and each group path to be deleted counts as one.
size_t CacheManager::PendingRequestCount() const {
    size_t n = 0;
    for (const auto& item : m_QueuedItems)
        n += item->m_Requests.size();
    for (const auto* batch : {&m_ItemsBeingLoaded, &m_ItemsBeingDeleted, &m_ItemsBeingSaved})
        for (const auto& e : *batch)
            n += e.requests.size();
    return n + m_PendingGroupFilesToBeDeleted.size() + m_GroupFilesBeingDeleted.size();
}

// Looks at the waiting and the running list, so the answer stays true from the moment files are
// queued until their job has ended.
bool CacheManager::GroupIsWaitingForFileDeletion(const std::string& groupID) const {
    for (const auto* list : {&m_PendingGroupFilesToBeDeleted, &m_GroupFilesBeingDeleted})
        for (const auto& f : *list)
            if (f.groupID == groupID) return true;
    return false;
}

// A group ID is in the map only while its count is above zero, and HandleOnUpdate relies on that
// by testing for the key alone. The count goes by the item's stored group ID because the group
// itself may be deleted before the batch ends.
void CacheManager::MarkBusy(BatchEntry& entry, bool busy) {
    entry.item->m_IsBusy = busy;
    int& n = m_BusyItemsPerGroup[entry.item->m_GroupID];
    n += busy ? 1 : -1;
    if (n <= 0) m_BusyItemsPerGroup.erase(entry.item->m_GroupID);
}

// Takes from each free item the unbroken run of requests of this kind at its front. Of load, load,
// save, load, a load batch takes the first two; the save waits until that batch ends, and the last
// load until the save is done.
std::vector<CacheManager::BatchEntry> CacheManager::TakeBatch(Kind kind,
                                                              std::vector<std::function<void()>>& replies) {
    std::vector<BatchEntry> batch;
    for (const auto& item : m_QueuedItems) {
        if (item->m_IsBusy || item->m_Requests.empty() || item->m_Requests.front().kind != kind) continue;
        auto group = item->Group.lock();
        // Requests of a group whose files are being deleted stay queued, since a file written now
        // could be caught by that deletion.
        if (!group || GroupIsWaitingForFileDeletion(group->ID)) continue;
        BatchEntry entry{item, {}};
        // Requests of the same kind next to each other share one file operation.
        while (!item->m_Requests.empty() && item->m_Requests.front().kind == kind) {
            entry.requests.push_back(std::move(item->m_Requests.front()));
            item->m_Requests.pop_front();
        }
        // Reached when the file went missing or was never written, for instance after a failed
        // save. The loads fail without a disk job, and Settle drops the record unless newer
        // requests wait.
        if (kind == Kind::Load && !item->m_HasFile) {
            FailAll(entry.requests, CacheErrorEnum::NOT_IN_CACHE_GROUP, ReplyText(group->ID, item->ID),
                    replies);
            Settle(item);
            continue;
        }
        if (kind == Kind::Save) {
            // Of several saves in a row only the last one's bytes are written, and all of them get
            // the outcome of that one write.
            item->FileBytesToBeSaved = entry.requests.back().bytes;
            // The item must be listed while it is written, or the next start would take its file
            // for an orphan.
            if (!group->ContainsItem(item->ID)) group->AddItem(item);
        }
        MarkBusy(entry, true);
        batch.push_back(std::move(entry));
    }
    return batch;
}

template <typename TCommand, typename TInput>
void CacheManager::StartCommand(std::shared_ptr<TCommand>& command, TInput input,
                                void (CacheManager::*onComplete)()) {
    // The member is set and the listener added before Execute, so the completion handler finds its
    // command however soon it is called.
    command = Make<TCommand>(std::move(input));
    command->OnComplete().Add(this, onComplete);
    command->Execute();
}

template <typename TCommand, typename MakeInput>
void CacheManager::StartItemBatch(Kind kind, std::vector<BatchEntry>& running,
                                  std::shared_ptr<TCommand>& command, MakeInput makeInput,
                                  void (CacheManager::*onComplete)(),
                                  std::vector<std::function<void()>>& replies) {
    if (command) return;  // one batch of a kind at a time; the requests wait for the next
    auto batch = TakeBatch(kind, replies);
    if (batch.empty()) return;
    // The batch is stored before the command starts, because the completion handler reads the
    // requests from there. Batches of different kinds may run side by side; the busy mark keeps
    // them on different items.
    running = std::move(batch);
    StartCommand(command, makeInput(running), onComplete);
}

// Runs once per frame: fails requests whose group is gone, starts at most one batch of each kind,
// then the deletion of group files, trims the queue and runs the collected replies. An item taken
// by an earlier batch is busy and is passed over by the later ones.
void CacheManager::HandleOnUpdate() {
    std::vector<std::function<void()>> replies;

    // Requests whose group was deleted meanwhile.
    for (const auto& item : m_QueuedItems) {
        // Requests behind a running batch are left until it ends; a later frame then fails them if
        // the group is still gone.
        if (item->m_IsBusy || item->m_Requests.empty()) continue;
        auto group = item->Group.lock();
        // Comparing the objects and not just the IDs also catches an item of a deleted group whose
        // ID is in use again.
        if (group && GetCacheGroup(group->ID) == group) continue;
        std::vector<CacheRequest> requests(std::make_move_iterator(item->m_Requests.begin()),
                                           std::make_move_iterator(item->m_Requests.end()));
        item->m_Requests.clear();
        FailAll(requests, CacheErrorEnum::NOT_IN_CACHE_GROUP, ReplyText(item->m_GroupID, item->ID), replies);
    }

    const auto filePaths = [](const std::vector<BatchEntry>& batch) {
        std::vector<std::string> paths;
        for (const auto& e : batch)
            paths.push_back(e.item->DiskFilePath);
        return paths;
    };
    StartItemBatch(
        Kind::Load, m_ItemsBeingLoaded, m_LoadFromDiskCommand,
        [](const std::vector<BatchEntry>& batch) {
            // Files whose loads check a hash are hashed by the job, off the main thread. A file larger
            // than the one saved there is not it, and is not read.
            AssetManagement::LoadFromDiskRequest request;
            for (const auto& e : batch) {
                request.paths.push_back(e.item->DiskFilePath);
                // A negative size is raised to 0 before the cast, which would otherwise turn it
                // into a huge limit. A record of 500 bytes gives a limit of 500 and one of -1
                // gives 0, with MAX_ITEM_BYTES as the ceiling.
                request.maxBytes[e.item->DiskFilePath] = std::min<uint64_t>(
                    static_cast<uint64_t>(std::max<int64_t>(e.item->m_BytesOnDisk, 0)), MAX_ITEM_BYTES);
                if (std::any_of(e.requests.begin(), e.requests.end(),
                                [](const CacheRequest& r) { return r.md5.has_value(); }))
                    request.hashed.insert(e.item->DiskFilePath);
            }
            return request;
        },
        &CacheManager::HandleLoadFilesFromDiskCommandComplete, replies);
    StartItemBatch(
        Kind::Delete, m_ItemsBeingDeleted, m_DeleteFromDiskCommand,
        [&](const std::vector<BatchEntry>& batch) {
            // The paths keep the order of the batch; the completion handler needs that to tell how
            // far a failed job got.
            return AssetManagement::DeleteFromDiskRequest{filePaths(batch), Scope()};
        },
        &CacheManager::HandleDeleteFilesFromDiskCommandComplete, replies);
    StartItemBatch(
        Kind::Save, m_ItemsBeingSaved, m_SaveToDiskCommand,
        [](const std::vector<BatchEntry>& batch) {
            // A link put where the cache's folders belong since the start would take the writes
            // elsewhere: it goes first.
            ClearForeignFolder(sz_CacheFolder);
            AssetManagement::FileDataMap data;
            for (const auto& e : batch) {
                if (auto group = e.item->Group.lock()) ClearForeignFolder(group->m_FolderPath);
                data[e.item->DiskFilePath] = e.item->FileBytesToBeSaved;
            }
            return data;
        },
        &CacheManager::HandleSaveFilesToDiskCommandComplete, replies);
    if (!m_DeleteGroupFromDiskCommand && !m_PendingGroupFilesToBeDeleted.empty()) {
        // A group's files go only once no batch still works on one of its items.
        bool groupsIdle = true;
        // One busy item in one of these groups holds back the whole list. The wait ends, because
        // TakeBatch starts nothing new for a listed group and its busy count can only fall.
        for (const auto& f : m_PendingGroupFilesToBeDeleted)
            if (m_BusyItemsPerGroup.count(f.groupID)) groupsIdle = false;
        if (groupsIdle) {
            std::vector<std::string> paths;
            for (const auto& f : m_PendingGroupFilesToBeDeleted)
                paths.push_back(f.path);
            // The entries move to the running list, so GroupIsWaitingForFileDeletion stays true
            // while the job works.
            m_GroupFilesBeingDeleted = std::move(m_PendingGroupFilesToBeDeleted);
            m_PendingGroupFilesToBeDeleted.clear();
            StartCommand(m_DeleteGroupFromDiskCommand,
                         AssetManagement::DeleteFromDiskRequest{std::move(paths), Scope()},
                         &CacheManager::HandleDeleteGroupFilesFromDiskCommandComplete);
        }
    }

    // An item in a running batch leaves the list too when nothing else waits on it. Clearing the
    // flag lets Enqueue list it again.
    std::erase_if(m_QueuedItems, [](const auto& item) {
        if (!item->m_Requests.empty()) return false;
        item->m_IsQueued = false;
        return true;
    });
    // Last, because a reply may call the cache and add to m_QueuedItems, which the loops above
    // walk.
    RunAll(replies);
}

// Ignores a group that is no longer registered, so a batch that ends after DeleteCacheGroup does
// not bring the old index back.
void CacheManager::MarkDirty(const std::shared_ptr<CacheItemVO>& item) {
    auto group = item->Group.lock();
    if (group && GetCacheGroup(group->ID) == group) m_DirtyCacheGroups.insert(group);
}

// Drops a record that stands for nothing any more: no file, no waiting request, no running batch.
// Callers must first clear the busy mark and bring m_HasFile up to date, otherwise the record
// stays.
void CacheManager::Settle(const std::shared_ptr<CacheItemVO>& item) {
    if (item->m_IsBusy || !item->m_Requests.empty() || item->m_HasFile) return;
    if (auto group = item->Group.lock()) {
        group->RemoveItem(item);
        MarkDirty(item);
    }
}

void CacheManager::HandleLoadFilesFromDiskCommandComplete() {
    // Command and batch are moved out first: the empty member is what lets the next update start
    // another load batch.
    auto cmd = std::move(m_LoadFromDiskCommand);
    auto batch = std::move(m_ItemsBeingLoaded);
    m_ItemsBeingLoaded.clear();
    const bool success = cmd->WasSuccessful;
    const std::string failure = cmd->ExceptionMessage();
    std::vector<std::function<void()>> replies;
    for (auto& entry : batch) {
        auto& item = entry.item;
        MarkBusy(entry, false);
        SharedBytes bytes = cmd->GetFileData(item->DiskFilePath);
        const std::optional<uint64_t> oversized = cmd->GetOversizedFileBytes(item->DiskFilePath);
        const std::string& groupID = item->m_GroupID;
        // With 500 bytes on record, a file of 500 is served, one of 480 or one reported as
        // oversized is refused and deleted, and one that could not be read only fails its
        // requests. If the job as a whole failed, files it did read are not served either.
        if (success && bytes && static_cast<int64_t>(bytes->size()) == item->m_BytesOnDisk) {
            // Bytes are served only with the hash that was asked for. The index may list an older
            // version than the file holds: a crash between a save batch's writes and its index write
            // leaves the new file beside the old record.
            std::optional<std::string> hash;
            bool mismatch = false;
            for (auto& r : entry.requests) {
                bool matches = true;
                if (r.md5) {
                    // The hash from the job is preferred, and the bytes are hashed here only if
                    // there is none. It is kept for the other requests of the item, so this
                    // happens once at most.
                    if (!hash) hash = cmd->GetFileHash(item->DiskFilePath);
                    if (!hash) hash = ContentHash(*bytes);
                    matches = *hash == *r.md5;
                }
                mismatch = mismatch || !matches;
                if (!r.onLoaded) continue;
                if (matches)
                    replies.push_back(
                        [cb = std::move(r.onLoaded), bytes] { cb(true, bytes, CacheErrorEnum::NONE, ""); });
                else
                    replies.push_back([cb = std::move(r.onLoaded), text = ReplyText(groupID, item->ID)] {
                        cb(false, nullptr, CacheErrorEnum::MD5_DOESNT_MATCH, text);
                    });
            }
            // One request with another hash is enough to delete the file, though requests whose
            // hash matched still get the bytes already read.
            if (mismatch) {
                CacheRequest cleanup;
                cleanup.kind = Kind::Delete;
                Enqueue(item, std::move(cleanup), true);
            }
            Settle(item);
            continue;  // served as recorded: the record is unchanged
        } else if (success && (bytes || oversized)) {
            // The file was cut short or changed behind the cache: it is not served, and it goes.
            const std::string text = fmt::format(
                "[Cache Manager] - The file of the item holds {0} bytes where {1} were saved. {2}",
                bytes ? uint64_t{bytes->size()} : *oversized, item->m_BytesOnDisk,
                ReplyText(groupID, item->ID));
            if (oversized)
                Engine::Log::Warning(fmt::format("{0} {1} was not read, and goes", text, item->DiskFilePath));
            FailAll(entry.requests, CacheErrorEnum::EXCEPTION_RAISED, text, replies);
            CacheRequest cleanup;
            cleanup.kind = Kind::Delete;
            Enqueue(item, std::move(cleanup), true);
        } else {
            FailAll(entry.requests, CacheErrorEnum::EXCEPTION_RAISED, failure, replies);
            // A file that is still there keeps its record, so a later load can try again. If it is
            // gone, Settle may drop the item.
            if (!FileSystem::FileExists(item->DiskFilePath)) item->m_HasFile = false;
        }
        MarkDirty(item);
        Settle(item);
    }
    // Once after the loop, so a group with many changed items is written a single time, and before
    // the replies, which may start new work.
    SaveDirtyGroupVOsToDisk();
    RunAll(replies);
}

void CacheManager::HandleDeleteFilesFromDiskCommandComplete() {
    auto cmd = std::move(m_DeleteFromDiskCommand);
    auto batch = std::move(m_ItemsBeingDeleted);
    m_ItemsBeingDeleted.clear();
    const bool success = cmd->WasSuccessful;
    const std::string failure = cmd->ExceptionMessage();
    std::vector<std::function<void()>> replies;
    // The job deleted its entries in batch order and stopped at the first failure.
    size_t position = 0;
    for (auto& entry : batch) {
        auto& item = entry.item;
        MarkBusy(entry, false);
        // The position counts only when the job failed. With three entries and EntriesCompleted at
        // 1, the first counts as deleted and the other two do not.
        const bool wasDeleted = success || position++ < cmd->EntriesCompleted;
        if (wasDeleted) {
            item->m_HasFile = false;
            item->m_BytesOnDisk = 0;
            Settle(item);  // gone from the group before its replies run, unless newer requests wait on it
        }
        // After a failure all requests of the batch are told so, including those whose file was
        // deleted before the job stopped.
        if (success) {
            for (const auto& r : entry.requests)
                if (r.onDeleted)
                    replies.push_back([cb = r.onDeleted] { cb(true, CacheErrorEnum::NONE, ""); });
        } else {
            // An item whose file may still be there stays listed, so nothing is left on disk unlisted.
            FailAll(entry.requests, CacheErrorEnum::EXCEPTION_RAISED, failure, replies);
        }
        MarkDirty(item);
    }
    SaveDirtyGroupVOsToDisk();
    RunAll(replies);
}

void CacheManager::HandleSaveFilesToDiskCommandComplete() {
    auto cmd = std::move(m_SaveToDiskCommand);
    auto batch = std::move(m_ItemsBeingSaved);
    m_ItemsBeingSaved.clear();
    const bool success = cmd->WasSuccessful;
    const std::string failure = cmd->ExceptionMessage();
    // The job wrote its entries in path order and stopped at the first failure; every write replaces
    // its file whole, so each item's file is either the new one or still the old one.
    std::map<std::string, size_t> position;
    {
        // The first pass fills the map, which sorts the paths, and the second numbers them. A
        // batch of b, a, c gives a = 0, b = 1, c = 2; with EntriesCompleted at 1, a was written, b
        // is the one that failed and c was not tried.
        size_t i = 0;
        for (const auto& entry : batch)
            position[entry.item->DiskFilePath] = 0;
        for (auto& [path, index] : position)
            index = i++;
    }
    if (!success) {
        // The entry the job stopped at is the one that could not be written.
        for (const auto& [path, index] : position)
            if (index == cmd->EntriesCompleted)
                Engine::Log::Warning(fmt::format("[Cache Manager] - Could not store {0} in the cache: {1}",
                                                 path,
                                                 failure.empty() ? std::string("unknown failure") : failure));
    }
    std::vector<std::function<void()>> replies;
    for (auto& entry : batch) {
        auto& item = entry.item;
        MarkBusy(entry, false);
        // Held until the size has been recorded, while the item lets go of the bytes so that they
        // do not stay in memory with it.
        const SharedBytes written = item->FileBytesToBeSaved;
        item->FileBytesToBeSaved.reset();
        auto group = item->Group.lock();
        const bool wasWritten = success || position[item->DiskFilePath] < cmd->EntriesCompleted;
        if (wasWritten) {
            item->m_HasFile = true;
            item->m_BytesOnDisk = written ? static_cast<int64_t>(written->size()) : 0;
            // The last request supplied the bytes that were written, so its hash is the one that
            // belongs to the file.
            item->m_MD5OnDisk = entry.requests.back().md5;
        }
        // A waiting save has already put its size and hash in the record. Overwriting them would
        // make a load that asks for the new hash fail and queue the item for deletion.
        const bool newerSaveWaits = std::any_of(item->m_Requests.begin(), item->m_Requests.end(),
                                                [](const CacheRequest& r) { return r.kind == Kind::Save; });
        if (!newerSaveWaits && group) {
            // The record follows what is on disk (newer waiting saves set it again when they run).
            group->SetItemBytesTotal(*item, item->m_BytesOnDisk);
            item->MD5 = item->m_MD5OnDisk;
        }
        // Each request learns whether its own file was written: one that was is cached, and listed,
        // even when a later entry of the batch failed.
        if (wasWritten) {
            for (const auto& r : entry.requests)
                if (r.onSaved) replies.push_back([cb = r.onSaved] { cb(true, CacheErrorEnum::NONE, ""); });
        } else {
            FailAll(entry.requests, CacheErrorEnum::EXCEPTION_RAISED, failure, replies);
        }
        MarkDirty(item);
        Settle(item);
    }
    SaveDirtyGroupVOsToDisk();
    RunAll(replies);
}

void CacheManager::HandleDeleteGroupFilesFromDiskCommandComplete() {
    m_DeleteGroupFromDiskCommand.reset();
    // The list must be empty before the indexes are written, as SaveDirtyGroupVOsToDisk postpones
    // a group while its files are on it. Clearing it also lets the group's queued requests into
    // batches again.
    m_GroupFilesBeingDeleted.clear();
    SaveDirtyGroupVOsToDisk();
}

// Writes the index of each marked group that is still registered. Groups waiting for file deletion
// are put off, because the index path may itself be on the list to be deleted.
void CacheManager::SaveDirtyGroupVOsToDisk() {
    std::set<std::shared_ptr<CacheGroupVO>> later;
    for (const auto& group : m_DirtyCacheGroups) {
        if (GetCacheGroup(group->ID) != group) continue;
        if (GroupIsWaitingForFileDeletion(group->ID)) {
            later.insert(group);  // written once the old files are gone
            continue;
        }
        // A failed write is logged and the mark is dropped; the index is tried again after the
        // group's next change. One group's failure does not stop the others.
        try {
            ClearForeignFolder(sz_CacheFolder);
            if (!FileSystem::DirectoryExists(sz_CacheFolder)) FileSystem::CreateDirectory(sz_CacheFolder);
            FileSystem::WriteAllText(IndexPath(group->ID), group->Serialization()->SerializeToJSONString());
        } catch (const std::exception& e) {
            Engine::Log::Warning(fmt::format(
                "[Cache Manager] - Error Trying to save GroupVO to Disk with ID {0}. Exception: {1}",
                group->ID, e.what()));
        }
    }
    m_DirtyCacheGroups = std::move(later);
}

void CacheManager::DisposeSelf() {
    // Set first, so that calls made from here on are answered with a failure instead of being
    // queued.
    m_IsDisposing = true;
    // Saves changes that no completed batch has written yet, such as new expiry dates. It has to
    // run before the lists of group files are cleared, since they tell which indexes must not be
    // written now.
    SaveDirtyGroupVOsToDisk();
    m_DirtyCacheGroups.clear();

    std::vector<std::function<void()>> replies;
    for (const auto& item : m_QueuedItems) {
        std::vector<CacheRequest> requests(std::make_move_iterator(item->m_Requests.begin()),
                                           std::make_move_iterator(item->m_Requests.end()));
        item->m_Requests.clear();
        FailAll(requests, CacheErrorEnum::EXCEPTION_RAISED,
                kDisposedText + ReplyText(item->m_GroupID, item->ID), replies);
    }
    // Requests in running batches are failed as well, even if their job still succeeds, because no
    // handler will be there to answer them.
    for (auto* batch : {&m_ItemsBeingLoaded, &m_ItemsBeingDeleted, &m_ItemsBeingSaved}) {
        for (auto& entry : *batch) {
            FailAll(entry.requests, CacheErrorEnum::EXCEPTION_RAISED,
                    kDisposedText + ReplyText(entry.item->m_GroupID, entry.item->ID), replies);
            // Set directly and not through MarkBusy, as the counts per group are cleared as a
            // whole below.
            entry.item->m_IsBusy = false;
        }
        batch->clear();
    }
    for (const auto& item : m_QueuedItems)
        item->m_IsQueued = false;
    m_QueuedItems.clear();
    m_PendingGroupFilesToBeDeleted.clear();
    m_GroupFilesBeingDeleted.clear();
    m_BusyItemsPerGroup.clear();

    // Their jobs run to their end on their own.
    if (m_LoadFromDiskCommand) m_LoadFromDiskCommand->Dispose();
    if (m_DeleteFromDiskCommand) m_DeleteFromDiskCommand->Dispose();
    if (m_SaveToDiskCommand) m_SaveToDiskCommand->Dispose();
    if (m_DeleteGroupFromDiskCommand) m_DeleteGroupFromDiskCommand->Dispose();
    // The completion handlers use these members without a null check, so none of them may be
    // called after this point.
    m_LoadFromDiskCommand.reset();
    m_DeleteFromDiskCommand.reset();
    m_SaveToDiskCommand.reset();
    m_DeleteGroupFromDiskCommand.reset();

    if (m_UpdateHandle && m_UpdateToken) m_UpdateHandle->OnUpdate.Remove(m_UpdateToken);
    m_UpdateToken = 0;

    // Runs once the queues are empty and the listener is gone. A reply that calls the cache again
    // gets a failure on the next frame and leaves nothing behind in the queues.
    RunAll(replies);
    // The handle is kept (the asset manager owns it): requests made after disposal still get their
    // failure reply one frame later.
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Caching
