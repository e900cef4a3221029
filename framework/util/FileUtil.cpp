#include "framework/util/FileUtil.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace Tarsil::Util {

bool FileUtil::CreateDirectoryIfNotExist(const std::string& path) {
    if (fs::is_directory(path)) return false;
    fs::create_directories(path);
    return true;
}

std::string FileUtil::CreateFileIfNotExist(const std::string& path) {
    if (fs::is_regular_file(path)) return path;
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) CreateDirectoryIfNotExist(folder.string());
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out)
        throw fs::filesystem_error("cannot create file", fs::path(path),
                                   std::make_error_code(std::errc::permission_denied));
    return path;
}

void FileUtil::DeleteFileIfExists(const std::string& path) {
    if (fs::is_regular_file(path) || fs::is_symlink(path)) fs::remove(path);
}

void FileUtil::DeleteDirectoryIfEmpty(const std::string& path) {
    if (fs::is_directory(path) && fs::is_empty(path)) fs::remove(path);
}

}  // namespace Tarsil::Util
