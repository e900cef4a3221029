#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

// A shader, known by name. Nothing is drawn, so a shader is its name; the engine knows the built-in
// ones and those registered with it.
class Shader : public Object {
public:
    explicit Shader(std::string name) : m_Name(std::move(name)) {}
    const std::string& name() const { return m_Name; }

    // The shader of that name, the same object on every call; none when the engine knows no such
    // shader.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Makes a shader known to Find (for tests and for the app's own shaders).
    static void Register(const std::string& name);
    // Calls of Find since the engine's last reset.
    static uint64_t FindCount();

private:
    std::string m_Name;
};

}  // namespace Engine
