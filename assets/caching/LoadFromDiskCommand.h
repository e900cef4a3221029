#pragma once

#include <vector>

#include "assets/caching/AbstractFileSystemInteractionCommand.h"

namespace Tarsil::AssetManagement {

// Reads whole files. A list with any file that cannot be read fails as a whole and hands nothing out.
class LoadFromDiskCommand : public AbstractFileSystemInteractionCommand {
public:
    explicit LoadFromDiskCommand(const std::string& filePath);
    explicit LoadFromDiskCommand(std::vector<std::string> filePaths);

    void Init(std::vector<std::string> filePaths);

    // None unless the command succeeded; otherwise the bytes read for exactly this path text.
    SharedBytes GetFileData(const std::string& path) const;

    // The routine of the job: reads every path in turn under the file-system lock.
    static FileJobResult LoadFiles(const std::vector<std::string>& filePaths);

protected:
    std::shared_ptr<Engine::Job<FileJobResult>> StartJob() override;
    void OnFileInteractionComplete(const Engine::Job<FileJobResult>& job) override;
    void DisposeSelf() override;

private:
    std::shared_ptr<const std::vector<std::string>> m_FilePaths;
    std::shared_ptr<FileDataMap> m_FileData;
};

}  // namespace Tarsil::AssetManagement
