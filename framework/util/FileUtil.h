#pragma once

#include <string>

namespace Tarsil::Util {

// Create and delete files and folders only when needed. File-system failures (a path blocked by a
// file of the same name, no permission) throw std::filesystem::filesystem_error.
class FileUtil {
public:
    // Creates the folder with any missing parents and returns true; false when it exists.
    static bool CreateDirectoryIfNotExist(const std::string& path);
    // When no file is there, creates its folder as above and an empty file. Returns the path.
    static std::string CreateFileIfNotExist(const std::string& path);
    static void DeleteFileIfExists(const std::string& path);
    // Deletes the folder when it exists and holds neither files nor folders.
    static void DeleteDirectoryIfEmpty(const std::string& path);
};

}  // namespace Tarsil::Util
