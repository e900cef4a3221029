#include "shell/app/LocalFileRecords.h"

#include <algorithm>

#include "assets/caching/LoadFromDiskCommand.h"
#include "assets/caching/SaveToDiskCommand.h"
#include "shell/app/LocalFileCipher.h"

namespace Vexlo::Lotto::App {

using namespace Tarsil::AssetManagement;

std::shared_ptr<AbstractFileSystemInteractionCommand> LocalFileRecords::LoadCommand(const std::string& path) {
    return Make<LoadFromDiskCommand>(path);
}

std::shared_ptr<AbstractFileSystemInteractionCommand> LocalFileRecords::SaveCommand(const std::string& path,
                                                                                    const std::string& text) {
    return Make<SaveToDiskCommand>(path, Engine::Bytes(LocalFileCipher::Encrypt(text, path)));
}

SharedBytes LocalFileRecords::DataOf(const AbstractFileSystemInteractionCommand& load,
                                     const std::string& path) {
    const auto* loader = dynamic_cast<const LoadFromDiskCommand*>(&load);
    return loader ? loader->GetFileData(path) : nullptr;
}

std::string LocalFileRecords::TextOf(const SharedBytes& bytes, const std::string& path) {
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
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace Vexlo::Lotto::App
