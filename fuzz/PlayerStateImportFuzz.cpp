// Opens the input as the local game server opens its --state file: an SQLite database, a player
// state of the earlier JSON format (imported), or anything else (set aside). Each input is written
// to a file of its own in a private folder, which is emptied after it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "devserver/PlayerState.h"
#include "engine/core/Log.h"

namespace {

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        std::error_code error;
        const auto shm = std::filesystem::path("/dev/shm");
        const auto base =
            std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path();
        auto made = base / ("player-state-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made, error);
        return made;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Above every level: the warnings the inputs cause are not echoed.
    Engine::Log::SetEchoLevel(static_cast<Engine::LogLevel>(3));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = Folder() / "players.db";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        Vexlo::DevServer::PlayerState state;
        bool failed = false;
        state.SetFile(file.string(), &failed);
        if (!failed) {
            state.Find("G-1");
            state.CreditOnce("G-1", "fuzz", 1, 0);
        }
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), error))
        std::filesystem::remove_all(entry.path(), error);
    Engine::Log::Clear();
    return 0;
}
