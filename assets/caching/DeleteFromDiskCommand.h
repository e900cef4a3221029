#pragma once

#include <vector>

#include "assets/caching/AbstractFileSystemInteractionCommand.h"

namespace Tarsil::AssetManagement {

// Deletes files, and every file inside folders (the folders themselves stay, empty). A missing path
// is no failure.
class DeleteFromDiskCommand : public AbstractFileSystemInteractionCommand {
public:
    explicit DeleteFromDiskCommand(const std::string& path);
    explicit DeleteFromDiskCommand(std::vector<std::string> paths);

    void Init(std::vector<std::string> paths);

    // The routine of the job: deletes every path in turn under the file-system lock.
    static FileJobResult DeletePaths(const std::vector<std::string>& paths);
    static void DeletePath(const std::string& path);

protected:
    std::shared_ptr<Engine::Job<FileJobResult>> StartJob() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<const std::vector<std::string>> m_Paths;
};

}  // namespace Tarsil::AssetManagement
