/*
 * Registers the component under the type name that layouts give, and answers name lookups from its
 * serialized dictionary.
 */
#include "assets/management/SpriteAtlasLookup.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tarsil::UGUI::AssetManagement {

namespace {
// Set during static initialization for the sake of the call; a layout's "type" must equal this
// string.
const bool s_Registered =
    Engine::ComponentRegistry::Register<SpriteAtlasLookup>("Tarsil.UGUI.AssetManagement.SpriteAtlasLookup");
}

void SpriteAtlasLookup::DescribeFields(Engine::FieldTable<SpriteAtlasLookup>& f) {
    // This name is the key in a layout's "fields", so renaming it would orphan the stored m_Keys
    // and m_Values.
    f.Field("m_SpriteLookup", &SpriteAtlasLookup::m_SpriteLookup);
}

std::shared_ptr<Engine::Sprite> SpriteAtlasLookup::GetSpriteByName(const std::string& name) const {
    return m_SpriteLookup.Get(name);
}

bool SpriteAtlasLookup::HasSpriteByName(const std::string& name) const {
    return m_SpriteLookup.ContainsKey(name);
}

bool SpriteAtlasLookup::AddSpriteByName(const std::string& name,
                                        const std::shared_ptr<Engine::Sprite>& sprite) {
    if (m_SpriteLookup.ContainsKey(name)) return false;
    m_SpriteLookup.Add(name, sprite);
    return true;
}

}  // namespace Tarsil::UGUI::AssetManagement
