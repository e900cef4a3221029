// Reads the input as a prefab document and as a scene document.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/PrefabDocument.h"
#include "engine/assets/PrefabLoadError.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Above every level: the refusals the inputs cause are not echoed.
    Engine::Log::SetEchoLevel(static_cast<Engine::LogLevel>(3));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (auto kind : {Engine::PrefabDocument::Kind::Prefab, Engine::PrefabDocument::Kind::Scene}) {
        try {
            Engine::PrefabDocument::Parse("Fuzz.prefab", text, kind, nullptr);
        } catch (const Engine::PrefabLoadError&) {
        }
    }
    Engine::Log::Clear();
    return 0;
}
