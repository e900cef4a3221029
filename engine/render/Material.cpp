#include "engine/render/Material.h"

namespace Engine {

float Material::GetFloat(const std::string& name) const {
    auto it = m_Floats.find(name);
    return it == m_Floats.end() ? 0.0f : it->second;
}

}  // namespace Engine
