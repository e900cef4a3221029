#pragma once

#include <string>

namespace Engine {

// The system clipboard's text. Headless, it lives in the process; the engine's reset empties it.
class Clipboard {
public:
    static std::string systemCopyBuffer();
    static void SetSystemCopyBuffer(const std::string& text);
};

}  // namespace Engine
