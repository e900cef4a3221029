#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetSource.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine {

// A prefab or scene document read and checked once, ready to be built any number of times.
//
// A prefab document is one scene object, a scene document {"roots": [object, ...]}. A scene object:
//   {"name": "Panel", "active": true,
//    "transform": {"type": "Engine.UI.RectTransform", "fields": {"sizeDelta": [200, 80]}},
//    "components": [{"type": "Engine.UI.Image", "enabled": true, "fields": {"color": "#FF8000FF"}}],
//    "children": [ ... ]}
// Only "name" is required; a missing transform is an "Engine.Transform". Fields are those the
// component type registered (ComponentRegistry), written by kind (FieldKind). Object and component
// references are paths inside the document: in a prefab "." is the root and "Visuals/Header" a
// descendant of it; in a scene a path begins with its root's name. Asset references name an asset
// of the document's source. Reading checks every type, field, value, path and asset and fails with a
// PrefabLoadError naming the document and the path; a component reference is checked when it is
// built, since only then is it known which component the object has.
class PrefabDocument {
public:
    enum class Kind { Prefab, Scene };
    // The deepest nesting of lists and objects a document may have (as the JSON records allow).
    static constexpr size_t MAX_NESTING = 512;

    static std::shared_ptr<const PrefabDocument> Parse(const std::string& documentName, std::string_view text,
                                                       Kind kind, AssetSource* source);

    const std::string& documentName() const { return m_DocumentName; }
    Kind kind() const { return m_Kind; }
    // The name of the first root as the document gives it.
    const std::string& rootName() const;
    size_t ObjectCount() const { return m_Nodes.size(); }

    // Builds the document's objects, roots under the parent (at the top level when none); the first
    // root's name gets the suffix. Every field is bound before any OnCreate runs; OnCreate then runs
    // for every component in document order. On a failure nothing built stays.
    std::vector<std::shared_ptr<SceneObject>> Build(const std::shared_ptr<Transform>& parent,
                                                    const std::string& rootNameSuffix) const;

    // Parsed documents, for the reader only.
    struct PreparedField {
        const FieldInfo* info = nullptr;
        std::string where;
        std::vector<FieldValue> values;                   // values, resolved assets
        std::vector<int> targets;                         // references: object index, -1 for none
        std::vector<std::vector<PreparedField>> records;  // nested records, one per element
    };
    struct PreparedComponent {
        const ComponentType* type = nullptr;
        bool enabled = true;
        std::string where;
        std::vector<PreparedField> fields;
    };
    struct Node {
        std::string name;
        bool active = true;
        int parent = -1;
        std::string path;  // from the first root, for messages
        const ComponentType* transformType = nullptr;
        std::vector<PreparedField> transformFields;
        std::vector<PreparedComponent> components;
    };

private:
    friend struct DocumentReader;

    void Bind(void* owner, const std::vector<PreparedField>& fields,
              const std::vector<std::shared_ptr<SceneObject>>& objects) const;

    std::string m_DocumentName;
    Kind m_Kind = Kind::Prefab;
    std::vector<Node> m_Nodes;  // depth first, parents before children
};

}  // namespace Engine
