#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Vector2.h"
#include "engine/ui/BaseEventData.h"

namespace Engine::UI {

// A pointer's state as the event system follows it from press to release: screen positions, the
// objects it entered, pressed and drags, and whether the press still counts as a click.
class PointerEventData : public BaseEventData {
public:
    int32_t pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    int32_t clickCount = 0;
    double clickTime = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    // The object under the pointer when the event was raised.
    std::shared_ptr<SceneObject> pointerCurrentRaycast;
    std::shared_ptr<SceneObject> pointerEnter;
    std::shared_ptr<SceneObject> pointerPress;
    std::shared_ptr<SceneObject> rawPointerPress;
    std::shared_ptr<SceneObject> pointerDrag;
};

}  // namespace Engine::UI
