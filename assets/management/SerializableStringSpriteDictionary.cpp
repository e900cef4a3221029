/*
 * Turns the sprite map into two parallel lists for storage, where one index in both lists belongs
 * to one pair, and declares those lists as the layout's fields.
 */
#include "assets/management/SerializableStringSpriteDictionary.h"

#include <algorithm>
#include <vector>

namespace Tarsil::UGUI::AssetManagement {

void SerializableStringSpriteDictionary::OnBeforeSerialize() {
    // Held until both lists are rewritten, so the copy and the lists come from the same state of
    // the map.
    std::lock_guard lock(m_Sync);
    std::vector<std::pair<std::string, std::shared_ptr<Engine::Sprite>>> pairs(m_InternalDict.begin(),
                                                                               m_InternalDict.end());
    // Sorted as pairs: sorting the keys and the sprites apart would give a key another's sprite.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Emptied first, or a second serialization would append the pairs again.
    m_Keys.clear();
    m_Values.clear();
    for (auto& [key, sprite] : pairs) {
        m_Keys.push_back(key);
        m_Values.push_back(sprite);
    }
}

void SerializableStringSpriteDictionary::DescribeFields(
    Engine::FieldTable<SerializableStringSpriteDictionary>& f) {
    f.Field("m_Keys", &SerializableStringSpriteDictionary::m_Keys);
    f.Field("m_Values", &SerializableStringSpriteDictionary::m_Values);
}

}  // namespace Tarsil::UGUI::AssetManagement
