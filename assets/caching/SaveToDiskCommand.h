#pragma once

#include "assets/caching/AbstractFileSystemInteractionCommand.h"

namespace Tarsil::AssetManagement {

// Writes files, each replacing the whole of any earlier file, creating missing folders first.
class SaveToDiskCommand : public AbstractFileSystemInteractionCommand {
public:
    SaveToDiskCommand(const std::string& filePath, SharedBytes bytes);
    SaveToDiskCommand(const std::string& filePath, Engine::Bytes bytes);
    explicit SaveToDiskCommand(FileDataMap fileData);

    void Init(FileDataMap fileData);

    // The routine of the job: writes every entry in turn under the file-system lock.
    static FileJobResult SaveFiles(const FileDataMap& fileData);

protected:
    std::shared_ptr<Engine::Job<FileJobResult>> StartJob() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<const FileDataMap> m_FileData;
};

}  // namespace Tarsil::AssetManagement
