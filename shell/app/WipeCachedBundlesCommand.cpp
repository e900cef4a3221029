/*
 * Turns the two comma-separated key lists of the launch configuration into one library handle and
 * deletes those libraries from disk through it. ExecuteActual gathers the libraries and starts the
 * deletion; the command then stays open until the handle's event reaches
 * HandleDeleteFromDiskComplete, which drops the handle and completes. When no key is found it
 * completes within ExecuteActual.
 */
#include "shell/app/WipeCachedBundlesCommand.h"

#include "assets/management/AssetManager.h"
#include "assets/management/AssetManagerUtil.h"
#include "assets/management/LibraryHandle.h"
#include "server/data/AppDataVO.h"
#include "server/data/LaunchVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

using namespace Tarsil::AssetManagement;

std::vector<std::string> WipeCachedBundlesCommand::SplitLibraryKeys(const std::string& list) {
    std::vector<std::string> keys;
    size_t start = 0;
    // With "a,b" (size 3) the pieces start at 0 and 2; the last one ends at 3, so start becomes 4
    // and the loop stops. An empty text still gives one empty piece, which is dropped below.
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        std::string piece = list.substr(start, end - start);
        const size_t first = piece.find_first_not_of(" \t\r\n");
        if (first != std::string::npos)
            keys.push_back(piece.substr(first, piece.find_last_not_of(" \t\r\n") - first + 1));
        start = end + 1;
    }
    return keys;
}

void WipeCachedBundlesCommand::ExecuteActual() {
    if (RetryLaterWhenOffline()) return;
    const auto& data = AppContent::Instance()->AppData;
    // Without app data or launch data both list pointers stay null, which counts as two empty
    // lists.
    const auto& launch = data ? data->Launch : nullptr;
    std::vector<std::shared_ptr<LibraryVO>> libraries;
    auto assets = AssetManager::Instance();
    for (const std::string* list : {launch ? &launch->CacheClearMainBundles : nullptr,
                                    launch ? &launch->CacheClearPathBundles : nullptr}) {
        if (!list) continue;
        for (const auto& key : SplitLibraryKeys(*list)) {
            auto library = AssetManagerUtil::PrimeLibraryVOForDeletion(key);
            libraries.push_back(library);
            assets->AddLibraryVO(library);
        }
    }
    if (libraries.empty()) {
        DisposeHandle();
        CompleteCommand();
        return;
    }
    m_LibraryHandle = LibraryHandle::Create("Cache Clear", libraries);
    // Subscribed before the deletion starts, so that a completion raised during the call is not
    // missed.
    m_LibraryHandle->OnDeleteFromDiskComplete.Add(this,
                                                  &WipeCachedBundlesCommand::HandleDeleteFromDiskComplete);
    m_LibraryHandle->DeleteFromDisk();
}

void WipeCachedBundlesCommand::HandleDeleteFromDiskComplete() {
    DisposeHandle();
    CompleteCommand();
}

void WipeCachedBundlesCommand::DisposeHandle() {
    if (m_LibraryHandle) m_LibraryHandle->Dispose();
    // The reset makes a repeated call harmless: completion and disposal both come here.
    m_LibraryHandle.reset();
}

void WipeCachedBundlesCommand::DisposeSelf() {
    DisposeHandle();
    OfflineRetryCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
