/*
 * Fetches a fixed set of asset libraries through one library handle and completes when the handle
 * reports that the download has finished. Progress events pass from the handle to the caller's
 * callback. The handle lives from the start of the download until completion or disposal,
 * whichever comes first, and both ends release it through the same method.
 */
#include "shell/app/DownloadInitialBundlesCommand.h"

#include <fmt/format.h>

#include "assets/management/LibraryHandle.h"
#include "shell/context/AppTracking.h"

namespace Vexlo::Lotto::Command {

using namespace Tarsil::AssetManagement;

const std::vector<std::string>& DownloadInitialBundlesCommand::InitialLibraryKeys() {
    static const std::vector<std::string> keys = {
        "LibraryAudioExternalCommon", "LibraryL22UserLoginAssets",       "LibraryL22ViewAppMenuAssets",
        "LibraryViewMainMenuAssets",  "LibraryL22DailyTokenBonusAssets", "LibraryRewardErrorAssets",
        "LibraryL22PartialWinAssets", "LibraryPartialWinsDSAssets"};
    return keys;
}

DownloadInitialBundlesCommand::DownloadInitialBundlesCommand(ProgressCallback progressCallback)
    : m_ProgressCallback(std::move(progressCallback)) {}

void DownloadInitialBundlesCommand::ExecuteActual() {
    if (RetryLaterWhenOffline()) return;
    AppTracking::TrackEvent("DEBUG_LOADING_START");
    m_LibraryHandle = LibraryHandle::Create("Initial Bundles Load", InitialLibraryKeys());
    // Both handlers are attached before the download starts, so events raised during the
    // DownloadToDisk call are not lost.
    m_LibraryHandle->OnDownloadToDiskProgress.Add(
        this, &DownloadInitialBundlesCommand::HandleDownloadToDiskProgress);
    m_LibraryHandle->OnDownloadToDiskComplete.Add(
        this, &DownloadInitialBundlesCommand::HandleDownloadToDiskComplete);
    m_LibraryHandle->DownloadToDisk(LibraryDownloadStrategyEnum::IN_PARALLEL);
}

void DownloadInitialBundlesCommand::HandleDownloadToDiskProgress() {
    // The callback is optional, and the handle is tested because it is empty outside a running
    // download.
    if (m_ProgressCallback && m_LibraryHandle) m_ProgressCallback(m_LibraryHandle->ProgressDownloadToDisk());
}

void DownloadInitialBundlesCommand::HandleDownloadToDiskComplete() {
    AppTracking::TrackEvent("DEBUG_LOADING_COMPLETE");
    // The handle is released before completion is announced, so whoever reacts to the completion
    // finds this command no longer holding it.
    DisposeHandle();
    CompleteCommand();
}

void DownloadInitialBundlesCommand::TrackDebugLoadingError(float duration) {
    AppTracking::TrackEvent("DEBUG_LOADING_ERROR", {{"Duration", fmt::format("{}", duration)}});
}

void DownloadInitialBundlesCommand::TrackDebugLoadingProgress() {
    AppTracking::TrackEvent("DEBUG_LOADING_PROGRESS");
}

// May be called repeatedly: after the first call the pointer is empty and nothing more happens.
void DownloadInitialBundlesCommand::DisposeHandle() {
    if (m_LibraryHandle) m_LibraryHandle->Dispose();
    m_LibraryHandle.reset();
}

void DownloadInitialBundlesCommand::DisposeSelf() {
    DisposeHandle();
    // Lets go of whatever the caller's function captured.
    m_ProgressCallback = nullptr;
    OfflineRetryCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
