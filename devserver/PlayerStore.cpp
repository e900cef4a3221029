#include "devserver/PlayerStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <cstdio>
#include <sstream>

namespace Vexlo::DevServer {

namespace {

const char* const SCHEMA = R"sql(
CREATE TABLE IF NOT EXISTS players (
    gmt TEXT PRIMARY KEY,
    tokens INTEGER NOT NULL,
    earned_all_time INTEGER NOT NULL,
    record TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS credits (
    gmt TEXT NOT NULL,
    key TEXT NOT NULL,
    tokens INTEGER NOT NULL,
    credited_at INTEGER NOT NULL,
    PRIMARY KEY (gmt, key)
);
CREATE TABLE IF NOT EXISTS keno_cards (
    gmt TEXT NOT NULL,
    contest INTEGER NOT NULL,
    position INTEGER NOT NULL,
    picks TEXT NOT NULL,
    PRIMARY KEY (gmt, contest, position),
    UNIQUE (gmt, contest, picks)
);
CREATE TABLE IF NOT EXISTS accounts (
    gmt TEXT PRIMARY KEY,
    email TEXT UNIQUE,
    password_hash TEXT NOT NULL
);
)sql";

// One prepared statement; its values are bound, never written into the SQL.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : m_Db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_Stmt, nullptr) != SQLITE_OK) Fail();
    }
    ~Statement() { sqlite3_finalize(m_Stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text(m_Stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        Check(sqlite3_bind_int64(m_Stmt, index, value));
        return *this;
    }
    // True while there is a row.
    bool Step() {
        const int rc = sqlite3_step(m_Stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Fail();
        return false;
    }
    int64_t Int(int column) const { return sqlite3_column_int64(m_Stmt, column); }
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(m_Stmt, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<size_t>(sqlite3_column_bytes(m_Stmt, column)))
                    : std::string();
    }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) Fail();
    }
    [[noreturn]] void Fail() { throw StoreError(sqlite3_errmsg(m_Db)); }

    sqlite3* m_Db;
    sqlite3_stmt* m_Stmt = nullptr;
};

std::string Hex(const unsigned char* data, size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

std::optional<std::vector<unsigned char>> FromHex(const std::string& text) {
    if (text.size() % 2 || text.size() > 256) return std::nullopt;
    std::vector<unsigned char> out;
    for (size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        if (std::sscanf(text.c_str() + i, "%2x", &value) != 1) return std::nullopt;
        out.push_back(static_cast<unsigned char>(value));
    }
    return out;
}

std::string PicksText(const std::vector<int>& picks) {
    std::string out;
    for (int pick : picks)
        out += (out.empty() ? "" : ",") + std::to_string(pick);
    return out;
}

std::vector<int> PicksOf(const std::string& text) {
    std::vector<int> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty() && item.size() <= 3 && item.find_first_not_of("0123456789") == std::string::npos)
            out.push_back(std::stoi(item));
    return out;
}

// scrypt's cost: 16 MiB and some 50 ms per hash.
constexpr uint64_t SCRYPT_N = 1 << 14, SCRYPT_R = 8, SCRYPT_P = 1;
constexpr size_t SALT_BYTES = 16, HASH_BYTES = 32;

bool Scrypt(const std::string& password, const std::vector<unsigned char>& salt, uint64_t n, uint64_t r,
            uint64_t p, std::vector<unsigned char>& out) {
    out.assign(HASH_BYTES, 0);
    return EVP_PBE_scrypt(password.data(), password.size(), salt.data(), salt.size(), n, r, p, 64ull << 20,
                          out.data(), out.size()) == 1;
}

}  // namespace

PlayerStore::PlayerStore() = default;

PlayerStore::~PlayerStore() {
    Close();
}

void PlayerStore::Close() {
    if (m_Db) sqlite3_close_v2(m_Db);
    m_Db = nullptr;
}

void PlayerStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_Db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string why = message ? message : sqlite3_errmsg(m_Db);
        sqlite3_free(message);
        throw StoreError(why);
    }
}

bool PlayerStore::Open(const std::string& file, std::string& why) {
    Close();
    const std::string name = file.empty() ? ":memory:" : file;
    if (sqlite3_open_v2(name.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        why = m_Db ? sqlite3_errmsg(m_Db) : "out of memory";
        Close();
        return false;
    }
    try {
        sqlite3_busy_timeout(m_Db, BUSY_TIMEOUT_MS);
        sqlite3_extended_result_codes(m_Db, 1);
        // WAL: a reader never waits for a writer, and a commit is one append. A server that is
        // killed loses nothing it committed.
        Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
        Write([&] {
            Exec(SCHEMA);
            return true;
        });
        Exec("PRAGMA quick_check;");
    } catch (const StoreError& e) {
        why = e.what();
        Close();
        return false;
    }
    return true;
}

void PlayerStore::Write(const std::function<bool()>& work) {
    Exec("BEGIN IMMEDIATE");
    bool commit = false;
    try {
        commit = work();
    } catch (...) {
        sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (!commit) {
        Exec("ROLLBACK");
        return;
    }
    try {
        Exec("COMMIT");
    } catch (...) {
        sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::optional<PlayerStore::PlayerRow> PlayerStore::LoadPlayer(const std::string& gmt) {
    Statement s(m_Db, "SELECT tokens, earned_all_time, record FROM players WHERE gmt = ?1");
    s.Bind(1, gmt);
    if (!s.Step()) return std::nullopt;
    return PlayerRow{s.Int(0), s.Int(1), s.Text(2)};
}

void PlayerStore::SavePlayer(const std::string& gmt, const PlayerRow& row) {
    Statement s(m_Db,
                "INSERT INTO players (gmt, tokens, earned_all_time, record) VALUES (?1, ?2, ?3, ?4) "
                "ON CONFLICT (gmt) DO UPDATE SET tokens = ?2, earned_all_time = ?3, record = ?4");
    s.Bind(1, gmt).Bind(2, row.tokens).Bind(3, row.earnedAllTime).Bind(4, row.record);
    s.Step();
}

int64_t PlayerStore::PlayerCount() {
    Statement s(m_Db, "SELECT COUNT(*) FROM players");
    return s.Step() ? s.Int(0) : 0;
}

bool PlayerStore::HasCredit(const std::string& gmt, const std::string& key) {
    Statement s(m_Db, "SELECT 1 FROM credits WHERE gmt = ?1 AND key = ?2");
    s.Bind(1, gmt).Bind(2, key);
    return s.Step();
}

bool PlayerStore::AddCredit(const std::string& gmt, const std::string& key, int64_t tokens, int64_t at) {
    Statement s(m_Db,
                "INSERT INTO credits (gmt, key, tokens, credited_at) VALUES (?1, ?2, ?3, ?4) "
                "ON CONFLICT DO NOTHING");
    s.Bind(1, gmt).Bind(2, key).Bind(3, tokens).Bind(4, at);
    s.Step();
    return sqlite3_changes(m_Db) == 1;
}

int64_t PlayerStore::CreditedTokens(const std::string& gmt, int64_t from, int64_t to) {
    Statement s(m_Db,
                // TOTAL rather than SUM: a sum past the integers is bounded, not an error.
                "SELECT CAST(MIN(TOTAL(tokens), 9.0e18) AS INTEGER) FROM credits WHERE gmt = ?1 AND "
                "credited_at >= ?2 AND credited_at < ?3");
    s.Bind(1, gmt).Bind(2, from).Bind(3, to);
    return s.Step() ? s.Int(0) : 0;
}

std::vector<std::string> PlayerStore::CreditKeys(const std::string& gmt, const std::string& prefix) {
    // substr rather than LIKE: a prefix holding "%" or "_" means itself.
    Statement s(m_Db,
                "SELECT key FROM credits WHERE gmt = ?1 AND substr(key, 1, length(?2)) = ?2 ORDER BY key");
    s.Bind(1, gmt).Bind(2, prefix);
    std::vector<std::string> keys;
    while (s.Step())
        keys.push_back(s.Text(0));
    return keys;
}

PlayerStore::KenoCards PlayerStore::LoadKenoCards(const std::string& gmt) {
    Statement s(m_Db, "SELECT contest, picks FROM keno_cards WHERE gmt = ?1 ORDER BY contest, position");
    s.Bind(1, gmt);
    KenoCards cards;
    while (s.Step())
        cards[s.Int(0)].push_back(PicksOf(s.Text(1)));
    return cards;
}

void PlayerStore::SaveKenoCards(const std::string& gmt, const KenoCards& cards) {
    Statement clear(m_Db, "DELETE FROM keno_cards WHERE gmt = ?1");
    clear.Bind(1, gmt);
    clear.Step();
    for (const auto& [contest, list] : cards)
        for (size_t i = 0; i < list.size(); ++i) {
            Statement s(m_Db,
                        "INSERT INTO keno_cards (gmt, contest, position, picks) VALUES (?1, ?2, ?3, ?4) "
                        "ON CONFLICT DO NOTHING");
            s.Bind(1, gmt).Bind(2, contest).Bind(3, static_cast<int64_t>(i)).Bind(4, PicksText(list[i]));
            s.Step();
        }
}

std::optional<PlayerStore::Account> PlayerStore::AccountByEmail(const std::string& email) {
    Statement s(m_Db, "SELECT email, gmt, password_hash FROM accounts WHERE email = ?1");
    s.Bind(1, email);
    if (!s.Step()) return std::nullopt;
    return Account{s.Text(0), s.Text(1), s.Text(2)};
}

std::optional<PlayerStore::Account> PlayerStore::AccountByGmt(const std::string& gmt) {
    Statement s(m_Db, "SELECT IFNULL(email, ''), gmt, password_hash FROM accounts WHERE gmt = ?1");
    s.Bind(1, gmt);
    if (!s.Step()) return std::nullopt;
    return Account{s.Text(0), s.Text(1), s.Text(2)};
}

void PlayerStore::SaveAccount(const Account& account) {
    Statement s(m_Db,
                "INSERT INTO accounts (gmt, email, password_hash) VALUES (?1, NULLIF(?2, ''), ?3) "
                "ON CONFLICT (gmt) DO UPDATE SET email = NULLIF(?2, ''), password_hash = ?3");
    s.Bind(1, account.gmt).Bind(2, account.email).Bind(3, account.passwordHash);
    s.Step();
}

namespace Passwords {

std::string Hash(const std::string& password) {
    std::vector<unsigned char> salt(SALT_BYTES), hash;
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1 ||
        !Scrypt(password, salt, SCRYPT_N, SCRYPT_R, SCRYPT_P, hash))
        throw StoreError("cannot hash a password");
    return "scrypt$" + std::to_string(SCRYPT_N) + "$" + std::to_string(SCRYPT_R) + "$" +
           std::to_string(SCRYPT_P) + "$" + Hex(salt.data(), salt.size()) + "$" +
           Hex(hash.data(), hash.size());
}

bool Matches(const std::string& password, const std::string& stored) {
    unsigned long long n = 0, r = 0, p = 0;
    char salt[130] = {}, hash[130] = {};
    if (stored.size() > 200 || std::sscanf(stored.c_str(), "scrypt$%llu$%llu$%llu$%128[0-9a-f]$%128[0-9a-f]",
                                           &n, &r, &p, salt, hash) != 5)
        return false;
    // Only costs this server could have written: a damaged record never runs an unbounded hash.
    if (n < 2 || n > (1u << 20) || (n & (n - 1)) || r < 1 || r > 16 || p < 1 || p > 4) return false;
    const auto saltBytes = FromHex(salt);
    const auto expected = FromHex(hash);
    std::vector<unsigned char> got;
    if (!saltBytes || !expected || expected->size() != HASH_BYTES ||
        !Scrypt(password, *saltBytes, n, r, p, got))
        return false;
    return CRYPTO_memcmp(got.data(), expected->data(), HASH_BYTES) == 0;
}

}  // namespace Passwords

}  // namespace Vexlo::DevServer
