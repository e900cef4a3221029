/*
 * Reads a list of files in a thread pool job and keeps bytes, hashes and oversized files' sizes
 * for lookup by path. The constructors freeze the request into shared const containers, and
 * StartJob passes these to LoadFiles, which builds a result without touching the command.
 * OnFileInteractionComplete then moves the result's parts into the members. The getters read those
 * members and answer nothing unless WasSuccessful is set.
 */
#include "assets/caching/LoadFromDiskCommand.h"

#include <stdexcept>

#include "framework/util/xxHashUtil.h"

namespace Tarsil::AssetManagement {

LoadFromDiskCommand::LoadFromDiskCommand(const std::string& filePath) {
    Init({filePath});
}
LoadFromDiskCommand::LoadFromDiskCommand(std::vector<std::string> filePaths) {
    Init(std::move(filePaths));
}
LoadFromDiskCommand::LoadFromDiskCommand(LoadFromDiskRequest request) {
    Init(std::move(request.paths));
    // An empty set or map leaves the member null, which StartJob turns back into "hash nothing" or
    // "no bounds".
    if (!request.hashed.empty())
        m_Hashed = std::make_shared<const std::set<std::string>>(std::move(request.hashed));
    if (!request.maxBytes.empty())
        m_MaxBytes = std::make_shared<const std::map<std::string, uint64_t>>(std::move(request.maxBytes));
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

std::optional<std::string> LoadFromDiskCommand::GetFileHash(const std::string& path) const {
    if (!WasSuccessful || !m_Hashes) return std::nullopt;
    auto it = m_Hashes->find(path);
    if (it == m_Hashes->end()) return std::nullopt;
    return it->second;
}

std::optional<uint64_t> LoadFromDiskCommand::GetOversizedFileBytes(const std::string& path) const {
    if (!WasSuccessful || !m_Oversized) return std::nullopt;
    auto it = m_Oversized->find(path);
    if (it == m_Oversized->end()) return std::nullopt;
    return it->second;
}

FileJobResult LoadFromDiskCommand::LoadFiles(const std::vector<std::string>& filePaths,
                                             const std::set<std::string>& hashed,
                                             const std::map<std::string, uint64_t>& maxBytes) {
    auto loaded = std::make_shared<FileDataMap>();
    auto hashes = std::make_shared<std::map<std::string, std::string>>();
    auto oversized = std::make_shared<std::map<std::string, uint64_t>>();
    FileJobResult result = RunLocked(filePaths, [&](const std::string& path, FileJobResult&) {
        // The entry is reserved before the read, so a list of "a", "a" reads the file once and
        // throws at the second.
        auto [at, added] = loaded->try_emplace(path);
        if (!added) throw std::invalid_argument("The path '" + path + "' is listed twice");
        // Presence decides, not the value: a bound of 0 is still passed on as a bound.
        const auto bound = maxBytes.find(path);
        try {
            at->second = std::make_shared<const Engine::Bytes>(
                bound == maxBytes.end() ? Engine::FileSystem::ReadAllBytes(path)
                                        : Engine::FileSystem::ReadAllBytes(path, bound->second));
        } catch (const Engine::FileTooLargeException& e) {
            // The reserved entry goes, so an oversized path has no null bytes in the map. The
            // return lets the rest of the list go on and keeps the hash step below from using the
            // erased iterator.
            loaded->erase(at);
            (*oversized)[path] = e.Size();
            return;
        } catch (...) {
            loaded->erase(at);
            throw;
        }
        // Hashing the bytes just read, not the file again, keeps hash and data describing the same
        // content.
        if (hashed.count(path)) (*hashes)[path] = Util::xxHashUtil::xxHashToHexString(*at->second);
    });
    // The data map is handed over even when empty, as when every file is over its bound; the other
    // two stay null when empty.
    result.loaded = std::move(loaded);
    if (!hashes->empty()) result.hashes = std::move(hashes);
    if (!oversized->empty()) result.oversized = std::move(oversized);
    return result;
}

std::shared_ptr<Engine::Job<FileJobResult>> LoadFromDiskCommand::StartJob() {
    // The job holds its own references, so DisposeSelf can reset the members while it runs.
    auto paths = m_FilePaths;
    auto hashed = m_Hashed;
    auto maxBytes = m_MaxBytes;
    return Engine::ThreadPool::Run([paths, hashed, maxBytes] {
        static const std::set<std::string> kNone;
        static const std::map<std::string, uint64_t> kUnbounded;
        return LoadFiles(*paths, hashed ? *hashed : kNone, maxBytes ? *maxBytes : kUnbounded);
    });
}

void LoadFromDiskCommand::OnFileInteractionComplete(const Engine::Job<FileJobResult>& job) {
    // After a failure the members stay as they were. Results are stored before the base handler
    // runs, so whatever it sets off finds them in place.
    if (!job.Failure() && job.Result().loaded) m_FileData = job.Result().loaded;
    if (!job.Failure()) {
        m_Hashes = job.Result().hashes;
        m_Oversized = job.Result().oversized;
    }
    AbstractFileSystemInteractionCommand::OnFileInteractionComplete(job);
}

// Only this command's references go: bytes a caller already took stay alive. The getters' null
// checks cover calls made after this.
void LoadFromDiskCommand::DisposeSelf() {
    m_FilePaths.reset();
    m_Hashed.reset();
    m_MaxBytes.reset();
    m_FileData.reset();
    m_Hashes.reset();
    m_Oversized.reset();
    AbstractFileSystemInteractionCommand::DisposeSelf();
}

}  // namespace Tarsil::AssetManagement
