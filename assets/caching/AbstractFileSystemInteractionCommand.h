#pragma once

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/threading/ThreadPool.h"
#include "framework/command/AbstractCommand.h"

namespace Tarsil::AssetManagement {

class AssetManager;

// Bytes shared between a disk command and its caller; the caller keeps them after the command goes.
using SharedBytes = std::shared_ptr<const Engine::Bytes>;
using FileDataMap = std::map<std::string, SharedBytes>;

// What a file job hands back: whether every entry was done, and the failure that stopped it.
struct FileJobResult {
    bool success = false;
    std::exception_ptr failure;
    size_t completed = 0;                 // entries done, in order, before the job ended
    std::shared_ptr<FileDataMap> loaded;  // filled by load jobs only
    std::shared_ptr<std::map<std::string, std::string>> hashes;  // content hashes a load job was asked for
    std::shared_ptr<std::map<std::string, uint64_t>> oversized;  // files a load job left unread: their sizes
};

// Base of the disk commands: runs the command's file work as one job on the engine's thread pool,
// under AssetManager::sz_FileSystemLock, and completes on the main thread at the first frame check
// after the job has ended.
class AbstractFileSystemInteractionCommand : public Command::AbstractCommand {
public:
    AbstractFileSystemInteractionCommand();

    // Set once the job has ended: true when every entry was done.
    bool WasSuccessful = false;
    // The failure the job stopped with, or none.
    std::exception_ptr Exception;
    // The failure's text, empty when there is none.
    std::string ExceptionMessage() const;
    // How many entries, in order, were done before the job ended (all of them after a success).
    size_t EntriesCompleted = 0;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

    // Hands the command's job to the pool.
    virtual std::shared_ptr<Engine::Job<FileJobResult>> StartJob() = 0;
    // Runs on the main thread once the job has ended.
    virtual void OnFileInteractionComplete(const Engine::Job<FileJobResult>& job);

    // The frame every job routine shares: takes the file-system lock, runs each entry in turn and
    // stops at the first failure.
    template <typename Entries, typename Op>
    static FileJobResult RunLocked(const Entries& entries, Op op);

    std::shared_ptr<Engine::Job<FileJobResult>> m_AsyncResult;
    std::shared_ptr<AssetManager> m_AssetManager;

private:
    void HandleFileInteractionUpdate();

    Engine::ListenerToken m_UpdateToken = 0;
};

}  // namespace Tarsil::AssetManagement

#include "assets/management/AssetManager.h"

namespace Tarsil::AssetManagement {

template <typename Entries, typename Op>
FileJobResult AbstractFileSystemInteractionCommand::RunLocked(const Entries& entries, Op op) {
    std::lock_guard lock(AssetManager::sz_FileSystemLock);
    FileJobResult result;
    for (const auto& entry : entries) {
        try {
            op(entry, result);
            ++result.completed;
        } catch (...) {
            result.failure = std::current_exception();
            result.success = false;
            return result;
        }
    }
    result.success = true;
    return result;
}

}  // namespace Tarsil::AssetManagement
