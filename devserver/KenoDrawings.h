#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vexlo::DevServer {

// What the keno drawings need of the player record: the cards a player submitted for a contest and
// a credit that pays once under its key.
class KenoPlayers {
public:
    virtual ~KenoPlayers() = default;
    // The cards the player submitted for the contest drawn at that time, in the order played.
    virtual std::vector<std::vector<int>> KenoCards(const std::string& gmt, int64_t contest) const = 0;
    // The draw times of the contests the player has cards in, oldest first.
    virtual std::vector<int64_t> KenoContests(const std::string& gmt) const = 0;
    // Whether the key was credited.
    virtual bool Credited(const std::string& gmt, const std::string& key) const = 0;
    // Credits the tokens (at the server time now) unless the key was credited before; false then, or
    // for a player not known.
    virtual bool CreditOnce(const std::string& gmt, const std::string& key, int64_t tokens, int64_t now) = 0;
};

// The local server's record of its keno drawings. A contest (KenoSchedule) is drawn once its draw
// time has passed on the server's clock; its 20 numbers (1 to 80) follow from its draw time and a
// fixed seed, so every answer about it names the same numbers. Each card a player submitted for a
// drawn contest pays the standard pay list's tokens for its matches, once. The local schedule runs
// no cash time: every drawing is a token drawing.
//
// The drawing, did-I-win and previous-drawing answers are built here from that record and the
// player's cards; a drawing the player has no cards in lists none.
class KenoDrawings {
public:
    using PayList = std::vector<int64_t>;

    static constexpr int NUMBERS_DRAWN = 20;
    static constexpr int HIGHEST_NUMBER = 80;
    // The previous drawings list covers the last day, the did-I-win list the last 14 days.
    static constexpr int64_t PREVIOUS_DRAWINGS_MILLISECONDS = 24LL * 60 * 60 * 1000;
    static constexpr int64_t DID_I_WIN_MILLISECONDS = 14 * PREVIOUS_DRAWINGS_MILLISECONDS;

    // The numbers drawn in the contest drawn at that time, ascending.
    static std::vector<int> DrawnNumbers(int64_t contest);
    // The contest that a drawing date names ("MM/dd/yyyy HH:mm:ss" on the Eastern clock, as the app
    // sends it): the one drawn at that moment, or the next one after it; none for another text.
    static std::optional<int64_t> ContestNamed(const std::string& easternDate);
    // The key under which a card of a contest is credited.
    static std::string CreditKey(int64_t contest, size_t cardIndex);

    // Pays every card of the player's drawn contests that was not paid yet, by the standard pay list
    // (tokens by number of matches; asked for only when a card is to be paid).
    static void Settle(KenoPlayers& players, const std::string& gmt, int64_t now,
                       const std::function<PayList()>& payouts);

    // The answers, in the game server's envelope. The drawing (live or replayed) and the did-I-win
    // answer of one contest are the same; a contest not yet drawn has no numbers and its cards are
    // still to be drawn.
    static std::string DrawingAnswer(const KenoPlayers& players, const std::string& gmt,
                                     const std::string& drawingDate, int64_t now);
    static std::string PreviousDrawingsAnswer(const KenoPlayers& players, const std::string& gmt,
                                              int64_t now);
    // The player's drawings of the last 14 days, the coming one included, newest first.
    static std::string PreviousDidIWinsAnswer(const KenoPlayers& players, const std::string& gmt,
                                              int64_t now);

    // Whether a moment (epoch milliseconds) lies in US Eastern daylight time.
    static bool IsEasternDaylight(int64_t milliseconds);
};

}  // namespace Vexlo::DevServer
