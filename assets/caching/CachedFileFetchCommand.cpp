#include "assets/caching/CachedFileFetchCommand.h"

#include "assets/caching/CacheManager.h"
#include "assets/caching/DownloadFileCommand.h"
#include "assets/management/AssetManager.h"
#include "engine/core/Log.h"
#include "framework/util/MD5Util.h"

namespace Vexlo::Lotto::Command {

using Tarsil::AssetManagement::CacheErrorEnum;
using Tarsil::AssetManagement::SharedBytes;

CachedFileFetchCommand::CachedFileFetchCommand()
    : m_CacheManager(Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()) {}

std::string CachedFileFetchCommand::CacheIDForURL(const std::string& url) {
    return Tarsil::Util::MD5Util::MD5HashToHexString(std::vector<uint8_t>(url.begin(), url.end()));
}

void CachedFileFetchCommand::FetchFromDiskOrNetwork(const std::string& url, const std::string& cacheGroup,
                                                    const std::string& cacheID) {
    m_FetchURL = url;
    m_FetchGroup = cacheGroup;
    m_FetchID = cacheID;
    if (m_CacheManager->IsFileInCache(cacheGroup, cacheID)) {
        m_CacheManager->LoadFileFromCache(
            cacheGroup, cacheID,
            Engine::Bound(this, [this](bool ok, SharedBytes bytes, CacheErrorEnum, const std::string&) {
                HandleLoadedFromCache(ok, std::move(bytes));
            }));
        return;
    }
    m_DownloadFileCommand = Make<Tarsil::AssetManagement::DownloadFileCommand>(url);
    m_DownloadFileCommand->OnComplete().Add(this, [this] { HandleDownloadComplete(); });
    m_DownloadFileCommand->Execute();
}

void CachedFileFetchCommand::HandleDownloadComplete() {
    const bool ok = m_DownloadFileCommand->WasDownloadedSuccessfully();
    m_Data = m_DownloadFileCommand->DownloadedBytes();
    if (!ok) {
        CompleteCommand();
        return;
    }
    if (!Convert(m_Data)) {
        Engine::Log::Warning(std::string("[") + FetchName() + "] - Not saved to the cache: the body of " +
                             m_FetchURL + " is no file of the kind asked for.");
        CompleteCommand();
        return;
    }
    m_CacheManager->SaveFileToCache(m_FetchGroup, m_FetchID, m_Data,
                                    Engine::Bound(this, [this](bool, CacheErrorEnum, const std::string&) {
                                        Accept();
                                        CompleteCommand();
                                    }));
}

void CachedFileFetchCommand::HandleLoadedFromCache(bool wasSuccessful, SharedBytes bytes) {
    if (!wasSuccessful) {
        CompleteCommand();
        return;
    }
    m_Data = std::move(bytes);
    if (Convert(m_Data))
        Accept();
    else
        Engine::Log::Warning(std::string("[") + FetchName() + "] - The cached file of " + m_FetchURL +
                             " in " + m_FetchGroup + " is no file of the kind asked for.");
    CompleteCommand();
}

void CachedFileFetchCommand::DisposeDownload() {
    if (m_DownloadFileCommand) m_DownloadFileCommand->Dispose();
    m_DownloadFileCommand.reset();
}

void CachedFileFetchCommand::DisposeSelf() {
    // A running download finishes on its own; its answer no longer reaches this command.
    m_DownloadFileCommand.reset();
    m_Data.reset();
    m_CacheManager.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
