#pragma once

namespace Tarsil::Util {

// Clears the editor's console while developing; the app has no console to clear.
class EditorConsoleUtil {
public:
    static void ClearConsole() {}
};

}  // namespace Tarsil::Util
