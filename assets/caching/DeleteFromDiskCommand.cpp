#include "assets/caching/DeleteFromDiskCommand.h"

#include <filesystem>
#include <stdexcept>

namespace Tarsil::AssetManagement {

DeleteFromDiskCommand::DeleteFromDiskCommand(const std::string& path) {
    Init({path});
}
DeleteFromDiskCommand::DeleteFromDiskCommand(std::vector<std::string> paths) {
    Init(std::move(paths));
}

DeleteFromDiskCommand::DeleteFromDiskCommand(DeleteFromDiskRequest request) {
    Init(std::move(request.paths));
    m_Scope = std::make_shared<const DeleteScope>(std::move(request.scope));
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

namespace {
std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}
}  // namespace

void DeleteFromDiskCommand::DeletePathWithin(const std::string& path, const DeleteScope& scope) {
    using Engine::FileSystem;
    using Kind = FileSystem::EntryKind;
    const std::string root = WithoutTrailingSlashes(scope.root);
    const std::string own = WithoutTrailingSlashes(path);
    if (root.empty() || own.size() <= root.size() + 1 || own.compare(0, root.size(), root) != 0 ||
        own[root.size()] != '/' || own.find("/../") != std::string::npos ||
        own.compare(own.size() - 3, 3, "/..") == 0)
        throw std::invalid_argument("The path '" + path + "' is outside of '" + scope.root + "'");
    // Every folder on the way must be a folder of its own, not a link that leads elsewhere.
    for (size_t at = own.find('/', root.size() + 1); at != std::string::npos; at = own.find('/', at + 1))
        if (FileSystem::KindOf(own.substr(0, at)) != Kind::Directory) return;
    switch (FileSystem::KindOf(own)) {
        case Kind::Directory: {
            std::error_code ec;
            std::filesystem::directory_iterator it(own, ec);
            if (ec) throw Engine::IOException("Listing '" + own + "' failed: " + ec.message());
            for (const auto& entry : it) {
                std::error_code typeError;
                if (entry.symlink_status(typeError).type() == std::filesystem::file_type::directory) continue;
                const std::string name = entry.path().filename().string();
                if (scope.owns && scope.owns(name)) FileSystem::DeleteFile(entry.path().string());
            }
            break;
        }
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

FileJobResult DeleteFromDiskCommand::DeletePaths(const std::vector<std::string>& paths,
                                                 const DeleteScope& scope) {
    return RunLocked(paths, [&](const std::string& path, FileJobResult&) { DeletePathWithin(path, scope); });
}

std::shared_ptr<Engine::Job<FileJobResult>> DeleteFromDiskCommand::StartJob() {
    auto paths = m_Paths;
    auto scope = m_Scope;
    return Engine::ThreadPool::Run(
        [paths, scope] { return scope ? DeletePaths(*paths, *scope) : DeletePaths(*paths); });
}

void DeleteFromDiskCommand::DisposeSelf() {
    m_Paths.reset();
    m_Scope.reset();
    AbstractFileSystemInteractionCommand::DisposeSelf();
}

}  // namespace Tarsil::AssetManagement
