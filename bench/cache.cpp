// Throughput of the disk cache: 1,000 items of 64 KB saved and loaded through the cache (loads also in
// a group that checks each file's hash), beside plain file writes and reads of the same data in the
// same run. Compare the bytes_per_second columns.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/management/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/FileSystem.h"
#include "framework/util/xxHashUtil.h"

namespace {

constexpr int kItems = 1000;
constexpr size_t kItemBytes = 64 * 1024;

using Tarsil::AssetManagement::CacheErrorEnum;
using Tarsil::AssetManagement::SharedBytes;
using Tarsil::Caching::CacheManager;
using Tarsil::Caching::CachingConstants;

// A fresh folder under the system's temporary folder, removed afterwards.
struct ScratchFolder {
    std::string path;
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlo-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

std::vector<SharedBytes> MakeItems() {
    std::vector<SharedBytes> items;
    for (int i = 0; i < kItems; ++i) {
        auto bytes = std::make_shared<Engine::Bytes>(kItemBytes);
        for (size_t j = 0; j < kItemBytes; ++j)
            (*bytes)[j] = static_cast<uint8_t>((i * 31 + j) & 0xff);
        items.push_back(std::move(bytes));
    }
    return items;
}

struct CacheRig {
    ScratchFolder folder;
    std::shared_ptr<CacheManager> cache;
    explicit CacheRig(bool verify = false) {
        Engine::Runtime::Reset();
        Engine::Log::SetEchoLevel(Engine::LogLevel::Error);
        Engine::FileSystem::SetPersistentDataPath(folder.path);
        Tarsil::AssetManagement::AssetManager::Instance();
        cache = Make<CacheManager>();
        cache->InitCacheGroup("Bench", CachingConstants::MAX_BYTES_UNLIMITED, CachingConstants::EXPIRY_NONE(),
                              verify);
    }
    ~CacheRig() {
        cache->Dispose();
        Engine::Runtime::Reset();
    }
    // Drives frames until every request has been answered.
    static void Drive(const int& answered) {
        Engine::Runtime::RunUntil([&] { return answered == kItems; }, 1e9);
    }
    void SaveAll(const std::vector<SharedBytes>& items, benchmark::State& state) {
        int answered = 0;
        for (int i = 0; i < kItems; ++i)
            cache->SaveFileToCache("Bench", "item-" + std::to_string(i), items[i],
                                   [&](bool ok, CacheErrorEnum, const std::string& text) {
                                       if (!ok) state.SkipWithError(text.c_str());
                                       ++answered;
                                   });
        Drive(answered);
    }
};

void BM_CacheSave1000x64KB(benchmark::State& state) {
    const auto items = MakeItems();
    CacheRig rig;
    for (auto _ : state)
        rig.SaveAll(items, state);
    state.SetBytesProcessed(state.iterations() * kItems * static_cast<int64_t>(kItemBytes));
}
BENCHMARK(BM_CacheSave1000x64KB)->Unit(benchmark::kMillisecond)->UseRealTime();

// With verify, every load asks for the hash the item was saved with, and the cache checks the bytes.
void CacheLoad(benchmark::State& state, bool verify) {
    const auto items = MakeItems();
    CacheRig rig(verify);
    rig.SaveAll(items, state);
    std::vector<std::optional<std::string>> hashes(kItems);
    if (verify)
        for (int i = 0; i < kItems; ++i)
            hashes[i] = Tarsil::Util::xxHashUtil::xxHashToHexString(*items[i]);
    for (auto _ : state) {
        int answered = 0;
        for (int i = 0; i < kItems; ++i)
            rig.cache->LoadFileFromCache(
                "Bench", "item-" + std::to_string(i),
                [&](bool ok, SharedBytes bytes, CacheErrorEnum, const std::string& text) {
                    if (!ok || bytes->size() != kItemBytes) state.SkipWithError(text.c_str());
                    ++answered;
                },
                hashes[i]);
        CacheRig::Drive(answered);
    }
    state.SetBytesProcessed(state.iterations() * kItems * static_cast<int64_t>(kItemBytes));
}

void BM_CacheLoad1000x64KB(benchmark::State& state) {
    CacheLoad(state, false);
}
BENCHMARK(BM_CacheLoad1000x64KB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CacheLoadVerified1000x64KB(benchmark::State& state) {
    CacheLoad(state, true);
}
BENCHMARK(BM_CacheLoadVerified1000x64KB)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the same bytes through plain stdio on the calling thread.
void BM_PlainWrite1000x64KB(benchmark::State& state) {
    const auto items = MakeItems();
    ScratchFolder folder;
    for (auto _ : state) {
        for (int i = 0; i < kItems; ++i) {
            const std::string path = folder.path + "/item-" + std::to_string(i);
            FILE* f = std::fopen(path.c_str(), "wb");
            if (!f || std::fwrite(items[i]->data(), 1, kItemBytes, f) != kItemBytes)
                state.SkipWithError("write");
            if (f) std::fclose(f);
        }
    }
    state.SetBytesProcessed(state.iterations() * kItems * static_cast<int64_t>(kItemBytes));
}
BENCHMARK(BM_PlainWrite1000x64KB)->Unit(benchmark::kMillisecond)->UseRealTime();

// The engine's write: each file whole to a temporary file, then renamed over the target.
void BM_ReplacingWrite1000x64KB(benchmark::State& state) {
    const auto items = MakeItems();
    ScratchFolder folder;
    for (auto _ : state)
        for (int i = 0; i < kItems; ++i)
            Engine::FileSystem::WriteAllBytes(folder.path + "/item-" + std::to_string(i), *items[i]);
    state.SetBytesProcessed(state.iterations() * kItems * static_cast<int64_t>(kItemBytes));
}
BENCHMARK(BM_ReplacingWrite1000x64KB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainRead1000x64KB(benchmark::State& state) {
    const auto items = MakeItems();
    ScratchFolder folder;
    for (int i = 0; i < kItems; ++i)
        Engine::FileSystem::WriteAllBytes(folder.path + "/item-" + std::to_string(i), *items[i]);
    for (auto _ : state) {
        // Each file into memory of its own, all held at once, as the cache hands them out.
        std::vector<std::vector<uint8_t>> buffers(kItems);
        for (int i = 0; i < kItems; ++i) {
            const std::string path = folder.path + "/item-" + std::to_string(i);
            buffers[i].resize(kItemBytes);
            FILE* f = std::fopen(path.c_str(), "rb");
            if (!f || std::fread(buffers[i].data(), 1, kItemBytes, f) != kItemBytes)
                state.SkipWithError("read");
            if (f) std::fclose(f);
        }
        benchmark::DoNotOptimize(buffers.data());
    }
    state.SetBytesProcessed(state.iterations() * kItems * static_cast<int64_t>(kItemBytes));
}
BENCHMARK(BM_PlainRead1000x64KB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
