#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "engine/core/EngineReset.h"
#include "engine/core/Runtime.h"

namespace fs = std::filesystem;

namespace Engine {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int err) {
    throw IOException(what + " '" + path + "' failed: " + std::strerror(err));
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, const std::error_code& ec) {
    throw IOException(what + " '" + path + "' failed: " + ec.message());
}

std::string DefaultPersistentDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vexlo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/vexlo";
    return (fs::temp_directory_path() / "vexlo").string();
}

std::string& PersistentPath() {
    static std::string path = DefaultPersistentDataPath();
    return path;
}

const Engine::OnEngineReset s_Reset{[] { PersistentPath() = DefaultPersistentDataPath(); }};

std::atomic<uint64_t> s_TempCounter{0};

// The part of a temporary file's name that only this process uses: its id and a random tag.
const std::string& OwnTemporaryTag() {
    static const std::string tag = [] {
        std::random_device device;
        const uint64_t random = (static_cast<uint64_t>(device()) << 32) ^ device();
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(random));
        return std::string(FileSystem::TEMPORARY_MARKER) + std::to_string(::getpid()) + "-" + hex + "-";
    }();
    return tag;
}

// Writes all of the buffer to the descriptor, retrying short writes.
bool WriteFully(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

FileTooLargeException::FileTooLargeException(const std::string& path, uint64_t size, uint64_t maxBytes)
    : IOException("Reading '" + path + "' failed: it holds " + std::to_string(size) +
                  " bytes, more than the " + std::to_string(maxBytes) + " it may hold"),
      m_Size(size) {}

Bytes FileSystem::ReadAllBytes(const std::string& path) {
    return ReadAllBytes(path, std::numeric_limits<uint64_t>::max());
}

Bytes FileSystem::ReadAllBytes(const std::string& path, uint64_t maxBytes) {
    // Opened without blocking: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) Fail("Reading", path, errno);
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    if (statted && S_ISDIR(st.st_mode)) {
        ::close(fd);
        Fail("Reading", path, EISDIR);
    }
    if (statted && !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw IOException("Reading '" + path + "' failed: not a regular file");
    }
    const auto failRead = [&] {
        const int err = errno;
        ::close(fd);
        Fail("Reading", path, err);
    };
    const auto tooLarge = [&](uint64_t size) {
        ::close(fd);
        throw FileTooLargeException(path, size, maxBytes);
    };
    if (statted && st.st_size > 0 && static_cast<uint64_t>(st.st_size) > maxBytes)
        tooLarge(static_cast<uint64_t>(st.st_size));
    // The size is only a hint: the file may grow or shrink meanwhile, and files of the kernel report
    // none. A regular file is read straight into a buffer of the size it reported, with room behind
    // for more in the same call: when that room stays empty the file has ended (a regular file comes
    // short only at its end), which spares the zero-filled extra byte and a second read to meet it.
    const bool regular = statted && S_ISREG(st.st_mode) && st.st_size > 0;
    const size_t hint = statted && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    Bytes out(regular ? hint : hint > 0 ? hint + 1 : 65536);
    size_t used = 0;
    if (regular) {
        uint8_t more[4096];
        iovec parts[2] = {{out.data(), hint}, {more, sizeof more}};
        ssize_t n;
        do {
            n = ::readv(fd, parts, 2);
        } while (n < 0 && errno == EINTR);
        if (n < 0) failRead();
        used = static_cast<size_t>(n);
        if (used > maxBytes) tooLarge(used);
        if (used == hint) {
            ::close(fd);
            return out;
        }
        if (used > hint) out.insert(out.end(), more, more + (used - hint));
    }
    // Whatever is left, until the end.
    for (;;) {
        if (used == out.size()) {
            if (used > maxBytes) tooLarge(used);
            // One byte past the bound is enough to tell that the file is over it.
            const uint64_t cap = maxBytes < std::numeric_limits<uint64_t>::max() ? maxBytes + 1 : maxBytes;
            out.resize(static_cast<size_t>(std::min<uint64_t>(uint64_t{out.size()} * 2, cap)));
        }
        const ssize_t n = ::read(fd, out.data() + used, out.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            failRead();
        }
        if (n == 0) break;
        used += static_cast<size_t>(n);
    }
    if (used > maxBytes) tooLarge(used);
    ::close(fd);
    out.resize(used);
    return out;
}

std::string FileSystem::ReadAllText(const std::string& path) {
    Bytes bytes = ReadAllBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

std::string FileSystem::ReadAllText(const std::string& path, uint64_t maxBytes) {
    Bytes bytes = ReadAllBytes(path, maxBytes);
    return std::string(bytes.begin(), bytes.end());
}

void FileSystem::WriteAllBytes(const std::string& path, const uint8_t* data, size_t size) {
    const std::string temp =
        path + OwnTemporaryTag() + std::to_string(s_TempCounter.fetch_add(1, std::memory_order_relaxed));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) Fail("Writing", path, errno);
    if (!WriteFully(fd, data, size)) {
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        Fail("Writing", path, err);
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        Fail("Writing", path, err);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        Fail("Writing", path, err);
    }
}

bool FileSystem::IsOwnTemporaryFile(const std::string& fileName) {
    const auto at = fileName.find(OwnTemporaryTag());
    return at != std::string::npos && at > 0;
}

void FileSystem::DeleteFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("Deleting", path, errno);
}

bool FileSystem::FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

FileSystem::EntryKind FileSystem::KindOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return EntryKind::None;
    if (S_ISREG(st.st_mode)) return EntryKind::File;
    if (S_ISDIR(st.st_mode)) return EntryKind::Directory;
    if (S_ISLNK(st.st_mode)) return EntryKind::Link;
    return EntryKind::Special;
}

std::string FileSystem::WhyNotAReadableFile(const std::string& path) {
    switch (KindOf(path)) {
        case EntryKind::None:
            return "";
        case EntryKind::Directory:
            return "a folder";
        case EntryKind::Link:
            return "a link";
        case EntryKind::Special:
            return "a FIFO, socket or device";
        case EntryKind::File:
            break;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        // Gone meanwhile counts as nothing there.
        if (errno == ENOENT) return "";
        return std::string("not readable: ") + std::strerror(errno);
    }
    ::close(fd);
    return "";
}

void FileSystem::RemoveEntry(const std::string& path) {
    // remove_all removes a link itself and does not descend through one.
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) Fail("Removing", path, ec);
}

void FileSystem::MoveEntry(const std::string& from, const std::string& to) {
    // A rename replaces a file, a link or an empty folder at the target, but not a folder that holds
    // something, nor a folder by a file: whatever is there that is not a file goes first.
    const EntryKind target = KindOf(to);
    if (target == EntryKind::Directory || (target != EntryKind::None && KindOf(from) == EntryKind::Directory))
        RemoveEntry(to);
    if (::rename(from.c_str(), to.c_str()) != 0) Fail("Moving", from, errno);
}

bool FileSystem::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void FileSystem::CreateDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Fail("Creating folder", path, ec);
    if (!fs::is_directory(path, ec)) Fail("Creating folder", path, ENOTDIR);
}

namespace {
std::vector<std::string> List(const std::string& folder, bool directories) {
    std::error_code ec;
    std::vector<std::string> out;
    fs::directory_iterator it(folder, ec);
    if (ec) Fail("Listing", folder, ec);
    for (const auto& entry : it) {
        std::error_code typeError;
        const bool isDir = entry.is_directory(typeError);
        if (directories == isDir) out.push_back(entry.path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

std::vector<std::string> FileSystem::GetFiles(const std::string& folder) {
    return List(folder, false);
}
std::vector<std::string> FileSystem::GetDirectories(const std::string& folder) {
    return List(folder, true);
}

const std::string& FileSystem::PersistentDataPath() {
    return PersistentPath();
}
void FileSystem::SetPersistentDataPath(const std::string& path) {
    PersistentPath() = path;
}

}  // namespace Engine
