#pragma once

#include <string>

namespace Vexlo::Lotto::AppLobby {

// A text from outside (a player's name) made safe for a rich-text label: every "<" is followed by
// an invisible zero-width space, so no part of the text can open a tag; what shows is unchanged.
inline std::string EscapeRichText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '<') out += "\xE2\x80\x8B";
    }
    return out;
}

}  // namespace Vexlo::Lotto::AppLobby
