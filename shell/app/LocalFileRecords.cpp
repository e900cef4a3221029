/*
 * Builds the disk commands that load and save an encrypted record, and interprets a load once it
 * has finished. Callers execute the command themselves and then hand it back to DataOf and
 * OversizeOf with the same path, since the results are looked up by path. Loaded bytes stay
 * enciphered until TextOf is called, so a caller can still copy the file unchanged when its text
 * proves unusable.
 */
#include "shell/app/LocalFileRecords.h"

#include <algorithm>

#include "assets/caching/LoadFromDiskCommand.h"
#include "assets/caching/SaveToDiskCommand.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "shell/app/LocalFileCipher.h"

namespace Vexlo::Lotto::App {

using namespace Tarsil::AssetManagement;

std::shared_ptr<AbstractFileSystemInteractionCommand> LocalFileRecords::LoadCommand(const std::string& path) {
    LoadFromDiskRequest request;
    request.paths = {path};
    request.maxBytes[path] = MAX_FILE_BYTES;
    return Make<LoadFromDiskCommand>(std::move(request));
}

std::shared_ptr<AbstractFileSystemInteractionCommand> LocalFileRecords::SaveCommand(const std::string& path,
                                                                                    const std::string& text) {
    // The text is enciphered while the command is built, not when it runs, so an unset key throws
    // from this call.
    return Make<SaveToDiskCommand>(path, Engine::Bytes(LocalFileCipher::Encrypt(text, path)));
}

SharedBytes LocalFileRecords::DataOf(const AbstractFileSystemInteractionCommand& load,
                                     const std::string& path) {
    // A command of another type gives the same answer as a load without data: null here, and no
    // size in OversizeOf.
    const auto* loader = dynamic_cast<const LoadFromDiskCommand*>(&load);
    return loader ? loader->GetFileData(path) : nullptr;
}

std::optional<uint64_t> LocalFileRecords::OversizeOf(const AbstractFileSystemInteractionCommand& load,
                                                     const std::string& path) {
    const auto* loader = dynamic_cast<const LoadFromDiskCommand*>(&load);
    return loader ? loader->GetOversizedFileBytes(path) : std::nullopt;
}

std::string LocalFileRecords::OversizeReason(uint64_t size) {
    return "a file of " + std::to_string(size) + " bytes, more than the " + std::to_string(MAX_FILE_BYTES) +
           " a local file may hold";
}

std::string LocalFileRecords::SetAside(const std::string& path, const std::string& aside) {
    try {
        Engine::FileSystem::MoveEntry(path, aside);
        return "set aside as " + aside;
    } catch (const std::exception& e) {
        // Removing the entry is the second resort. A failure of either step becomes part of the
        // returned text instead of an exception, so the caller can carry on and log it.
        try {
            Engine::FileSystem::RemoveEntry(path);
            return std::string("removed, as it could not be set aside (") + e.what() + ")";
        } catch (const std::exception& removal) {
            return std::string("it could be neither set aside nor removed: ") + removal.what();
        }
    }
}

bool LocalFileRecords::SetAsideWhenOversized(const AbstractFileSystemInteractionCommand& load,
                                             const std::string& path, const std::string& tag) {
    const auto size = OversizeOf(load, path);
    if (!size) return false;
    const std::string outcome = SetAside(path, path + UNREADABLE_SUFFIX);
    Engine::Log::Warning("[" + tag + "] - " + path + " is " + OversizeReason(*size) + "; " + outcome);
    return true;
}

std::string LocalFileRecords::TextOf(const SharedBytes& bytes, const std::string& path) {
    // Absent bytes give an empty text without reaching the cipher, so this case needs no key.
    if (!bytes) return {};
    return LocalFileCipher::Decrypt(*bytes, path);
}

std::string LocalFileRecords::RedactedReason(const std::string& reason) {
    // One pass, no backtracking: the text may hold a field's whole value, of any length.
    std::string out;
    out.reserve(std::min<size_t>(reason.size(), 256));
    size_t i = 0;
    while (i < reason.size()) {
        const char c = reason[i];
        // A quoted stretch ends at the next quote of the same kind, so an apostrophe within double
        // quotes does not close it: bad value "it's" at 3 becomes bad value "..." at 3. A quote
        // without a partner is copied like other characters.
        if (c == '"' || c == '\'') {
            const size_t close = reason.find(c, i + 1);
            if (close != std::string::npos) {
                out += "\"...\"";
                i = close + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

std::string LocalFileRecords::FileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // A path without a slash is its own name; a path ending in a slash gives an empty one.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace Vexlo::Lotto::App
