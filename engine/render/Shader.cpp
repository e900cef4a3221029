/*
 * Keeps the table of shader names the engine knows and the shader objects made for them. Find
 * makes an object the first time a known name is asked for and returns that same one until the
 * engine reset, which goes back to the built-in names.
 */
#include "engine/render/Shader.h"

#include <map>
#include <set>

#include "engine/core/EngineReset.h"

namespace Engine {
namespace {

const char* const kBuiltIn[] = {"UI/Default", "Sprites/Default", "UI/Unlit/Transparent", "Unlit/Texture"};

struct Shaders {
    std::set<std::string> known;
    std::map<std::string, std::shared_ptr<Shader>> made;
    uint64_t finds = 0;
};

// Built on first use, so a call from another file's static initialiser still finds the built-in
// names in place.
Shaders& S() {
    static Shaders s = [] {
        Shaders made;
        made.known = std::set<std::string>(std::begin(kBuiltIn), std::end(kBuiltIn));
        return made;
    }();
    return s;
}

void Restore() {
    auto& s = S();
    s.known = std::set<std::string>(std::begin(kBuiltIn), std::end(kBuiltIn));
    // Shaders still held elsewhere live on, but the next Find of their name makes a new object.
    s.made.clear();
    s.finds = 0;
}

const OnEngineReset s_Reset{[] { Restore(); }};

}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto& s = S();
    // Counted before the name is checked, so failed lookups count too.
    ++s.finds;
    if (!s.known.count(name)) return nullptr;
    auto& shader = s.made[name];
    if (!shader) shader = Make<Shader>(name);
    return shader;
}

void Shader::Register(const std::string& name) {
    S().known.insert(name);
}

uint64_t Shader::FindCount() {
    return S().finds;
}

}  // namespace Engine
