#pragma once

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"

namespace Engine::UI {

// Finds controls the way a person names them: by object path from a root down
// ("Canvas/Panel/OkButton") or by the text on them.
class UIQuery {
public:
    // The object at the path, or none.
    static std::shared_ptr<SceneObject> Find(const std::string& path);
    // The visible control that shows the text: the nearest selectable (button, field, toggle) at or
    // above an active label with exactly that text. An interactable control wins over a disabled one,
    // which wins over a label outside any control; within each, the first in hierarchy order.
    // None when no visible label shows the text.
    static std::shared_ptr<SceneObject> FindByLabel(const std::string& text);
    // The path by which Find finds the object.
    static std::string PathOf(const SceneObject& object);
};

}  // namespace Engine::UI
