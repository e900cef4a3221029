#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace Engine::UI {

// Turns pointers and keys into UI events. Pointer presses, moves and releases fed between frames
// are handled at the start of the next frame, in order, as a touch screen's input would be: a
// press enters and presses the topmost graphic's handlers under the point (hit-tested in drawing
// order), a move past the drag threshold begins a drag, a release raises up, click when it ends on
// the pressed object, end of drag, and exits. Return and keypad Enter submit to the selected object,
// Escape cancels it. Handlers are found from the hit object upwards.
class EventSystem {
public:
    static std::shared_ptr<SceneObject> currentSelectedGameObject();
    // Deselects the old object and selects the new one (none deselects only).
    static void SetSelectedGameObject(const std::shared_ptr<SceneObject>& object,
                                      BaseEventData* eventData = nullptr);
    // Whether a selection change is running (its deselect and select handlers are being called);
    // a handler must not change the selection again then.
    static bool alreadySelecting();

    // Screen pixels a press must move before it becomes a drag.
    static int32_t pixelDragThreshold();
    static void SetPixelDragThreshold(int32_t pixels);

    // Every hit-tested graphic under the screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // The object of the topmost graphic under the point, or none.
    static std::shared_ptr<SceneObject> ObjectAt(Vector2 screenPoint);
    // The screen point at the centre of an object's rectangle; none when it has no rectangle under
    // a canvas.
    static bool ScreenPointOf(const SceneObject& object, Vector2& screenPoint);

    // Feeds a pointer, handled at the start of the next frame.
    static void FeedPointerDown(Vector2 screenPoint, int32_t pointerId = 0);
    static void FeedPointerMove(Vector2 screenPoint, int32_t pointerId = 0);
    static void FeedPointerUp(Vector2 screenPoint, int32_t pointerId = 0);
    // Whether a pointer is held down.
    static bool IsPointerDown(int32_t pointerId = 0);

    // Handles what was fed since the last frame (the input phase does it).
    static void Process();
    // Puts Process into the input phase, once; every canvas asks, so a program that links canvases
    // statically has the pass too.
    static void EnsureInputPass();
};

}  // namespace Engine::UI
