/*
 * Gives cache tests a manager over a temporary folder and turns its callback answers into plain
 * records to check. A test calls Save, Load or Delete, gets a Reply that is still blank until the
 * callback fills it, then drives frames with Await or Settle before reading it. Restart swaps the
 * manager but keeps the folder, so what reached the disk can be read back by a new one. The free
 * helpers build payloads and tick values, and ScopedTmpfs supplies a folder with limited space or
 * no write access.
 */
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/caching/CacheManager.h"
#include "assets/management/AssetManager.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"

namespace CacheTesting {

using Tarsil::AssetManagement::CacheErrorEnum;
using Tarsil::AssetManagement::SharedBytes;

constexpr int64_t kTicksPerSecond = 10'000'000;
// The 64-bit operand makes the product 64-bit; the result, 864,000,000,000, would not fit in 32
// bits.
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
constexpr int64_t kMaxTicks = 3155378975999999999;

inline int64_t NowTicks() {
    using namespace std::chrono;
    // Dividing by 100 turns nanoseconds into ticks: one second is 1,000,000,000 ns, hence
    // 10,000,000 ticks, which equals kTicksPerSecond. The sum below then moves the count off the
    // Unix epoch.
    const int64_t unix100ns =
        duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
    return unix100ns + 621355968000000000;
}

inline SharedBytes BytesOf(const std::string& text) {
    return std::make_shared<const Engine::Bytes>(text.begin(), text.end());
}

// A null pointer reads as "(none)" while an empty buffer reads as "", so a failed comparison shows
// which of the two came back.
inline std::string TextOf(const SharedBytes& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : "(none)";
}

// What one request was answered with.
struct Reply {
    // Counted rather than flagged, so a test can tell a request answered twice from one answered
    // once.
    int calls = 0;
    bool ok = false;
    SharedBytes bytes;
    CacheErrorEnum code = CacheErrorEnum::NONE;
    std::string text;
};

// A small tmpfs of its own at a folder; usable only where the process may mount (CI runs as root).
class ScopedTmpfs {
public:
    ScopedTmpfs(const std::string& path, size_t bytes) : m_Path(path) {
        std::filesystem::create_directories(path);
        const std::string options = "size=" + std::to_string(bytes);
        // A refused mount does not throw. The folder then stays an ordinary directory without the
        // size limit, so check mounted() before relying on it.
        m_Mounted = ::mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~ScopedTmpfs() {
        // MNT_DETACH takes the mount out of the tree at once, even if a file on it is still open.
        if (m_Mounted) ::umount2(m_Path.c_str(), MNT_DETACH);
    }
    bool mounted() const { return m_Mounted; }
    bool RemountReadOnly() {
        return ::mount("tmpfs", m_Path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    std::string m_Path;
    bool m_Mounted = false;
};

class CacheTest : public Engine::Testing::EngineTest {
protected:
    using CacheManager = Tarsil::Caching::CacheManager;

    void SetUp() override {
        EngineTest::SetUp();
        // Set before the manager is made, because Root() and Index() expect the cache under this
        // folder.
        Engine::FileSystem::SetPersistentDataPath(dir.str());
        Tarsil::AssetManagement::AssetManager::Instance();
        cache = Make<CacheManager>();
    }
    void TearDown() override {
        // The pointer is still null if SetUp stopped before creating the manager.
        if (cache) cache->Dispose();
        EngineTest::TearDown();
    }

    std::string Root() const { return dir.str() + "/TarsilCache"; }
    std::string Index(const std::string& group) const { return Root() + "/" + group + ".dat"; }
    nlohmann::json ReadIndex(const std::string& group) const {
        return nlohmann::json::parse(Engine::FileSystem::ReadAllText(Index(group)));
    }

    // Starts a fresh manager over the same folder, as the next run of the app would.
    void Restart() {
        // The old manager is disposed first, so two live ones never share the folder.
        cache->Dispose();
        cache = Make<CacheManager>();
    }

    std::shared_ptr<Reply> Save(const std::string& group, const std::string& id, SharedBytes bytes) {
        auto r = std::make_shared<Reply>();
        // The callback holds its own reference to the Reply, so a late answer has somewhere to
        // write even if the test has dropped its copy.
        cache->SaveFileToCache(group, id, std::move(bytes),
                               [r](bool ok, CacheErrorEnum code, const std::string& text) {
                                   ++r->calls;
                                   r->ok = ok;
                                   r->code = code;
                                   r->text = text;
                               });
        return r;
    }
    std::shared_ptr<Reply> Load(const std::string& group, const std::string& id,
                                const std::optional<std::string>& md5 = std::nullopt) {
        auto r = std::make_shared<Reply>();
        cache->LoadFileFromCache(
            group, id,
            [r](bool ok, SharedBytes bytes, CacheErrorEnum code, const std::string& text) {
                ++r->calls;
                r->ok = ok;
                r->bytes = std::move(bytes);
                r->code = code;
                r->text = text;
            },
            md5);
        return r;
    }
    std::shared_ptr<Reply> Delete(const std::string& group, const std::string& id) {
        auto r = std::make_shared<Reply>();
        cache->DeleteFileFromCache(group, id, [r](bool ok, CacheErrorEnum code, const std::string& text) {
            ++r->calls;
            r->ok = ok;
            r->code = code;
            r->text = text;
        });
        return r;
    }

    void Await(const std::shared_ptr<Reply>& r) {
        // Stops at the first answer; to catch a second one, run more frames and check calls again.
        RunUntil([&] { return r->calls > 0; }, 1e6);
    }
    // Drives frames until no request waits and no disk job runs.
    void Settle() {
        // Both counts must be zero in the same check, since a request can wait without a disk job
        // and a job can run without a waiting request.
        RunUntil([&] { return cache->PendingRequestCount() == 0 && Engine::ThreadPool::PendingCount() == 0; },
                 1e6);
        Frames(3);
    }

    // Declared before the manager, so it is destroyed after the fixture's reference to it is gone.
    Engine::Testing::TempDir dir;
    std::shared_ptr<CacheManager> cache;
};

}  // namespace CacheTesting
