#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tarsil::Core {

// Deployment settings: server base URLs, shared keys and other values that must not be literals in
// code. A value is looked up, in order, in the overrides a test or the host set, the environment
// (VEXLO_ + the key in upper case, every character that is not a letter or digit turned into "_":
// "ServerConstants.SHARED_KEY" -> VEXLO_SERVERCONSTANTS_SHARED_KEY), the settings file, and finally
// the default the caller passes. Values are never logged.
class Settings {
public:
    static std::string Get(std::string_view key, std::string_view defaultValue);
    static std::optional<std::string> Find(std::string_view key);

    // Reads a JSON object of string values; returns false (and keeps the values it had) when the file
    // is missing or is not such an object. Later files override earlier ones key by key.
    static bool LoadFile(const std::string& path, std::string* error = nullptr);

    static void Set(const std::string& key, const std::string& value);
    static void Unset(const std::string& key);

    // The environment variable that overrides a key.
    static std::string EnvironmentName(std::string_view key);

    // Forgets the overrides and the file values (the engine's reset does this for tests).
    static void Clear();
};

}  // namespace Tarsil::Core
