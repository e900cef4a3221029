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
    using Kind = FileSystem::EntryKind;
    // A folder's path may end in "/", which would make the look at it follow a link.
    std::string own = path;
    while (own.size() > 1 && own.back() == '/')
        own.pop_back();
    switch (FileSystem::KindOf(own)) {
        case Kind::Directory:
            for (const auto& sub : FileSystem::GetDirectories(own))
                DeletePath(sub);
            for (const auto& file : FileSystem::GetFiles(own))
                FileSystem::DeleteFile(file);
            break;
        case Kind::File:
        case Kind::Link:  // the link goes, never what it points at
        case Kind::Special:
            FileSystem::DeleteFile(own);
            break;
        case Kind::None:
            break;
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
