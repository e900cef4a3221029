/*
 * Exercises the file helpers on a real disk, with a temporary folder per test so that no test sees
 * another's files. Each test sets up its state through std::filesystem or a plain stream, calls
 * the helper and then looks at the disk again, so results are not judged by the helper's own word.
 * Later steps in a test build on what earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/testing/EngineTest.h"
#include "framework/util/FileUtil.h"

namespace fs = std::filesystem;
using Tarsil::Util::FileUtil;

namespace {
// Binary mode keeps the bytes as stored. A file that cannot be opened also reads as an empty
// string, so only a comparison with non-empty text shows that the file is there.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST(FileUtilTest, CreateDirectoryMakesParentsAndReportsWhetherItDidAnything) {
    Engine::Testing::TempDir dir;
    const auto nested = dir.path() / "a" / "b" / "c";
    EXPECT_TRUE(FileUtil::CreateDirectoryIfNotExist(nested.string()));
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_FALSE(FileUtil::CreateDirectoryIfNotExist(nested.string()));
    // The unnamed stream closes at the end of the statement, so the file is on the disk before the
    // next call meets it where a folder is wanted.
    std::ofstream(dir.path() / "file") << "x";
    EXPECT_THROW(FileUtil::CreateDirectoryIfNotExist((dir.path() / "file").string()), fs::filesystem_error);
}

TEST(FileUtilTest, CreateFileLeavesAnExistingFileAndMakesMissingFolders) {
    Engine::Testing::TempDir dir;
    const auto existing = dir.path() / "kept.txt";
    std::ofstream(existing) << "content";
    EXPECT_EQ(FileUtil::CreateFileIfNotExist(existing.string()), existing.string());
    EXPECT_EQ(Read(existing), "content");

    const auto fresh = dir.path() / "new" / "deeper" / "f.dat";
    EXPECT_EQ(FileUtil::CreateFileIfNotExist(fresh.string()), fresh.string());
    EXPECT_TRUE(fs::is_regular_file(fresh));
    EXPECT_EQ(fs::file_size(fresh), 0u);
}

TEST(FileUtilTest, DeletesOnlyWhatExistsAndOnlyEmptyFolders) {
    Engine::Testing::TempDir dir;
    const auto file = dir.path() / "f.txt";
    std::ofstream(file) << "x";
    FileUtil::DeleteFileIfExists(file.string());
    EXPECT_FALSE(fs::exists(file));
    FileUtil::DeleteFileIfExists(file.string());  // gone already: nothing happens

    const auto folder = dir.path() / "folder";
    fs::create_directories(folder / "sub");
    FileUtil::DeleteFileIfExists(folder.string());  // a folder is not a file
    FileUtil::DeleteDirectoryIfEmpty(folder.string());
    EXPECT_TRUE(fs::exists(folder));  // holds an empty sub-folder
    FileUtil::DeleteDirectoryIfEmpty((folder / "sub").string());
    EXPECT_FALSE(fs::exists(folder / "sub"));
    std::ofstream(folder / "g.txt") << "y";
    FileUtil::DeleteDirectoryIfEmpty(folder.string());
    EXPECT_TRUE(fs::exists(folder / "g.txt"));
    fs::remove(folder / "g.txt");
    FileUtil::DeleteDirectoryIfEmpty(folder.string());
    EXPECT_FALSE(fs::exists(folder));
    // Everything this test made is gone by now, so the check below also shows that a missing
    // folder does not lead to its parent being removed.
    FileUtil::DeleteDirectoryIfEmpty((dir.path() / "missing").string());
    EXPECT_TRUE(fs::exists(dir.path()));
}
