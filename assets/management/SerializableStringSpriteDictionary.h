#pragma once

#include <memory>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/graphics/Sprite.h"
#include "framework/data/SimpleSerializableDictionary.h"

namespace Tarsil::UGUI::AssetManagement {

// Sprites by name, as a sprite lookup's layout stores them: the parallel lists m_Keys and m_Values,
// read back into the map after the layout is loaded.
class SerializableStringSpriteDictionary
    : public Data::SimpleSerializableDictionary<std::string, std::shared_ptr<Engine::Sprite>> {
public:
    // The lists become the map's pairs ordered by key; each key keeps its own sprite.
    void OnBeforeSerialize() override;

    static void DescribeFields(Engine::FieldTable<SerializableStringSpriteDictionary>& fields);
};

}  // namespace Tarsil::UGUI::AssetManagement
