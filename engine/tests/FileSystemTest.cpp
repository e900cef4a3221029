/*
 * Exercises FileSystem against real files, folders, links and FIFOs in a temporary folder. The
 * tests prepare entries with the standard library or POSIX calls where FileSystem itself should
 * not be trusted to do so or has no such call, then compare contents, listings and error texts.
 * Together they pin down that writes replace a file whole, that failures throw an IOException, and
 * that links are treated as entries of their own when inspected, moved or removed. Some of them
 * read under /proc and so need Linux.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"

using Engine::FileSystem;
using Engine::IOException;
namespace fs = std::filesystem;

namespace {
// GoogleTest makes a new fixture object for each test, so each one starts with its own temporary
// folder, and P turns a relative name into a path in it.
class FileSystemTest : public Engine::Testing::EngineTest {
protected:
    Engine::Testing::TempDir dir;
    std::string P(const std::string& rel) const { return (dir.path() / rel).string(); }
};
}  // namespace

TEST_F(FileSystemTest, WriteThenReadGivesTheSameBytesAndLeavesNoTemporaryFile) {
    Engine::Bytes data{0, 1, 2, 255, 0, 7};
    FileSystem::WriteAllBytes(P("a.bin"), data);
    EXPECT_EQ(FileSystem::ReadAllBytes(P("a.bin")), data);
    // The second text has 7 bytes and the first content 6, so equality shows replacement and not
    // appending. The listing then shows that the target is the only file left in the folder.
    FileSystem::WriteAllText(P("a.bin"), "shorter");
    EXPECT_EQ(FileSystem::ReadAllText(P("a.bin")), "shorter");
    EXPECT_EQ(FileSystem::GetFiles(dir.str()), std::vector<std::string>{P("a.bin")});
}

// Reads size the buffer from the file's reported size: sizes around the page and the read's
// spare room, and a kernel file that reports none.
TEST_F(FileSystemTest, ReadGivesEveryByteWhateverTheSize) {
    for (const size_t size : {size_t{0}, size_t{1}, size_t{4095}, size_t{4096}, size_t{4097}, size_t{65536},
                              size_t{65537}, size_t{(1 << 20) + 3}}) {
        Engine::Bytes data(size);
        // Neighbouring bytes differ by 131 modulo 256, so content shifted by one byte does not
        // compare equal.
        for (size_t i = 0; i < size; ++i)
            data[i] = static_cast<uint8_t>((i * 131 + size) & 0xff);
        const std::string path = P("sized-" + std::to_string(size));
        // Written by the standard stream, so a failure here points to the read alone. The stream
        // is a temporary and closes at the end of the statement, before the file is read.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(size));
        EXPECT_EQ(FileSystem::ReadAllBytes(path), data) << size << " bytes";
    }
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const Engine::Bytes expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(FileSystem::ReadAllBytes("/proc/self/cmdline"), expected);
}

// A bounded read takes a file of up to its bound whole and refuses a larger one before allocating
// for it: a 20 GB (sparse) file, one byte too many, a kernel file that reports no size.
TEST_F(FileSystemTest, ABoundedReadRefusesALargerFileBeforeReadingIt) {
    std::ofstream(P("ten"), std::ios::binary) << "0123456789";
    {
        std::ofstream(P("huge"), std::ios::binary).close();
        // Extends the empty file to 20 GiB without writing data, so it takes up hardly any disk
        // space.
        ASSERT_EQ(::truncate(P("huge").c_str(), off_t{20} << 30), 0);
    }
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const Engine::Bytes cmdline{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The last case reads this file with a bound of 2, which is only a refusal if the content is
    // longer.
    ASSERT_GT(cmdline.size(), 2u);
    struct Case {
        std::string path;
        uint64_t bound;
        std::optional<uint64_t> refusedSize;  // none: read whole
    };
    // The bound is inclusive: ten bytes pass with a bound of 10 and are refused with 9, and the
    // exception then reports the size 10.
    const std::vector<Case> cases = {
        {P("ten"), 10, std::nullopt},
        {P("ten"), 9, 10},
        {P("huge"), uint64_t{1} << 30, uint64_t{20} << 30},
        {"/proc/self/cmdline", cmdline.size(), std::nullopt},
        {"/proc/self/cmdline", 2, std::nullopt},  // refused once past the bound; its size is not told
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " within " + std::to_string(c.bound));
        // rfind with position 0 can match only at the start, so this asks whether the path begins
        // with /proc/.
        const bool kernelFile = c.path.rfind("/proc/", 0) == 0;
        if (!kernelFile && !c.refusedSize) {
            EXPECT_EQ(FileSystem::ReadAllText(c.path, c.bound), "0123456789");
            continue;
        }
        // Both kernel file cases have no refused size, so the bound decides: one that covers the
        // content means a whole read, a smaller one goes on to the refusal below.
        if (kernelFile && c.bound >= cmdline.size()) {
            EXPECT_EQ(FileSystem::ReadAllBytes(c.path, c.bound), cmdline);
            continue;
        }
        try {
            FileSystem::ReadAllBytes(c.path, c.bound);
            ADD_FAILURE() << "read whole";
        } catch (const Engine::FileTooLargeException& e) {
            if (c.refusedSize) {
                EXPECT_EQ(e.Size(), *c.refusedSize);
            }
            // Holds for kernel files too: the exact size is unknown there, but the reported one
            // must lie above the bound.
            EXPECT_GT(e.Size(), c.bound);
            EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
        }
    }
}

TEST_F(FileSystemTest, FailedWriteKeepsTheOldFileWhole) {
    FileSystem::WriteAllText(P("keep"), "old");
    // Renaming a file over a non-empty folder fails after the temporary file was written.
    fs::create_directory(P("target"));
    std::ofstream(P("target/inside")) << "x";
    EXPECT_THROW(FileSystem::WriteAllText(P("target"), "new"), IOException);
    EXPECT_EQ(FileSystem::ReadAllText(P("keep")), "old");
    // GetFiles lists files directly in the folder and no folders, so target and the file inside it
    // do not appear, while a leftover temporary file beside them would.
    EXPECT_EQ(FileSystem::GetFiles(dir.str()), std::vector<std::string>{P("keep")});  // no temporary left
}

// Each operation must fail with an IOException whose text contains the test folder's path; an
// exception of another type escapes the catch and fails the test.
TEST_F(FileSystemTest, FailuresNameThePath) {
    struct Case {
        const char* name;
        std::function<void()> op;
    };
    FileSystem::WriteAllText(P("file"), "x");
    const Case cases[] = {
        {"read missing", [&] { FileSystem::ReadAllBytes(P("missing")); }},
        {"read folder", [&] { FileSystem::ReadAllBytes(dir.str()); }},
        {"write in missing folder", [&] { FileSystem::WriteAllText(P("no/such/file"), "x"); }},
        {"folder under a file", [&] { FileSystem::CreateDirectory(P("file/sub")); }},
        {"list missing", [&] { FileSystem::GetFiles(P("missing")); }},
    };
    for (const auto& c : cases) {
        try {
            c.op();
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const IOException& e) {
            EXPECT_NE(std::string(e.what()).find(dir.str()), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST_F(FileSystemTest, FoldersFilesAndDeletes) {
    FileSystem::CreateDirectory(P("x/y/z"));
    // Creating a folder that exists is no error, and missing parents are made on the way.
    FileSystem::CreateDirectory(P("x/y/z"));
    EXPECT_TRUE(FileSystem::DirectoryExists(P("x/y/z")));
    EXPECT_FALSE(FileSystem::FileExists(P("x/y")));
    // b is written before a, yet the listing is expected in name order.
    FileSystem::WriteAllText(P("x/b"), "1");
    FileSystem::WriteAllText(P("x/a"), "2");
    EXPECT_EQ(FileSystem::GetFiles(P("x")), (std::vector<std::string>{P("x/a"), P("x/b")}));
    // Only direct children are listed: x/y, but not x/y/z.
    EXPECT_EQ(FileSystem::GetDirectories(P("x")), std::vector<std::string>{P("x/y")});
    FileSystem::DeleteFile(P("x/a"));
    // Deleting a file that is already gone does not throw.
    FileSystem::DeleteFile(P("x/a"));
    EXPECT_FALSE(FileSystem::FileExists(P("x/a")));
    EXPECT_TRUE(FileSystem::FileExists(P("x/b")));
}

// What stands at a path where a file belongs: only a regular file of its own that opens for reading
// passes; a FIFO is refused at once rather than waited on.
TEST_F(FileSystemTest, EntriesThatAreNotReadableFilesAreNamedAndNeverWaitedOn) {
    FileSystem::WriteAllText(P("file"), "x");
    fs::create_directories(P("folder/sub"));
    fs::create_symlink(P("file"), P("link-to-file"));
    fs::create_symlink(P("folder"), P("link-to-folder"));
    fs::create_symlink(P("nowhere"), P("dangling"));
    ASSERT_EQ(::mkfifo(P("fifo").c_str(), 0600), 0);
    struct Case {
        const char* name;
        FileSystem::EntryKind kind;
        const char* why;
    };
    using Kind = FileSystem::EntryKind;
    // Links are not followed, so even a dangling one is a Link and not None. A missing entry gives
    // the same empty reason as a good file; only the kind tells them apart.
    for (Case c : {Case{"file", Kind::File, ""}, Case{"missing", Kind::None, ""},
                   Case{"folder", Kind::Directory, "a folder"}, Case{"link-to-file", Kind::Link, "a link"},
                   Case{"link-to-folder", Kind::Link, "a link"}, Case{"dangling", Kind::Link, "a link"},
                   Case{"fifo", Kind::Special, "a FIFO, socket or device"}}) {
        EXPECT_EQ(FileSystem::KindOf(P(c.name)), c.kind) << c.name;
        EXPECT_EQ(FileSystem::WhyNotAReadableFile(P(c.name)), c.why) << c.name;
    }
    // Opening a FIFO for reading normally blocks until someone opens it for writing, so a plain
    // open would hang the test here.
    EXPECT_THROW(FileSystem::ReadAllBytes(P("fifo")), IOException);
    // Reading does follow a link, although WhyNotAReadableFile gives a reason against it.
    EXPECT_EQ(FileSystem::ReadAllBytes(P("link-to-file")), Engine::Bytes{'x'});
    // Read permission means nothing to the super-user.
    FileSystem::WriteAllText(P("locked"), "x");
    fs::permissions(P("locked"), fs::perms::none);
    if (::geteuid() != 0) {
        EXPECT_NE(FileSystem::WhyNotAReadableFile(P("locked")).find("not readable"), std::string::npos);
    }
}

// Removing takes a link itself, never what it points at; moving replaces whatever is at the target.
TEST_F(FileSystemTest, EntriesAreRemovedAndMovedWhateverTheyAre) {
    FileSystem::CreateDirectory(P("kept"));
    FileSystem::WriteAllText(P("kept/precious"), "p");
    fs::create_symlink(P("kept"), P("link"));
    FileSystem::RemoveEntry(P("link"));
    EXPECT_EQ(FileSystem::KindOf(P("link")), FileSystem::EntryKind::None);
    EXPECT_EQ(FileSystem::ReadAllText(P("kept/precious")), "p");
    FileSystem::CreateDirectory(P("tree/a/b"));
    FileSystem::WriteAllText(P("tree/a/b/f"), "f");
    FileSystem::RemoveEntry(P("tree"));
    // Removing an entry that is no longer there is accepted.
    FileSystem::RemoveEntry(P("tree"));
    EXPECT_EQ(FileSystem::KindOf(P("tree")), FileSystem::EntryKind::None);

    // A folder over a file, a file over a folder that holds something, a FIFO over a link.
    FileSystem::CreateDirectory(P("from-folder/x"));
    FileSystem::WriteAllText(P("to-file"), "old");
    // A plain rename cannot put a folder over a file or a file over a folder, so the move has to
    // clear the target first.
    FileSystem::MoveEntry(P("from-folder"), P("to-file"));
    EXPECT_TRUE(FileSystem::DirectoryExists(P("to-file/x")));
    FileSystem::WriteAllText(P("from-file"), "new");
    FileSystem::MoveEntry(P("from-file"), P("to-file"));
    EXPECT_EQ(FileSystem::ReadAllText(P("to-file")), "new");
    ASSERT_EQ(::mkfifo(P("fifo").c_str(), 0600), 0);
    fs::create_symlink(P("kept"), P("to-link"));
    FileSystem::MoveEntry(P("fifo"), P("to-link"));
    EXPECT_EQ(FileSystem::KindOf(P("to-link")), FileSystem::EntryKind::Special);
    // Only the link was replaced; the folder it pointed to keeps its content.
    EXPECT_EQ(FileSystem::ReadAllText(P("kept/precious")), "p");
    EXPECT_THROW(FileSystem::MoveEntry(P("missing"), P("anywhere")), IOException);
}

TEST_F(FileSystemTest, PersistentDataPathIsASettingThatResetRestores) {
    const std::string original = FileSystem::PersistentDataPath();
    EXPECT_FALSE(original.empty());
    FileSystem::SetPersistentDataPath(dir.str());
    EXPECT_EQ(FileSystem::PersistentDataPath(), dir.str());
    // Resetting the runtime drops the path set above and brings back the one read at the start.
    Engine::Runtime::Reset();
    EXPECT_EQ(FileSystem::PersistentDataPath(), original);
}
