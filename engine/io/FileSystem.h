#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

using Bytes = std::vector<uint8_t>;

// A failed file operation; the text names the operation, the path and the system's reason.
class IOException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The device file system. Every operation works on whole files and throws IOException on failure.
// It holds no state, so it may be used from pool threads.
class FileSystem {
public:
    static Bytes ReadAllBytes(const std::string& path);
    static std::string ReadAllText(const std::string& path);

    // Replaces the file at once: the bytes go to a temporary file in the same folder, which is then
    // renamed over the target, so a failed or interrupted write never leaves a partial file behind.
    // The folder must exist.
    static void WriteAllBytes(const std::string& path, const uint8_t* data, size_t size);
    static void WriteAllBytes(const std::string& path, const Bytes& bytes) {
        WriteAllBytes(path, bytes.data(), bytes.size());
    }
    static void WriteAllText(const std::string& path, const std::string& text) {
        WriteAllBytes(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    // Every temporary file of a write is named after its target, then TEMPORARY_MARKER, then a tag
    // that is this process's own (not its id alone: ids come round again), then a counter.
    static constexpr const char* TEMPORARY_MARKER = ".tmp-";
    // Whether a file name is that of a write's temporary file made by this process.
    static bool IsOwnTemporaryFile(const std::string& fileName);

    // Deletes a file; a missing file is no failure.
    static void DeleteFile(const std::string& path);

    static bool FileExists(const std::string& path);
    static bool DirectoryExists(const std::string& path);
    // Creates the folder and every missing parent; an existing folder is no failure.
    static void CreateDirectory(const std::string& path);
    // Full paths of the files, or of the folders, directly inside a folder, sorted by name.
    static std::vector<std::string> GetFiles(const std::string& folder);
    static std::vector<std::string> GetDirectories(const std::string& folder);

    // The app's persistent data folder: a setting, by default $XDG_DATA_HOME/vexlo (or
    // ~/.local/share/vexlo). The engine's reset restores the default.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(const std::string& path);
};

}  // namespace Engine
