#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

// What every UI event carries: the object selected when it was raised, and whether a handler has
// marked it used.
class BaseEventData : public Object {
public:
    std::shared_ptr<SceneObject> selectedObject;
    bool used = false;
    void Use() { used = true; }
};

}  // namespace Engine::UI
