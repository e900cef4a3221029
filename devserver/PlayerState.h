#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "devserver/KenoDrawings.h"

namespace Vexlo::DevServer {

// What the local game server knows of each player (by gmt), from the first answer that names
// them: the token balance and all-time total, the picks of each play, the chosen power number, the
// day the daily bonus and the daily share were claimed, the promo keys used and the keno cards
// played per contest (the week's cards are its sweepstakes entries) and the keys of the plays that
// were credited once (a keno card, the day's partial wins). The answers that report such things
// read it (Apply), and the answers that credit tokens add exactly what they tell the app.
//
// It lives in memory; with a file (SetFile) it is read once and written after every change (a state
// grown beyond MAX_FILE_BYTES is not written, so the file always holds one that reads back). The
// file is outside input: one that is too large, not JSON or out of bounds is set aside (renamed
// with ".corrupt") and the state starts empty.
class PlayerState : public KenoPlayers {
public:
    // Bounds on what is kept, and so on what a file may hold.
    static constexpr size_t MAX_FILE_BYTES = 4u << 20;
    static constexpr size_t MAX_PLAYERS = 256;
    static constexpr size_t MAX_TILES = 128;
    static constexpr size_t MAX_PLAYS_PER_TILE = 8;
    static constexpr size_t MAX_PICKS = 80;
    static constexpr size_t MAX_CONTESTS = 64;
    static constexpr size_t MAX_CARDS_PER_CONTEST = 16;
    static constexpr size_t MAX_PROMO_KEYS = 256;
    static constexpr size_t MAX_KEY_LENGTH = 128;
    static constexpr size_t MAX_PENDING = 64;
    static constexpr size_t MAX_TOURNAMENTS = 16;
    static constexpr size_t MAX_CREDITS = 2048;
    static constexpr int64_t MAX_TOKENS = 1'000'000'000'000'000;

    struct Play {
        std::vector<int> picks;
        int64_t playedAt = 0;  // server time, epoch milliseconds
    };

    struct Player {
        int64_t tokens = 0;
        int64_t earnedAllTime = 0;
        std::map<std::string, std::vector<Play>> plays;  // tile id -> its plays, oldest first
        int powerNumber = 0;                             // 0: none chosen
        int64_t dailyBonusDay = -1;                      // server day (days since 1970) of the claim
        int64_t dailyShareDay = -1;
        int64_t dailyBonusOffered = 0;    // the amount the last user-data answer offered
        int64_t partialWinOffered = 0;    // the partial wins the last lobby reported
        std::set<std::string> promoKeys;  // keys whose reward was credited
        std::map<int64_t, std::vector<std::vector<int>>> kenoCards;  // contest draw time -> cards
        std::set<std::string> credited;                    // the keys of the plays credited once (CreditOnce)
        std::map<std::string, int64_t> pendingTileTokens;  // tile id -> tokens its loaded game wins
        std::map<std::string, int64_t> pendingKenoGames;   // keno set item id -> tokens it wins
        // Tournament slot machine id -> its running score in the game being played (not kept in the file).
        std::map<int64_t, int64_t> tournamentScores;
    };

    struct Request {
        std::string endpoint;  // path below the base URL, without a leading "/"
        std::map<std::string, std::string> query;
        int64_t now = 0;  // the server's time, epoch milliseconds
    };

    // Reads the file (a missing one is an empty state) and keeps writing to it. Returns a warning
    // when the file was set aside, empty otherwise.
    std::string SetFile(const std::string& file);

    // Updates the state from one plain answer of an endpoint and rewrites the answer with what the
    // state knows. An answer that is not a JSON object, or reports an error, is left as it is.
    void Apply(const Request& request, std::string& body);

    // The keno drawings' view of the players.
    std::vector<std::vector<int>> KenoCards(const std::string& gmt, int64_t contest) const override;
    std::vector<int64_t> KenoContests(const std::string& gmt) const override;
    bool Credited(const std::string& gmt, const std::string& key) const override;
    bool CreditOnce(const std::string& gmt, const std::string& key, int64_t tokens) override;

    // A copy of a player's record; a player never seen is a default record.
    Player Find(const std::string& gmt) const;
    bool Knows(const std::string& gmt) const;

    // The keno contest a card played at that time enters: its draw time.
    static int64_t ContestOf(int64_t now);

    // Parses a state file's text; false (and the reason) when it is not a valid state.
    static bool Parse(const std::string& text, std::map<std::string, Player>& players, std::string& why);
    static std::string Serialize(const std::map<std::string, Player>& players);

private:
    void Save();
    void Credit(Player& player, int64_t tokens);
    bool CreditOnce(Player& player, const std::string& key, int64_t tokens);

    mutable std::mutex m_Mutex;
    std::map<std::string, Player> m_Players;
    std::string m_File;
    bool m_TooLargeReported = false;
    // Tile ids that the lobby presents as power-number tiles.
    std::set<std::string> m_PowerNumberTiles;
};

}  // namespace Vexlo::DevServer
