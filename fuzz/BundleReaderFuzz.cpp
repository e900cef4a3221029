// Opens the input as a bundle and loads every entry as the kind its name gives, and as a prefab.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/PrefabLoadError.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Above every level: the refusals the inputs cause are not echoed.
    Engine::Log::SetEchoLevel(static_cast<Engine::LogLevel>(3));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto bundle = Engine::AssetBundle::LoadFromMemory(std::vector<uint8_t>(data, data + size));
    if (!bundle) return 0;
    // Small enough that a hostile entry cannot take the fuzzer's memory, large enough for real ones.
    bundle->SetMaxEntryBytes(4u << 20);
    const auto names = bundle->GetAllAssetNames();
    for (const auto& name : names) {
        for (auto kind : {Engine::AssetKind::Any, Engine::AssetKind::Prefab}) {
            try {
                bundle->LoadAsset(name, kind);
            } catch (const std::exception&) {
            }
        }
    }
    bundle->Unload(true);
    Engine::Log::Clear();
    return 0;
}
