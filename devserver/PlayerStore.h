#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace Vexlo::DevServer {

// A failed statement of the store (the database is busy past its timeout, full, or damaged).
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The local game server's players in an SQLite database: each player's balance and record, every
// credit under a key of its own (unique per player, so a play credited once cannot be credited
// again), the keno cards played per contest and the e-mail accounts. One file may be shared by
// several servers: writes run in one transaction each (BEGIN IMMEDIATE, WAL journal) and a server
// waits up to BUSY_TIMEOUT_MS for another's. Every statement binds its values as parameters.
// Not thread-safe: its owner serializes the calls.
class PlayerStore {
public:
    static constexpr int BUSY_TIMEOUT_MS = 10000;

    PlayerStore();
    ~PlayerStore();
    PlayerStore(const PlayerStore&) = delete;
    PlayerStore& operator=(const PlayerStore&) = delete;

    // Opens (creating) the database file, or a private one in memory for an empty name; false and
    // the reason when it cannot be opened or is not a database.
    bool Open(const std::string& file, std::string& why);
    bool IsOpen() const { return m_Db != nullptr; }
    void Close();

    // Runs the work in one write transaction: committed when it returns true, rolled back when it
    // returns false or throws. Throws StoreError when the transaction cannot begin or commit.
    void Write(const std::function<bool()>& work);

    struct PlayerRow {
        int64_t tokens = 0;
        int64_t earnedAllTime = 0;
        std::string record;  // the rest of the player's record, as JSON
    };
    std::optional<PlayerRow> LoadPlayer(const std::string& gmt);
    void SavePlayer(const std::string& gmt, const PlayerRow& row);
    int64_t PlayerCount();

    // Whether a credit under that key was made; AddCredit records one (false when the key was
    // there already, and nothing is recorded).
    bool HasCredit(const std::string& gmt, const std::string& key);
    bool AddCredit(const std::string& gmt, const std::string& key, int64_t tokens, int64_t at);
    // The tokens a player was credited from the time `from` (server time, inclusive) to `to` (exclusive).
    int64_t CreditedTokens(const std::string& gmt, int64_t from, int64_t to);
    // The keys of a player's credits that begin with the prefix.
    std::vector<std::string> CreditKeys(const std::string& gmt, const std::string& prefix);

    // A player's keno cards: contest draw time -> cards in the order played.
    using KenoCards = std::map<int64_t, std::vector<std::vector<int>>>;
    KenoCards LoadKenoCards(const std::string& gmt);
    void SaveKenoCards(const std::string& gmt, const KenoCards& cards);

    struct Account {
        std::string email;
        std::string gmt;
        std::string passwordHash;  // empty until a password is set (see Passwords)
    };
    std::optional<Account> AccountByEmail(const std::string& email);
    std::optional<Account> AccountByGmt(const std::string& gmt);
    // Adds the account or replaces the one of its gmt.
    void SaveAccount(const Account& account);

private:
    void Exec(const char* sql);

    sqlite3* m_Db = nullptr;
};

// Password hashes: scrypt with a random salt of each password's own, written
// "scrypt$N$r$p$<salt hex>$<hash hex>".
namespace Passwords {
std::string Hash(const std::string& password);
bool Matches(const std::string& password, const std::string& stored);
}  // namespace Passwords

}  // namespace Vexlo::DevServer
