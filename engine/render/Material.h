#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector4.h"
#include "engine/graphics/Texture.h"
#include "engine/render/Shader.h"

namespace Engine {

// The settings a shader draws with. Nothing is drawn, so a material keeps what is set on it: its
// shader and its named float, colour, vector and texture properties ("_Alpha", "_FaceColor").
class Material : public Object {
public:
    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader) : m_Shader(std::move(shader)) {}
    // A copy of another material: its shader, name and every property.
    static std::shared_ptr<Material> CopyOf(const Material& other);

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::shared_ptr<Shader>& shader() const { return m_Shader; }
    void SetShader(std::shared_ptr<Shader> shader) { m_Shader = std::move(shader); }
    int renderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }

    // The float named so; 0 when it was never set.
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { m_Floats[name] = value; }
    bool HasFloat(const std::string& name) const { return m_Floats.count(name) != 0; }

    // The colour named so; clear when it was never set.
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, Color value) { m_Colors[name] = value; }
    bool HasColor(const std::string& name) const { return m_Colors.count(name) != 0; }

    Vector4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, Vector4 value) { m_Vectors[name] = value; }
    bool HasVector(const std::string& name) const { return m_Vectors.count(name) != 0; }

    // The integer named so; 0 when it was never set.
    int32_t GetInt(const std::string& name) const;
    void SetInt(const std::string& name, int32_t value) { m_Ints[name] = value; }
    bool HasInt(const std::string& name) const { return m_Ints.count(name) != 0; }

    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> value) {
        m_Textures[name] = std::move(value);
    }
    bool HasTexture(const std::string& name) const { return m_Textures.count(name) != 0; }

    // The texture the shader draws ("_MainTex").
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> value) { SetTexture("_MainTex", std::move(value)); }

    // Whether any property of that name was set.
    bool HasProperty(const std::string& name) const {
        return HasFloat(name) || HasInt(name) || HasColor(name) || HasVector(name) || HasTexture(name);
    }

private:
    std::string m_Name;
    std::shared_ptr<Shader> m_Shader;
    int m_RenderQueue = 3000;
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, int32_t, std::less<>> m_Ints;
    std::map<std::string, Color, std::less<>> m_Colors;
    std::map<std::string, Vector4, std::less<>> m_Vectors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_Textures;
};

}  // namespace Engine
