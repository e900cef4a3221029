#pragma once

#include <cstdint>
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

    // One setting as Find gives it, for a caller that reads it on every call (a shared key at each
    // server answer): looked up in full again only after Set, Unset, LoadFile or Clear, while the
    // environment, which changes unannounced, is read on every call unless an override hides it.
    class Watch {
    public:
        explicit Watch(std::string_view key);
        const std::optional<std::string>& Value();

    private:
        enum class Source { Override, Environment, FileOrNone };
        std::string m_Key;
        std::string m_EnvironmentName;
        uint64_t m_Version = 0;
        Source m_Source = Source::FileOrNone;
        std::optional<std::string> m_Value;
    };
};

}  // namespace Tarsil::Core
