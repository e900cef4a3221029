#pragma once

namespace Engine {

// The keys the app reads. Escape is also the Android back key.
enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    KeypadEnter,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
};

}  // namespace Engine
