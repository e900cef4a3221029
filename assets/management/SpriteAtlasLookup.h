#pragma once

#include <memory>
#include <string>

#include "assets/management/SerializableStringSpriteDictionary.h"
#include "engine/assets/FieldTable.h"
#include "engine/graphics/Sprite.h"
#include "framework/core/TBehaviour.h"

namespace Tarsil::UGUI::AssetManagement {

// Sprites by name, kept in a library as a layout asset of its own.
class SpriteAtlasLookup : public Core::TBehaviour {
public:
    // The name must be there: a missing name fails as the dictionary's lookup does.
    std::shared_ptr<Engine::Sprite> GetSpriteByName(const std::string& name) const;
    bool HasSpriteByName(const std::string& name) const;
    // False, and nothing changed, when the name is there; else the pair is added.
    bool AddSpriteByName(const std::string& name, const std::shared_ptr<Engine::Sprite>& sprite);

    SerializableStringSpriteDictionary& SpriteLookup() { return m_SpriteLookup; }

    static void DescribeFields(Engine::FieldTable<SpriteAtlasLookup>& fields);

private:
    SerializableStringSpriteDictionary m_SpriteLookup;
};

}  // namespace Tarsil::UGUI::AssetManagement
