#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

// The settings a shader draws with. Nothing is drawn, so a material keeps what is set on it. Seed of
// the render layer: named float properties ("_Alpha", "_bwBlend") so far.
class Material : public Object {
public:
    // The float named so; 0 when it was never set.
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { m_Floats[name] = value; }
    bool HasFloat(const std::string& name) const { return m_Floats.count(name) != 0; }

private:
    std::map<std::string, float, std::less<>> m_Floats;
};

}  // namespace Engine
