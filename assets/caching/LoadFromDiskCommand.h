#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "assets/caching/AbstractFileSystemInteractionCommand.h"

namespace Tarsil::AssetManagement {

// Files to read, those of them whose content hash is wanted too, and the most bytes each may hold.
struct LoadFromDiskRequest {
    std::vector<std::string> paths;
    std::set<std::string> hashed;
    std::map<std::string, uint64_t> maxBytes;  // a path without one may hold any size
};

// Reads whole files. A list with any file that cannot be read fails as a whole and hands nothing out.
// A file over its bound is not read at all, and not a failure: it gets no bytes, and its size is told.
class LoadFromDiskCommand : public AbstractFileSystemInteractionCommand {
public:
    explicit LoadFromDiskCommand(const std::string& filePath);
    explicit LoadFromDiskCommand(std::vector<std::string> filePaths);
    // The hashes are taken on the job's thread, beside the reads, not on the main thread after them.
    explicit LoadFromDiskCommand(LoadFromDiskRequest request);

    void Init(std::vector<std::string> filePaths);

    // None unless the command succeeded; otherwise the bytes read for exactly this path text.
    SharedBytes GetFileData(const std::string& path) const;
    // The content hash (xxHashUtil::xxHashToHexString) of the bytes read for the path, when the
    // request asked for it and the command succeeded; none otherwise.
    std::optional<std::string> GetFileHash(const std::string& path) const;
    // The size of the file at the path when it was over its bound and left unread (after success).
    std::optional<uint64_t> GetOversizedFileBytes(const std::string& path) const;

    // The routine of the job: reads every path in turn under the file-system lock, hashing those
    // listed in `hashed`.
    static FileJobResult LoadFiles(const std::vector<std::string>& filePaths,
                                   const std::set<std::string>& hashed = {},
                                   const std::map<std::string, uint64_t>& maxBytes = {});

protected:
    std::shared_ptr<Engine::Job<FileJobResult>> StartJob() override;
    void OnFileInteractionComplete(const Engine::Job<FileJobResult>& job) override;
    void DisposeSelf() override;

private:
    std::shared_ptr<const std::vector<std::string>> m_FilePaths;
    std::shared_ptr<const std::set<std::string>> m_Hashed;
    std::shared_ptr<const std::map<std::string, uint64_t>> m_MaxBytes;
    std::shared_ptr<FileDataMap> m_FileData;
    std::shared_ptr<std::map<std::string, std::string>> m_Hashes;
    std::shared_ptr<std::map<std::string, uint64_t>> m_Oversized;
};

}  // namespace Tarsil::AssetManagement
