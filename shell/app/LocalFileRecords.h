#pragma once

#include <memory>
#include <optional>
#include <string>

#include "assets/caching/AbstractFileSystemInteractionCommand.h"

namespace Vexlo::Lotto::App {

// Reading and writing one record of the encrypted local-file format through the disk commands.
class LocalFileRecords {
public:
    // The disk command that reads the file (not yet executed).
    static std::shared_ptr<Tarsil::AssetManagement::AbstractFileSystemInteractionCommand> LoadCommand(
        const std::string& path);
    // The disk command that writes the text to the file, replacing it (not yet executed).
    static std::shared_ptr<Tarsil::AssetManagement::AbstractFileSystemInteractionCommand> SaveCommand(
        const std::string& path, const std::string& text);
    // The bytes a finished load command read, or none.
    static Tarsil::AssetManagement::SharedBytes DataOf(
        const Tarsil::AssetManagement::AbstractFileSystemInteractionCommand& load, const std::string& path);
    // The file's JSON text (zero bytes at its end removed); throws when the bytes are not a whole
    // number of cipher blocks.
    static std::string TextOf(const Tarsil::AssetManagement::SharedBytes& bytes, const std::string& path);

    // A failure's text with the quoted values taken out, so that a log line carries no player data.
    static std::string RedactedReason(const std::string& reason);
    // The name of the file's path without its folder.
    static std::string FileName(const std::string& path);
};

}  // namespace Vexlo::Lotto::App
