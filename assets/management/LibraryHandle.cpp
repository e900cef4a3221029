/*
 * Drives a set of asset packages through download, load, unload and delete as one unit. Download,
 * load and delete each refuse to start unless the handle is idle, rebuild the package list with
 * Refresh, subscribe to the packages and then start them. The packages' completion events feed a
 * counter that ends the action, while a per-frame check averages progress for downloads and loads.
 * m_State guards against overlapping actions, and a zero token or call ID means that nothing is
 * registered.
 */
#include "assets/management/LibraryHandle.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "assets/management/AssetManager.h"
#include "assets/management/AssetManagerUtil.h"
#include "assets/management/PackageHandle.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/core/EventHandlerExtensions.h"

namespace Tarsil::AssetManagement {

std::shared_ptr<Engine::Transform> LibraryHandle::sz_LibraryHandleCollectionTransform;

namespace {

const Engine::RestoredOnReset s_Restored{LibraryHandle::sz_LibraryHandleCollectionTransform};

// Gives the text for the exception in HandlePackageError; the return after the switch covers
// integer values outside the enumerators.
const char* PackageErrorName(PackageHandleErrorEnum code) {
    switch (code) {
        case PackageHandleErrorEnum::NONE:
            return "NONE";
        case PackageHandleErrorEnum::DOWNLOAD_TO_DISK:
            return "DOWNLOAD_TO_DISK";
        case PackageHandleErrorEnum::LOAD_INTO_MEMORY:
            return "LOAD_INTO_MEMORY";
        case PackageHandleErrorEnum::DELETE_FROM_DISK:
            return "DELETE_FROM_DISK";
    }
    return "UNKNOWN";
}

// Supplies the end of the sentence that Refuse logs. IDLE is no reason to refuse, so it yields an
// empty text.
const char* BusyReason(LibraryHandleStateEnum state) {
    switch (state) {
        case LibraryHandleStateEnum::IS_DOWNLOADING_TO_DISK:
            return " we're already downloading to disk.";
        case LibraryHandleStateEnum::IS_LOADING_INTO_MEMORY:
            return " we're already loading into memory.";
        case LibraryHandleStateEnum::IS_UNLOADING_FROM_MEMORY:
            return " we're already unloading from memory.";
        case LibraryHandleStateEnum::IS_DELETING_FROM_DISK:
            return " we're already deleting from disk.";
        case LibraryHandleStateEnum::IDLE:
            break;
    }
    return "";
}

// Keeps the order of the keys and gives one entry per key, repeats included; TakePackages drops
// the duplicates later, at package level.
std::vector<std::shared_ptr<LibraryVO>> Resolve(const std::vector<std::string>& keys) {
    auto manager = AssetManager::Instance();
    std::vector<std::shared_ptr<LibraryVO>> out;
    out.reserve(keys.size());
    for (const auto& key : keys)
        out.push_back(manager->GetLibraryVO(key));
    return out;
}

}  // namespace

std::shared_ptr<LibraryHandle> LibraryHandle::Create(const std::string& identifier,
                                                     const std::vector<std::string>& libraryKeys) {
    return Create(identifier, Resolve(libraryKeys));
}

std::shared_ptr<LibraryHandle> LibraryHandle::Create(
    const std::string& identifier, const std::vector<std::shared_ptr<LibraryVO>>& libraryVOs) {
    // The parent object is shared by the handles and made on demand, also when an earlier one is
    // no longer alive.
    if (!Engine::IsAlive(sz_LibraryHandleCollectionTransform)) {
        auto collection = Engine::SceneObject::Create("[Library Handles]");
        collection->KeepAcrossSceneLoads();
        sz_LibraryHandleCollectionTransform = collection->transform();
    }
    auto object = Engine::SceneObject::Create("[LH] - " + identifier, sz_LibraryHandleCollectionTransform);
    auto handle = object->AddComponent<LibraryHandle>();
    // Init must come before the registration, because it sets the m_AssetManager used on the next
    // line. It takes no packages: the list stays empty until AddLibraries or the first Refresh.
    handle->Init(identifier, libraryVOs);
    handle->m_AssetManager->RegisterLibraryHandle(handle);
    return handle;
}

void LibraryHandle::Init(const std::string& identifier,
                         const std::vector<std::shared_ptr<LibraryVO>>& libraryVOs) {
    m_Identifier = identifier;
    m_LibraryVOs = libraryVOs;
    m_AssetManager = AssetManager::Instance();
    m_PackagesLowestState = AssetPackageDataStateEnum::IN_MEMORY;
    m_PackagesHighestState = AssetPackageDataStateEnum::NONE;
}

void LibraryHandle::AddLibraries(const std::vector<std::string>& libraryKeys) {
    AddLibraries(Resolve(libraryKeys));
}

void LibraryHandle::AddLibraries(const std::vector<std::shared_ptr<LibraryVO>>& libraryVOs) {
    m_LibraryVOs.insert(m_LibraryVOs.end(), libraryVOs.begin(), libraryVOs.end());
    // References to the new packages are taken at once, but the lowest and highest states stay as
    // they were until the next Refresh.
    TakePackages(libraryVOs);
}

// Adds the libraries' packages to m_PackageHandles with one reference for each. The list must hold
// no package twice, since the completion counters are compared with its size and each entry is
// released exactly once.
void LibraryHandle::TakePackages(const std::vector<std::shared_ptr<LibraryVO>>& libraryVOs) {
    if (!m_AssetManager) return;
    for (const auto& package : AssetManagerUtil::GetRelevantPackageVOs(libraryVOs)) {
        auto handle = m_AssetManager->GetOrCreatePackageHandle(package);
        // A library named twice (or a package two libraries share) is one package to wait for.
        if (std::find(m_PackageHandles.begin(), m_PackageHandles.end(), handle) != m_PackageHandles.end())
            continue;
        handle->IncrementReferenceCount();
        m_PackageHandles.push_back(handle);
    }
}

// Rebuilds the package list and the states from m_LibraryVOs. Download, load and delete run it
// first to decide on current data, and their completions run it again before raising their event.
// A package in both lists that only this handle refers to goes from 1 to 2 and back to 1, not
// through 0.
void LibraryHandle::Refresh() {
    // The new references are taken before the old ones go, so a package in both lists never
    // starts its reference expiration.
    auto previous = std::move(m_PackageHandles);
    // A moved-from vector has unspecified contents, so it is cleared before being refilled.
    m_PackageHandles.clear();
    TakePackages(m_LibraryVOs);
    for (auto& handle : previous)
        handle->DecrementReferenceCount();
    UpdateStates();
}

// Starts from the opposite ends, so that the first package sets both values. This relies on the
// enum's numeric order: packages at NONE and IN_MEMORY give lowest NONE and highest IN_MEMORY. An
// empty list keeps the start values, which makes a download or delete complete without work and
// lets a load pass its on-disk check.
void LibraryHandle::UpdateStates() {
    m_PackagesLowestState = AssetPackageDataStateEnum::IN_MEMORY;
    m_PackagesHighestState = AssetPackageDataStateEnum::NONE;
    for (const auto& handle : m_PackageHandles) {
        m_PackagesLowestState = std::min(m_PackagesLowestState, handle->DataState());
        m_PackagesHighestState = std::max(m_PackagesHighestState, handle->DataState());
    }
}

// Returns the condition it was given and logs a warning only when it is true. A refused action
// raises no event, so a caller waiting for a completion won't get one from that call.
bool LibraryHandle::Refuse(const char* action, bool refused) const {
    if (!refused) return false;
    Engine::Log::Warning("[Library Handle " + m_Identifier + "] - " + action + BusyReason(m_State));
    return true;
}

// Gives null when the manager is gone or its update handle is dead or disposed, so each caller has
// to test the result before use.
std::shared_ptr<DelayedExecution::UpdateHandle> LibraryHandle::Clock() const {
    auto handle = m_AssetManager ? m_AssetManager->UpdateHandle() : nullptr;
    return Engine::IsAlive(handle) && !handle->IsDisposed() ? handle : nullptr;
}

// Raises a completion from a later frame when there is nothing to wait for, so the event doesn't
// fire inside the call that asked for it. At most one such call is pending, as an earlier one is
// cancelled first.
void LibraryHandle::ScheduleCompletion(void (LibraryHandle::*complete)()) {
    CancelScheduledCompletion();
    if (auto clock = Clock())
        m_CallFrameDelayID = clock->CallLaterFrames(1, Engine::Bound(this, [this, complete] {
                                                        // Cleared before the completion runs: a listener may
                                                        // start another action that schedules a new call,
                                                        // and clearing afterwards would lose that call's ID.
                                                        m_CallFrameDelayID = 0;
                                                        (this->*complete)();
                                                    }));
}

void LibraryHandle::CancelScheduledCompletion() {
    if (m_CallFrameDelayID) {
        if (auto clock = Clock()) clock->CancelCall(m_CallFrameDelayID);
    }
    m_CallFrameDelayID = 0;
}

// Adds only the listeners that are still lacking, so a repeated call can't make one completion
// count twice. The error listener is added whatever the flags say.
void LibraryHandle::Subscribe(const std::shared_ptr<PackageHandle>& package, bool download, bool load,
                              bool remove) {
    auto& s = m_Subscriptions[package.get()];
    // The listeners are stored in the package's own events, so capturing a shared pointer there
    // would make the package keep itself alive.
    std::weak_ptr<PackageHandle> weak = package;
    s.package = weak;
    if (download && !s.download)
        s.download = package->OnDownloadToDiskComplete.Add(this, [this, weak] {
            if (auto p = weak.lock()) HandlePackageDownloadComplete(p);
        });
    if (load && !s.load)
        s.load = package->OnLoadIntoMemoryComplete.Add(this, [this, weak] {
            if (auto p = weak.lock()) HandlePackageLoadComplete(p);
        });
    if (remove && !s.remove)
        s.remove = package->OnDeleteFromDiskComplete.Add(this, [this, weak] {
            if (auto p = weak.lock()) HandlePackageDeleteComplete(p);
        });
    if (!s.error)
        s.error = package->OnError.Add(this, [this, weak] {
            if (auto p = weak.lock()) HandlePackageError(p);
        });
}

void LibraryHandle::Unsubscribe(const PackageHandle* package, bool download, bool load, bool remove,
                                bool error) {
    auto it = m_Subscriptions.find(package);
    if (it == m_Subscriptions.end()) return;
    auto& s = it->second;
    auto p = s.package.lock();
    // The package and its events are gone, so there is nothing to remove the listeners from and
    // only the record is dropped.
    if (!p) {
        m_Subscriptions.erase(it);
        return;
    }
    // Each token is zeroed as it is removed, which makes a second call harmless and lets the last
    // line drop the entry once all four are zero.
    if (download && s.download) p->OnDownloadToDiskComplete.Remove(std::exchange(s.download, 0));
    if (load && s.load) p->OnLoadIntoMemoryComplete.Remove(std::exchange(s.load, 0));
    if (remove && s.remove) p->OnDeleteFromDiskComplete.Remove(std::exchange(s.remove, 0));
    if (error && s.error) p->OnError.Remove(std::exchange(s.error, 0));
    if (!s.download && !s.load && !s.remove && !s.error) m_Subscriptions.erase(it);
}

// ---- Download ----

void LibraryHandle::DownloadToDisk(LibraryDownloadStrategyEnum) {
    if (Refuse("Will not download packages to disk because ", m_State != LibraryHandleStateEnum::IDLE))
        return;
    Refresh();
    m_State = LibraryHandleStateEnum::IS_DOWNLOADING_TO_DISK;
    m_DDCount = 0;
    // One package at NONE is enough to start a download, and then every package is asked,
    // including those already on disk, because the counter waits for an answer from each. If none
    // is at NONE, completion is only scheduled.
    if (!m_PackageHandles.empty() && m_PackagesLowestState == AssetPackageDataStateEnum::NONE) {
        // A snapshot: a package that answers at once must not change the list being walked.
        auto packages = m_PackageHandles;
        // All are subscribed before the first one starts, since a package may complete or fail
        // inside its own DownloadToDisk call.
        for (const auto& package : packages)
            Subscribe(package, true, false, false);
        for (const auto& package : packages) {
            // A package that fails at once takes the handle back to IDLE through CancelDownload,
            // and the remaining packages must then not be started.
            if (m_State != LibraryHandleStateEnum::IS_DOWNLOADING_TO_DISK) break;
            package->DownloadToDisk();
        }
        // If the packages all answered during the loop, the download is already over and a check
        // added now would have no one to remove it.
        if (m_State == LibraryHandleStateEnum::IS_DOWNLOADING_TO_DISK)
            if (auto clock = Clock())
                m_DownloadCheckToken = clock->OnUpdate.Add(this, &LibraryHandle::HandleDownloadCheck);
    } else {
        ScheduleCompletion(&LibraryHandle::CompleteDownload);
    }
}

void LibraryHandle::HandleDownloadCheck() {
    if (!m_DownloadCheckToken || m_State != LibraryHandleStateEnum::IS_DOWNLOADING_TO_DISK ||
        m_PackageHandles.empty())
        return;
    // Each package weighs the same whatever its size: progress of 1, 1, 0.5 and 0 over four
    // packages gives 0.625.
    float sum = 0;
    for (const auto& package : m_PackageHandles)
        sum += package->ProgressDownloadToDisk();
    m_DDProgress = sum / static_cast<float>(m_PackageHandles.size());
    ::Dispatch(OnDownloadToDiskProgress, this);
}

// Also drops the error listener, so a later error of this package isn't taken for part of the
// download. With three packages, the third completion ends the action.
void LibraryHandle::HandlePackageDownloadComplete(const std::shared_ptr<PackageHandle>& package) {
    Unsubscribe(package.get(), true, false, false, true);
    ++m_DDCount;
    if (m_DDCount == static_cast<int>(m_PackageHandles.size())) CompleteDownload();
}

void LibraryHandle::CompleteDownload() {
    // The state goes back to IDLE before the event is raised, so that a listener can call
    // LoadIntoMemory directly without being refused.
    m_State = LibraryHandleStateEnum::IDLE;
    StopDownloadCheck();
    m_DDProgress = 1;
    Refresh();
    ::Dispatch(OnDownloadToDiskComplete, this);
}

void LibraryHandle::StopDownloadCheck() {
    if (m_DownloadCheckToken) {
        if (auto clock = Clock()) clock->OnUpdate.Remove(m_DownloadCheckToken);
    }
    m_DownloadCheckToken = 0;
}

void LibraryHandle::CancelDownload() {
    if (m_State != LibraryHandleStateEnum::IS_DOWNLOADING_TO_DISK) return;
    // Set before the packages are touched, so that a DownloadToDisk loop still on the stack stops
    // at its next check.
    m_State = LibraryHandleStateEnum::IDLE;
    StopDownloadCheck();
    for (const auto& package : m_PackageHandles) {
        // The listeners go first, so that nothing a package raises while cancelling reaches this
        // handle.
        Unsubscribe(package.get(), true, false, false, true);
        package->CancelDownloadToDisk();
    }
}

// ---- Load ----

void LibraryHandle::LoadIntoMemory(GlobalAssetLookupMergeRuleEnum mergeRule) {
    if (Refuse("Will not load packages into memory because ", m_State != LibraryHandleStateEnum::IDLE))
        return;
    Refresh();
    // Thrown before m_State changes, so the handle stays idle and can still download. A single
    // package at NONE is enough to fail the whole load.
    if (m_PackagesLowestState == AssetPackageDataStateEnum::NONE)
        throw std::runtime_error(
            "[Library Handle " + m_Identifier +
            "] - Trying to load packages into Memory but one or more of them are not on disk! "
            "Did you call DownloadToDisk first?");
    m_State = LibraryHandleStateEnum::IS_LOADING_INTO_MEMORY;
    // Past the check above no package is at NONE, so the download counts as finished even if this
    // handle never ran one.
    m_DDProgress = 1;
    m_LMCount = 0;
    if (m_PackageHandles.empty()) {
        ScheduleCompletion(&LibraryHandle::CompleteLoad);
        return;
    }
    // A copy is walked because a package that completes at once can end the load, and CompleteLoad
    // then replaces m_PackageHandles.
    auto packages = m_PackageHandles;
    for (const auto& package : packages)
        Subscribe(package, false, true, false);
    for (const auto& package : packages) {
        if (m_State != LibraryHandleStateEnum::IS_LOADING_INTO_MEMORY) break;
        // The hold is this handle's from the call on, whatever the call does.
        m_HeldPackages.push_back(package);
        package->LoadIntoMemory(mergeRule);
    }
    if (m_State == LibraryHandleStateEnum::IS_LOADING_INTO_MEMORY)
        if (auto clock = Clock())
            m_LoadCheckToken = clock->OnUpdate.Add(this, &LibraryHandle::HandleLoadCheck);
}

void LibraryHandle::HandleLoadCheck() {
    // Stopped during this frame's raise: the event runs on its snapshot.
    if (!m_LoadCheckToken || m_PackageHandles.empty()) return;
    float sum = 0;
    for (const auto& package : m_PackageHandles)
        sum += package->ProgressLoadIntoMemory();
    m_LMProgress = sum / static_cast<float>(m_PackageHandles.size());
    ::Dispatch(OnLoadIntoMemoryProgress, this);
}

void LibraryHandle::HandlePackageLoadComplete(const std::shared_ptr<PackageHandle>& package) {
    Unsubscribe(package.get(), false, true, false, true);
    ++m_LMCount;
    if (m_LMCount == static_cast<int>(m_PackageHandles.size())) CompleteLoad();
}

void LibraryHandle::CompleteLoad() {
    // As with downloads, the handle is idle and refreshed before listeners hear of the completion,
    // so they see current states and may start the next action.
    m_State = LibraryHandleStateEnum::IDLE;
    StopLoadCheck();
    m_LMProgress = 1;
    Refresh();
    ::Dispatch(OnLoadIntoMemoryComplete, this);
}

void LibraryHandle::StopLoadCheck() {
    if (m_LoadCheckToken) {
        if (auto clock = Clock()) clock->OnUpdate.Remove(m_LoadCheckToken);
    }
    m_LoadCheckToken = 0;
}

// Allowed while a load is running, which is how HandlePackageError gives back a partly loaded set.
// It raises no completion event of its own.
void LibraryHandle::UnloadFromMemory() {
    if (Refuse("Will not unload packages from memory because ",
               m_State == LibraryHandleStateEnum::IS_UNLOADING_FROM_MEMORY ||
                   m_State == LibraryHandleStateEnum::IS_DOWNLOADING_TO_DISK))
        return;
    StopLoadCheck();
    for (const auto& package : m_PackageHandles)
        Unsubscribe(package.get(), false, true, false, true);
    // Only the holds this handle took: another handle's packages stay as that handle left them.
    auto held = std::move(m_HeldPackages);
    // The list is emptied before any release, so a nested call can't release the same hold twice.
    // Holds add up: two packages loaded twice by this handle make four entries and four
    // UnloadFromMemory calls.
    m_HeldPackages.clear();
    for (const auto& package : held) {
        // Repeated for the held packages because a refresh may have taken some of them out of
        // m_PackageHandles.
        Unsubscribe(package.get(), false, true, false, true);
        package->UnloadFromMemory();
    }
}

// ---- Delete ----

void LibraryHandle::DeleteFromDisk() {
    if (Refuse("Will not delete packages from disk because ", m_State != LibraryHandleStateEnum::IDLE))
        return;
    Refresh();
    m_State = LibraryHandleStateEnum::IS_DELETING_FROM_DISK;
    // Counts down here, unlike the download and load counters, and is set before any package
    // starts because one may answer at once.
    m_DDCount = static_cast<int>(m_PackageHandles.size());
    // A highest state other than NONE means that at least one package has something to delete;
    // otherwise completion is only scheduled.
    if (!m_PackageHandles.empty() && m_PackagesHighestState != AssetPackageDataStateEnum::NONE) {
        auto packages = m_PackageHandles;
        for (const auto& package : packages)
            Subscribe(package, false, false, true);
        for (const auto& package : packages)
            package->DeleteFromDisk();
    } else {
        ScheduleCompletion(&LibraryHandle::CompleteDelete);
    }
}

void LibraryHandle::HandlePackageDeleteComplete(const std::shared_ptr<PackageHandle>& package) {
    Unsubscribe(package.get(), false, false, true, true);
    if (--m_DDCount == 0) CompleteDelete();
}

void LibraryHandle::CompleteDelete() {
    m_State = LibraryHandleStateEnum::IDLE;
    // The packages are off the disk again, so download progress goes back from 1 to 0.
    m_DDProgress = 0;
    Refresh();
    ::Dispatch(OnDeleteFromDiskComplete, this);
}

// ---- Errors ----

void LibraryHandle::HandlePackageError(const std::shared_ptr<PackageHandle>& package) {
    // The package's code tells which action failed. For a download or load, the other packages are
    // stopped or released and their listeners removed before OnError is raised, so further
    // failures in the same action aren't reported again.
    const PackageHandleErrorEnum code = package->ErrorCode();
    switch (code) {
        case PackageHandleErrorEnum::DOWNLOAD_TO_DISK:
            UnsubscribeAll(package.get());
            m_ErrorCode = LibraryHandleErrorEnum::DOWNLOAD_TO_DISK;
            m_ErrorReason = package->ErrorReason();
            CancelDownload();
            break;
        case PackageHandleErrorEnum::LOAD_INTO_MEMORY:
            UnsubscribeAll(package.get());
            m_ErrorCode = LibraryHandleErrorEnum::LOAD_INTO_MEMORY;
            m_ErrorReason = package->ErrorReason();
            UnloadFromMemory();
            break;
        case PackageHandleErrorEnum::DELETE_FROM_DISK:
            UnsubscribeAll(package.get());
            m_ErrorCode = LibraryHandleErrorEnum::DELETE_FROM_DISK;
            m_ErrorReason = package->ErrorReason();
            break;
        default:
            // NONE ends up here too: an error event without a known code is treated as a
            // programming error, not passed on to listeners.
            throw std::runtime_error(std::string("Unrecognized Error Code ") + PackageErrorName(code));
    }
    ::Dispatch(OnError, this);
}

// Only records and raises the error; the state and the in-memory holds stay as they are, so
// releasing the packages still takes an UnloadFromMemory call.
void LibraryHandle::ReportLayoutError(const std::string& reason) {
    m_ErrorCode = LibraryHandleErrorEnum::LOAD_INTO_MEMORY;
    m_ErrorReason = reason;
    ::Dispatch(OnError, this);
}

// ---- Disposal ----

void LibraryHandle::DisposeSelf() {
    // Has to precede the unload, which is refused while a download is running and would then leave
    // this handle's holds in place.
    CancelDownload();
    UnloadFromMemory();
    if (Clock()) {
        StopDownloadCheck();
        StopLoadCheck();
        CancelScheduledCompletion();
    }
    // Gives back the one reference per package taken in TakePackages.
    for (const auto& package : m_PackageHandles) {
        package->DecrementReferenceCount();
        UnsubscribeAll(package.get());
    }
    // Clears entries for packages no longer in the list. UnsubscribeAll erases the entry it is
    // given, so the loop ends.
    while (!m_Subscriptions.empty())
        UnsubscribeAll(m_Subscriptions.begin()->first);
    // Reset only now, because Clock reaches the update handle through the manager and the
    // cancelling above depends on it.
    m_AssetManager.reset();
    m_PackageHandles.clear();
    m_HeldPackages.clear();
    OnDownloadToDiskComplete.Clear();
    OnDownloadToDiskProgress.Clear();
    OnLoadIntoMemoryComplete.Clear();
    OnLoadIntoMemoryProgress.Clear();
    OnDeleteFromDiskComplete.Clear();
    OnError.Clear();
    TBehaviour::DisposeSelf();
}

}  // namespace Tarsil::AssetManagement
