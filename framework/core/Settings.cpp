#include "framework/core/Settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/EngineReset.h"
#include "engine/core/Runtime.h"

namespace Tarsil::Core {
namespace {
struct SettingsState {
    std::map<std::string, std::string> overrides;
    std::map<std::string, std::string> file;
};

SettingsState& St() {
    static SettingsState s;
    return s;
}

const Engine::OnEngineReset s_Reset{[] { Settings::Clear(); }};
}  // namespace

std::string Settings::EnvironmentName(const std::string& key) {
    std::string out = "VEXLO_";
    for (unsigned char c : key)
        out += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
    return out;
}

std::optional<std::string> Settings::Find(const std::string& key) {
    auto& s = St();
    if (auto it = s.overrides.find(key); it != s.overrides.end()) return it->second;
    if (const char* env = std::getenv(EnvironmentName(key).c_str())) return std::string(env);
    if (auto it = s.file.find(key); it != s.file.end()) return it->second;
    return std::nullopt;
}

std::string Settings::Get(const std::string& key, const std::string& defaultValue) {
    auto v = Find(key);
    return v ? *v : defaultValue;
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
    std::map<std::string, std::string> values;
    for (auto& [k, v] : j.items()) {
        if (!v.is_string()) {
            if (error) *error = "setting " + k + " in " + path + " is not a string";
            return false;
        }
        values[k] = v.get<std::string>();
    }
    for (auto& [k, v] : values)
        St().file[k] = v;
    return true;
}

void Settings::Set(const std::string& key, const std::string& value) {
    St().overrides[key] = value;
}
void Settings::Unset(const std::string& key) {
    St().overrides.erase(key);
}

void Settings::Clear() {
    St().overrides.clear();
    St().file.clear();
}

}  // namespace Tarsil::Core
