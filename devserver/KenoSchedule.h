#pragma once

#include <cstdint>
#include <string>

namespace Vexlo::DevServer {

// The local server's keno contests: one every 20 minutes on the server's clock, drawn at each
// multiple of 20 minutes since 1970, closed to cards a minute before the draw, the drawing live for a
// minute after it (checks then answer 312).
struct KenoSchedule {
    static constexpr int64_t CONTEST_MILLISECONDS = 20 * 60 * 1000;
    static constexpr int64_t SHUTDOWN_BEFORE_DRAW_MILLISECONDS = 60 * 1000;
    static constexpr int64_t LIVE_DRAW_MILLISECONDS = 60 * 1000;

    // The next draw at or after the time, in epoch milliseconds.
    static int64_t NextDraw(int64_t serverNowMilliseconds);
    // The check-path answer at that server time for a player with that many cards in the coming
    // contest: its progress bar shows them completed.
    static std::string CheckPathAnswer(int64_t serverNowMilliseconds, size_t cardsPlayed = 0);
};

}  // namespace Vexlo::DevServer
