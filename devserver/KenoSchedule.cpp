/*
 * Works out the coming keno draw from the server time alone and builds the check-path answer
 * around it, refusing entries in the first minute after a draw.
 */
#include "devserver/KenoSchedule.h"

#include <nlohmann/json.hpp>

namespace Vexlo::DevServer {

int64_t KenoSchedule::NextDraw(int64_t now) {
    // Rounds down to the draw grid, then goes one contest further unless the time is already on
    // it: with contests of 1,200,000 ms, 2,500,000 gives 3,600,000 and 2,400,000 gives itself.
    const int64_t floor = now / CONTEST_MILLISECONDS * CONTEST_MILLISECONDS;
    return floor == now ? now : floor + CONTEST_MILLISECONDS;
}

std::string KenoSchedule::CheckPathAnswer(int64_t now, size_t cardsPlayed) {
    const int64_t lastDraw = now / CONTEST_MILLISECONDS * CONTEST_MILLISECONDS;
    // At the draw moment itself the difference is 0, so the refusal starts with the draw.
    if (now - lastDraw < LIVE_DRAW_MILLISECONDS)
        return R"({"errorCode":312,"errorDescription":"Keno Drawing is live. No more entries allowed."})";
    const int64_t draw = NextDraw(now);
    nlohmann::json items = nlohmann::json::array();
    // The first cards of the bar are those played.
    for (int i = 0; i < 9; ++i)
        items.push_back({{"completed", i % 2 == 0 && static_cast<size_t>(i / 2) < cardsPlayed},
                         {"type", i % 2 == 0 ? "Card" : "MiniPath"},
                         {"label", ""}});
    nlohmann::json answer = {
        {"errorCode", 0},
        {"errorDescription", "OK"},
        {"kenoPathActive", true},
        {"cashTimeActive", false},
        {"currentServerTime", now},
        {"nextDrawTime", draw - SHUTDOWN_BEFORE_DRAW_MILLISECONDS},
        {"nextDrawActualTime", draw},
        {"progressBar", {{"type", "keno"}, {"items", items}}},
    };
    return answer.dump();
}

}  // namespace Vexlo::DevServer
