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

// A file larger than the read allowed; nothing of it was kept.
class FileTooLargeException : public IOException {
public:
    FileTooLargeException(const std::string& path, uint64_t size, uint64_t maxBytes);
    uint64_t Size() const { return m_Size; }

private:
    uint64_t m_Size;
};

// The device file system. Every operation works on whole files and throws IOException on failure.
// It holds no state, so it may be used from pool threads.
class FileSystem {
public:
    // Reads a regular file (a link to one is followed); a folder, a FIFO, a socket or a device fails
    // at once, without waiting for a writer.
    static Bytes ReadAllBytes(const std::string& path);
    static std::string ReadAllText(const std::string& path);
    // The same for a file that may hold at most maxBytes: a larger one throws FileTooLargeException
    // before anything is allocated for it (or, when it grows while read, as soon as it is past the bound).
    static Bytes ReadAllBytes(const std::string& path, uint64_t maxBytes);
    static std::string ReadAllText(const std::string& path, uint64_t maxBytes);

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
    // What the path names itself; a link is not followed.
    enum class EntryKind { None, File, Directory, Link, Special };
    static EntryKind KindOf(const std::string& path);
    // Why the path names something other than a regular file of its own that can be read: "a folder",
    // "a link", "a FIFO, socket or device", or why it cannot be opened for reading. Empty when it names
    // such a file, or nothing at all.
    static std::string WhyNotAReadableFile(const std::string& path);
    // Removes whatever the path names: a file, a link (never what it points at), a special file, or a
    // folder with all it holds. Nothing there is no failure.
    static void RemoveEntry(const std::string& path);
    // Renames whatever the path names to `to`, replacing whatever `to` names.
    static void MoveEntry(const std::string& from, const std::string& to);
    static bool DirectoryExists(const std::string& path);
    // Creates the folder and every missing parent; an existing folder is no failure.
    static void CreateDirectory(const std::string& path);
    // Full paths of the files, or of the folders, directly inside a folder, sorted by name. A link
    // counts as what it points at; a link to nothing, a FIFO, a socket or a device counts as a file.
    static std::vector<std::string> GetFiles(const std::string& folder);
    static std::vector<std::string> GetDirectories(const std::string& folder);

    // The app's persistent data folder: a setting, by default $XDG_DATA_HOME/vexlo (or
    // ~/.local/share/vexlo). The engine's reset restores the default.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(const std::string& path);
};

}  // namespace Engine
