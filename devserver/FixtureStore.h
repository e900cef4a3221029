#pragma once

#include <optional>
#include <string>

namespace Vexlo::DevServer {

// The answers of the local game server: one JSON file per endpoint and case, at
// <root>/<endpoint path>/<case>.json. "{server}" in a file stands for the server's base URL.
class FixtureStore {
public:
    // The fixtures folder of the source tree.
    static std::string DefaultRoot();

    explicit FixtureStore(std::string root = DefaultRoot());

    const std::string& Root() const { return m_Root; }
    bool Has(const std::string& path, const std::string& caseName) const;
    // The file's text with the base URL filled in; none when there is no such file.
    std::optional<std::string> Load(const std::string& path, const std::string& caseName,
                                    const std::string& baseURL) const;

private:
    std::string FileOf(const std::string& path, const std::string& caseName) const;

    std::string m_Root;
};

}  // namespace Vexlo::DevServer
