/*
 * Reads a material's named properties and copies whole materials. Each getter goes through one
 * lookup that returns a fallback for an unset name and never inserts it, so reading a property
 * does not make the Has methods true.
 */
#include "engine/render/Material.h"

namespace Engine {
namespace {

// V is deduced from the fallback alone, which is why callers pass 0.0f or int32_t{0} in exactly
// the type they return.
template <typename M, typename V>
V Lookup(const M& map, const std::string& name, V fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

std::shared_ptr<Material> Material::CopyOf(const Material& other) {
    auto m = Make<Material>(other.m_Shader);
    m->m_Name = other.m_Name;
    m->m_RenderQueue = other.m_RenderQueue;
    // The property maps are copied by value, so a later Set on either material leaves the other
    // alone; the shader and texture objects themselves stay shared.
    m->m_Floats = other.m_Floats;
    m->m_Ints = other.m_Ints;
    m->m_Colors = other.m_Colors;
    m->m_Vectors = other.m_Vectors;
    m->m_Textures = other.m_Textures;
    return m;
}

float Material::GetFloat(const std::string& name) const {
    return Lookup(m_Floats, name, 0.0f);
}

int32_t Material::GetInt(const std::string& name) const {
    return Lookup(m_Ints, name, int32_t{0});
}

Color Material::GetColor(const std::string& name) const {
    return Lookup(m_Colors, name, Color::clear());
}

Vector4 Material::GetVector(const std::string& name) const {
    return Lookup(m_Vectors, name, Vector4{});
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    return Lookup(m_Textures, name, std::shared_ptr<Texture>());
}

}  // namespace Engine
