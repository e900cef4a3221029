#include "framework/core/Settings.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/EngineReset.h"
#include "engine/core/Runtime.h"

namespace Tarsil::Core {
namespace {
// Keyed for lookups by any text, so that a lookup by a literal builds no string.
struct SettingsState {
    std::map<std::string, std::string, std::less<>> overrides;
    std::map<std::string, std::string, std::less<>> file;
    // Counts the changes to the two maps; a Watch that has not seen the latest looks up again.
    uint64_t version = 1;
};

SettingsState& St() {
    static SettingsState s;
    return s;
}

const Engine::OnEngineReset s_Reset{[] { Settings::Clear(); }};
}  // namespace

namespace {
constexpr std::string_view EnvironmentPrefix = "VEXLO_";

// Writes the environment name of `key` to out, which has room for the prefix, the key and a 0.
void WriteEnvironmentName(std::string_view key, char* out) {
    std::memcpy(out, EnvironmentPrefix.data(), EnvironmentPrefix.size());
    out += EnvironmentPrefix.size();
    // Letters and digits as the C locale has them, which the process keeps.
    for (unsigned char c : key) {
        const bool lower = c >= 'a' && c <= 'z';
        const bool kept = lower || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        *out++ = lower ? static_cast<char>(c - 'a' + 'A') : kept ? static_cast<char>(c) : '_';
    }
    *out = '\0';
}

// The environment's value for the key. Looked up on every call (the environment may change), its
// name built on the stack: settings are read on every server call.
const char* EnvironmentValue(std::string_view key) {
    constexpr size_t StackRoom = 128;
    const size_t length = EnvironmentPrefix.size() + key.size() + 1;
    if (length <= StackRoom) {
        char name[StackRoom];
        WriteEnvironmentName(key, name);
        return std::getenv(name);
    }
    std::string name(length, '\0');
    WriteEnvironmentName(key, name.data());
    return std::getenv(name.c_str());
}
}  // namespace

std::string Settings::EnvironmentName(std::string_view key) {
    std::string out(EnvironmentPrefix.size() + key.size() + 1, '\0');
    WriteEnvironmentName(key, out.data());
    out.pop_back();
    return out;
}

std::optional<std::string> Settings::Find(std::string_view key) {
    auto& s = St();
    if (auto it = s.overrides.find(key); it != s.overrides.end()) return it->second;
    if (const char* env = EnvironmentValue(key)) return std::string(env);
    if (auto it = s.file.find(key); it != s.file.end()) return it->second;
    return std::nullopt;
}

std::string Settings::Get(std::string_view key, std::string_view defaultValue) {
    auto v = Find(key);
    return v ? std::move(*v) : std::string(defaultValue);
}

bool Settings::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open settings file " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = "settings file " + path + " is not a JSON object";
        return false;
    }
    std::map<std::string, std::string, std::less<>> values;
    for (auto& [k, v] : j.items()) {
        // A number may be written as a JSON number; it is kept as its shortest text.
        if (v.is_number()) {
            values[k] = v.dump();
            continue;
        }
        if (!v.is_string()) {
            if (error) *error = "setting " + k + " in " + path + " is not a string or a number";
            return false;
        }
        values[k] = v.get<std::string>();
    }
    for (auto& [k, v] : values)
        St().file[k] = v;
    ++St().version;
    return true;
}

void Settings::Set(const std::string& key, const std::string& value) {
    St().overrides[key] = value;
    ++St().version;
}
void Settings::Unset(const std::string& key) {
    St().overrides.erase(key);
    ++St().version;
}

void Settings::Clear() {
    St().overrides.clear();
    St().file.clear();
    ++St().version;
}

Settings::Watch::Watch(std::string_view key) : m_Key(key), m_EnvironmentName(EnvironmentName(key)) {}

const std::optional<std::string>& Settings::Watch::Value() {
    auto& s = St();
    if (m_Version == s.version) {
        if (m_Source == Source::Override) return m_Value;
        // The environment lies between the overrides and the file: a value there, or a changed
        // one, decides again.
        const char* env = std::getenv(m_EnvironmentName.c_str());
        if (m_Source == Source::Environment ? env && *m_Value == env : !env) return m_Value;
    }
    m_Version = s.version;
    if (auto it = s.overrides.find(m_Key); it != s.overrides.end()) {
        m_Source = Source::Override;
        m_Value = it->second;
    } else if (const char* env = std::getenv(m_EnvironmentName.c_str())) {
        m_Source = Source::Environment;
        m_Value = env;
    } else {
        m_Source = Source::FileOrNone;
        if (auto f = s.file.find(m_Key); f != s.file.end())
            m_Value = f->second;
        else
            m_Value.reset();
    }
    return m_Value;
}

}  // namespace Tarsil::Core
