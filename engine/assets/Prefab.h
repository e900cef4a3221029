#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/PrefabDocument.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine {

// A scene-object template loaded from a ".prefab" document of a bundle or of the built-in
// resources. Its asset references are resolved when it is loaded, so the prefab holds what its
// instances need and instantiating reads nothing.
class Prefab : public Asset {
public:
    // The copy suffix the engine gives the root of every instance.
    static constexpr const char* CLONE_SUFFIX = "(Clone)";

    // Reads the document; throws PrefabLoadError.
    void Load(const std::string& documentName, std::string_view text, AssetSource* source);
    bool IsLoaded() const { return m_Document != nullptr; }
    const std::shared_ptr<const PrefabDocument>& document() const { return m_Document; }

    // Builds a copy under the parent (at the top level when none), its root named after the
    // prefab's root with "(Clone)" appended; throws PrefabLoadError when a component reference of
    // the document finds no component, and std::logic_error for a destroyed or unread prefab.
    std::shared_ptr<SceneObject> Instantiate(const std::shared_ptr<Transform>& parent = nullptr) const;

private:
    std::shared_ptr<const PrefabDocument> m_Document;
};

}  // namespace Engine
