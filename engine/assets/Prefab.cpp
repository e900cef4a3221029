/*
 * Parses a template once in Load and builds copies from it in Instantiate, which needs a
 * successful Load first.
 */
#include "engine/assets/Prefab.h"

#include <stdexcept>

namespace Engine {

void Prefab::Load(const std::string& documentName, std::string_view text, AssetSource* source) {
    // A parse that throws leaves the former document in place, since the assignment comes last.
    m_Document = PrefabDocument::Parse(documentName, text, PrefabDocument::Kind::Prefab, source);
}

std::shared_ptr<SceneObject> Prefab::Instantiate(const std::shared_ptr<Transform>& parent) const {
    if (IsDestroyed())
        throw std::logic_error("[Engine] the prefab '" + name() + "' was unloaded with its bundle");
    if (!m_Document) throw std::logic_error("[Engine] the prefab '" + name() + "' has no document");
    auto roots = m_Document->Build(parent, CLONE_SUFFIX);
    return roots.empty() ? nullptr : roots.front();
}

}  // namespace Engine
