#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"

namespace Engine::UI {

// A text picture of the visible UI: one line per active object under a canvas, indented by depth,
// with its name, its label's text in quotes and its button's state ("[button]" or
// "[button disabled]"). Subtrees faded out by a canvas group (alpha 0) are left out. The annotate
// hook adds text of its own to an object's line (the app's group and controller names).
class UITreeDump {
public:
    using Annotate = std::function<std::string(const SceneObject& object)>;
    static std::string Dump(const Annotate& annotate = {});
    // The dump of one subtree.
    static std::string Dump(const SceneObject& root, const Annotate& annotate = {});
};

}  // namespace Engine::UI
