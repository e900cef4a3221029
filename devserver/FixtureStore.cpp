/*
 * Finds and reads the fixture file for an endpoint path and a case name, and fills in the server's
 * address. Load asks Has first, so a refused name or a missing file gives nullopt.
 */
#include "devserver/FixtureStore.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Vexlo::DevServer {

std::string FixtureStore::DefaultRoot() {
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}

FixtureStore::FixtureStore(std::string root) : m_Root(std::move(root)) {}

std::string FixtureStore::FileOf(const std::string& path, const std::string& caseName) const {
    return (std::filesystem::path(m_Root) / path / (caseName + ".json")).string();
}

bool FixtureStore::Has(const std::string& path, const std::string& caseName) const {
    // Names come from requests: keep them inside the fixtures folder.
    if (path.find("..") != std::string::npos || caseName.find('/') != std::string::npos ||
        caseName.find("..") != std::string::npos)
        return false;
    return std::filesystem::is_regular_file(FileOf(path, caseName));
}

std::optional<std::string> FixtureStore::Load(const std::string& path, const std::string& caseName,
                                              const std::string& baseURL) const {
    if (!Has(path, caseName)) return std::nullopt;
    std::ifstream in(FileOf(path, caseName), std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    static const std::string placeholder = "{server}";
    // The search goes on behind the inserted URL, so inserted text is not scanned again and the
    // loop ends even if the URL itself held the placeholder.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + baseURL.size())) {
        text.replace(at, placeholder.size(), baseURL);
    }
    return text;
}

}  // namespace Vexlo::DevServer
