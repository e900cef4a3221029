#include "assets/caching/LoadFromDiskCommand.h"

#include <stdexcept>

namespace Tarsil::AssetManagement {

LoadFromDiskCommand::LoadFromDiskCommand(const std::string& filePath) {
    Init({filePath});
}
LoadFromDiskCommand::LoadFromDiskCommand(std::vector<std::string> filePaths) {
    Init(std::move(filePaths));
}

void LoadFromDiskCommand::Init(std::vector<std::string> filePaths) {
    m_FilePaths = std::make_shared<const std::vector<std::string>>(std::move(filePaths));
    m_FileData = std::make_shared<FileDataMap>();
}

SharedBytes LoadFromDiskCommand::GetFileData(const std::string& path) const {
    if (!WasSuccessful || !m_FileData) return nullptr;
    auto it = m_FileData->find(path);
    return it == m_FileData->end() ? nullptr : it->second;
}

FileJobResult LoadFromDiskCommand::LoadFiles(const std::vector<std::string>& filePaths) {
    auto loaded = std::make_shared<FileDataMap>();
    FileJobResult result = RunLocked(filePaths, [&loaded](const std::string& path, FileJobResult&) {
        auto [at, added] = loaded->try_emplace(path);
        if (!added) throw std::invalid_argument("The path '" + path + "' is listed twice");
        try {
            at->second = std::make_shared<const Engine::Bytes>(Engine::FileSystem::ReadAllBytes(path));
        } catch (...) {
            loaded->erase(at);
            throw;
        }
    });
    result.loaded = std::move(loaded);
    return result;
}

std::shared_ptr<Engine::Job<FileJobResult>> LoadFromDiskCommand::StartJob() {
    auto paths = m_FilePaths;
    return Engine::ThreadPool::Run([paths] { return LoadFiles(*paths); });
}

void LoadFromDiskCommand::OnFileInteractionComplete(const Engine::Job<FileJobResult>& job) {
    if (!job.Failure() && job.Result().loaded) m_FileData = job.Result().loaded;
    AbstractFileSystemInteractionCommand::OnFileInteractionComplete(job);
}

void LoadFromDiskCommand::DisposeSelf() {
    m_FilePaths.reset();
    m_FileData.reset();
    AbstractFileSystemInteractionCommand::DisposeSelf();
}

}  // namespace Tarsil::AssetManagement
