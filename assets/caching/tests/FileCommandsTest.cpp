/*
 * Runs the save, load and delete disk commands against a temporary folder and checks what they
 * leave on disk and what they report. Execute only starts a command: its file work runs as a job
 * under AssetManager::sz_FileSystemLock, and the end of that job is noticed on a later frame, so a
 * test has to drive frames before it looks at the result. Tests that need a fixed order of events
 * hold that lock themselves, which keeps the jobs waiting until they release it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "assets/caching/DeleteFromDiskCommand.h"
#include "assets/caching/LoadFromDiskCommand.h"
#include "assets/caching/SaveToDiskCommand.h"
#include "assets/management/AssetManager.h"
#include "engine/testing/EngineTest.h"
#include "framework/util/xxHashUtil.h"

using namespace Tarsil::AssetManagement;
using Engine::FileSystem;
using Tarsil::Command::CommandStateEnum;
namespace fs = std::filesystem;

namespace {
class FileCommandsTest : public Engine::Testing::EngineTest {
protected:
    // gtest builds a new fixture object for each test, so every test gets its own folder. The
    // persistent data path is pointed at the same folder in which P() builds its absolute paths.
    void SetUp() override {
        EngineTest::SetUp();
        FileSystem::SetPersistentDataPath(dir.str());
    }
    std::string P(const std::string& rel) const { return (dir.path() / rel).string(); }

    // Starts the command and drives frames until it has completed; counts its completions.
    template <typename C>
    int Run(const std::shared_ptr<C>& cmd) {
        int completed = 0;
        // Keeps the command from disposing itself on completion, since callers read its results
        // afterwards and dispose it themselves.
        cmd->SetWillDisposeOnComplete(false);
        cmd->OnComplete().Add([&] { ++completed; });
        cmd->Execute();
        // Completion has to come on a later frame even when there is nothing to do; the test of
        // empty inputs relies on this check.
        EXPECT_EQ(completed, 0) << "completed inside Execute";
        // Stops at the first completion, so a returned 1 also means that the command did not
        // complete twice on that frame.
        RunUntil([&] { return completed > 0; }, 1e6);
        return completed;
    }

    // Tells whether the job is over. A free lock alone does not prove it, as a queued job may not
    // have taken the lock yet, so the pool must have nothing pending either. The lock is given
    // back at once, and a false answer only makes RunUntil ask again.
    static bool LockIsFree() {
        if (!AssetManager::sz_FileSystemLock.try_lock()) return false;
        AssetManager::sz_FileSystemLock.unlock();
        return Engine::ThreadPool::PendingCount() == 0;
    }

    Engine::Testing::TempDir dir;
};
}  // namespace

TEST_F(FileCommandsTest, SaveCreatesMissingFoldersAndReplacesWholeFiles) {
    FileSystem::CreateDirectory(P("x"));
    // Longer than the new content on purpose: a save that wrote over the file without truncating
    // it would leave a tail behind "new".
    FileSystem::WriteAllText(P("x/old"), "a much longer old content");
    auto save = Make<SaveToDiskCommand>(FileDataMap{
        {P("x/old"), std::make_shared<const Engine::Bytes>(Engine::Bytes{'n', 'e', 'w'})},
        {P("deep/er/file"), std::make_shared<const Engine::Bytes>(Engine::Bytes{1, 2, 3})},
    });
    EXPECT_EQ(Run(save), 1);
    EXPECT_TRUE(save->WasSuccessful);
    EXPECT_FALSE(save->Exception);
    EXPECT_EQ(FileSystem::ReadAllText(P("x/old")), "new");
    // Neither deep nor deep/er existed before, so the save has to create the whole chain of
    // folders.
    EXPECT_EQ(FileSystem::ReadAllBytes(P("deep/er/file")), (Engine::Bytes{1, 2, 3}));
    save->Dispose();
}

TEST_F(FileCommandsTest, LoadHandsOutBytesOnlyForListedPathsAfterSuccess) {
    FileSystem::WriteAllText(P("a"), "AAA");
    // An empty file must come back as an empty buffer, not as null, because null means that there
    // is no data for the path.
    FileSystem::WriteAllText(P("b"), "");
    auto load = Make<LoadFromDiskCommand>(std::vector<std::string>{P("a"), P("b")});
    EXPECT_EQ(load->GetFileData(P("a")), nullptr);
    Run(load);
    ASSERT_TRUE(load->WasSuccessful);
    ASSERT_TRUE(load->GetFileData(P("a")));
    EXPECT_EQ(std::string(load->GetFileData(P("a"))->begin(), load->GetFileData(P("a"))->end()), "AAA");
    ASSERT_TRUE(load->GetFileData(P("b")));
    EXPECT_TRUE(load->GetFileData(P("b"))->empty());
    EXPECT_EQ(load->GetFileData(P("c")), nullptr);
    // Bytes taken before Dispose must stay valid after it: the buffer still has the 3 bytes of
    // "AAA".
    auto kept = load->GetFileData(P("a"));
    load->Dispose();
    EXPECT_EQ(kept->size(), 3u);
}

TEST_F(FileCommandsTest, LoadHashesTheFilesItIsAskedToAlone) {
    FileSystem::WriteAllText(P("a"), "AAA");
    FileSystem::WriteAllText(P("b"), "BBB");
    // The first list names the files to load, the second the ones to hash. Since b is only in the
    // first, its hash stays nullopt even after success.
    auto load = Make<LoadFromDiskCommand>(LoadFromDiskRequest{{P("a"), P("b")}, {P("a")}, {}});
    EXPECT_EQ(load->GetFileHash(P("a")), std::nullopt);
    Run(load);
    ASSERT_TRUE(load->WasSuccessful);
    EXPECT_EQ(load->GetFileHash(P("a")),
              Tarsil::Util::xxHashUtil::xxHashToHexString(Engine::Bytes{'A', 'A', 'A'}));
    EXPECT_EQ(load->GetFileHash(P("b")), std::nullopt);
    load->Dispose();

    // A failed load hands out no hash either.
    auto failed =
        Make<LoadFromDiskCommand>(LoadFromDiskRequest{{P("a"), P("missing")}, {P("a"), P("missing")}, {}});
    // File a could be read and hashed, but the missing file fails the load as a whole, and a's
    // hash is withheld with it.
    Run(failed);
    EXPECT_FALSE(failed->WasSuccessful);
    EXPECT_EQ(failed->GetFileHash(P("a")), std::nullopt);
    failed->Dispose();
}

TEST_F(FileCommandsTest, FailuresStopTheJobAndHandOutNothing) {
    FileSystem::WriteAllText(P("first"), "1");
    FileSystem::WriteAllText(P("third"), "3");
    struct Case {
        const char* name;
        std::vector<std::string> paths;
    };
    // Each case lists the readable file "first" before the entry that fails. Listing a path twice
    // is a failure too, even though the file exists.
    const Case cases[] = {
        {"missing middle file", {P("first"), P("missing"), P("third")}},
        {"path listed twice", {P("first"), P("first")}},
        {"folder instead of file", {P("first"), dir.str()}},
    };
    for (const auto& c : cases) {
        auto load = Make<LoadFromDiskCommand>(c.paths);
        Run(load);
        EXPECT_FALSE(load->WasSuccessful) << c.name;
        EXPECT_TRUE(load->Exception) << c.name;
        EXPECT_FALSE(load->ExceptionMessage().empty()) << c.name;
        // Includes "first", so the null shows that a failed load withholds even the files it could
        // have read.
        for (const auto& p : c.paths)
            EXPECT_EQ(load->GetFileData(p), nullptr) << c.name << " " << p;
        load->Dispose();
    }
}

TEST_F(FileCommandsTest, SaveFailureLeavesEarlierFilesAndNoPartialOnes) {
    FileSystem::WriteAllText(P("blocker"), "a file where a folder is needed");
    // The names sort in the order in which the writes are expected: a_ok before the failure,
    // c_after behind it. The middle entry fails because blocker is a file and cannot serve as a
    // folder.
    auto save = Make<SaveToDiskCommand>(FileDataMap{
        {P("a_ok"), std::make_shared<const Engine::Bytes>(Engine::Bytes{1})},
        {P("blocker/inside"), std::make_shared<const Engine::Bytes>(Engine::Bytes{2})},
        {P("c_after"), std::make_shared<const Engine::Bytes>(Engine::Bytes{3})},
    });
    Run(save);
    EXPECT_FALSE(save->WasSuccessful);
    EXPECT_NE(save->ExceptionMessage().find("blocker"), std::string::npos) << save->ExceptionMessage();
    // A failed save is not rolled back: what was written before the failure stays, and what comes
    // after it is not attempted.
    EXPECT_TRUE(FileSystem::FileExists(P("a_ok")));
    EXPECT_FALSE(FileSystem::FileExists(P("c_after")));
    save->Dispose();
}

TEST_F(FileCommandsTest, DeleteEmptiesFolderTreesAndIgnoresMissingPaths) {
    for (const char* f : {"g/1", "g/sub/2", "g/sub/deeper/3", "other"}) {
        FileSystem::CreateDirectory(fs::path(P(f)).parent_path().string());
        FileSystem::WriteAllText(P(f), "x");
    }
    // One folder tree, one path that does not exist and one plain file. The missing path must not
    // turn the result into a failure.
    auto del = Make<DeleteFromDiskCommand>(std::vector<std::string>{P("g/"), P("nothing/here"), P("other")});
    Run(del);
    EXPECT_TRUE(del->WasSuccessful);
    for (const char* f : {"g/1", "g/sub/2", "g/sub/deeper/3", "other"})
        EXPECT_FALSE(FileSystem::FileExists(P(f))) << f;
    // Only the files go; the folders that held them stay, down to the deepest one.
    EXPECT_TRUE(FileSystem::DirectoryExists(P("g/sub/deeper")));
    del->Dispose();
}

// A link in a folder that is emptied, or named itself, goes as a link: what it points at is not
// touched. So does a FIFO.
TEST_F(FileCommandsTest, DeleteRemovesLinksAndNeverWhatTheyPointAt) {
    for (const char* f : {"outside/keep-1", "outside/deeper/keep-2", "g/own"}) {
        FileSystem::CreateDirectory(fs::path(P(f)).parent_path().string());
        FileSystem::WriteAllText(P(f), "x");
    }
    // A delete that walked through this link would reach keep-1 and keep-2, which lie outside the
    // folder being emptied.
    fs::create_symlink(P("outside"), P("g/linked-folder"));
    fs::create_symlink(P("outside/keep-1"), P("g/linked-file"));
    fs::create_symlink(P("outside"), P("named-link"));
    ASSERT_EQ(::mkfifo(P("g/fifo").c_str(), 0600), 0);
    // With a trailing slash, POSIX path lookup goes through the link to the folder behind it, yet
    // here the link itself has to go and outside has to stay.
    auto del = Make<DeleteFromDiskCommand>(std::vector<std::string>{P("g/"), P("named-link/")});
    Run(del);
    EXPECT_TRUE(del->WasSuccessful);
    EXPECT_TRUE(FileSystem::FileExists(P("outside/keep-1")));
    EXPECT_TRUE(FileSystem::FileExists(P("outside/deeper/keep-2")));
    for (const char* gone : {"g/own", "g/linked-folder", "g/linked-file", "g/fifo", "named-link"})
        EXPECT_EQ(FileSystem::KindOf(P(gone)), FileSystem::EntryKind::None) << gone;
    del->Dispose();
}

TEST_F(FileCommandsTest, EmptyInputsSucceedOnALaterFrame) {
    // Held through their common base class, so that one loop can run all three kinds.
    std::vector<std::shared_ptr<AbstractFileSystemInteractionCommand>> cmds = {
        Make<SaveToDiskCommand>(FileDataMap{}), Make<LoadFromDiskCommand>(std::vector<std::string>{}),
        Make<DeleteFromDiskCommand>(std::vector<std::string>{})};
    for (auto& c : cmds) {
        Run(c);
        EXPECT_TRUE(c->WasSuccessful);
        c->Dispose();
    }
}

TEST_F(FileCommandsTest, JobsWaitForTheLockWhileFramesGoOn) {
    FileSystem::WriteAllText(P("f"), "x");
    AssetManager::sz_FileSystemLock.lock();  // stands for a job that is still running
    auto load = Make<LoadFromDiskCommand>(P("f"));
    // Run() is no use here, as it would wait for a completion that cannot come while this test
    // holds the lock.
    load->SetWillDisposeOnComplete(false);
    load->Execute();
    // A command that waited for the lock on the thread that drives the frames would hang this test
    // instead of staying in EXECUTING.
    Frames(30);
    EXPECT_EQ(load->State(), CommandStateEnum::EXECUTING);
    AssetManager::sz_FileSystemLock.unlock();
    RunUntil([&] { return load->State() == CommandStateEnum::COMPLETE; }, 1e6);
    EXPECT_TRUE(load->WasSuccessful);
    load->Dispose();
}

TEST_F(FileCommandsTest, DisposedWhileRunningNeverCompletesButTheJobEnds) {
    // With the lock held, the job cannot have written its file before the command is disposed.
    AssetManager::sz_FileSystemLock.lock();
    int completed = 0;
    auto save = Make<SaveToDiskCommand>(P("late/file"), Engine::Bytes{9});
    save->OnComplete().Add([&] { ++completed; });
    save->Execute();
    save->Dispose();
    AssetManager::sz_FileSystemLock.unlock();
    // The disposed command reports nothing any more, so the end of its job is read from the lock
    // and the pool. The frames after that give a stray completion the chance to show up.
    RunUntil(LockIsFree, 1e6);
    Frames(3);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(FileSystem::FileExists(P("late/file")));  // the job's file change happens
}

TEST_F(FileCommandsTest, ACommandMadeBeforeTheAssetManagerWasReplacedStillRuns) {
    FileSystem::WriteAllText(P("f"), "x");
    auto load = Make<LoadFromDiskCommand>(P("f"));
    AssetManager::Instance()->Dispose();  // as an in-app restart does, between making and running
    EXPECT_EQ(Run(load), 1);
    EXPECT_TRUE(load->WasSuccessful);
    load->Dispose();
}

TEST_F(FileCommandsTest, ACommandReleasedByAnotherOnTheSameFrameIsNotCalledAgain) {
    FileSystem::WriteAllText(P("f"), "x");
    AssetManager::sz_FileSystemLock.lock();  // both jobs end before the frame that sees them end
    auto first = Make<LoadFromDiskCommand>(P("f"));
    auto second = Make<LoadFromDiskCommand>(P("f"));
    int secondCompleted = 0;
    first->OnComplete().Add([&] {
        second->Dispose();
        second.reset();  // its last owner lets go while the frame's checks are still running
    });
    second->OnComplete().Add([&] { ++secondCompleted; });
    first->Execute();
    second->Execute();
    AssetManager::sz_FileSystemLock.unlock();
    // Waits without driving frames, so that neither command can notice its finished job before the
    // other one's has finished too.
    while (Engine::ThreadPool::PendingCount() != 0)
        std::this_thread::yield();
    // The first command's completion disposes and releases the second while the second's own
    // finished job is still to be noticed; the second's listener must stay silent.
    Frames(2);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(secondCompleted, 0);
}
