#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assets/caching/AbstractFileSystemInteractionCommand.h"

namespace Vexlo::Lotto::App {

// Reading and writing one record of the encrypted local-file format through the disk commands.
class LocalFileRecords {
public:
    // The most bytes a local file may hold; a larger one is left unread (a record is a few hundred bytes).
    static constexpr uint64_t MAX_FILE_BYTES = uint64_t{4} << 20;

    // The disk command that reads the file (not yet executed), unless it is over MAX_FILE_BYTES.
    static std::shared_ptr<Tarsil::AssetManagement::AbstractFileSystemInteractionCommand> LoadCommand(
        const std::string& path);
    // The disk command that writes the text to the file, replacing it (not yet executed).
    static std::shared_ptr<Tarsil::AssetManagement::AbstractFileSystemInteractionCommand> SaveCommand(
        const std::string& path, const std::string& text);
    // The bytes a finished load command read, or none.
    static Tarsil::AssetManagement::SharedBytes DataOf(
        const Tarsil::AssetManagement::AbstractFileSystemInteractionCommand& load, const std::string& path);
    // The file's size when a finished load command left it unread for being over MAX_FILE_BYTES.
    static std::optional<uint64_t> OversizeOf(
        const Tarsil::AssetManagement::AbstractFileSystemInteractionCommand& load, const std::string& path);
    // Why a file of that size is no record.
    static std::string OversizeReason(uint64_t size);
    // Moves whatever stands at the path to `aside` (replacing what is there), or, failing that, removes
    // it; says which, for the log.
    static std::string SetAside(const std::string& path, const std::string& aside);
    // A file the load left unread for its size is set aside under UNREADABLE_SUFFIX with a warning
    // from `tag`, so that it costs the next start nothing; whether that was so.
    static bool SetAsideWhenOversized(
        const Tarsil::AssetManagement::AbstractFileSystemInteractionCommand& load, const std::string& path,
        const std::string& tag);
    static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";

    // The file's JSON text (zero bytes at its end removed); throws when the bytes are not a whole
    // number of cipher blocks.
    static std::string TextOf(const Tarsil::AssetManagement::SharedBytes& bytes, const std::string& path);

    // A failure's text with the quoted values taken out, so that a log line carries no player data.
    static std::string RedactedReason(const std::string& reason);
    // The name of the file's path without its folder.
    static std::string FileName(const std::string& path);
};

}  // namespace Vexlo::Lotto::App
