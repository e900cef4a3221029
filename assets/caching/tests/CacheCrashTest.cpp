// A process that saves into the cache is killed at varied moments, again and again; the cache it
// leaves behind must never serve bytes other than those whose hash a load asks for.
//
// The saving process is this test binary run again on this one test, told by the environment to
// play the child. It reports each step through a pipe, so the parent kills it at points counted in
// steps instead of time. Once a save batch's job has written every file and before any frame runs its
// completion (the index write), it waits for the parent's word, so that moment is hit exactly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/management/AssetManager.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/threading/ThreadPool.h"

extern char** environ;

using Engine::FileSystem;
using Tarsil::AssetManagement::CacheErrorEnum;
using Tarsil::AssetManagement::SharedBytes;
using Tarsil::Caching::CacheManager;
using Tarsil::Caching::CachingConstants;
namespace fs = std::filesystem;

namespace {

constexpr const char* kChildFolderVariable = "VEXLO_CACHE_CRASH_FOLDER";
constexpr const char* kChildRunVariable = "VEXLO_CACHE_CRASH_RUN";
constexpr int kProgressFd = 100;  // child to parent: one byte a step
constexpr int kAnswerFd = 101;    // parent to child: go on after a batch's job has ended
constexpr char kStep = 'S';
constexpr char kJobEnded = 'W';

constexpr const char* kGroup = "Crash";
constexpr int kItems = 200;
constexpr int kItemsPerBatch = 25;
constexpr int kBatchesPerRun = 12;
constexpr size_t kItemBytes = 256;  // every version of an item has the same size
constexpr int kRounds = 12;

std::string ItemID(int item) {
    char id[16];
    std::snprintf(id, sizeof id, "item-%03d", item);
    return id;
}

// A version of an item's bytes; the header names item and version, the rest follows from them.
Engine::Bytes Content(int item, int version) {
    Engine::Bytes bytes(kItemBytes);
    const int n =
        std::snprintf(reinterpret_cast<char*>(bytes.data()), kItemBytes, "item-%03d v%06d|", item, version);
    for (size_t j = static_cast<size_t>(n); j < kItemBytes; ++j)
        bytes[j] = static_cast<uint8_t>(item * 131 + version * 31 + static_cast<int>(j) * 7);
    return bytes;
}

// Whether the bytes are, whole, one of the versions the child saved for the item.
bool IsAVersionOf(const Engine::Bytes& bytes, int item) {
    int parsedItem = -1, version = -1;
    const std::string head(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 32));
    if (std::sscanf(head.c_str(), "item-%d v%d|", &parsedItem, &version) != 2) return false;
    return parsedItem == item && bytes == Content(item, version);
}

class CacheCrashTest : public Engine::Testing::EngineTest {
protected:
    // The child: saves new versions of items in batches until it is killed.
    [[noreturn]] void RunChild(const std::string& folder, int run) {
        FileSystem::SetPersistentDataPath(folder);
        Tarsil::AssetManagement::AssetManager::Instance();
        auto cache = Make<CacheManager>();
        cache->InitCacheGroup(kGroup, CachingConstants::MAX_BYTES_UNLIMITED,
                              CachingConstants::EXPIRY_THIRTY_DAYS(), true);
        // Leftovers of the killed run go first; saves into the group wait for them.
        Engine::Runtime::RunUntil(
            [&] { return cache->PendingRequestCount() == 0 && Engine::ThreadPool::PendingCount() == 0; },
            1e6);
        std::mt19937 rng(7919u * static_cast<unsigned>(run) + 1u);
        std::vector<int> order(kItems);
        for (int i = 0; i < kItems; ++i)
            order[i] = i;
        for (int batch = 0; batch < kBatchesPerRun; ++batch) {
            std::shuffle(order.begin(), order.end(), rng);
            const int count = run == 0 && batch == 0 ? kItems : kItemsPerBatch;
            int answered = 0;
            std::vector<std::pair<std::string, Engine::Bytes>> written;
            for (int k = 0; k < count; ++k) {
                auto bytes = std::make_shared<const Engine::Bytes>(Content(order[k], run * 1000 + batch));
                cache->SaveFileToCache(kGroup, ItemID(order[k]), bytes,
                                       [&answered](bool, CacheErrorEnum, const std::string&) { ++answered; });
                written.emplace_back(cache->GetAbsolutePathToFileInCache(kGroup, ItemID(order[k])), *bytes);
            }
            // Looked at from the last path on: the job writes in path order, so one read per look
            // tells most of the time.
            std::sort(written.begin(), written.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
            Frames(1);  // the batch's job starts; no frame runs its completion until the parent says so
            for (size_t looks = 0; !HoldTheirBytes(written); ++looks) {
                Report(kStep);
                if (looks > 1'000'000) ::_exit(5);
            }
            Report(kJobEnded);
            char word = 0;
            if (::read(kAnswerFd, &word, 1) != 1) ::_exit(2);
            while (answered < count) {
                Report(kStep);
                Frames(1);
            }
        }
        ::_exit(0);
    }

    static void Report(char what) {
        if (::write(kProgressFd, &what, 1) != 1) ::_exit(2);
    }
    static bool HoldTheirBytes(const std::vector<std::pair<std::string, Engine::Bytes>>& files) {
        for (const auto& [path, bytes] : files) {
            try {
                if (FileSystem::ReadAllBytes(path) != bytes) return false;
            } catch (const Engine::IOException&) {
                return false;
            }
        }
        return true;
    }

    struct KillPoint {
        char kind;  // kStep or kJobEnded
        int count;  // killed at this report of that kind
    };

    // Runs one child over the folder and kills it at the point; returns whether it was killed there.
    bool RunAndKill(const std::string& folder, int run, KillPoint at) {
        int progress[2], answer[2];
        if (::pipe2(progress, O_CLOEXEC) != 0 || ::pipe2(answer, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "pipe";
            return false;
        }
        for (int fd : {progress[0], progress[1], answer[0], answer[1]})
            if (fd >= kProgressFd) {
                ADD_FAILURE() << "descriptor " << fd << " is in the child's range";
                return false;
            }
        // Everything the child needs is made before fork: between fork and exec it only moves
        // descriptors.
        const std::string filter =
            std::string("--gtest_filter=") +
            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "." +
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::vector<std::string> args = {"/proc/self/exe", filter};
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            env.emplace_back(*e);
        env.push_back(std::string(kChildFolderVariable) + "=" + folder);
        env.push_back(std::string(kChildRunVariable) + "=" + std::to_string(run));
        std::vector<char*> argv, envp;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);

        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::dup2(progress[1], kProgressFd) < 0 || ::dup2(answer[0], kAnswerFd) < 0) ::_exit(3);
            if (devNull >= 0) ::dup2(devNull, STDOUT_FILENO);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(4);
        }
        ::close(progress[1]);
        ::close(answer[0]);
        if (devNull >= 0) ::close(devNull);
        if (pid < 0) {
            ADD_FAILURE() << "fork";
            ::close(progress[0]);
            ::close(answer[1]);
            return false;
        }

        // A child that dies on its own must fail the test, not end this process through SIGPIPE.
        struct sigaction ignore {
        }, previous{};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &previous);
        bool killed = false;
        int steps = 0, jobsEnded = 0;
        char report = 0;
        while (!killed && ::read(progress[0], &report, 1) == 1) {
            const int seen = report == kJobEnded ? ++jobsEnded : ++steps;
            if (report == at.kind && seen == at.count) {
                ::kill(pid, SIGKILL);
                killed = true;
            } else if (report == kJobEnded) {
                const char go = 'g';
                if (::write(answer[1], &go, 1) != 1) break;
            }
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(progress[0]);
        ::close(answer[1]);
        ::sigaction(SIGPIPE, &previous, nullptr);
        if (killed) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "run " << run;
        } else {
            // It ran all its batches before the kill point came.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "run " << run << " ended with " << status;
        }
        return killed;
    }
};

}  // namespace

TEST_F(CacheCrashTest, KilledWhileSavingNeverServesBytesOfAnotherHash) {
    if (const char* folder = std::getenv(kChildFolderVariable))
        RunChild(folder, std::atoi(std::getenv(kChildRunVariable)));

    Engine::Testing::TempDir dir;
    std::mt19937 rng(20240611u);
    int killedAfterAJob = 0;
    for (int run = 0; run < kRounds; ++run) {
        KillPoint at{};
        if (run == 0)
            at = {kJobEnded, 2};  // the first batch, which saves every item, gets listed
        else if (run == kRounds - 1 || rng() % 2 == 0)
            at = {kJobEnded, static_cast<int>(1 + rng() % 4)};
        else
            at = {kStep, static_cast<int>(1 + rng() % 400)};
        const bool killed = RunAndKill(dir.str(), run, at);
        if (killed && at.kind == kJobEnded) ++killedAfterAJob;
    }
    ASSERT_GE(killedAfterAJob, 2);

    // The state the kills left: listed items whose file holds other bytes of the listed size.
    const std::string root = dir.str() + CacheManager::CACHE_FOLDER;
    const auto listed = nlohmann::json::parse(FileSystem::ReadAllText(root + "/" + kGroup + ".dat"))["Items"];
    int vouchedForOtherBytes = 0;
    for (const auto& [id, record] : listed.items()) {
        const auto bytes = FileSystem::ReadAllBytes(root + "/" + kGroup + "/" +
                                                    Tarsil::Caching::CacheGroupVO::FileNameForItem(id));
        if (static_cast<int64_t>(bytes.size()) == record["BytesTotal"].get<int64_t>() &&
            CacheManager::ContentHash(bytes) != record["MD5"].get<std::string>())
            ++vouchedForOtherBytes;
    }
    EXPECT_GT(vouchedForOtherBytes, 0) << "no kill fell between a batch's writes and its index";

    // The next run asks for every listed item with the hash it lists, as clients do.
    FileSystem::SetPersistentDataPath(dir.str());
    Tarsil::AssetManagement::AssetManager::Instance();
    auto cache = Make<CacheManager>();
    cache->InitCacheGroup(kGroup, CachingConstants::MAX_BYTES_UNLIMITED,
                          CachingConstants::EXPIRY_THIRTY_DAYS(), true);
    const auto loadAll = [&](std::vector<int>& served, std::vector<int>& refused) {
        struct Asked {
            int item;
            std::string hash;
            int calls = 0;
            bool ok = false;
            SharedBytes bytes;
            CacheErrorEnum code = CacheErrorEnum::NONE;
        };
        std::vector<std::shared_ptr<Asked>> asked;
        for (const auto& [id, item] : cache->GetCacheGroup(kGroup)->Items()) {
            auto a = std::make_shared<Asked>();
            a->item = std::atoi(id.c_str() + 5);
            a->hash = item->MD5.value_or("");
            asked.push_back(a);
            cache->LoadFileFromCache(
                kGroup, id,
                [a](bool ok, SharedBytes bytes, CacheErrorEnum code, const std::string&) {
                    ++a->calls;
                    a->ok = ok;
                    a->bytes = std::move(bytes);
                    a->code = code;
                },
                item->MD5);
        }
        RunUntil([&] { return cache->PendingRequestCount() == 0 && Engine::ThreadPool::PendingCount() == 0; },
                 1e6);
        Frames(3);
        for (const auto& a : asked) {
            ASSERT_EQ(a->calls, 1) << ItemID(a->item);
            if (a->ok) {
                ASSERT_TRUE(a->bytes) << ItemID(a->item);
                EXPECT_EQ(CacheManager::ContentHash(*a->bytes), a->hash) << ItemID(a->item);
                EXPECT_TRUE(IsAVersionOf(*a->bytes, a->item)) << ItemID(a->item);
                served.push_back(a->item);
            } else {
                EXPECT_EQ(a->bytes, nullptr) << ItemID(a->item);
                EXPECT_EQ(a->code, CacheErrorEnum::MD5_DOESNT_MATCH) << ItemID(a->item);
                refused.push_back(a->item);
            }
        }
    };
    std::vector<int> served, refused;
    loadAll(served, refused);
    EXPECT_FALSE(served.empty());
    EXPECT_EQ(refused.size(), static_cast<size_t>(vouchedForOtherBytes));

    // What was refused is gone; everything still listed is served, and nothing unlisted is left.
    std::vector<int> servedAgain, refusedAgain;
    loadAll(servedAgain, refusedAgain);
    EXPECT_EQ(servedAgain.size(), served.size());
    EXPECT_TRUE(refusedAgain.empty());
    size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        EXPECT_EQ(e.path().filename().string().find(FileSystem::TEMPORARY_MARKER), std::string::npos)
            << e.path();
        ++files;
    }
    EXPECT_EQ(files, served.size() + 1);  // the items and the index
    cache->Dispose();
}
