/*
 * Moves one asset package between its server, the disk cache and memory, and decides when its
 * handle may go. A download is checked against the recorded hash and saved to the cache; a load
 * opens that copy asynchronously, polls it each frame and registers the bundle with the asset
 * manager. Separate counts of memory holders and references each start a delayed expiry on falling
 * to zero, and disposal waits while the package is held in memory. Results reach listeners through
 * events, often deferred by a frame through the asset manager's update handle.
 */
#include "assets/management/PackageHandle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/caching/DownloadFileCommand.h"
#include "assets/management/AssetManager.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/Settings.h"
#include "framework/util/MD5Util.h"
#include "framework/util/xxHashUtil.h"

namespace Tarsil::AssetManagement {

// Delay between the last memory holder letting go and the unload. A LoadIntoMemory within it
// cancels the unload and keeps the open bundle.
float PackageHandle::MEMORY_EXPIRATION_SECONDS = 2.0f;
// Delay between the last reference going and the disposal request. A new reference within it
// cancels the request.
float PackageHandle::REFERENCE_EXPIRATION_SECONDS = 2.0f;

namespace {

const Engine::RestoredOnReset s_Restored{PackageHandle::MEMORY_EXPIRATION_SECONDS,
                                         PackageHandle::REFERENCE_EXPIRATION_SECONDS};

constexpr const char* GROUP = Caching::CachingConstants::CACHE_GROUP_ASSET_BUNDLES;

// With no default case, a compiler can warn when a new error code is left unnamed here; a value
// outside the cases reads UNKNOWN.
const char* CacheErrorName(CacheErrorEnum code) {
    switch (code) {
        case CacheErrorEnum::NONE:
            return "NONE";
        case CacheErrorEnum::NOT_IN_CACHE_GROUP:
            return "NOT_IN_CACHE_GROUP";
        case CacheErrorEnum::MD5_DOESNT_MATCH:
            return "MD5_DOESNT_MATCH";
        case CacheErrorEnum::FILE_HAS_NO_BYTES:
            return "FILE_HAS_NO_BYTES";
        case CacheErrorEnum::EXCEPTION_RAISED:
            return "EXCEPTION_RAISED";
    }
    return "UNKNOWN";
}

const char* DataStateName(AssetPackageDataStateEnum state) {
    switch (state) {
        case AssetPackageDataStateEnum::NONE:
            return "NONE";
        case AssetPackageDataStateEnum::ON_DISK:
            return "ON_DISK";
        case AssetPackageDataStateEnum::IN_MEMORY:
            return "IN_MEMORY";
    }
    return "UNKNOWN";
}

// An empty string fails, unlike plain std::all_of, which is true for an empty range. Characters
// are passed as unsigned char because the std::is... functions are undefined for other negative
// values.
template <typename P>
bool AllOf(const std::string& s, P test) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [&](unsigned char c) { return test(c); });
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Checks downloaded bytes against a record's hash in the record's own form: xxHash64 in decimal
// (what the packer writes and the disk cache keeps) or MD5 as 32 hexadecimal digits. A form it
// does not know (none included) is not held against the bytes. Empty when they pass, else the
// reason, with the hash and the size the record names and those of the bytes.
std::string HashMismatch(const std::shared_ptr<AssetBundleVO>& record, const Engine::Bytes& bytes) {
    if (!record || !record->MD5) return "";
    const std::string& want = *record->MD5;
    std::string got;
    // Twenty digits hold the largest 64-bit value, 18446744073709551615. A string of 32 digits is
    // too long for this branch and is taken as MD5 below.
    if (want.size() <= 20 && AllOf(want, [](unsigned char c) { return std::isdigit(c) != 0; })) {
        got = Util::xxHashUtil::xxHashToHexString(bytes);
        if (got == want) return "";
    } else if (want.size() == 32 && AllOf(want, [](unsigned char c) { return std::isxdigit(c) != 0; })) {
        got = Util::MD5Util::MD5HashToHexString(bytes);
        // MD5 digits may be written in either case, so "AB" and "ab" must compare equal.
        if (Lower(got) == Lower(want)) return "";
    } else {
        return "";
    }
    // The sizes only inform the message. A size that differs from the record while the hash agrees
    // is not refused.
    return fmt::format(
        "Downloaded File Hash Mismatch: expected hash {0} and {1} bytes but the bytes hash to {2} and are "
        "{3} bytes",
        want, record->BytesTotal, got, bytes.size());
}

// The most bytes one entry of a bundle may inflate to: the setting, else the engine's default.
uint64_t MaxEntryBytes() {
    const std::string text = Core::Settings::Get(PackageHandle::SETTING_MAX_ENTRY_BYTES, "");
    if (text.empty()) return Engine::AssetBundle::DEFAULT_MAX_ENTRY_BYTES;
    // The number must take up the whole text: "4096" gives 4096, while "4096k", "abc" and "0" give
    // the default with a warning.
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || value == 0) {
        Engine::Log::Warning(std::string("[PackageHandle] - ") + PackageHandle::SETTING_MAX_ENTRY_BYTES +
                             " is not a positive whole number; the default is used");
        return Engine::AssetBundle::DEFAULT_MAX_ENTRY_BYTES;
    }
    return value;
}

}  // namespace

PackageHandle::PackageHandle(std::shared_ptr<::Tarsil::AssetManagement::PackageVO> package,
                             const std::shared_ptr<Engine::Transform>& parent)
    : m_PackageVO(std::move(package)), m_AssetManager(AssetManager::Instance()) {
    // The record is dereferenced at once, so the package passed in must not be null.
    const auto& p = *m_PackageVO;
    // Starting at ON_DISK lets a load go ahead without a download, and makes DownloadToDisk answer
    // on the next frame. Other packages start at NONE even if their file is already cached;
    // DownloadToDisk has to find it first.
    m_DataState = p.Type == AssetPackageTypeEnum::INTERNAL || p.IsPrimedForDeletion
                      ? AssetPackageDataStateEnum::ON_DISK
                      : AssetPackageDataStateEnum::NONE;
    m_AssetBundleCachedFileName = AssetManagerUtil::GetAssetBundleCachedFileName(p);
    // Only external packages are fetched from a server, so only they get the name that is appended
    // to the library's URL.
    if (p.Type == AssetPackageTypeEnum::EXTERNAL)
        m_AssetBundleServerFileName = AssetManagerUtil::GetAssetBundleServerFileName(p);
    // A parent that is no longer alive is replaced by null. The node belongs to this handle, and
    // DisposeSelf destroys it.
    auto node = Engine::SceneObject::Create("[Package Handle - " + p.PackageLookupID + "]",
                                            Engine::IsAlive(parent) ? parent : nullptr);
    m_PackageHandleTransform = node->transform();
}

// Internal packages are read through Engine::Resources and have no bundle file to open.
bool PackageHandle::IsBundlePackage() const {
    return m_PackageVO && m_PackageVO->Type != AssetPackageTypeEnum::INTERNAL;
}

std::string PackageHandle::LibraryKey() const {
    // The library record is held weakly. Once it is gone, the key is worked out from the lookup
    // id.
    if (auto library = m_PackageVO->LibraryVO.lock()) return library->Key;
    // The lookup id is the library key, "_" and the package key.
    const std::string& id = m_PackageVO->PackageLookupID;
    // The suffix is cut by its length and not at an underscore, because keys may contain
    // underscores: id "ui_main_menu" with package key "main_menu" gives "ui".
    const std::string suffix = "_" + m_PackageVO->Key;
    // The size test comes first to keep the subtraction from wrapping, and it demands at least one
    // character of library key. An id without the suffix is returned whole.
    if (id.size() > suffix.size() && id.compare(id.size() - suffix.size(), suffix.size(), suffix) == 0)
        return id.substr(0, id.size() - suffix.size());
    return id;
}

// Puts a call off by one frame, so that an answer comes after the requesting method has returned.
// Without a live update handle the call is dropped.
void PackageHandle::NextFrame(std::function<void()> call) {
    auto manager = Manager();
    auto handle = manager ? manager->UpdateHandle() : nullptr;
    if (!Engine::IsAlive(handle) || handle->IsDisposed()) return;
    handle->CallLaterFrames(1, std::move(call));
}

// State and code are set before the event goes out, so a listener sees an idle handle and the
// right error. Callers fill m_ErrorReason beforehand.
void PackageHandle::Fail(PackageHandleErrorEnum code) {
    m_State = PackageHandleStateEnum::IDLE;
    m_ErrorCode = code;
    ::Dispatch(OnError, this);
}

// ---- Download ----

bool PackageHandle::EndDownload() {
    if (!m_IsDownloadRequested) return false;
    m_IsDownloadRequested = false;
    // Only the download's own state is reset; a load or a deletion under way keeps its state.
    if (m_State == PackageHandleStateEnum::IS_DOWNLOADING_TO_DISK) m_State = PackageHandleStateEnum::IDLE;
    return true;
}

void PackageHandle::DownloadToDisk() {
    // The request is tracked apart from the state: a package shared by several libraries can be
    // asked to load while another library's download of it waits for its answer, and that answer
    // must still come. A load in flight keeps its state, which its open check reads.
    if (m_IsDownloadRequested) return;
    m_IsDownloadRequested = true;
    if (m_State != PackageHandleStateEnum::IS_LOADING_INTO_MEMORY)
        m_State = PackageHandleStateEnum::IS_DOWNLOADING_TO_DISK;
    // The package is already on disk or in memory, so there is nothing to fetch. Passing false
    // leaves its data state as it is.
    if (m_DataState != AssetPackageDataStateEnum::NONE) {
        NextFrame(Engine::Bound(this, [this] { FinishDownloadOnDisk(false); }));
        return;
    }
    auto manager = Manager();
    auto cache = manager ? manager->CacheManager() : nullptr;
    if (!cache) {
        EndDownload();
        return;
    }
    const auto& md5 = m_PackageVO->AssetBundle ? m_PackageVO->AssetBundle->MD5 : std::nullopt;
    if (cache->IsFileInCache(GROUP, m_AssetBundleCachedFileName, true, md5)) {
        Engine::Log::Info(
            fmt::format("<color=#ff954f>[PackageHandle] - DownloadToDisk File Cached:{0}</color>",
                        m_AssetBundleCachedFileName));
        NextFrame(Engine::Bound(this, [this] { FinishDownloadOnDisk(true); }));
        return;
    }
    Engine::Log::Info(
        fmt::format("<color=#ff954f>[PackageHandle] - DownloadToDisk File Not Cached:{0}</color>",
                    m_AssetBundleCachedFileName));
    std::string url;
    try {
        url = manager->GetLibraryAssetBundlesURL(LibraryKey()) + m_AssetBundleServerFileName;
    } catch (...) {
        // The request must be closed before the exception leaves, or every later DownloadToDisk
        // would return at its first check.
        EndDownload();
        throw;
    }
    m_DownloadFileCommand = Make<DownloadFileCommand>(url);
    // The command has to outlast its own completion, because HandleDownloadComplete still reads
    // the outcome and the bytes from it and then disposes it.
    m_DownloadFileCommand->SetWillDisposeOnComplete(false);
    m_DownloadFileCommand->OnProgress.Add(this, &PackageHandle::HandleDownloadProgress);
    m_DownloadFileCommand->OnComplete().Add(this, &PackageHandle::HandleDownloadComplete);
    m_DownloadFileCommand->Execute();
}

// The flag says whether this request established that the bundle is there. When it is false, the
// data state was already ON_DISK or IN_MEMORY, and writing ON_DISK over IN_MEMORY would hide a
// loaded bundle.
void PackageHandle::FinishDownloadOnDisk(bool found) {
    // A cancel in the frame before this call has already ended the request, and then no completion
    // is sent.
    if (!EndDownload()) return;
    if (found) {
        m_DDProgress = 1;
        m_DataState = AssetPackageDataStateEnum::ON_DISK;
    }
    ::Dispatch(OnDownloadToDiskComplete, this);
}

void PackageHandle::HandleDownloadProgress() {
    if (m_DownloadFileCommand) m_DDProgress = m_DownloadFileCommand->Progress();
}

void PackageHandle::HandleDownloadComplete() {
    // Moving the command into a local keeps it alive until its results are read, and leaves the
    // member empty for a new download. A completion that arrives after a cancel finds null and
    // stops.
    auto command = std::move(m_DownloadFileCommand);
    m_DownloadFileCommand.reset();
    if (!command) return;
    const bool success = command->WasDownloadedSuccessfully();
    auto bytes = command->DownloadedBytes();
    const std::string reason = command->ErrorReason();
    command->Dispose();

    if (!success) {
        m_ErrorReason = fmt::format("Download File Command Failed: {0}", reason);
        if (m_IsDownloadRequested) FailDownload();
        return;
    }
    // Bytes that are not the record's bundle are neither cached nor opened.
    if (std::string mismatch = RefusalOfDownload(bytes); !mismatch.empty()) {
        m_ErrorReason = mismatch;
        if (m_IsDownloadRequested) FailDownload();
        return;
    }
    auto manager = Manager();
    auto cache = manager ? manager->CacheManager() : nullptr;
    if (!cache) return;
    cache->SaveFileToCache(
        GROUP, m_AssetBundleCachedFileName, bytes,
        Engine::Bound(this, [this, bytes](bool saved, CacheErrorEnum code, const std::string&) {
            // The save can finish after the download was cancelled; its result is then ignored.
            if (!m_IsDownloadRequested) return;
            if (saved) {
                m_ErrorReason.clear();
                // The cached file takes the place of a copy kept in memory earlier, so the next
                // open reads from disk.
                m_KeptBytes.reset();
                Engine::Log::Info(
                    fmt::format("<color=#ff954f>[PackageHandle] - File Cached Successfully: {0}</color>",
                                m_AssetBundleCachedFileName));
                NextFrame(Engine::Bound(this, [this] { FinishDownloadOnDisk(true); }));
            } else {
                Engine::Log::Info(fmt::format("<color=#ff954f>[PackageHandle] - File Not Cached: {0}</color>",
                                              m_AssetBundleCachedFileName));
                // This code means the bytes were good but could not be written, so the request
                // still succeeds and the data state becomes ON_DISK although the bundle lives in
                // memory. Other codes fail the download.
                if (code == CacheErrorEnum::EXCEPTION_RAISED) {
                    KeepInMemory(bytes, code);
                    NextFrame(Engine::Bound(this, [this] { FinishDownloadOnDisk(true); }));
                    return;
                }
                m_ErrorReason = fmt::format("Saving File to Cache Failed: {0}", CacheErrorName(code));
                NextFrame(Engine::Bound(this, [this] {
                    // Tested again because a cancel may have come in the frame between.
                    if (m_IsDownloadRequested) FailDownload();
                }));
            }
        }));
}

void PackageHandle::KeepInMemory(SharedBytes bytes, CacheErrorEnum code) {
    // The bundle was downloaded and checked; only the cache could not write it (a full disk, a cache
    // folder that cannot be written). It is opened from memory for this run rather than lost.
    m_KeptBytes = std::move(bytes);
    m_ErrorReason.clear();
    Engine::Log::Warning(fmt::format(
        "[PackageHandle] - the downloaded {0} could not be stored in the cache ({1}); it is kept in memory "
        "for this run",
        m_AssetBundleServerFileName, CacheErrorName(code)));
}

std::string PackageHandle::RefusalOfDownload(const std::shared_ptr<const Engine::Bytes>& bytes) const {
    // Null bytes are hashed as an empty buffer, so they do not match a hash taken from real
    // content. A record without a hash lets them pass.
    std::string mismatch = HashMismatch(m_PackageVO->AssetBundle, bytes ? *bytes : Engine::Bytes{});
    if (!mismatch.empty())
        Engine::Log::Warning(fmt::format("[PackageHandle] - the downloaded {0} is refused: {1}",
                                         m_AssetBundleServerFileName, mismatch));
    return mismatch;
}

// Unlike Fail, this does not force the state to IDLE: a load running beside the download goes on,
// and its open check still finds the loading state.
void PackageHandle::FailDownload() {
    EndDownload();
    m_ErrorCode = PackageHandleErrorEnum::DOWNLOAD_TO_DISK;
    ::Dispatch(OnError, this);
}

void PackageHandle::CancelDownloadToDisk() {
    // A cancelled request is ended without an event.
    EndDownload();
    if (m_DownloadFileCommand) {
        // The member is emptied before Dispose, so a completion raised during it would find no
        // command to handle.
        auto command = std::move(m_DownloadFileCommand);
        m_DownloadFileCommand.reset();
        command->Dispose();
    }
}

// ---- Load and unload ----

void PackageHandle::LoadIntoMemory(GlobalAssetLookupMergeRuleEnum mergeRule) {
    // The latest caller's rule replaces the earlier one, even while a load is already running.
    m_GlobalAssetLookupMergeRule = mergeRule;
    // Counted before the early returns, so a caller that joins a running load is a holder too and
    // needs its own UnloadFromMemory.
    ++m_InMemoryCount;
    if (m_IsMemoryExpiring) CancelMemoryExpiration();
    // The completion event of the running load answers this caller as well.
    if (m_State == PackageHandleStateEnum::IS_LOADING_INTO_MEMORY) return;
    m_State = PackageHandleStateEnum::IS_LOADING_INTO_MEMORY;

    // Only the first holder opens the bundle. A bundle rescued from its expiry delay is still
    // IN_MEMORY, and an internal package has no file, so both go straight to the deferred
    // completion at the end.
    if (m_InMemoryCount == 1 && m_DataState != AssetPackageDataStateEnum::IN_MEMORY && IsBundlePackage()) {
        if (m_DataState == AssetPackageDataStateEnum::ON_DISK) {
            auto manager = Manager();
            auto cache = manager ? manager->CacheManager() : nullptr;
            auto handle = manager ? manager->UpdateHandle() : nullptr;
            if (!cache || !Engine::IsAlive(handle)) {
                m_State = PackageHandleStateEnum::IDLE;
                return;
            }
            m_LMProgress = 0;
            // Each new load starts with its one heal attempt unused.
            m_IsHealing = false;
            if (!m_KeptBytes)
                m_AssetBundleFilePath =
                    cache->GetAbsolutePathToFileInCache(GROUP, m_AssetBundleCachedFileName);
            OpenCachedFile();
            return;
        }
        m_State = PackageHandleStateEnum::IDLE;
        throw std::runtime_error(
            fmt::format("[Tarsil - Package Handle] - Package with Lookup ID {0} and State {1} is trying to "
                        "load from disk into "
                        "memory but it doesn't exist! Did you download the file?",
                        m_PackageVO->PackageLookupID, DataStateName(m_DataState)));
    }
    // Until this runs the state stays IS_LOADING_INTO_MEMORY, so further calls in the same frame
    // share one completion event.
    NextFrame(Engine::Bound(this, [this] {
        m_State = PackageHandleStateEnum::IDLE;
        ::Dispatch(OnLoadIntoMemoryComplete, this);
    }));
}

// Starts the asynchronous open for a first load and for the retry after a heal. HandleOpenCheck
// picks up the result.
void PackageHandle::OpenCachedFile() {
    auto manager = Manager();
    auto handle = manager ? manager->UpdateHandle() : nullptr;
    if (!Engine::IsAlive(handle)) {
        m_State = PackageHandleStateEnum::IDLE;
        return;
    }
    m_OpenCheckToken = handle->OnUpdate.Add(this, &PackageHandle::HandleOpenCheck);
    // Bytes the cache could not store take precedence over the file, whose cached copy may be
    // absent or damaged.
    if (m_KeptBytes) {
        m_AssetBundleCreateRequest = Engine::AssetBundle::LoadFromMemoryAsync(m_KeptBytes);
        return;
    }
    // A file larger than the one the cache saved there is not that bundle; it is not read.
    uint64_t maxBytes = Caching::CacheManager::MAX_ITEM_BYTES;
    auto cache = manager->CacheManager();
    auto group = cache && cache->HasCacheGroup(GROUP) ? cache->GetCacheGroup(GROUP) : nullptr;
    // The recorded size becomes the limit, held between 0 and MAX_ITEM_BYTES: a record of 5000
    // allows 5000 bytes, a negative one allows 0, and without a record the general maximum stays.
    if (auto item = group ? group->GetItem(m_AssetBundleCachedFileName) : nullptr)
        maxBytes =
            std::min<uint64_t>(maxBytes, static_cast<uint64_t>(std::max<int64_t>(item->BytesTotal, 0)));
    m_AssetBundleCreateRequest = Engine::AssetBundle::LoadFromFileAsync(m_AssetBundleFilePath, maxBytes);
}

// Ends a load whose heal did not work out. Healing is cleared before the deferred disposal is
// resumed, because IsHeldInMemory counts a heal as being held.
void PackageHandle::FailLoad(const std::string& reason) {
    m_ErrorReason = reason;
    m_IsHealing = false;
    Fail(PackageHandleErrorEnum::LOAD_INTO_MEMORY);
    ResumeDeferredDisposal();
}

// Fetches a fresh copy of an unusable bundle within the same load, so the waiting callers notice
// only a longer wait. False means no heal was started and the caller has to report the failure.
// Since m_IsHealing allows one attempt per load, a server copy that is unusable too cannot cause
// an endless loop.
bool PackageHandle::HealCachedBundle(const std::string& reason) {
    if (m_IsHealing || m_PackageVO->Type != AssetPackageTypeEnum::EXTERNAL) return false;
    auto manager = Manager();
    auto cache = manager ? manager->CacheManager() : nullptr;
    if (!cache) return false;
    std::string url;
    // Unlike in DownloadToDisk, the exception is not passed on: this runs from the frame update,
    // away from whoever asked for the load. Returning false turns it into an ordinary load error.
    try {
        url = manager->GetLibraryAssetBundlesURL(LibraryKey()) + m_AssetBundleServerFileName;
    } catch (const std::exception&) {
        return false;
    }
    m_IsHealing = true;
    Engine::Log::Warning(fmt::format("[PackageHandle] - the cached {0} is unusable ({1}); fetching it again",
                                     m_AssetBundleCachedFileName, reason));
    // HandleOpenCheck has just set IDLE. Going back to the loading state lets new LoadIntoMemory
    // calls join this attempt instead of starting a second one.
    m_State = PackageHandleStateEnum::IS_LOADING_INTO_MEMORY;
    m_DataState = AssetPackageDataStateEnum::NONE;
    m_DDProgress = 0;
    // The damaged file stays until the fresh copy replaces it (the save writes a new file and renames
    // it over the old), so a run that ends before the copy arrives leaves the next start to heal it.
    NextFrame(Engine::Bound(this, [this, url] {
        m_HealDownloadCommand = Make<DownloadFileCommand>(url);
        m_HealDownloadCommand->SetWillDisposeOnComplete(false);
        m_HealDownloadCommand->OnComplete().Add(this, &PackageHandle::HandleHealDownloadComplete);
        m_HealDownloadCommand->Execute();
    }));
    return true;
}

// Applies the same checks as the first download, but ends in OpenCachedFile or FailLoad and raises
// no download event, because the waiting callers asked for a load.
void PackageHandle::HandleHealDownloadComplete() {
    auto command = std::move(m_HealDownloadCommand);
    m_HealDownloadCommand.reset();
    if (!command) return;
    const bool success = command->WasDownloadedSuccessfully();
    auto bytes = command->DownloadedBytes();
    const std::string reason = command->ErrorReason();
    command->Dispose();
    if (!success) {
        FailLoad(fmt::format("Download File Command Failed: {0}", reason));
        return;
    }
    if (std::string mismatch = RefusalOfDownload(bytes); !mismatch.empty()) {
        FailLoad(mismatch);
        return;
    }
    auto manager = Manager();
    auto cache = manager ? manager->CacheManager() : nullptr;
    if (!cache) {
        FailLoad("no cache to keep the bundle in");
        return;
    }
    cache->SaveFileToCache(
        GROUP, m_AssetBundleCachedFileName, bytes,
        Engine::Bound(this, [this, bytes](bool saved, CacheErrorEnum code, const std::string&) {
            // A copy that could not be written is still good and is kept in memory below; other
            // codes end the load.
            if (!saved && code != CacheErrorEnum::EXCEPTION_RAISED) {
                FailLoad(fmt::format("Saving File to Cache Failed: {0}", CacheErrorName(code)));
                return;
            }
            if (saved)
                m_KeptBytes.reset();
            else
                KeepInMemory(bytes, code);
            m_DDProgress = 1;
            // The heal had set NONE; the bundle is available again, from the cache or from the
            // kept bytes.
            m_DataState = AssetPackageDataStateEnum::ON_DISK;
            // The fresh copy goes through the same polling and hash check. m_IsHealing is still
            // set, so a second unusable result fails the load.
            OpenCachedFile();
        }));
}

void PackageHandle::StopOpenCheck() {
    // A zero token means not subscribed, which lets this be called repeatedly.
    if (m_OpenCheckToken) {
        auto manager = Manager();
        if (auto handle = manager ? manager->UpdateHandle() : nullptr)
            handle->OnUpdate.Remove(m_OpenCheckToken);
    }
    m_OpenCheckToken = 0;
}

// Runs once a frame while a bundle is opening. A finished open is registered, closed because
// nobody holds it any more, or found unusable and then healed or reported.
void PackageHandle::HandleOpenCheck() {
    if (!m_AssetBundleCreateRequest) {
        StopOpenCheck();
        return;
    }
    if (!m_AssetBundleCreateRequest->isDone()) {
        m_LMProgress = m_AssetBundleCreateRequest->progress();
        return;
    }
    // Unsubscribed before anything below can lead to another open, which would overwrite the
    // token.
    StopOpenCheck();
    auto bundle = m_AssetBundleCreateRequest->assetBundle();
    m_AssetBundleCreateRequest.reset();
    // Read before the reset on the next line. If another operation, such as DeleteFromDisk, has
    // replaced the loading state meanwhile, an unusable file neither heals nor raises a load
    // error.
    const bool loading = m_State == PackageHandleStateEnum::IS_LOADING_INTO_MEMORY;
    m_State = PackageHandleStateEnum::IDLE;
    std::string unusable;
    if (!bundle) {
        unusable = fmt::format(
            "Package with Lookup ID {0} and State {1} tried to create an AssetBundle at file path {2} but "
            "there was "
            "an error. You might have the wrong file path or the file is not actually an asset bundle.",
            m_PackageVO->PackageLookupID, DataStateName(m_DataState), m_AssetBundleFilePath);
    } else if (m_PackageVO->AssetBundle && m_PackageVO->AssetBundle->MD5 && !bundle->ArchiveBytes().empty()) {
        // A file that opens may still be a different or outdated bundle, so its raw bytes are
        // hashed as well, provided there is a recorded hash and the bundle offers its bytes.
        unusable = HashMismatch(m_PackageVO->AssetBundle, bundle->ArchiveBytes());
        if (!unusable.empty()) bundle->Unload(true);
    }
    if (!unusable.empty()) {
        // Holders that all let go while it opened need no fresh copy now.
        if (loading && m_InMemoryCount > 0 && HealCachedBundle(unusable)) return;
        m_ErrorReason = unusable;
        m_IsHealing = false;
        if (loading) Fail(PackageHandleErrorEnum::LOAD_INTO_MEMORY);
        ResumeDeferredDisposal();
        return;
    }
    m_IsHealing = false;
    // Set before registration, so the limit is in place when others can reach the bundle through
    // the manager.
    bundle->SetMaxEntryBytes(MaxEntryBytes());
    if (m_InMemoryCount < 1) {
        // Every holder let go while it opened: it is closed at once and never registered.
        bundle->Unload(true);
        // The request is gone and the state is IDLE, so a disposal that waited for this open can
        // now go on.
        ResumeDeferredDisposal();
        return;
    }
    // Registration and the new data state come before the completion event, so listeners can
    // already use the bundle.
    if (auto manager = Manager()) manager->RegisterAssetBundle(m_PackageVO->PackageLookupID, bundle);
    m_AssetBundle = std::move(bundle);
    m_LMProgress = 1;
    m_DataState = AssetPackageDataStateEnum::IN_MEMORY;
    ::Dispatch(OnLoadIntoMemoryComplete, this);
}

void PackageHandle::UnloadFromMemory() {
    // Only the step from 1 to 0 starts the delay. With two holders the count goes 2, 1, 0, and a
    // further call leaves it at 0 without starting another expiry.
    if (m_InMemoryCount == 1) {
        StartMemoryExpiration();
        m_InMemoryCount = 0;
    } else {
        m_InMemoryCount = std::max(m_InMemoryCount - 1, 0);
    }
}

void PackageHandle::StartMemoryExpiration() {
    // Set first, because HandleMemoryExpiration does nothing without it, also when it is called
    // directly below.
    m_IsMemoryExpiring = true;
    auto manager = Manager();
    auto handle = manager ? manager->UpdateHandle() : nullptr;
    // With no live update handle to wait on, the unload happens at once.
    if (!Engine::IsAlive(handle) || handle->IsDisposed()) {
        HandleMemoryExpiration();
        return;
    }
    m_MemoryExpirationUpdateCallID = handle->CallLaterSeconds(
        MEMORY_EXPIRATION_SECONDS, Engine::Bound(this, [this] { HandleMemoryExpiration(); }));
}

void PackageHandle::CancelMemoryExpiration() {
    // Clearing the flag alone makes a late expiry call do nothing; cancelling also takes it off
    // the schedule.
    m_IsMemoryExpiring = false;
    auto manager = Manager();
    if (auto handle = manager ? manager->UpdateHandle() : nullptr)
        handle->CancelCall(m_MemoryExpirationUpdateCallID);
    m_MemoryExpirationUpdateCallID = 0;
}

void PackageHandle::HandleMemoryExpiration() {
    if (!m_IsMemoryExpiring) return;
    m_MemoryExpirationUpdateCallID = 0;
    // Cached assets and components are let go before the bundle they were made from is unloaded.
    ClearManagedCaches();
    auto manager = Manager();
    if (m_AssetBundle) {
        // The manager's entry is unloaded only if it is this very bundle. If another one is
        // registered under the lookup id, it is left alone and the handle closes its own directly.
        if (manager && manager->GetAssetBundle(m_PackageVO->PackageLookupID) == m_AssetBundle)
            manager->UnloadAssetBundle(m_PackageVO->PackageLookupID);
        else
            m_AssetBundle->Unload(false);
        m_AssetBundle.reset();
    }
    if (manager) manager->RequestUnloadUnusedResources();
    // The cached file or the kept bytes remain, so the next load can open the bundle without a
    // download. For an internal package this is the state it started in.
    m_DataState = AssetPackageDataStateEnum::ON_DISK;
    m_IsMemoryExpiring = false;
    ::Dispatch(OnUnloadFromMemoryComplete, this);
    // Comes last: while the data state said IN_MEMORY, the package counted as held and a waiting
    // disposal could not resume.
    ResumeDeferredDisposal();
}

void PackageHandle::ClearManagedCaches() {
    m_AssetCache.clear();
    for (auto& [path, component] : m_ComponentCache) {
        // A component may have been destroyed elsewhere already; its cache entry is then just
        // dropped. For live ones the whole scene object goes, not only the component.
        if (!Engine::IsAlive(component)) continue;
        if (auto o = component->sceneObject()) o->Destroy();
    }
    m_ComponentCache.clear();
}

// ---- References ----

void PackageHandle::IncrementReferenceCount() {
    ++m_ReferenceCount;
    // A new reference withdraws a disposal that was waiting for the package to leave memory.
    m_IsDisposalDeferred = false;
    if (m_IsReferenceExpiring) CancelReferenceExpiration();
}

void PackageHandle::DecrementReferenceCount() {
    // Works like the memory count: only the step from 1 to 0 starts the delay, so surplus calls at
    // 0 do not ask for disposal again.
    if (m_ReferenceCount == 1) {
        StartReferenceExpiration();
        m_ReferenceCount = 0;
    } else {
        m_ReferenceCount = std::max(m_ReferenceCount - 1, 0);
    }
}

void PackageHandle::StartReferenceExpiration() {
    m_IsReferenceExpiring = true;
    auto manager = Manager();
    auto handle = manager ? manager->UpdateHandle() : nullptr;
    // With no live update handle to wait on, the expiry is handled at once.
    if (!Engine::IsAlive(handle) || handle->IsDisposed()) {
        HandleReferenceExpiration();
        return;
    }
    m_ReferenceExpirationUpdateCallID = handle->CallLaterSeconds(
        REFERENCE_EXPIRATION_SECONDS, Engine::Bound(this, [this] { HandleReferenceExpiration(); }));
}

void PackageHandle::CancelReferenceExpiration() {
    m_IsReferenceExpiring = false;
    auto manager = Manager();
    if (auto handle = manager ? manager->UpdateHandle() : nullptr)
        handle->CancelCall(m_ReferenceExpirationUpdateCallID);
    m_ReferenceExpirationUpdateCallID = 0;
}

// Takes in the stages on the way to memory as well as a loaded bundle, because an open or a heal
// in progress would otherwise finish into a disposed handle. It stays true during the memory
// expiry delay, since the data state is still IN_MEMORY then.
bool PackageHandle::IsHeldInMemory() const {
    return m_InMemoryCount > 0 || m_DataState == AssetPackageDataStateEnum::IN_MEMORY ||
           m_State == PackageHandleStateEnum::IS_LOADING_INTO_MEMORY ||
           m_AssetBundleCreateRequest != nullptr || m_IsHealing;
}

void PackageHandle::HandleReferenceExpiration() {
    if (!m_IsReferenceExpiring) return;
    m_IsReferenceExpiring = false;
    m_ReferenceExpirationUpdateCallID = 0;
    // A package in memory keeps its handle: disposing it would leave its assets in the global lookup
    // and its bundle without an owner. Disposal waits until the package has left memory.
    if (IsHeldInMemory()) {
        m_IsDisposalDeferred = true;
        return;
    }
    // The handle does not dispose itself here; it asks through OnRequestDispose and leaves the act
    // to a listener.
    if (auto manager = Manager()) manager->RequestUnloadUnusedResources();
    ::Dispatch(OnRequestDispose, this);
}

// Called after an unload, a failed load or an abandoned open. It acts only if a disposal was put
// off, no reference has come back and nothing holds the package in memory.
void PackageHandle::ResumeDeferredDisposal() {
    if (!m_IsDisposalDeferred || m_ReferenceCount > 0 || IsHeldInMemory()) return;
    m_IsDisposalDeferred = false;
    // The full delay runs again, which gives a new reference another chance to keep the handle.
    StartReferenceExpiration();
}

// ---- Delete ----

void PackageHandle::DeleteFromDisk() {
    // A repeated call is answered by the event of the deletion already under way.
    if (m_State == PackageHandleStateEnum::IS_DELETING_FROM_DISK) return;
    m_State = PackageHandleStateEnum::IS_DELETING_FROM_DISK;
    if (m_KeptBytes) {
        // The copy kept in memory in place of the cached file goes as that file would.
        m_KeptBytes.reset();
        NextFrame(Engine::Bound(this, [this] {
            m_DDProgress = 0;
            m_DataState = AssetPackageDataStateEnum::NONE;
            m_State = PackageHandleStateEnum::IDLE;
            ::Dispatch(OnDeleteFromDiskComplete, this);
        }));
        return;
    }
    auto manager = Manager();
    auto cache = manager ? manager->CacheManager() : nullptr;
    // Having nothing to delete counts as success. The data state is left alone, so an internal
    // package stays ON_DISK and can still be loaded.
    if (m_PackageVO->Type != AssetPackageTypeEnum::EXTERNAL || !cache ||
        !cache->IsFileInCache(GROUP, m_AssetBundleCachedFileName)) {
        NextFrame(Engine::Bound(this, [this] {
            m_State = PackageHandleStateEnum::IDLE;
            ::Dispatch(OnDeleteFromDiskComplete, this);
        }));
        return;
    }
    cache->DeleteFileFromCache(
        GROUP, m_AssetBundleCachedFileName,
        Engine::Bound(this, [this](bool deleted, CacheErrorEnum code, const std::string&) {
            if (deleted) {
                m_ErrorReason.clear();
                NextFrame(Engine::Bound(this, [this] {
                    m_DDProgress = 0;
                    m_DataState = AssetPackageDataStateEnum::NONE;
                    m_State = PackageHandleStateEnum::IDLE;
                    ::Dispatch(OnDeleteFromDiskComplete, this);
                }));
            } else {
                // A failed deletion keeps the data state and the progress, as the file may still
                // be there.
                m_ErrorReason = fmt::format("Delete File from Cache Failed: {0}", CacheErrorName(code));
                NextFrame(Engine::Bound(this, [this] { Fail(PackageHandleErrorEnum::DELETE_FROM_DISK); }));
            }
        }));
}

// ---- Assets ----

std::shared_ptr<Engine::Object> PackageHandle::CreateUnmanagedAssetObject(const AssetVO& asset,
                                                                          Engine::AssetKind kind) {
    // Internal assets can be read without LoadIntoMemory. For other packages the result is null
    // until their bundle is in memory.
    if (!IsBundlePackage()) return Engine::Resources::Load(asset.RelativePath, kind);
    return m_AssetBundle ? m_AssetBundle->LoadAsset(asset.RelativePath, kind) : nullptr;
}

std::shared_ptr<Engine::SceneObject> PackageHandle::CreateUnmanagedSceneObject(const AssetVO& asset) {
    // The cast gives null both for an asset that could not be loaded and for one that is not a
    // prefab, so both end in the exception below.
    auto prefab = std::dynamic_pointer_cast<Engine::Prefab>(
        CreateUnmanagedAssetObject(asset, Engine::AssetKind::Prefab));
    if (!prefab)
        throw std::runtime_error("[Tarsil - Package Handle] - Asset " + asset.Key + " at " +
                                 asset.RelativePath + " of Package " + m_PackageVO->PackageLookupID +
                                 " is not a layout asset");
    auto o = prefab->Instantiate();
    o->SetName(AssetManagerUtil::SanitizeLoadedSceneObjectName(o->name()));
    return o;
}

// ---- Disposal ----

void PackageHandle::DisposeSelf() {
    auto manager = Manager();
    if (m_AssetBundle) {
        if (manager && manager->GetAssetBundle(m_PackageVO->PackageLookupID) == m_AssetBundle)
            manager->UnloadAssetBundle(m_PackageVO->PackageLookupID);
        m_AssetBundle.reset();
    }
    // Has to run while the asset manager is still held, because the update handle that carries the
    // subscription is reached through it.
    StopOpenCheck();
    m_AssetBundleCreateRequest.reset();
    m_KeptBytes.reset();
    if (m_HealDownloadCommand) {
        // Emptying the member first means that a completion raised by Dispose would find no
        // command and save nothing.
        auto command = std::move(m_HealDownloadCommand);
        m_HealDownloadCommand.reset();
        command->Dispose();
    }
    if (m_DownloadFileCommand) {
        auto command = std::move(m_DownloadFileCommand);
        m_DownloadFileCommand.reset();
        command->Dispose();
    }
    if (auto handle = manager ? manager->UpdateHandle() : nullptr) {
        // Both expiry delays are called off, so neither fires after disposal.
        handle->CancelCall(m_MemoryExpirationUpdateCallID);
        handle->CancelCall(m_ReferenceExpirationUpdateCallID);
    }
    ClearManagedCaches();
    // The node may already have been destroyed along with its parent.
    if (Engine::IsAlive(m_PackageHandleTransform)) {
        if (auto o = m_PackageHandleTransform->sceneObject()) o->Destroy();
    }
    m_PackageHandleTransform.reset();
    // Listeners are dropped last among the resources, so events raised later reach nobody who
    // subscribed before.
    OnLoadIntoMemoryComplete.Clear();
    OnUnloadFromMemoryComplete.Clear();
    OnDownloadToDiskComplete.Clear();
    OnDeleteFromDiskComplete.Clear();
    OnRequestDispose.Clear();
    OnError.Clear();
    // The record stays: holders that still have the handle may read it.
    m_AssetManager.reset();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::AssetManagement
