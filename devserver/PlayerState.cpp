/*
 * Keeps the players' balances, plays and keno cards in a store and rewrites the game server's
 * answers so that they show this player's own state. Apply takes a request and its canned answer,
 * and inside one store transaction loads the player, runs the endpoint's rules, credits tokens,
 * puts the balance into the answer and stores the player if something changed. Tokens are credited
 * under a key recorded in the store, which is what makes a repeated request pay once. SetFile
 * chooses the database and imports the older JSON format. The public calls that use the store hold
 * m_Mutex; the private helpers expect it held.
 */
#include "devserver/PlayerState.h"

#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "devserver/KenoSchedule.h"
#include "devserver/PlayerStore.h"
#include "engine/core/Log.h"

namespace Vexlo::DevServer {

namespace {

using Json = nlohmann::json;
// Dividing epoch milliseconds by this gives a day number that changes at midnight UTC, whatever
// the player's time zone. The once-a-day rules compare these numbers.
constexpr int64_t DAY_MILLISECONDS = 24LL * 60 * 60 * 1000;
// The largest number of three digits, which is also the longest number ParsePicks takes;
// Reader::Picks holds stored picks to the same limit, so a play that was accepted can be read
// back.
constexpr int MAX_NUMBER = 999;

std::optional<std::string> Get(const std::map<std::string, std::string>& query, const char* key) {
    const auto it = query.find(key);
    if (it == query.end()) return std::nullopt;
    return it->second;
}

// "1,2,3" -> {1, 2, 3}; none for anything else, more than MAX_PICKS numbers or one out of range.
std::optional<std::vector<int>> ParsePicks(const std::string& text) {
    // Items are split at commas and must consist of digits, so "1,,2" and "1, 2" are refused,
    // while a comma at the very end adds no item and is accepted.
    std::vector<int> picks;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.empty() || item.size() > 3 || item.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        // Cannot throw: the item was just checked to be one to three digits, so it is at most 999.
        picks.push_back(std::stoi(item));
        if (picks.size() > PlayerState::MAX_PICKS) return std::nullopt;
    }
    if (picks.empty()) return std::nullopt;
    return picks;
}

// At most 12 digits, so that std::stoll on an accepted id stays far inside the range of int64_t.
// Callers that turn an id into a number test it here first, because stoll throws on other text.
bool IsId(const std::string& text) {
    return !text.empty() && text.size() <= 12 && text.find_first_not_of("0123456789") == std::string::npos;
}

// An errorCode outranks a status: an answer with errorCode 0 and status "tileFinished" has
// succeeded, while without the errorCode the same status would count as failure. An answer with
// neither field counts as success.
bool Succeeded(const Json& doc) {
    if (doc.contains("errorCode")) return doc["errorCode"].is_number_integer() && doc["errorCode"] == 0;
    if (doc.contains("status")) return doc["status"] == "ok";
    return true;
}

// Takes whatever the answer holds: 12.9 becomes 12, and null, text or an object becomes 0. Callers
// pass Json() as the default for a missing field, so an absent amount counts as no tokens.
int64_t Number(const Json& value) {
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number_float()) return static_cast<int64_t>(value.get<double>());
    return 0;
}

// The tokens a game of a tile or path wins: its token prizes (and the instant-win prize).
int64_t TokenPrizes(const Json& game) {
    // The single prize is added without looking at its type; entries of the prizes list are
    // filtered by type name. Token prizes of 50 and 20 beside one whose type name is "Cash" give
    // 70.
    int64_t tokens = 0;
    if (game.contains("prize") && game["prize"].is_object())
        tokens += Number(game["prize"].value("prizeValue", Json()));
    if (game.contains("prizes") && game["prizes"].is_array())
        for (const auto& prize : game["prizes"]) {
            if (!prize.is_object()) continue;
            // As the app reads a prize's type: cash when its name holds "cash" or "monetary".
            const auto& type = prize.value("prizeType", Json());
            std::string name = type.is_object() ? type.value("name", "") : "";
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (name.find("cash") == std::string::npos && name.find("monetary") == std::string::npos)
                tokens += Number(prize.value("prizeValue", Json()));
        }
    // A negative sum becomes 0, so callers can test for "nothing won" with a plain comparison
    // against zero.
    return std::max<int64_t>(tokens, 0);
}

// Counts picks found among the winning numbers, wherever they stand. Picks 3, 7, 9 against 7, 9, 9
// give 2, since the search for a pick stops at its first hit. A winning list that is absent or not
// an array gives 0.
size_t Matches(const std::vector<int>& picks, const Json& winning) {
    size_t matches = 0;
    if (!winning.is_array()) return 0;
    for (int pick : picks)
        for (const auto& number : winning)
            if (number.is_number_integer() && number.get<int>() == pick) {
                ++matches;
                break;
            }
    return matches;
}

// Drops entries from the front of an ordered map, that is, those with the smallest keys. This
// keeps the newest ones only where keys grow with time, as the draw times of kenoCards do; on a
// map keyed by machine or tile id it would drop unrelated entries.
template <typename Map>
void KeepNewest(Map& map, size_t bound) {
    while (map.size() > bound)
        map.erase(map.begin());
}

// JSON object keys are text, and nlohmann::json would turn a map with number keys into an array of
// pairs. Reader::Player expects an object and converts the keys back.
std::map<std::string, int64_t> NumberKeyed(const std::map<int64_t, int64_t>& map) {
    std::map<std::string, int64_t> out;
    for (const auto& [k, v] : map)
        out[std::to_string(k)] = v;
    return out;
}

// The full picture of a player, used for three things: Serialize, the stored record (RecordText),
// and the comparison at the end of ApplyInTransaction that decides whether to store at all. A new
// field of Player must be added here and in Reader::Player; left out here, a change to it alone
// would not be noticed or kept.
Json PlayerToJson(const PlayerState::Player& p) {
    Json plays = Json::object();
    for (const auto& [tile, list] : p.plays) {
        Json entries = Json::array();
        for (const auto& play : list)
            entries.push_back({{"picks", play.picks}, {"playedAt", play.playedAt}});
        plays[tile] = std::move(entries);
    }
    // Contest times become text keys, which Reader::Player checks for digits and length before
    // turning them back into numbers.
    Json keno = Json::object();
    for (const auto& [contest, cards] : p.kenoCards)
        keno[std::to_string(contest)] = cards;
    return {{"tokens", p.tokens},
            {"earnedAllTime", p.earnedAllTime},
            {"plays", std::move(plays)},
            {"powerNumber", p.powerNumber},
            {"dailyBonusDay", p.dailyBonusDay},
            {"dailyShareDay", p.dailyShareDay},
            {"dailyBonusOffered", p.dailyBonusOffered},
            {"partialWinOffered", p.partialWinOffered},
            {"promoKeys", p.promoKeys},
            {"kenoCards", std::move(keno)},
            {"kenoCredited", p.kenoCredited},
            {"pendingTileTokens", p.pendingTileTokens},
            {"pendingKenoGames", p.pendingKenoGames},
            {"tournamentScores", NumberKeyed(p.tournamentScores)},
            {"machineRuns", NumberKeyed(p.machineRuns)},
            {"pickRanges", p.pickRanges},
            {"serial", p.serial}};
}

// What a player's database row keeps beside its balance: the record without the balance, the
// credited keys and the keno cards (which have tables of their own).
std::string RecordText(const PlayerState::Player& p) {
    Json doc = PlayerToJson(p);
    for (const char* key : {"tokens", "earnedAllTime", "promoKeys", "kenoCards", "kenoCredited"})
        doc.erase(key);
    // Text taken from requests can hold bytes that are not valid UTF-8. The replace handler swaps
    // them for the replacement character, where the default handler would throw out of the middle
    // of a transaction.
    return doc.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Every read checks its type and bound; anything else makes the whole file invalid.
struct Reader {
    std::string why;
    // Keeps the first reason and returns false, so that a check can end with "return Fail(...)".
    // Outer checks may fail again on the way up without hiding the more precise inner reason.
    bool Fail(const std::string& reason) {
        if (why.empty()) why = reason;
        return false;
    }
    // A missing key is no error and leaves the default in place, which lets records written before
    // a field existed still load. Both bounds are inclusive, and out changes only after the value
    // has passed.
    bool Int(const Json& doc, const char* key, int64_t low, int64_t high, int64_t& out) {
        if (!doc.contains(key)) return true;
        const auto& v = doc[key];
        if (!v.is_number_integer()) return Fail(std::string(key) + " is not a whole number");
        const int64_t n = v.get<int64_t>();
        if (n < low || n > high) return Fail(std::string(key) + " is out of range");
        out = n;
        return true;
    }
    // Appends to out, so the caller hands in an empty list. Zero picks or more than MAX_PICKS are
    // refused, and so is a number outside 0 to MAX_NUMBER; after a failure out may hold the picks
    // read so far.
    bool Picks(const Json& v, std::vector<int>& out) {
        if (!v.is_array() || v.empty() || v.size() > PlayerState::MAX_PICKS)
            return Fail("picks out of bounds");
        for (const auto& n : v) {
            if (!n.is_number_integer() || n.get<int64_t>() < 0 || n.get<int64_t>() > MAX_NUMBER)
                return Fail("a pick is out of range");
            out.push_back(n.get<int>());
        }
        return true;
    }
    bool Key(const std::string& key) {
        if (key.empty() || key.size() > PlayerState::MAX_KEY_LENGTH) return Fail("a key is out of bounds");
        return true;
    }
    // Reads an object of names to token amounts from 0 to MAX_TOKENS. Entries go into out as they
    // are read, so a failure leaves it half filled; Parse and Load both throw the whole player
    // away in that case.
    bool TokenMap(const Json& doc, const char* key, std::map<std::string, int64_t>& out,
                  size_t bound = PlayerState::MAX_PENDING) {
        if (!doc.contains(key)) return true;
        const auto& v = doc[key];
        if (!v.is_object() || v.size() > bound) return Fail(std::string(key) + " out of bounds");
        // The entry count was checked before this loop, so an oversized map is refused before any
        // of it is copied.
        for (const auto& [id, tokens] : v.items()) {
            if (!Key(id)) return false;
            if (!tokens.is_number_integer() || tokens.get<int64_t>() < 0 ||
                tokens.get<int64_t>() > PlayerState::MAX_TOKENS)
                return Fail(std::string(key) + " holds an amount out of range");
            out[id] = tokens.get<int64_t>();
        }
        return true;
    }
    // Fills the player field by field and stops at the first invalid one, leaving the player
    // partly filled. The caller must pass a fresh Player and discard it on false: Parse drops its
    // whole map, and Load puts a new Player in its place.
    bool Player(const Json& doc, PlayerState::Player& p) {
        if (!doc.is_object()) return Fail("a player is not an object");
        // The two day fields may be -1, which matches no day number counted from 1970, so a player
        // holding it has not yet claimed or shared today.
        if (!Int(doc, "tokens", 0, PlayerState::MAX_TOKENS, p.tokens) ||
            !Int(doc, "earnedAllTime", 0, PlayerState::MAX_TOKENS, p.earnedAllTime) ||
            !Int(doc, "dailyBonusDay", -1, 1'000'000, p.dailyBonusDay) ||
            !Int(doc, "dailyShareDay", -1, 1'000'000, p.dailyShareDay) ||
            !Int(doc, "dailyBonusOffered", 0, PlayerState::MAX_TOKENS, p.dailyBonusOffered) ||
            !Int(doc, "partialWinOffered", 0, PlayerState::MAX_TOKENS, p.partialWinOffered))
            return false;
        // Read as 64 bits because Int works on those; the range check up to MAX_NUMBER makes the
        // cast to int lossless.
        int64_t power = 0;
        if (!Int(doc, "powerNumber", 0, MAX_NUMBER, power)) return false;
        p.powerNumber = static_cast<int>(power);
        if (doc.contains("plays")) {
            const auto& plays = doc["plays"];
            if (!plays.is_object() || plays.size() > PlayerState::MAX_TILES)
                return Fail("plays out of bounds");
            for (const auto& [tile, list] : plays.items()) {
                if (!Key(tile)) return false;
                if (!list.is_array() || list.size() > PlayerState::MAX_PLAYS_PER_TILE)
                    return Fail("a tile's plays out of bounds");
                // Creates the tile's entry even when its list is empty. Code that reads plays
                // therefore checks for an empty list as well as for a missing tile.
                auto& out = p.plays[tile];
                for (const auto& entry : list) {
                    PlayerState::Play play;
                    if (!entry.is_object() || !entry.contains("picks") ||
                        !Picks(entry["picks"], play.picks) ||
                        !Int(entry, "playedAt", 0, INT64_MAX / 2, play.playedAt))
                        return Fail("a play is not valid");
                    out.push_back(std::move(play));
                }
            }
        }
        if (doc.contains("promoKeys")) {
            const auto& keys = doc["promoKeys"];
            if (!keys.is_array() || keys.size() > PlayerState::MAX_PROMO_KEYS)
                return Fail("promo keys out of bounds");
            for (const auto& key : keys)
                if (!key.is_string() || !Key(key.get<std::string>()))
                    return Fail("a promo key is not valid");
                else
                    p.promoKeys.insert(key.get<std::string>());
        }
        if (doc.contains("kenoCards")) {
            const auto& keno = doc["kenoCards"];
            if (!keno.is_object() || keno.size() > PlayerState::MAX_CONTESTS)
                return Fail("keno cards out of bounds");
            for (const auto& [contest, cards] : keno.items()) {
                // Fifteen digits at most keep std::stoll from overflowing, and are ample for epoch
                // milliseconds, which need thirteen at present.
                if (contest.empty() || contest.size() > 15 ||
                    contest.find_first_not_of("0123456789") != std::string::npos)
                    return Fail("a contest is not a time");
                if (!cards.is_array() || cards.size() > PlayerState::MAX_CARDS_PER_CONTEST)
                    return Fail("a contest's cards out of bounds");
                auto& out = p.kenoCards[std::stoll(contest)];
                for (const auto& card : cards) {
                    std::vector<int> picks;
                    if (!Picks(card, picks)) return false;
                    out.push_back(std::move(picks));
                }
            }
        }
        // These are whole contests, as opposed to the per-card keys the store uses. Import turns
        // each of them into the keys of its cards.
        if (doc.contains("kenoCredited")) {
            const auto& credited = doc["kenoCredited"];
            if (!credited.is_array() || credited.size() > PlayerState::MAX_CONTESTS)
                return Fail("credited contests out of bounds");
            for (const auto& contest : credited)
                if (!contest.is_number_integer() || contest.get<int64_t>() < 0)
                    return Fail("a credited contest is not a time");
                else
                    p.kenoCredited.insert(contest.get<int64_t>());
        }
        // Read with text keys first, as TokenMap delivers them, and converted to number keys below
        // once the ids have been checked.
        std::map<std::string, int64_t> scores, runs;
        if (!TokenMap(doc, "pendingTileTokens", p.pendingTileTokens) ||
            !TokenMap(doc, "pendingKenoGames", p.pendingKenoGames) ||
            !TokenMap(doc, "tournamentScores", scores) || !TokenMap(doc, "machineRuns", runs) ||
            !TokenMap(doc, "pickRanges", p.pickRanges, PlayerState::MAX_TILES) ||
            !Int(doc, "serial", 0, PlayerState::MAX_TOKENS, p.serial))
            return false;
        for (const auto* map : {&scores, &runs})
            for (const auto& [id, value] : *map) {
                // Must come before the std::stoll on the next line, which throws on text that is
                // not a number. The map pointer tells which of the two fields the value belongs
                // to.
                if (!IsId(id)) return Fail("a machine id is not a number");
                (map == &scores ? p.tournamentScores : p.machineRuns)[std::stoll(id)] = value;
            }
        return true;
    }
};

// The keno cards the player played in the last seven days; each is a weekly sweepstakes entry.
int64_t WeeklyCards(const PlayerState::Player& player, int64_t now) {
    int64_t cards = 0;
    for (const auto& [contest, list] : player.kenoCards)
        if (contest > now - 7 * DAY_MILLISECONDS) cards += static_cast<int64_t>(list.size());
    return cards;
}

// Adds the cards to the first count of the answer's entry list.
void AddWeeklyCards(Json& doc, const char* list, int64_t cards) {
    // An answer without the expected list, or with an empty one, is left as it is; no entry is
    // made up to hold the count.
    if (cards <= 0 || !doc.contains(list) || !doc[list].is_array() || doc[list].empty()) return;
    auto& entry = doc[list][0];
    if (entry.is_object() && entry.contains("count") && entry["count"].is_number_integer())
        entry["count"] = entry["count"].get<int64_t>() + cards;
}

// Shared by close-partial-wins, which records the key, and load-lobby, which looks it up to stop
// reporting the win. Day 20000 gives "partial-win/20000"; a difference in spelling between the two
// would make a deposited win show up again.
std::string PartialWinKey(int64_t day) {
    return "partial-win/" + std::to_string(day);
}

// The answers that carry the daily bonus offers and the collected flags; the end of
// ApplyInTransaction fills these in for the player.
bool IsUserDataAnswer(const std::string& endpoint) {
    return endpoint == "api/1.0/auth/load-guest-user" || endpoint == "api/1.0/auth/load-email-user" ||
           endpoint == "api/1.0/auth/load-facebook-user" || endpoint == "api/1.0/auth/facebook-connect";
}

}  // namespace

// The draw time serves as the contest's id. A card played exactly at a draw time belongs to the
// contest drawn at that moment, because NextDraw returns a time on the grid unchanged.
int64_t PlayerState::ContestOf(int64_t now) {
    return KenoSchedule::NextDraw(now);
}

bool PlayerState::Parse(const std::string& text, std::map<std::string, Player>& players, std::string& why) {
    // Checked before parsing, so an oversized text costs no parsing time or memory.
    if (text.size() > MAX_FILE_BYTES) {
        why = "the file is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes";
        return false;
    }
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object and so fails the next test.
    const Json doc = Json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("players") || !doc["players"].is_object()) {
        why = "not a player state (no \"players\" object)";
        return false;
    }
    if (doc["players"].size() > MAX_PLAYERS) {
        why = "more than " + std::to_string(MAX_PLAYERS) + " players";
        return false;
    }
    Reader reader;
    // Players are read into a map of their own and moved to the caller at the end. One invalid
    // player therefore rejects the whole text and leaves the caller's map as it was.
    std::map<std::string, Player> read;
    for (const auto& [gmt, record] : doc["players"].items()) {
        // The key is checked first; the player's entry is created only if that passes, since the
        // second half of the condition is then evaluated.
        if (!reader.Key(gmt) || !reader.Player(record, read[gmt])) {
            why = "player \"" + gmt.substr(0, MAX_KEY_LENGTH) + "\": " + reader.why;
            return false;
        }
    }
    players = std::move(read);
    return true;
}

// Writes the layout that Parse reads: one "players" object with the gmt as key and the
// PlayerToJson form as value.
std::string PlayerState::Serialize(const std::map<std::string, Player>& players) {
    Json all = Json::object();
    for (const auto& [gmt, player] : players)
        all[gmt] = PlayerToJson(player);
    return Json{{"players", std::move(all)}}.dump();
}

const char* const PlayerState::INVALID_LOGIN_ANSWER =
    R"({"status":"bad","errors":[{"name":"password","message":"Wrong password."}]})";
const char* const PlayerState::EMAIL_EXISTS_ANSWER =
    R"({"status":"bad","errors":[{"name":"emailAccountExists","message":"An account with this e-mail exists."}]})";

// A store is opened at once, so calls made before SetFile have one to work on.
PlayerState::PlayerState() : m_Store(std::make_unique<PlayerStore>()) {
    std::string why;
    m_Store->Open("", why);
}

// Defined here and not inline because destroying the unique_ptr needs the complete PlayerStore
// type, which this file includes.
PlayerState::~PlayerState() = default;

namespace {

// Moves the file to the first of name, name.1, name.2, ... that is free; never replaces anything
// (a file or a folder of that name). The name used, or none.
std::optional<std::string> SetAside(const std::string& file, const std::string& name) {
    for (int n = 0; n < 1000; ++n) {
        const std::string target = n == 0 ? name : name + "." + std::to_string(n);
        // RENAME_NOREPLACE makes the test for a free name and the move one step in the kernel.
        // Checking first and renaming afterwards would leave a gap in which another process could
        // create the target and have it overwritten.
        if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
        // A taken name leads on to the next number; other errors, such as a missing right or a
        // file system that does not support the flag, would repeat for each name and end the
        // search.
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// What the file at the path is: none, an SQLite database (or an empty file), a player state of the
// earlier JSON format, or something else.
enum class FileKind { Missing, Database, Json, Other, NotAFile };

// Judges a file by its first 16 bytes, not by its name. SetFile uses it before opening, and again
// after a failed open to tell a damaged database from a path that cannot be used.
FileKind KindOf(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The overload with an error code reports trouble through the status and does not throw.
    const auto status = fs::status(file, error);
    if (!fs::exists(status)) return FileKind::Missing;
    if (!fs::is_regular_file(status)) return FileKind::NotAFile;
    std::ifstream in(file, std::ios::binary);
    char head[16] = {};
    in.read(head, sizeof head);
    const auto got = in.gcount();
    // SQLite itself treats a file of zero length as a new database, so an empty file needs no
    // setting aside.
    if (got == 0) return FileKind::Database;
    // The header is 15 characters and a closing zero byte. The explicit length keeps that byte in
    // the comparison; a string built from the literal alone would end before it and could not
    // equal 16 bytes.
    if (got == 16 && std::string(head, 16) == std::string("SQLite format 3\0", 16)) return FileKind::Database;
    // The first character that is not white space decides. Sixteen bytes of white space alone
    // count as Other, even if a brace follows them.
    for (std::streamsize i = 0; i < got; ++i) {
        if (std::isspace(static_cast<unsigned char>(head[i]))) continue;
        return head[i] == '{' ? FileKind::Json : FileKind::Other;
    }
    return FileKind::Other;
}

}  // namespace

// Returns an empty text when all went smoothly, a warning when the old file was moved or imported,
// and an error text with *failed set when the file cannot be used. The steps depend on their
// order: judge the file, move it away if it is no database, open the database at the freed path,
// then import the text read beforehand.
std::string PlayerState::SetFile(const std::string& file, bool* failed) {
    std::lock_guard lock(m_Mutex);
    if (failed) *failed = false;
    // Reopens the store without the requested path, so that later requests do not run on a store
    // left over from a failed open. The failed pointer may be null.
    auto fail = [&](const std::string& why) {
        if (failed) *failed = true;
        std::string ignored;
        m_Store->Open("", ignored);
        return "cannot open the player state " + file + ": " + why;
    };
    std::string warning;
    // Moves the file to a ".corrupt" name and leaves the warning for the final return. Once it
    // succeeds the path is free, and the open further down starts with an empty database there.
    auto setAside = [&](const std::string& why) -> bool {
        const auto aside = SetAside(file, file + ".corrupt");
        if (!aside) return false;
        warning = "the player state " + file + " is not valid (" + why + "); set aside as " + *aside +
                  ", starting with no players";
        return true;
    };
    // Stays empty unless a valid JSON state was read; the import step at the end runs only when it
    // holds text.
    std::string importText;
    switch (KindOf(file)) {
        case FileKind::NotAFile:
            return fail("not a regular file");
        case FileKind::Other:
            if (!setAside("not a player database")) return fail("cannot set it aside");
            break;
        case FileKind::Json: {
            std::error_code error;
            // The size is taken from the file system, so a file that is too large is set aside
            // without being read into memory. The break leaves importText empty and so skips the
            // import.
            if (std::filesystem::file_size(file, error) > MAX_FILE_BYTES) {
                if (!setAside("the file is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes"))
                    return fail("cannot set it aside");
                break;
            }
            std::ifstream in(file, std::ios::binary);
            importText.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // This parse is a trial whose players are dropped. It has to come before the file is
            // moved, because it decides between the ".corrupt" and the ".json" name; Import parses
            // the same text again for its own use.
            std::map<std::string, Player> players;
            std::string why;
            if (!Parse(importText, players, why)) {
                // Without this the rejected text would still reach the import step below.
                importText.clear();
                if (!setAside(why)) return fail("cannot set it aside");
                break;
            }
            // The database takes over this very path, so the JSON file has to be out of the way
            // before the store opens it. Its content is already in importText.
            const auto kept = SetAside(file, file + ".json");
            if (!kept) return fail("cannot set the earlier state file aside");
            warning = "the player state " + file +
                      " was imported into a database; the earlier file is kept as " + *kept;
            break;
        }
        case FileKind::Missing:
        case FileKind::Database:
            break;
    }
    std::string why;
    // A second attempt is made only if the file still looks like a database and could be moved
    // aside. The first reason goes into the warning, and the second Open may then overwrite it.
    if (!m_Store->Open(file, why)) {
        // A damaged database is set aside like any file that is not one; a path that cannot be
        // opened is an error.
        if (KindOf(file) != FileKind::Database || !setAside(why) || !m_Store->Open(file, why))
            return fail(why);
    }
    // Import needs the opened store, so it comes last. If it fails, the JSON file already stands
    // under its ".json" name and keeps the players.
    if (!importText.empty()) {
        const std::string trouble = Import(file, importText);
        if (!trouble.empty()) return fail(trouble);
    }
    return warning;
}

std::string PlayerState::Import(const std::string& file, const std::string& text) {
    std::map<std::string, Player> players;
    std::string why;
    if (!Parse(text, players, why)) return why;
    try {
        // One transaction covers the whole import, so a player's record, cards and credit keys go
        // in together with those of the others.
        m_Store->Write([&] {
            for (const auto& [gmt, player] : players) {
                if (m_Store->LoadPlayer(gmt)) continue;  // a database already holds it: it wins
                // An empty Player serves as the earlier state, so that Store writes the keno cards
                // whenever there are some to write.
                Store(gmt, Player(), player);
                // Recorded with 0 tokens at time 0: the key counts as spent, while the balance,
                // which already contains the reward, stays as it is. The "promo/" prefix must
                // match the one in check-promo, or an old key would pay again.
                for (const auto& key : player.promoKeys)
                    m_Store->AddCredit(gmt, "promo/" + key, 0, 0);
                // A contest the earlier format credited paid all its cards.
                for (int64_t contest : player.kenoCredited)
                    if (const auto cards = player.kenoCards.find(contest); cards != player.kenoCards.end())
                        for (size_t i = 0; i < cards->second.size(); ++i)
                            m_Store->AddCredit(gmt, KenoDrawings::CreditKey(contest, i), 0, 0);
            }
            return true;
        });
    } catch (const StoreError& e) {
        return std::string("cannot import into ") + file + ": " + e.what();
    }
    return {};
}

// Builds the player from three sources: the balance from the row, most other fields from the row's
// JSON record, and the keno cards from their own table. None means that the player has no row. The
// promo keys are not filled in; Find adds them for its callers. The caller holds m_Mutex.
std::optional<PlayerState::Player> PlayerState::Load(const std::string& gmt) const {
    const auto row = m_Store->LoadPlayer(gmt);
    if (!row) return std::nullopt;
    Player player;
    Reader reader;
    // A record that is not JSON parses to a discarded value and fails in Reader::Player like an
    // invalid one.
    if (!reader.Player(Json::parse(row->record, nullptr, false), player)) {
        // A damaged record keeps its balance; the rest starts over.
        Engine::Log::Warning("The player state's record of " + gmt + " is not valid (" + reader.why +
                             "); it keeps its balance and starts its plays over");
        player = Player();
    }
    // Tokens are clamped first because they form the lower bound of the next line: a row with 500
    // tokens and 300 earned loads as 500 and 500. This order also keeps that clamp's lower bound
    // from exceeding its upper one.
    player.tokens = std::clamp<int64_t>(row->tokens, 0, MAX_TOKENS);
    player.earnedAllTime = std::clamp<int64_t>(row->earnedAllTime, player.tokens, MAX_TOKENS);
    // Comes after the possible reset above, so a damaged record does not cost the player the
    // cards.
    player.kenoCards = m_Store->LoadKenoCards(gmt);
    return player;
}

// The before state must be the player as loaded, or an empty one for a new player. It is used to
// skip rewriting the card table when the cards are unchanged, as they are for most endpoints.
void PlayerState::Store(const std::string& gmt, const Player& before, const Player& after) {
    m_Store->SavePlayer(gmt, {after.tokens, after.earnedAllTime, RecordText(after)});
    if (before.kenoCards != after.kenoCards) m_Store->SaveKenoCards(gmt, after.kenoCards);
}

// A store error counts as not known.
bool PlayerState::Knows(const std::string& gmt) const {
    std::lock_guard lock(m_Mutex);
    try {
        return m_Store->LoadPlayer(gmt).has_value();
    } catch (const StoreError&) {
        return false;
    }
}

// Returns a copy. An unknown player and a store error both give a default Player, so a caller who
// must tell an unknown player apart asks Knows.
PlayerState::Player PlayerState::Find(const std::string& gmt) const {
    std::lock_guard lock(m_Mutex);
    try {
        auto player = Load(gmt);
        if (!player) return Player();
        // The prefix "promo/" is 6 characters long, so "promo/ABC" comes back as "ABC", the form
        // in which the key was entered.
        for (const auto& key : m_Store->CreditKeys(gmt, "promo/"))
            player->promoKeys.insert(key.substr(6));
        return *player;
    } catch (const StoreError&) {
        return Player();
    }
}

// An unknown player, a contest without cards and a store error all give an empty list.
std::vector<std::vector<int>> PlayerState::KenoCards(const std::string& gmt, int64_t contest) const {
    std::lock_guard lock(m_Mutex);
    try {
        const auto cards = m_Store->LoadKenoCards(gmt);
        const auto it = cards.find(contest);
        return it == cards.end() ? std::vector<std::vector<int>>() : it->second;
    } catch (const StoreError&) {
        return {};
    }
}

// The map is ordered by draw time, which gives the order from oldest to newest. Contests whose
// card list is empty are left out.
std::vector<int64_t> PlayerState::KenoContests(const std::string& gmt) const {
    std::lock_guard lock(m_Mutex);
    std::vector<int64_t> contests;
    try {
        for (const auto& [contest, cards] : m_Store->LoadKenoCards(gmt))
            if (!cards.empty()) contests.push_back(contest);
    } catch (const StoreError&) {
    }
    return contests;
}

bool PlayerState::Credited(const std::string& gmt, const std::string& key) const {
    std::lock_guard lock(m_Mutex);
    try {
        return m_Store->HasCredit(gmt, key);
    } catch (const StoreError&) {
        return false;
    }
}

// Loading, recording the key and storing the new balance happen in one transaction, so the key
// cannot be kept without the tokens or the other way round. On a store error the result is false
// even if the credit had been worked out.
bool PlayerState::CreditOnce(const std::string& gmt, const std::string& key, int64_t tokens, int64_t now) {
    std::lock_guard lock(m_Mutex);
    bool paid = false;
    try {
        m_Store->Write([&] {
            auto player = Load(gmt);
            if (!player) return false;
            // Copied before the credit changes the player, since Store compares the two states.
            const Player before = *player;
            paid = CreditKeyOnce(gmt, *player, key, tokens, now);
            if (paid) Store(gmt, before, *player);
            return paid;
        });
    } catch (const StoreError& e) {
        Engine::Log::Warning(std::string("The player state cannot keep a credit: ") + e.what());
        return false;
    }
    return paid;
}

// For callers that must mark a key as dealt with even when it pays nothing: 0 tokens still record
// the key and return true. A keno card without a win is settled this way and not looked at again.
// The caller holds the lock, runs inside a transaction and stores the player afterwards.
bool PlayerState::CreditKeyOnce(const std::string& gmt, Player& player, const std::string& key,
                                int64_t tokens, int64_t now) {
    if (key.empty() || key.size() > MAX_KEY_LENGTH) return false;
    // The key is recorded before the balance changes, and a key that is already there ends the
    // call, so a repeat cannot pay.
    if (!m_Store->AddCredit(gmt, key, std::clamp<int64_t>(tokens, 0, MAX_TOKENS), now)) return false;
    Credit(player, tokens);
    return true;
}

// Pays the drawn cards that have no credit key yet, and returns false only on a store error. The
// local class hands the drawings the player already in memory: PlayerState's own KenoPlayers
// methods would lock m_Mutex again and load a second copy, whose balance the Store call at the end
// would overwrite.
bool PlayerState::SettleKeno(const std::string& gmt, int64_t now,
                             const std::function<KenoDrawings::PayList()>& payouts) {
    // The settling runs on the record loaded in its transaction; the drawings see it through this.
    class Open : public KenoPlayers {
    public:
        Open(PlayerState& state, Player& player) : m_State(state), m_Player(player) {}
        std::vector<std::vector<int>> KenoCards(const std::string&, int64_t contest) const override {
            const auto cards = m_Player.kenoCards.find(contest);
            return cards == m_Player.kenoCards.end() ? std::vector<std::vector<int>>() : cards->second;
        }
        std::vector<int64_t> KenoContests(const std::string&) const override {
            std::vector<int64_t> contests;
            for (const auto& [contest, cards] : m_Player.kenoCards)
                if (!cards.empty()) contests.push_back(contest);
            return contests;
        }
        bool Credited(const std::string& gmt, const std::string& key) const override {
            return m_State.m_Store->HasCredit(gmt, key);
        }
        bool CreditOnce(const std::string& gmt, const std::string& key, int64_t tokens,
                        int64_t now) override {
            // Changes the player held by the running transaction and leaves storing to SettleKeno,
            // so several cards paid in one go cost one write of the record.
            return m_State.CreditKeyOnce(gmt, m_Player, key, tokens, now);
        }

    private:
        PlayerState& m_State;
        Player& m_Player;
    };

    std::lock_guard lock(m_Mutex);
    try {
        // Most requests find nothing to settle: they read and write nothing more.
        bool unsettled = false;
        for (const auto& [contest, cards] : m_Store->LoadKenoCards(gmt)) {
            // Contests come in ascending order, so the first one still to be drawn ends the
            // search. A contest drawn exactly now counts as drawn.
            if (contest > now) break;
            // The first card without its key is enough to know that there is work;
            // KenoDrawings::Settle then goes through the cards itself.
            for (size_t i = 0; i < cards.size() && !unsettled; ++i)
                unsettled = !m_Store->HasCredit(gmt, KenoDrawings::CreditKey(contest, i));
            if (unsettled) break;
        }
        if (!unsettled) return true;
        m_Store->Write([&] {
            auto player = Load(gmt);
            if (!player) return false;
            const Player before = *player;
            Open open(*this, *player);
            // payouts is passed on and may be called in here, with m_Mutex held and the
            // transaction open. It should therefore not call back into methods of this class that
            // take the lock.
            KenoDrawings::Settle(open, gmt, now, payouts);
            Store(gmt, before, *player);
            return true;
        });
    } catch (const StoreError& e) {
        Engine::Log::Warning(std::string("The player state cannot settle the keno drawings: ") + e.what());
        return false;
    }
    return true;
}

// The sole place that raises a balance. It touches the in-memory player alone; keeping the key and
// storing the player is the caller's part. Amounts of 0 or less change nothing, so earnedAllTime
// does not fall.
void PlayerState::Credit(Player& player, int64_t tokens) {
    if (tokens <= 0) return;
    // Capping the amount before the addition keeps the sum at no more than twice MAX_TOKENS, so a
    // huge amount in an answer cannot overflow it.
    tokens = std::min(tokens, MAX_TOKENS);
    player.tokens = std::min(player.tokens + tokens, MAX_TOKENS);
    player.earnedAllTime = std::min(player.earnedAllTime + tokens, MAX_TOKENS);
}

// The form used by the endpoint rules. Unlike CreditKeyOnce it records no key for an amount of 0
// or less, so an answer without tokens does not use up a key that a later answer may pay under.
// ApplyInTransaction stores the player at its end.
bool PlayerState::CreditOnce(const std::string& gmt, Player& player, const std::string& key, int64_t tokens,
                             int64_t now) {
    if (tokens <= 0) return false;
    if (!m_Store->AddCredit(gmt, key, std::min(tokens, MAX_TOKENS), now)) return false;
    Credit(player, tokens);
    return true;
}

// Makes a key that has not been used before, for credits that have no natural name. With the
// counter at 4, "lotto-card" gives "lotto-card/#5". The counter is part of the stored record, so
// it goes on after a restart. Such a key does not stop repeats; the caller does that, for instance
// by erasing the pending entry.
std::string PlayerState::Serial(Player& player, const std::string& kind) {
    return kind + "/#" + std::to_string(++player.serial);
}

namespace {

std::string RandomHex(size_t digits) {
    static const char* hex = "0123456789ABCDEF";
    std::random_device random;
    std::string out;
    // One digit carries 4 random bits, so the 16 digits of a new gmt hold 64 bits and the 12 of an
    // ad key 48.
    for (size_t i = 0; i < digits; ++i)
        out += hex[random() % 16];
    return out;
}

// A gmt of the server's own making: unguessable, so that one player cannot name another's.
std::string NewGmt() {
    return "G-LOCAL-" + RandomHex(16);
}

// Brings an e-mail to one spelling before it is looked up or stored, so that "\t Foo " and "foo"
// lead to the same account.
std::string NormalEmail(std::string email) {
    while (!email.empty() && std::isspace(static_cast<unsigned char>(email.back())))
        email.pop_back();
    // For a text without such a character find_first_not_of returns npos; the minimum turns that
    // into the text's length.
    email.erase(0, std::min(email.find_first_not_of(" \t\r\n"), email.size()));
    std::transform(email.begin(), email.end(), email.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return email;
}

// Endpoints whose answers credit tokens: a player first met in one gets a record.
bool Credits(const std::string& endpoint) {
    // Must agree with the endpoints whose rules credit tokens. If one were left out and its answer
    // carried no balance, ApplyInTransaction would return early for a new player and the credit
    // would be lost.
    static const std::set<std::string> crediting = {
        "api/2.0/lotto/play-tile",         "api/2.0/lotto/load-tile",
        "api/2.0/lotto/play-lotto-card",   "api/2.0/lotto/close-partial-wins",
        "api/2.0/user/submit-rewarded-ad", "api/1.0/slots/submit-machine",
        "api/1.0/slots/finish-machine",    "api/1.0/user/claim-daily-bonus",
        "api/2.0/user/share-link",         "api/1.0/app/check-promo",
        "api/1.0/keno/play-bonus-game"};
    return crediting.count(endpoint) != 0;
}

}  // namespace

// The e-mail accounts: sign-in and mini-registration answer with the account's own gmt, made the
// first time the server meets the e-mail. True when the request was one of them.
bool PlayerState::Accounts(const Request& request, Json& doc) {
    const auto& q = request.query;
    const bool signIn = request.endpoint == "login";
    if (!signIn && request.endpoint != "mini-register") return false;
    const std::string email = NormalEmail(Get(q, "email").value_or(""));
    const std::string password = Get(q, "password").value_or("");
    // The limits are checked before the store is asked or a password is hashed. Both endpoints
    // share them, but mini-register gets its own message in place of the one about an existing
    // account.
    if (email.empty() || email.size() > 254 || password.empty() || password.size() > 1024) {
        doc = Json::parse(signIn ? INVALID_LOGIN_ANSWER : EMAIL_EXISTS_ANSWER);
        if (!signIn)
            doc["errors"][0] = {{"name", "password"}, {"message", "Enter an e-mail and a password."}};
        return true;
    }
    auto account = m_Store->AccountByEmail(email);
    // An account that already has a password accepts that one only. An account without one falls
    // through to the next branch, where the password sent becomes its password.
    if (signIn && account && !account->passwordHash.empty()) {
        if (!Passwords::Matches(password, account->passwordHash)) {
            doc = Json::parse(INVALID_LOGIN_ANSWER);
            return true;
        }
    } else if (signIn) {
        // A first sign-in sets the password: of the account the registration page made for the
        // player signing in (its gmt), or of a new one.
        if (!account) {
            const std::string current = Get(q, "gmt").value_or("");
            // The gmt's account is taken over only while it has no e-mail. If it already belongs
            // to another e-mail, this one gets an account and a gmt of its own, so two e-mails do
            // not end up sharing a player.
            auto registered = current.empty() ? std::nullopt : m_Store->AccountByGmt(current);
            account = registered && registered->email.empty() ? *registered
                                                              : PlayerStore::Account{email, NewGmt(), ""};
            account->email = email;
        }
        account->passwordHash = Passwords::Hash(password);
        m_Store->SaveAccount(*account);
    } else {
        // Registration does not touch an existing account; its password stays as it was.
        if (account) {
            doc = Json::parse(EMAIL_EXISTS_ANSWER);
            return true;
        }
        account = PlayerStore::Account{email, NewGmt(), Passwords::Hash(password)};
        m_Store->SaveAccount(*account);
    }
    // Replaces the identity in the canned answer. The gmt given here is what ties the app's later
    // requests to this account's player.
    doc["uuid"] = account->gmt;
    doc["email"] = account->email;
    return true;
}

bool PlayerState::Apply(const Request& request, std::string& body) {
    // A body that is not a JSON object, or that reports a failure, passes through unchanged:
    // nothing is credited or recorded for a request the server refused. That still counts as
    // handled, hence true.
    Json doc = Json::parse(body, nullptr, false);
    if (!doc.is_object() || !Succeeded(doc)) return true;
    std::lock_guard lock(m_Mutex);
    try {
        // The rules work on doc, not on body. If the store fails, body keeps its original text and
        // false tells the caller that the answer was not kept.
        m_Store->Write([&] { return ApplyInTransaction(request, doc); });
    } catch (const StoreError& e) {
        Engine::Log::Warning("The player state cannot keep the answer of " + request.endpoint + ": " +
                             e.what());
        return false;
    }
    body = doc.dump(-1, ' ', false, Json::error_handler_t::replace);
    return true;
}

bool PlayerState::ApplyInTransaction(const Request& request, Json& doc) {
    const auto& q = request.query;
    const std::string& endpoint = request.endpoint;
    // Signing in and registering need no player record, so they end here. The record is made by a
    // later answer that carries a balance or credits tokens.
    if (Accounts(request, doc)) return true;

    // The gmt in the request comes first and also replaces the one in the answer's user object. If
    // the request has none, a guest load gets a new one and other endpoints fall back on the
    // answer's. With no usable gmt the answer goes out unchanged.
    std::string gmt = Get(q, "gmt").value_or("");
    if (endpoint == "api/1.0/auth/load-guest-user" && gmt.empty() && doc.contains("user") &&
        doc["user"].is_object()) {
        // Each new guest is a player of its own.
        gmt = NewGmt();
        doc["user"]["gmt"] = gmt;
    } else if (!gmt.empty() && doc.contains("user") && doc["user"].is_object() &&
               doc["user"].contains("gmt")) {
        doc["user"]["gmt"] = gmt;
    }
    if (gmt.empty() && doc.contains("user") && doc["user"].is_object()) gmt = doc["user"].value("gmt", "");
    if (gmt.empty() || gmt.size() > MAX_KEY_LENGTH) return true;
    if (endpoint == "api/1.0/auth/load-email-user" && !m_Store->AccountByGmt(gmt))
        // The registration page's player: its e-mail account takes this gmt at its first sign-in.
        m_Store->SaveAccount({"", gmt, ""});

    auto found = Load(gmt);
    const bool fresh = !found;
    if (!found) {
        // A player starts with the balance the first answer that carries one gives (none when its
        // first answer credits).
        const Json* balance =
            doc.contains("tokenBalance") && doc["tokenBalance"].is_object() ? &doc["tokenBalance"] : nullptr;
        // Nothing to start a record from and nothing to credit: the player stays unrecorded and
        // the answer goes out without the endpoint's rules.
        if (!balance && !Credits(endpoint)) return true;
        Player start;
        if (balance) {
            // A balance object with 500 and no earnedAllTime starts the player at 500 and 500,
            // because the earned total may not lie below the balance.
            start.tokens = std::clamp<int64_t>(Number(balance->value("balance", Json())), 0, MAX_TOKENS);
            start.earnedAllTime = std::clamp<int64_t>(Number(balance->value("earnedAllTime", Json())),
                                                      start.tokens, MAX_TOKENS);
        }
        found = std::move(start);
    }
    Player& player = *found;
    // Taken before the rules run; the comparison at the end needs the untouched state.
    const Player before = player;
    // Time 1,700,000,000,000 gives day 19675. The daily fields and the daily keys use this number.
    const int64_t today = request.now / DAY_MILLISECONDS;
    const std::string tile = Get(q, "tileId").value_or(Get(q, "id").value_or(""));

    // Cut to 64 characters like the load date in load-tile, which keeps the credit keys built from
    // it short.
    const std::string loadDate = Get(q, "loadDate").value_or("").substr(0, 64);
    // The rules of each endpoint; a return leaves the rest of them.
    const auto rules = [&]() {
        if (endpoint == "api/2.0/lotto/play-tile" && IsId(tile)) {
            // A power number outside the picker's range is refused.
            if (m_PowerNumberTiles.count(tile) || player.pickRanges.count(tile)) {
                const auto secondary = ParsePicks(Get(q, "secondaryPicks").value_or(""));
                const auto chosen = secondary ? secondary : ParsePicks(Get(q, "lottoCardPicks").value_or(""));
                const auto range = player.pickRanges.find(tile);
                const int64_t highest = range != player.pickRanges.end() ? range->second : MAX_NUMBER;
                if (chosen && m_PowerNumberTiles.count(tile) &&
                    (chosen->front() < 1 || chosen->front() > highest)) {
                    doc = {{"errorCode", 400},
                           {"errorDescription",
                            "The number is not one of the picker's (1 to " + std::to_string(highest) + ")."}};
                    return;
                }
            }
            if (const auto picks = ParsePicks(Get(q, "lottoCardPicks").value_or(""))) {
                // At MAX_TILES a tile that is not yet recorded is not added, while tiles already
                // there go on taking plays.
                if (player.plays.count(tile) || player.plays.size() < MAX_TILES) {
                    auto& plays = player.plays[tile];
                    plays.push_back({*picks, request.now});
                    // Plays are appended in the order they arrive, so the first one is the oldest.
                    if (plays.size() > MAX_PLAYS_PER_TILE) plays.erase(plays.begin());
                }
            }
            // A power-number tile's number may come as the secondary pick.
            const auto secondary = ParsePicks(Get(q, "secondaryPicks").value_or(""));
            const auto chosen = secondary ? secondary : ParsePicks(Get(q, "lottoCardPicks").value_or(""));
            if (chosen && m_PowerNumberTiles.count(tile)) player.powerNumber = chosen->front();
            // The game the tile loaded pays what it showed, once; a finished tile its completion bonus,
            // once per load of the tile (the load date its answer gave).
            if (const auto pending = player.pendingTileTokens.find(tile);
                pending != player.pendingTileTokens.end()) {
                // The amount was stored when the tile was loaded. Erasing it right after the
                // credit is what prevents a second payment, as the serial key differs from one
                // call to the next.
                CreditOnce(gmt, player, Serial(player, "tile-game/" + tile), pending->second, request.now);
                player.pendingTileTokens.erase(pending);
            }
            if (doc.value("status", "") == "tileFinished")
                CreditOnce(gmt, player, "tile-finished/" + tile + "/" + loadDate,
                           Number(doc.value("completionTokens", Json())), request.now);
        } else if (endpoint == "api/2.0/lotto/load-tile" && IsId(tile)) {
            // A reveal step shows the picks the player sent with the step before.
            if (!doc.contains("gameData") || !doc["gameData"].is_object()) return;
            auto& game = doc["gameData"];
            // play-tile put the picks here, the latest at the back. A reveal for a tile without
            // recorded plays keeps the picks of the canned answer.
            const auto plays = player.plays.find(tile);
            if (doc.value("type", "") == "multiplierReveal" && plays != player.plays.end() &&
                !plays->second.empty())
                game["cardPicks"] = plays->second.back().picks;
            // A message step that gives tokens gives them as it is served, once per load.
            const Json served = doc.value("loadDate", Json());
            // Without a load date as text there is nothing to recognise a repeated load by, so a
            // serial key is used and such a load pays each time it is served.
            const std::string servedDate = served.is_string() ? served.get<std::string>().substr(0, 64) : "";
            if (doc.value("type", "") == "message" && Number(game.value("rewardType", Json())) == 1)
                CreditOnce(gmt, player,
                           servedDate.empty() ? Serial(player, "tile-message/" + tile)
                                              : "tile-message/" + tile + "/" + servedDate,
                           Number(game.value("rewardQuantity", Json())), request.now);
            // The highest number a power-number picker offers.
            const int64_t from =
                Number(game.value("secondaryNumbersToPickFrom", game.value("numbersToPickFrom", Json())));
            // A range that is known may be updated even at the limit; only new tiles are held
            // back. play-tile reads this value as the highest number it accepts.
            if (from > 0 && (player.pickRanges.count(tile) || player.pickRanges.size() < MAX_TILES))
                player.pickRanges[tile] = std::min<int64_t>(from, MAX_NUMBER);
            // Each rewarded ad offered is an offer of its own: its key names it, and pays once.
            for (const char* list : {"rewardedAds", "preRollRewardedAds"}) {
                // The random ending makes each serving of an ad a key of its own: "abc" may go out
                // as "abc.0F3A9C21B7D4". The app sends it back to submit-rewarded-ad, whose credit
                // key is built from it.
                if (!doc.contains(list) || !doc[list].is_array()) continue;
                for (auto& ad : doc[list])
                    if (ad.is_object() && ad.contains("adKey") && ad["adKey"].is_string())
                        ad["adKey"] = ad["adKey"].get<std::string>().substr(0, 64) + "." + RandomHex(12);
            }
            // Kept until play-tile pays it. Loading the tile again replaces the amount and does
            // not add to it: a load showing 50 tokens and then one showing 20 leave 20 to be paid,
            // and a load without token prizes clears the entry.
            const int64_t wins = TokenPrizes(game);
            if (wins > 0 &&
                (player.pendingTileTokens.count(tile) || player.pendingTileTokens.size() < MAX_PENDING))
                player.pendingTileTokens[tile] = wins;
            else
                player.pendingTileTokens.erase(tile);
        } else if (endpoint == "api/2.0/lotto/play-lotto-card") {
            // The prize is wrapped in a list of one, so that TokenPrizes looks at its type and
            // leaves out cash; as a plain "prize" field it would be counted whatever its type.
            if (doc.contains("prize") && doc["prize"].is_object())
                CreditOnce(gmt, player, Serial(player, "lotto-card"),
                           TokenPrizes(Json{{"prizes", Json::array({doc["prize"]})}}), request.now);
        } else if (endpoint == "api/2.0/lotto/close-partial-wins") {
            // Closing the partial wins the lobby reported deposits them, once a day.
            CreditOnce(gmt, player, PartialWinKey(today), player.partialWinOffered, request.now);
            player.partialWinOffered = 0;
        } else if (endpoint == "api/2.0/user/submit-rewarded-ad") {
            // A watched ad pays once per offer (the key the offer named).
            std::string watched = Get(q, "watched").value_or("");
            // Lower-cased so that "False" is recognised too. A request without the field counts as
            // watched.
            std::transform(watched.begin(), watched.end(), watched.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            const std::string adKey = Get(q, "adKey").value_or("").substr(0, MAX_KEY_LENGTH);
            if (watched != "false")
                CreditOnce(gmt, player, "ad/" + adKey, Number(doc.value("tokensAwarded", Json())),
                           request.now);
        } else if (endpoint == "api/1.0/slots/submit-machine" || endpoint == "api/1.0/slots/finish-machine") {
            // A slot machine's score pays the tokens its answer names, once per run of the machine.
            const std::string id = Get(q, "machineId").value_or("");
            // An id that is no number ends the rule before std::stoll sees it. A missing id is let
            // through and uses run 0.
            if (!id.empty() && !IsId(id)) return;
            // Both endpoints build the same key: machine 7 in its third run gives "machine/7/3",
            // so submitting and then finishing one run pays once. The run number comes from
            // get-machine or load-path, which raise it when they serve the machine.
            const auto run = id.empty() ? player.machineRuns.end() : player.machineRuns.find(std::stoll(id));
            CreditOnce(
                gmt, player,
                "machine/" + id + "/" + std::to_string(run == player.machineRuns.end() ? 0 : run->second),
                Number(doc.value("tokenPayout", Json())), request.now);
        } else if (endpoint == "api/1.0/slots/get-machine") {
            // Each machine served starts a run of it.
            const auto& machine = doc.contains("machine") ? doc["machine"] : Json();
            if (machine.is_object() && machine.contains("id") && machine["id"].is_number_integer()) {
                const int64_t id = machine["id"].get<int64_t>();
                // The first serving creates the counter at 0 and raises it to 1, apart from the 0
                // used for a machine not served before.
                if (player.machineRuns.count(id) || player.machineRuns.size() < MAX_PENDING)
                    ++player.machineRuns[id];
            }
        } else if (endpoint == "api/1.0/user/claim-daily-bonus") {
            // The amount is the offer remembered from a user-data answer, not one from this
            // request. It is credited before the field is cleared, and the day is marked even if
            // there was nothing to pay.
            if (doc.value("bonusClaimed", false) && player.dailyBonusDay != today) {
                CreditOnce(gmt, player, "daily-bonus/" + std::to_string(today), player.dailyBonusOffered,
                           request.now);
                player.dailyBonusDay = today;
                player.dailyBonusOffered = 0;
            }
        } else if (endpoint == "api/2.0/user/share-link") {
            // The first share of a day pays what the answer names. Later ones on that day show an
            // award of 0, so the app does not announce tokens that are not credited.
            if (player.dailyShareDay != today && doc.contains("tokenData") && doc["tokenData"].is_object()) {
                CreditOnce(gmt, player, "daily-share/" + std::to_string(today),
                           Number(doc["tokenData"].value("tokenAward", Json())), request.now);
                player.dailyShareDay = today;
            } else if (player.dailyShareDay == today && doc.contains("tokenData") &&
                       doc["tokenData"].is_object()) {
                doc["tokenData"]["tokenAward"] = 0;
            }
        } else if (endpoint == "api/1.0/app/check-promo") {
            const std::string key = Get(q, "promo-key").value_or("");
            int64_t tokens = 0;
            if (!doc.contains("transactions") || !doc["transactions"].is_array()) return;
            // A reference, since an already spent key replaces the list inside the answer itself.
            auto& transactions = doc["transactions"];
            if (transactions.is_array())
                for (const auto& t : transactions) {
                    if (!t.is_object() || !t.contains("responseData") || !t["responseData"].is_object())
                        continue;
                    const auto& data = t["responseData"];
                    // Rewards come under either name and are summed over the transactions: one
                    // with 100 tokens and one with an amount of 50 give a single credit of 150.
                    tokens += Number(data.value("tokens", Json())) + Number(data.value("amount", Json()));
                }
            // A key pays once: asked again it carries no reward.
            if (tokens > 0 && !key.empty() && key.size() <= MAX_KEY_LENGTH &&
                !CreditOnce(gmt, player, "promo/" + key, tokens, request.now))
                transactions = Json::array();
        } else if (endpoint == "api/1.0/keno/load-path") {
            // A bonus game pays what its record shows once it is played (prize and token prizes).
            const auto& game = doc.contains("game") ? doc["game"] : Json();
            if (game.is_object() && game.contains("setItemId") && game["setItemId"].is_number_integer()) {
                // Kept as text because play-bonus-game looks the game up by the id exactly as the
                // request spells it.
                const std::string id = std::to_string(game["setItemId"].get<int64_t>());
                // A winning game's reward is its cash prize.
                const int64_t wins = game.value("isWinner", false) ? 0 : TokenPrizes(game);
                if (wins > 0 &&
                    (player.pendingKenoGames.count(id) || player.pendingKenoGames.size() < MAX_PENDING))
                    player.pendingKenoGames[id] = wins;
            }
            // A tournament slot machine starts its game's score at nothing.
            const auto& machine = game.is_object() && game.contains("machine") ? game["machine"] : Json();
            // A machine inside a bonus game starts a new run, as in get-machine; otherwise its
            // score would meet the key of the previous run and pay nothing.
            if (machine.is_object() && machine.contains("id") && machine["id"].is_number_integer() &&
                (player.machineRuns.count(machine["id"].get<int64_t>()) ||
                 player.machineRuns.size() < MAX_PENDING))
                ++player.machineRuns[machine["id"].get<int64_t>()];
            if (machine.is_object() && machine.value("tournament", false) && machine.contains("id") &&
                machine["id"].is_number_integer()) {
                // At the limit the scores of all machines are dropped together. A spin on one of
                // those dropped then finds no score here and goes out with the total of the canned
                // answer.
                if (player.tournamentScores.size() >= MAX_TOURNAMENTS) player.tournamentScores.clear();
                player.tournamentScores[machine["id"].get<int64_t>()] = 0;
            }
        } else if (endpoint == "api/1.0/slots/spin-machine") {
            // A tournament machine's score is the sum of what its spins credited so far.
            const auto id = Get(q, "machineId");
            // The id is tested before std::stoll. A machine without a running score gives end(),
            // and the spin's answer stays unchanged.
            const auto scores = id && IsId(*id) ? player.tournamentScores.find(std::stoll(*id))
                                                : player.tournamentScores.end();
            if (scores != player.tournamentScores.end() && doc.contains("result") &&
                doc["result"].is_object() && doc["result"].contains("payoutResult") &&
                doc["result"]["payoutResult"].is_object()) {
                auto& payout = doc["result"]["payoutResult"];
                // A negative score counts as 0 and the sum stops at MAX_TOKENS. Spins that credit
                // 30 and then 20 show totals of 30 and 50.
                scores->second = std::min(
                    MAX_TOKENS,
                    scores->second + std::max<int64_t>(0, Number(payout.value("scoreCredited", Json()))));
                payout["totalScore"] = scores->second;
            }
        } else if (endpoint == "api/1.0/keno/play-bonus-game") {
            const std::string id = Get(q, "pathGameSetItemId").value_or("");
            // load-path put the amount here. Once paid it is erased, so playing the same game
            // again finds nothing until the path is loaded again.
            if (const auto pending = player.pendingKenoGames.find(id);
                pending != player.pendingKenoGames.end()) {
                CreditOnce(gmt, player, Serial(player, "keno-bonus/" + id), pending->second, request.now);
                player.pendingKenoGames.erase(pending);
            }
        } else if (endpoint == "api/1.0/keno/play-card") {
            if (const auto picks = ParsePicks(Get(q, "kenoCardPicks").value_or(""))) {
                auto& cards = player.kenoCards[ContestOf(request.now)];
                // A card played already, or one past the contest's last, is refused as played.
                auto sorted = *picks;
                // Both sides are compared as sorted copies, so 5,1,9 is the same card as 1,5,9.
                // The stored card keeps the order in which it was played.
                std::sort(sorted.begin(), sorted.end());
                const bool duplicate = std::any_of(cards.begin(), cards.end(), [&](std::vector<int> card) {
                    std::sort(card.begin(), card.end());
                    return card == sorted;
                });
                if (duplicate || cards.size() >= MAX_CARDS_PER_CONTEST) {
                    if (cards.empty()) player.kenoCards.erase(ContestOf(request.now));
                    doc = {{"errorCode", KENO_NUMBERS_PLAYED},
                           {"errorDescription", duplicate ? "These numbers were already played."
                                                          : "No more cards can be played in this contest."}};
                    return;
                }
                cards.push_back(*picks);
                // The contest just played has the latest draw time and so stays when older ones
                // are dropped. The count below already includes the new card, hence the minus one:
                // with three earlier cards in the week it adds 4 - 1 = 3.
                KeepNewest(player.kenoCards, MAX_CONTESTS);
                // The entries stored before this card: the answer's count and the week's earlier cards.
                AddWeeklyCards(doc, "storedContestEntries", WeeklyCards(player, request.now) - 1);
            }
        } else if (endpoint == "api/1.0/keno/get-weekly-entries") {
            // Adds the player's cards to the count in the canned answer and does not replace it.
            AddWeeklyCards(doc, "contestEntries", WeeklyCards(player, request.now));
        } else if (endpoint == "api/1.0/keno/get-daily-leaderboad") {
            // The player's daily total is what the player was credited today.
            if (doc.contains("userRank") && doc["userRank"].is_object())
                doc["userRank"]["tokenCount"] = std::min<int64_t>(
                    m_Store->CreditedTokens(gmt, today * DAY_MILLISECONDS, (today + 1) * DAY_MILLISECONDS),
                    std::numeric_limits<int32_t>::max());
        } else if (endpoint == "api/2.0/lotto/check-my-numbers-tile" && IsId(tile)) {
            // The entries of a tile the player played are the player's plays.
            if (!doc.contains("tile") || !doc["tile"].is_object()) return;
            auto& t = doc["tile"];
            const auto plays = player.plays.find(tile);
            if (plays != player.plays.end() && !plays->second.empty()) {
                // A copy of the canned entries, used as a table from number of matches to award.
                // It has to be taken before the list is replaced by the player's plays.
                const Json fixtureEntries = t.value("entries", Json::array());
                Json entries = Json::array();
                // Goes backwards through the plays, so the newest comes first.
                for (auto play = plays->second.rbegin(); play != plays->second.rend(); ++play) {
                    const size_t matches = Matches(play->picks, t.value("winningNumbers", Json()));
                    // These stand when the table has no row for the number of matches. If it holds
                    // only a row for 2 matches with 100 tokens, a play with 2 gets 100, and one
                    // with 1 gets 0 tokens and a cash award of -1.
                    int64_t tokenAward = 0, cashAward = -1;
                    for (const auto& e : fixtureEntries)
                        if (e.is_object() &&
                            static_cast<size_t>(Number(e.value("numberOfMatches", Json()))) == matches) {
                            tokenAward = Number(e.value("tokenAward", Json()));
                            cashAward = Number(e.value("cashAward", Json()));
                            break;
                        }
                    entries.push_back({{"userNumbers", play->picks},
                                       {"userSecondaryNumbers", Json::array()},
                                       {"datePlayed", play->playedAt},
                                       {"numberOfMatches", matches},
                                       {"tokenAward", tokenAward},
                                       {"cashAward", cashAward},
                                       {"multiplier", ""}});
                }
                t["entries"] = std::move(entries);
            }
        } else if (endpoint == "api/2.0/lotto/load-lobby") {
            // The day's partial wins are reported until they are deposited.
            if (m_Store->HasCredit(gmt, PartialWinKey(today))) doc.erase("partialWin");
            const auto partial = doc.find("partialWin");
            // Overwritten by each lobby load, so closing deposits the amount reported last.
            player.partialWinOffered =
                partial != doc.end() && partial->is_object()
                    ? std::clamp<int64_t>(Number(partial->value("partialAwardAmount", Json())), 0, MAX_TOKENS)
                    : 0;
            for (const char* list : {"mainTiles", "sidebarTiles"}) {
                if (!doc.contains(list) || !doc[list].is_array()) continue;
                for (auto& t : doc[list]) {
                    if (!t.is_object() || t.value("type", "") != "powerNumber" || !t.contains("id")) continue;
                    const std::string id = std::to_string(Number(t["id"]));
                    // Shared by the players and filled from lobby answers alone; play-tile does
                    // not treat a tile as a power-number tile until one has listed it. Inserting a
                    // known id changes nothing.
                    if (m_PowerNumberTiles.size() < MAX_TILES) m_PowerNumberTiles.insert(id);
                    // 0 means that the player has not chosen a number yet, and the tile keeps the
                    // one in the canned answer.
                    if (player.powerNumber > 0) t["powerNumber"] = player.powerNumber;
                }
            }
        }
    };
    // What follows runs for every endpoint that gets here, also when a rule returned early. It has
    // to come after the rules, so that the answer shows the balance with the tokens they credited.
    rules();

    if (IsUserDataAnswer(endpoint) && Succeeded(doc)) {
        if (doc.contains("userData") && doc["userData"].is_object()) {
            auto& data = doc["userData"];
            data["hasCollectedDailyBonus"] = player.dailyBonusDay == today;
            data["hasCollectedDailyShare"] = player.dailyShareDay == today;
        }
        // The day's offer stands until it is claimed: a later answer that offers nothing does not
        // take it back.
        if (doc.contains("dailyBonuses") && doc["dailyBonuses"].is_array()) {
            // Sums the bonuses still available, as one claim pays them together: 100 and 50 make
            // an offer of 150. After today's claim they are marked as unavailable and add nothing.
            int64_t offered = 0;
            for (auto& bonus : doc["dailyBonuses"]) {
                if (!bonus.is_object() || !bonus.value("bonusAvailable", false)) continue;
                if (player.dailyBonusDay == today)
                    bonus["bonusAvailable"] = false;
                else
                    offered += std::max<int64_t>(Number(bonus.value("bonusAmount", Json())), 0);
            }
            if (offered > 0) player.dailyBonusOffered = std::min(offered, MAX_TOKENS);
        }
    }
    // Every answer that carries the balance carries the player's.
    if (doc.contains("tokenBalance") && doc["tokenBalance"].is_object()) {
        // Both figures are replaced, whatever the canned answer says, so the app sees one
        // consistent balance across endpoints.
        doc["tokenBalance"]["balance"] = player.tokens;
        doc["tokenBalance"]["earnedAllTime"] = player.earnedAllTime;
    }
    if (doc.contains("userData") && doc["userData"].is_object() && doc["userData"].contains("tokens"))
        doc["userData"]["tokens"] = player.tokens;

    // A new player is stored even if no rule changed anything, so that the starting balance is
    // kept. For a known player the JSON forms are compared, which spares a write for requests that
    // merely read.
    if (fresh || PlayerToJson(before) != PlayerToJson(player)) Store(gmt, before, player);
    return true;
}

}  // namespace Vexlo::DevServer
