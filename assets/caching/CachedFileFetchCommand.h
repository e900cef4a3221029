#pragma once

#include <memory>
#include <string>

#include "assets/caching/AbstractFileSystemInteractionCommand.h"
#include "framework/command/AbstractCommand.h"

namespace Tarsil::AssetManagement {
class DownloadFileCommand;
}
namespace Tarsil::Caching {
class CacheManager;
}

namespace Vexlo::Lotto::Command {

// The common steps of the fetches by URL: the file from the disk cache when it is there, else
// downloaded and saved to the disk cache. The bytes are made into the result (Convert) before
// anything is saved, so a body that is not what the fetch wants never reaches the cache; the
// result is handed out (Accept) once the save is answered, whatever its outcome. A fetch completes
// once in every case; once disposed it does no further work.
class CachedFileFetchCommand : public Tarsil::Command::AbstractCommand {
public:
    // The item id of a file kept under its URL: a hash of the whole URL, so that two URLs that end
    // in one file name (other folders, other queries) never share a cached file.
    static std::string CacheIDForURL(const std::string& url);

protected:
    CachedFileFetchCommand();

    void FetchFromDiskOrNetwork(const std::string& url, const std::string& cacheGroup,
                                const std::string& cacheID);
    // Makes the result of the bytes without handing it out; false when they are no such file.
    virtual bool Convert(const Tarsil::AssetManagement::SharedBytes& bytes) = 0;
    virtual void Accept() = 0;
    // The class's name, for diagnostic lines.
    virtual const char* FetchName() const = 0;

    void DisposeSelf() override;
    // Ends a download still running.
    void DisposeDownload();

    Tarsil::AssetManagement::SharedBytes m_Data;
    std::shared_ptr<Tarsil::Caching::CacheManager> m_CacheManager;
    std::shared_ptr<Tarsil::AssetManagement::DownloadFileCommand> m_DownloadFileCommand;

private:
    void HandleDownloadComplete();
    void HandleLoadedFromCache(bool wasSuccessful, Tarsil::AssetManagement::SharedBytes bytes);

    std::string m_FetchURL;
    std::string m_FetchGroup;
    std::string m_FetchID;
};

}  // namespace Vexlo::Lotto::Command
