#include "assets/caching/DeleteFromDiskCommand.h"

namespace Tarsil::AssetManagement {

DeleteFromDiskCommand::DeleteFromDiskCommand(const std::string& path) {
    Init({path});
}
DeleteFromDiskCommand::DeleteFromDiskCommand(std::vector<std::string> paths) {
    Init(std::move(paths));
}

void DeleteFromDiskCommand::Init(std::vector<std::string> paths) {
    m_Paths = std::make_shared<const std::vector<std::string>>(std::move(paths));
}

void DeleteFromDiskCommand::DeletePath(const std::string& path) {
    using Engine::FileSystem;
    if (FileSystem::DirectoryExists(path)) {
        for (const auto& sub : FileSystem::GetDirectories(path))
            DeletePath(sub);
        for (const auto& file : FileSystem::GetFiles(path))
            FileSystem::DeleteFile(file);
    } else if (FileSystem::FileExists(path)) {
        FileSystem::DeleteFile(path);
    }
}

FileJobResult DeleteFromDiskCommand::DeletePaths(const std::vector<std::string>& paths) {
    return RunLocked(paths, [](const std::string& path, FileJobResult&) { DeletePath(path); });
}

std::shared_ptr<Engine::Job<FileJobResult>> DeleteFromDiskCommand::StartJob() {
    auto paths = m_Paths;
    return Engine::ThreadPool::Run([paths] { return DeletePaths(*paths); });
}

void DeleteFromDiskCommand::DisposeSelf() {
    m_Paths.reset();
    AbstractFileSystemInteractionCommand::DisposeSelf();
}

}  // namespace Tarsil::AssetManagement
