/*
 * Writes a map of paths to bytes in a thread pool job. Each constructor ends in Init, which
 * freezes the map behind a shared const pointer; StartJob passes that to SaveFiles, which works
 * through the entries inside RunLocked.
 */
#include "assets/caching/SaveToDiskCommand.h"

#include <filesystem>

namespace Tarsil::AssetManagement {

SaveToDiskCommand::SaveToDiskCommand(const std::string& filePath, SharedBytes bytes) {
    Init(FileDataMap{{filePath, std::move(bytes)}});
}

SaveToDiskCommand::SaveToDiskCommand(const std::string& filePath, Engine::Bytes bytes)
    : SaveToDiskCommand(filePath, std::make_shared<const Engine::Bytes>(std::move(bytes))) {}

SaveToDiskCommand::SaveToDiskCommand(FileDataMap fileData) {
    Init(std::move(fileData));
}

void SaveToDiskCommand::Init(FileDataMap fileData) {
    m_FileData = std::make_shared<const FileDataMap>(std::move(fileData));
}

FileJobResult SaveToDiskCommand::SaveFiles(const FileDataMap& fileData) {
    return RunLocked(fileData, [](const FileDataMap::value_type& entry, FileJobResult&) {
        // A bare name such as "a.dat" has an empty parent path, so no folder is looked for or
        // created.
        const std::string folder = std::filesystem::path(entry.first).parent_path().string();
        if (!folder.empty() && !Engine::FileSystem::DirectoryExists(folder))
            Engine::FileSystem::CreateDirectory(folder);
        // Null bytes are written as an empty file instead of being dereferenced.
        static const Engine::Bytes kEmpty;
        Engine::FileSystem::WriteAllBytes(entry.first, entry.second ? *entry.second : kEmpty);
    });
}

std::shared_ptr<Engine::Job<FileJobResult>> SaveToDiskCommand::StartJob() {
    // The job shares the map, so disposing the command does not take the data from under a running
    // write.
    auto data = m_FileData;
    return Engine::ThreadPool::Run([data] { return SaveFiles(*data); });
}

void SaveToDiskCommand::DisposeSelf() {
    m_FileData.reset();
    AbstractFileSystemInteractionCommand::DisposeSelf();
}

}  // namespace Tarsil::AssetManagement
