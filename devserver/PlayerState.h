#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "devserver/KenoDrawings.h"

namespace Vexlo::DevServer {

class PlayerStore;

// What the local game server knows of each player (by gmt): the token balance and all-time total,
// the picks of each play, the chosen power number, the day the daily bonus and the daily share were
// claimed, every credit under a key of its own, the keno cards played per contest (the week's cards
// are its sweepstakes entries) and the e-mail accounts with their password hashes. The answers that
// report such things read it (Apply), and the answers that credit tokens add exactly what they tell
// the app, once per play: the credit's key (a tile's load date, a machine's run, an ad's offer, a
// promo key, a day) is unique per player, so a repeated or replayed request pays nothing more.
//
// It lives in an SQLite database (PlayerStore): in memory, or in the file SetFile names, which
// other servers may share. Each request that changes a player is one transaction. A file that is
// not a database is set aside under a name that replaces nothing, and a player state file of the
// earlier JSON format is imported once (and kept aside).
//
// The keno drawings (KenoDrawings) read the player's cards and pay them through the KenoPlayers view.
class PlayerState : public KenoPlayers {
public:
    // Bounds on an imported JSON state file, and on what a player's record keeps of its plays.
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
    static constexpr int64_t MAX_TOKENS = 1'000'000'000'000'000;
    // The error a keno card gets when its numbers were played already, or the contest is full.
    static constexpr int KENO_NUMBERS_PLAYED = 315;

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
        // Contests whose cards were paid: read from a state file of the earlier format only.
        std::set<int64_t> kenoCredited;
        std::map<std::string, int64_t> pendingTileTokens;  // tile id -> tokens its loaded game wins
        std::map<std::string, int64_t> pendingKenoGames;   // keno set item id -> tokens it wins
        // Tournament slot machine id -> its running score in the game being played.
        std::map<int64_t, int64_t> tournamentScores;
        std::map<int64_t, int64_t> machineRuns;     // slot machine id -> the number of its latest run
        std::map<std::string, int64_t> pickRanges;  // tile id -> the highest number its picker offers
        int64_t serial = 0;                         // numbers the credits that have no key of their own
    };

    struct Request {
        std::string endpoint;  // path below the base URL, without a leading "/"
        std::map<std::string, std::string> query;
        int64_t now = 0;  // the server's time, epoch milliseconds
    };

    PlayerState();
    ~PlayerState();

    // Opens the database file (a missing one is made; an empty name keeps the players in memory).
    // Returns a warning when the file was set aside or imported, empty otherwise; when the file
    // cannot be opened at all (its folder is missing, it is not writable) *failed is set and the
    // text is the error.
    std::string SetFile(const std::string& file, bool* failed = nullptr);

    // Updates the state from one plain answer of an endpoint and rewrites the answer with what the
    // state knows. An answer that is not a JSON object, or reports an error, is left as it is.
    // False when the store could not keep the change (the answer must not go out then).
    bool Apply(const Request& request, std::string& body);

    // Pays the player's keno cards of the contests drawn by now that were not paid yet, in one
    // transaction (KenoDrawings::Settle). False when the store could not keep it.
    bool SettleKeno(const std::string& gmt, int64_t now,
                    const std::function<KenoDrawings::PayList()>& payouts);

    // A copy of a player's record; a player never seen is a default record.
    Player Find(const std::string& gmt) const;
    bool Knows(const std::string& gmt) const;

    // The keno drawings' view of the players, each call on its own (a credit is one transaction).
    // A credit of no tokens is kept too: the card was settled.
    std::vector<std::vector<int>> KenoCards(const std::string& gmt, int64_t contest) const override;
    std::vector<int64_t> KenoContests(const std::string& gmt) const override;
    bool Credited(const std::string& gmt, const std::string& key) const override;
    bool CreditOnce(const std::string& gmt, const std::string& key, int64_t tokens, int64_t now) override;

    // The error answers the app reads as a wrong password and as a taken e-mail.
    static const char* const INVALID_LOGIN_ANSWER;
    static const char* const EMAIL_EXISTS_ANSWER;

    // The keno contest a card played at that time enters: its draw time.
    static int64_t ContestOf(int64_t now);

    // Parses a state file's text; false (and the reason) when it is not a valid state.
    static bool Parse(const std::string& text, std::map<std::string, Player>& players, std::string& why);
    static std::string Serialize(const std::map<std::string, Player>& players);

private:
    static void Credit(Player& player, int64_t tokens);
    // Credits the tokens under the key unless it was credited before; true when it paid.
    bool CreditOnce(const std::string& gmt, Player& player, const std::string& key, int64_t tokens,
                    int64_t now);
    // A key for a credit that a pending record pays once (it is consumed as it pays).
    static std::string Serial(Player& player, const std::string& kind);
    std::optional<Player> Load(const std::string& gmt) const;
    void Store(const std::string& gmt, const Player& before, const Player& after);
    bool Accounts(const Request& request, nlohmann::json& doc);
    bool ApplyInTransaction(const Request& request, nlohmann::json& doc);
    // Records the key with its tokens (none too) and credits them, unless the key was there.
    bool CreditKeyOnce(const std::string& gmt, Player& player, const std::string& key, int64_t tokens,
                       int64_t now);
    std::string Import(const std::string& file, const std::string& text);

    mutable std::mutex m_Mutex;
    std::unique_ptr<PlayerStore> m_Store;
    // Tile ids that the lobby presents as power-number tiles.
    std::set<std::string> m_PowerNumberTiles;
};

}  // namespace Vexlo::DevServer
