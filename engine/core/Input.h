#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/KeyCode.h"
#include "engine/core/Vector2.h"

namespace Engine {

// The frame's keyboard and pointer state. A key pressed or released between frames shows in the
// next frame: GetKeyDown and GetKeyUp are true for that one frame, GetKey from the press to the
// release. The host (or a test) feeds keys through the Simulate calls; pointers go to the UI's
// event system.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Where the pointer was last seen, in screen pixels; and how many touches are down.
    static Vector2 mousePosition();
    static int32_t touchCount();
    // The UI's event system reports the pointers it handles.
    static void SetPointerState(Vector2 position, int32_t touches);

    // Whether more than one touch is followed at once; off, only the first touch counts.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static void SimulateKeyDown(KeyCode key);
    static void SimulateKeyUp(KeyCode key);

    // Moves the keys fed since the last frame into this frame's state; the input phase does it once
    // a frame, whichever of its systems asks first.
    static void BeginFrame();
};

}  // namespace Engine
