#pragma once

#include <cstdio>
#include <string>

namespace Vexlo::Run {

// One line (or block) of the run's output, on standard output at once: a watcher reads it as it
// happens.
inline void Say(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    if (text.empty() || text.back() != '\n') std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace Vexlo::Run
