#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/KeyCode.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"

namespace Engine::Testing {

// Drives the UI as a finger and a keyboard would, through the event system: a control is touched at
// the screen point of its rectangle's centre, so whatever is drawn above it there takes the touch.
// Each step runs one frame. A path names an object from a root down ("Canvas/Panel/OkButton").
class UIDriver {
public:
    static std::shared_ptr<SceneObject> Find(const std::string& path);
    // The screen point of a control's centre; fails the test when it has none.
    static Vector2 PointOf(const SceneObject& control);

    // Press and release at the control's point (two frames).
    static void Tap(const std::string& path);
    static void Tap(const SceneObject& control);
    static void TapAt(Vector2 screenPoint);
    static void Press(const std::string& path, int32_t pointerId = 0);
    static void Press(const SceneObject& control, int32_t pointerId = 0);
    static void PressAt(Vector2 screenPoint, int32_t pointerId = 0);
    static void Release(const std::string& path, int32_t pointerId = 0);
    static void Release(const SceneObject& control, int32_t pointerId = 0);
    static void ReleaseAt(Vector2 screenPoint, int32_t pointerId = 0);
    // Press at the control, move by the offset in the given number of steps, release.
    static void Drag(const std::string& path, Vector2 offset, int steps = 4);
    static void Drag(const SceneObject& control, Vector2 offset, int steps = 4);
    static void DragAt(Vector2 from, Vector2 offset, int steps = 4);
    // A finger along screen points: down at the first, one frame at each next point, up at the
    // last. Fewer than two points press and release in place.
    static void DragAlong(const std::vector<Vector2>& points, int32_t pointerId = 0);

    // Taps the input field's control and types the text into it.
    static void Type(const std::string& path, const std::string& text);
    static void Type(const SceneObject& field, const std::string& text);

    // A key down and up, each in its own frame.
    static void PressKey(KeyCode key);
};

}  // namespace Engine::Testing
