#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/management/AssetPackageDataStateEnum.h"
#include "assets/management/GlobalAssetLookupMergeRuleEnum.h"
#include "assets/management/LibraryDownloadStrategyEnum.h"
#include "assets/management/LibraryHandleErrorEnum.h"
#include "assets/management/LibraryHandleStateEnum.h"
#include "assets/management/LibraryVO.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "framework/core/TBehaviour.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::AssetManagement {

class AssetManager;
class PackageHandle;

// What the app holds to get the art of a set of libraries ready: it turns the libraries into the
// packages of the current asset mode, has each package handle download, load, release or delete,
// counts their completions, reports averaged progress and one completion or one error for the set.
// Each handle refers to its packages once (a refresh trades its references for new ones) and
// releases only the in-memory holds it took.
class LibraryHandle : public Core::TBehaviour {
public:
    static std::shared_ptr<Engine::Transform> sz_LibraryHandleCollectionTransform;

    static std::shared_ptr<LibraryHandle> Create(const std::string& identifier,
                                                 const std::vector<std::string>& libraryKeys);
    static std::shared_ptr<LibraryHandle> Create(const std::string& identifier,
                                                 const std::vector<std::shared_ptr<LibraryVO>>& libraryVOs);

    Engine::Event<> OnDownloadToDiskComplete;
    Engine::Event<> OnDownloadToDiskProgress;
    Engine::Event<> OnLoadIntoMemoryComplete;
    Engine::Event<> OnLoadIntoMemoryProgress;
    Engine::Event<> OnDeleteFromDiskComplete;
    Engine::Event<> OnError;

    void AddLibraries(const std::vector<std::string>& libraryKeys);
    void AddLibraries(const std::vector<std::shared_ptr<LibraryVO>>& libraryVOs);

    void DownloadToDisk(LibraryDownloadStrategyEnum strategy = LibraryDownloadStrategyEnum::IN_PARALLEL);
    void LoadIntoMemory(GlobalAssetLookupMergeRuleEnum mergeRule);
    void UnloadFromMemory();
    void DeleteFromDisk();

    // A layout of the loaded libraries could not be made (no content object, a refused document,
    // an entry over the bundle's limit): raised as a load error, so that it takes the library
    // error path like a bundle that would not load.
    void ReportLayoutError(const std::string& reason);

    float ProgressDownloadToDisk() const { return m_DDProgress; }
    float ProgressLoadIntoMemory() const { return m_LMProgress; }
    LibraryHandleErrorEnum ErrorCode() const { return m_ErrorCode; }
    const std::string& ErrorReason() const { return m_ErrorReason; }
    LibraryHandleStateEnum State() const { return m_State; }
    const std::string& Identifier() const { return m_Identifier; }
    const std::vector<std::shared_ptr<LibraryVO>>& LibraryVOs() const { return m_LibraryVOs; }
    const std::vector<std::shared_ptr<PackageHandle>>& PackageHandles() const { return m_PackageHandles; }
    AssetPackageDataStateEnum PackagesLowestState() const { return m_PackagesLowestState; }
    AssetPackageDataStateEnum PackagesHighestState() const { return m_PackagesHighestState; }

protected:
    void DisposeSelf() override;

private:
    // The listeners this handle has on one package's events.
    struct Subscription {
        std::weak_ptr<PackageHandle> package;
        Engine::ListenerToken download = 0, load = 0, remove = 0, error = 0;
    };

    void Init(const std::string& identifier, const std::vector<std::shared_ptr<LibraryVO>>& libraryVOs);
    void Refresh();
    void TakePackages(const std::vector<std::shared_ptr<LibraryVO>>& libraryVOs);
    void UpdateStates();
    bool Refuse(const char* action, bool refused) const;
    std::shared_ptr<DelayedExecution::UpdateHandle> Clock() const;
    void ScheduleCompletion(void (LibraryHandle::*complete)());
    void CancelScheduledCompletion();

    void Subscribe(const std::shared_ptr<PackageHandle>& package, bool download, bool load, bool remove);
    void Unsubscribe(const PackageHandle* package, bool download, bool load, bool remove, bool error);
    void UnsubscribeAll(const PackageHandle* package) { Unsubscribe(package, true, true, true, true); }

    void HandleDownloadCheck();
    void HandleLoadCheck();
    void HandlePackageDownloadComplete(const std::shared_ptr<PackageHandle>& package);
    void HandlePackageLoadComplete(const std::shared_ptr<PackageHandle>& package);
    void HandlePackageDeleteComplete(const std::shared_ptr<PackageHandle>& package);
    void HandlePackageError(const std::shared_ptr<PackageHandle>& package);
    void CompleteDownload();
    void CompleteLoad();
    void CompleteDelete();
    void CancelDownload();
    void StopDownloadCheck();
    void StopLoadCheck();

    std::shared_ptr<AssetManager> m_AssetManager;
    std::vector<std::shared_ptr<LibraryVO>> m_LibraryVOs;
    std::vector<std::shared_ptr<PackageHandle>> m_PackageHandles;
    // One entry per in-memory hold this handle took and has not released.
    std::vector<std::shared_ptr<PackageHandle>> m_HeldPackages;
    std::map<const PackageHandle*, Subscription> m_Subscriptions;
    AssetPackageDataStateEnum m_PackagesLowestState = AssetPackageDataStateEnum::IN_MEMORY;
    AssetPackageDataStateEnum m_PackagesHighestState = AssetPackageDataStateEnum::NONE;
    LibraryHandleStateEnum m_State = LibraryHandleStateEnum::IDLE;
    uint32_t m_CallFrameDelayID = 0;
    int m_DDCount = 0;
    int m_LMCount = 0;
    float m_DDProgress = 0;
    float m_LMProgress = 0;
    std::string m_Identifier;
    LibraryHandleErrorEnum m_ErrorCode = LibraryHandleErrorEnum::NONE;
    std::string m_ErrorReason;
    Engine::ListenerToken m_DownloadCheckToken = 0;
    Engine::ListenerToken m_LoadCheckToken = 0;
};

}  // namespace Tarsil::AssetManagement
