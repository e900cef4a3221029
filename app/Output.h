#pragma once

#include <cstdio>
#include <string>

namespace Vexlo::Run {

// The text with every control byte but the line break written as an escape ("\x1b"), C1 controls in
// UTF-8 included: what a person typed or a server sent never drives the terminal.
inline std::string Printable(const std::string& text) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            out += "\\u00";
            out += HEX[next >> 4];
            out += HEX[next & 15];
            ++i;
        } else if ((c < 0x20 && c != '\n') || c == 0x7F) {
            out += "\\x";
            out += HEX[c >> 4];
            out += HEX[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// One line (or block) of the run's output, on standard output at once: a watcher reads it as it
// happens.
inline void Say(const std::string& text) {
    const std::string line = Printable(text);
    std::fputs(line.c_str(), stdout);
    if (line.empty() || line.back() != '\n') std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace Vexlo::Run
