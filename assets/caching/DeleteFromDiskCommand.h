#pragma once

#include <functional>
#include <vector>

#include "assets/caching/AbstractFileSystemInteractionCommand.h"

namespace Tarsil::AssetManagement {

// Where a deletion may reach: only below `root`, only through real folders (where a link, a file or
// nothing stands on the way there is nothing to delete), and inside a folder only the files directly
// in it whose names `owns` accepts (never a sub-folder or what it holds).
struct DeleteScope {
    std::string root;
    std::function<bool(const std::string& fileName)> owns;
};

struct DeleteFromDiskRequest {
    std::vector<std::string> paths;
    DeleteScope scope;
};

// Deletes files, and every file inside folders (the folders themselves stay, empty), or, with a
// scope, only what the scope lets it take. A missing path is no failure.
class DeleteFromDiskCommand : public AbstractFileSystemInteractionCommand {
public:
    explicit DeleteFromDiskCommand(const std::string& path);
    explicit DeleteFromDiskCommand(std::vector<std::string> paths);
    explicit DeleteFromDiskCommand(DeleteFromDiskRequest request);

    void Init(std::vector<std::string> paths);

    // The routine of the job: deletes every path in turn under the file-system lock.
    static FileJobResult DeletePaths(const std::vector<std::string>& paths);
    static FileJobResult DeletePaths(const std::vector<std::string>& paths, const DeleteScope& scope);
    static void DeletePath(const std::string& path);
    // A path outside the scope's root is a misuse and throws.
    static void DeletePathWithin(const std::string& path, const DeleteScope& scope);

protected:
    std::shared_ptr<Engine::Job<FileJobResult>> StartJob() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<const std::vector<std::string>> m_Paths;
    std::shared_ptr<const DeleteScope> m_Scope;
};

}  // namespace Tarsil::AssetManagement
