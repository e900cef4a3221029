#include "devserver/PlayerState.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "devserver/KenoSchedule.h"
#include "engine/core/Log.h"

namespace Vexlo::DevServer {

namespace {

using Json = nlohmann::json;
constexpr int64_t DAY_MILLISECONDS = 24LL * 60 * 60 * 1000;
constexpr int MAX_NUMBER = 999;

std::optional<std::string> Get(const std::map<std::string, std::string>& query, const char* key) {
    const auto it = query.find(key);
    if (it == query.end()) return std::nullopt;
    return it->second;
}

// "1,2,3" -> {1, 2, 3}; none for anything else, more than MAX_PICKS numbers or one out of range.
std::optional<std::vector<int>> ParsePicks(const std::string& text) {
    std::vector<int> picks;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.empty() || item.size() > 3 || item.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        picks.push_back(std::stoi(item));
        if (picks.size() > PlayerState::MAX_PICKS) return std::nullopt;
    }
    if (picks.empty()) return std::nullopt;
    return picks;
}

bool IsId(const std::string& text) {
    return !text.empty() && text.size() <= 12 && text.find_first_not_of("0123456789") == std::string::npos;
}

bool Succeeded(const Json& doc) {
    if (doc.contains("errorCode")) return doc["errorCode"].is_number_integer() && doc["errorCode"] == 0;
    if (doc.contains("status")) return doc["status"] == "ok";
    return true;
}

int64_t Number(const Json& value) {
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number_float()) return static_cast<int64_t>(value.get<double>());
    return 0;
}

// The tokens a game of a tile or path wins: its token prizes (and the instant-win prize).
int64_t TokenPrizes(const Json& game) {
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
    return std::max<int64_t>(tokens, 0);
}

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

template <typename Map>
void KeepNewest(Map& map, size_t bound) {
    while (map.size() > bound)
        map.erase(map.begin());
}

Json PlayerToJson(const PlayerState::Player& p) {
    Json plays = Json::object();
    for (const auto& [tile, list] : p.plays) {
        Json entries = Json::array();
        for (const auto& play : list)
            entries.push_back({{"picks", play.picks}, {"playedAt", play.playedAt}});
        plays[tile] = std::move(entries);
    }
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
            {"credited", p.credited},
            {"pendingTileTokens", p.pendingTileTokens},
            {"pendingKenoGames", p.pendingKenoGames}};
}

// Every read checks its type and bound; anything else makes the whole file invalid.
struct Reader {
    std::string why;
    bool Fail(const std::string& reason) {
        if (why.empty()) why = reason;
        return false;
    }
    bool Int(const Json& doc, const char* key, int64_t low, int64_t high, int64_t& out) {
        if (!doc.contains(key)) return true;
        const auto& v = doc[key];
        if (!v.is_number_integer()) return Fail(std::string(key) + " is not a whole number");
        const int64_t n = v.get<int64_t>();
        if (n < low || n > high) return Fail(std::string(key) + " is out of range");
        out = n;
        return true;
    }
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
    bool TokenMap(const Json& doc, const char* key, std::map<std::string, int64_t>& out) {
        if (!doc.contains(key)) return true;
        const auto& v = doc[key];
        if (!v.is_object() || v.size() > PlayerState::MAX_PENDING)
            return Fail(std::string(key) + " out of bounds");
        for (const auto& [id, tokens] : v.items()) {
            if (!Key(id)) return false;
            if (!tokens.is_number_integer() || tokens.get<int64_t>() < 0 ||
                tokens.get<int64_t>() > PlayerState::MAX_TOKENS)
                return Fail(std::string(key) + " holds an amount out of range");
            out[id] = tokens.get<int64_t>();
        }
        return true;
    }
    bool Player(const Json& doc, PlayerState::Player& p) {
        if (!doc.is_object()) return Fail("a player is not an object");
        if (!Int(doc, "tokens", 0, PlayerState::MAX_TOKENS, p.tokens) ||
            !Int(doc, "earnedAllTime", 0, PlayerState::MAX_TOKENS, p.earnedAllTime) ||
            !Int(doc, "dailyBonusDay", -1, 1'000'000, p.dailyBonusDay) ||
            !Int(doc, "dailyShareDay", -1, 1'000'000, p.dailyShareDay) ||
            !Int(doc, "dailyBonusOffered", 0, PlayerState::MAX_TOKENS, p.dailyBonusOffered) ||
            !Int(doc, "partialWinOffered", 0, PlayerState::MAX_TOKENS, p.partialWinOffered))
            return false;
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
        if (doc.contains("credited")) {
            const auto& credited = doc["credited"];
            if (!credited.is_array() || credited.size() > PlayerState::MAX_CREDITS)
                return Fail("credited plays out of bounds");
            for (const auto& key : credited)
                if (!key.is_string() || !Key(key.get<std::string>()))
                    return Fail("a credited play is not valid");
                else
                    p.credited.insert(key.get<std::string>());
        }
        return TokenMap(doc, "pendingTileTokens", p.pendingTileTokens) &&
               TokenMap(doc, "pendingKenoGames", p.pendingKenoGames);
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
    if (cards <= 0 || !doc.contains(list) || !doc[list].is_array() || doc[list].empty()) return;
    auto& entry = doc[list][0];
    if (entry.is_object() && entry.contains("count") && entry["count"].is_number_integer())
        entry["count"] = entry["count"].get<int64_t>() + cards;
}

std::string PartialWinKey(int64_t day) {
    return "partial-win/" + std::to_string(day);
}

bool IsUserDataAnswer(const std::string& endpoint) {
    return endpoint == "api/1.0/auth/load-guest-user" || endpoint == "api/1.0/auth/load-email-user" ||
           endpoint == "api/1.0/auth/load-facebook-user" || endpoint == "api/1.0/auth/facebook-connect";
}

}  // namespace

int64_t PlayerState::ContestOf(int64_t now) {
    return KenoSchedule::NextDraw(now);
}

bool PlayerState::Parse(const std::string& text, std::map<std::string, Player>& players, std::string& why) {
    if (text.size() > MAX_FILE_BYTES) {
        why = "the file is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes";
        return false;
    }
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
    std::map<std::string, Player> read;
    for (const auto& [gmt, record] : doc["players"].items()) {
        if (!reader.Key(gmt) || !reader.Player(record, read[gmt])) {
            why = "player \"" + gmt.substr(0, MAX_KEY_LENGTH) + "\": " + reader.why;
            return false;
        }
    }
    players = std::move(read);
    return true;
}

std::string PlayerState::Serialize(const std::map<std::string, Player>& players) {
    Json all = Json::object();
    for (const auto& [gmt, player] : players)
        all[gmt] = PlayerToJson(player);
    return Json{{"players", std::move(all)}}.dump();
}

std::string PlayerState::SetFile(const std::string& file) {
    namespace fs = std::filesystem;
    std::lock_guard lock(m_Mutex);
    m_File = file;
    m_Players.clear();
    std::error_code error;
    if (!fs::exists(file, error)) return {};
    std::string why;
    if (!fs::is_regular_file(file, error)) {
        why = "not a regular file";
    } else if (fs::file_size(file, error) > MAX_FILE_BYTES || error) {
        why = "the file is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes";
    } else {
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (Parse(text, m_Players, why)) return {};
    }
    m_Players.clear();
    const std::string aside = file + ".corrupt";
    fs::remove_all(aside, error);
    fs::rename(file, aside, error);
    return "the player state " + file + " is not valid (" + why + "); set aside as " + aside +
           ", starting with no players";
}

void PlayerState::Save() {
    if (m_File.empty()) return;
    const std::string text = Serialize(m_Players);
    // A state the next start would refuse is not written: the file keeps the last one that fits.
    if (text.size() > MAX_FILE_BYTES) {
        if (!m_TooLargeReported)
            Engine::Log::Warning("The player state outgrew " + std::to_string(MAX_FILE_BYTES) + " bytes; " +
                                 m_File + " keeps its last state");
        m_TooLargeReported = true;
        return;
    }
    const std::string temporary = m_File + ".new";
    std::error_code error;
    std::filesystem::remove(temporary, error);  // whatever stood there, never written through
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out << text;
        if (!out.flush()) return;
    }
    std::filesystem::rename(temporary, m_File, error);
}

bool PlayerState::Knows(const std::string& gmt) const {
    std::lock_guard lock(m_Mutex);
    return m_Players.count(gmt) != 0;
}

PlayerState::Player PlayerState::Find(const std::string& gmt) const {
    std::lock_guard lock(m_Mutex);
    const auto it = m_Players.find(gmt);
    return it == m_Players.end() ? Player() : it->second;
}

void PlayerState::Credit(Player& player, int64_t tokens) {
    if (tokens <= 0) return;
    tokens = std::min(tokens, MAX_TOKENS);
    player.tokens = std::min(player.tokens + tokens, MAX_TOKENS);
    player.earnedAllTime = std::min(player.earnedAllTime + tokens, MAX_TOKENS);
}

bool PlayerState::CreditOnce(Player& player, const std::string& key, int64_t tokens) {
    if (key.empty() || key.size() > MAX_KEY_LENGTH || player.credited.count(key)) return false;
    if (player.credited.size() >= MAX_CREDITS) {
        // A keno card's key outlives its contest's cards only as long as they are kept.
        for (auto it = player.credited.begin(); it != player.credited.end();) {
            int64_t contest = -1;
            const bool keno = std::sscanf(it->c_str(), "keno-card/%" SCNd64 "/", &contest) == 1;
            it = keno && !player.kenoCards.count(contest) ? player.credited.erase(it) : std::next(it);
        }
        if (player.credited.size() >= MAX_CREDITS) {
            Engine::Log::Warning("The player state holds " + std::to_string(MAX_CREDITS) +
                                 " credited plays; " + key + " is not credited");
            return false;
        }
    }
    player.credited.insert(key);
    Credit(player, tokens);
    return true;
}

bool PlayerState::CreditOnce(const std::string& gmt, const std::string& key, int64_t tokens) {
    std::lock_guard lock(m_Mutex);
    const auto found = m_Players.find(gmt);
    if (found == m_Players.end() || !CreditOnce(found->second, key, tokens)) return false;
    Save();
    return true;
}

bool PlayerState::Credited(const std::string& gmt, const std::string& key) const {
    std::lock_guard lock(m_Mutex);
    const auto found = m_Players.find(gmt);
    return found != m_Players.end() && found->second.credited.count(key);
}

std::vector<std::vector<int>> PlayerState::KenoCards(const std::string& gmt, int64_t contest) const {
    std::lock_guard lock(m_Mutex);
    const auto found = m_Players.find(gmt);
    if (found == m_Players.end()) return {};
    const auto cards = found->second.kenoCards.find(contest);
    return cards == found->second.kenoCards.end() ? std::vector<std::vector<int>>() : cards->second;
}

std::vector<int64_t> PlayerState::KenoContests(const std::string& gmt) const {
    std::lock_guard lock(m_Mutex);
    std::vector<int64_t> contests;
    const auto found = m_Players.find(gmt);
    if (found != m_Players.end())
        for (const auto& [contest, cards] : found->second.kenoCards)
            if (!cards.empty()) contests.push_back(contest);
    return contests;
}

void PlayerState::Apply(const Request& request, std::string& body) {
    Json doc = Json::parse(body, nullptr, false);
    if (!doc.is_object() || !Succeeded(doc)) return;
    const auto& q = request.query;
    const std::string& endpoint = request.endpoint;

    std::string gmt = Get(q, "gmt").value_or("");
    if (gmt.empty() && doc.contains("user") && doc["user"].is_object()) gmt = doc["user"].value("gmt", "");
    if (gmt.empty() || gmt.size() > MAX_KEY_LENGTH) return;

    std::lock_guard lock(m_Mutex);
    auto found = m_Players.find(gmt);
    if (found == m_Players.end()) {
        // A player starts with the balance the first answer that carries one gives.
        const Json* balance =
            doc.contains("tokenBalance") && doc["tokenBalance"].is_object() ? &doc["tokenBalance"] : nullptr;
        if (!balance) return;
        if (m_Players.size() >= MAX_PLAYERS) return;
        Player fresh;
        fresh.tokens = std::clamp<int64_t>(Number(balance->value("balance", Json())), 0, MAX_TOKENS);
        fresh.earnedAllTime =
            std::clamp<int64_t>(Number(balance->value("earnedAllTime", Json())), fresh.tokens, MAX_TOKENS);
        found = m_Players.emplace(gmt, std::move(fresh)).first;
    }
    Player& player = found->second;
    const Player before = player;
    const int64_t today = request.now / DAY_MILLISECONDS;
    const std::string tile = Get(q, "tileId").value_or(Get(q, "id").value_or(""));

    if (endpoint == "api/2.0/lotto/play-tile" && IsId(tile)) {
        if (const auto picks = ParsePicks(Get(q, "lottoCardPicks").value_or(""))) {
            if (player.plays.count(tile) || player.plays.size() < MAX_TILES) {
                auto& plays = player.plays[tile];
                plays.push_back({*picks, request.now});
                if (plays.size() > MAX_PLAYS_PER_TILE) plays.erase(plays.begin());
            }
        }
        // A power-number tile's number may come as the secondary pick.
        const auto secondary = ParsePicks(Get(q, "secondaryPicks").value_or(""));
        const auto chosen = secondary ? secondary : ParsePicks(Get(q, "lottoCardPicks").value_or(""));
        if (chosen && m_PowerNumberTiles.count(tile)) player.powerNumber = chosen->front();
        // The game the tile loaded pays what it showed, once; a finished tile its completion bonus.
        if (const auto pending = player.pendingTileTokens.find(tile);
            pending != player.pendingTileTokens.end()) {
            Credit(player, pending->second);
            player.pendingTileTokens.erase(pending);
        }
        if (doc.value("status", "") == "tileFinished")
            Credit(player, Number(doc.value("completionTokens", Json())));
    } else if (endpoint == "api/2.0/lotto/load-tile" && IsId(tile)) {
        // A reveal step shows the picks the player sent with the step before.
        if (!doc.contains("gameData") || !doc["gameData"].is_object()) return;
        auto& game = doc["gameData"];
        const auto plays = player.plays.find(tile);
        if (doc.value("type", "") == "multiplierReveal" && plays != player.plays.end() &&
            !plays->second.empty())
            game["cardPicks"] = plays->second.back().picks;
        // A message step that gives tokens gives them as it is served.
        if (doc.value("type", "") == "message" && Number(game.value("rewardType", Json())) == 1)
            Credit(player, Number(game.value("rewardQuantity", Json())));
        const int64_t wins = TokenPrizes(game);
        if (wins > 0 &&
            (player.pendingTileTokens.count(tile) || player.pendingTileTokens.size() < MAX_PENDING))
            player.pendingTileTokens[tile] = wins;
        else
            player.pendingTileTokens.erase(tile);
    } else if (endpoint == "api/2.0/lotto/play-lotto-card") {
        if (doc.contains("prize") && doc["prize"].is_object())
            Credit(player, TokenPrizes(Json{{"prizes", Json::array({doc["prize"]})}}));
    } else if (endpoint == "api/2.0/lotto/close-partial-wins") {
        // Closing the partial wins the lobby reported deposits them, once a day.
        if (player.partialWinOffered > 0) CreditOnce(player, PartialWinKey(today), player.partialWinOffered);
        player.partialWinOffered = 0;
    } else if (endpoint == "api/2.0/user/submit-rewarded-ad") {
        Credit(player, Number(doc.value("tokensAwarded", Json())));
    } else if (endpoint == "api/1.0/slots/submit-machine" || endpoint == "api/1.0/slots/finish-machine") {
        // A slot machine's score pays the tokens its answer names.
        Credit(player, Number(doc.value("tokenPayout", Json())));
    } else if (endpoint == "api/1.0/user/claim-daily-bonus") {
        if (doc.value("bonusClaimed", false) && player.dailyBonusDay != today) {
            Credit(player, player.dailyBonusOffered);
            player.dailyBonusDay = today;
            player.dailyBonusOffered = 0;
        }
    } else if (endpoint == "api/2.0/user/share-link") {
        if (player.dailyShareDay != today && doc.contains("tokenData") && doc["tokenData"].is_object()) {
            Credit(player, Number(doc["tokenData"].value("tokenAward", Json())));
            player.dailyShareDay = today;
        } else if (player.dailyShareDay == today && doc.contains("tokenData") &&
                   doc["tokenData"].is_object()) {
            doc["tokenData"]["tokenAward"] = 0;
        }
    } else if (endpoint == "api/1.0/app/check-promo") {
        const std::string key = Get(q, "promo-key").value_or("");
        int64_t tokens = 0;
        if (!doc.contains("transactions") || !doc["transactions"].is_array()) return;
        auto& transactions = doc["transactions"];
        if (transactions.is_array())
            for (const auto& t : transactions) {
                if (!t.is_object() || !t.contains("responseData") || !t["responseData"].is_object()) continue;
                const auto& data = t["responseData"];
                tokens += Number(data.value("tokens", Json())) + Number(data.value("amount", Json()));
            }
        if (tokens > 0 && !key.empty() && key.size() <= MAX_KEY_LENGTH) {
            if (player.promoKeys.count(key)) {
                // A key pays once: asked again it carries no reward.
                transactions = Json::array();
            } else if (player.promoKeys.size() < MAX_PROMO_KEYS) {
                player.promoKeys.insert(key);
                Credit(player, tokens);
            }
        }
    } else if (endpoint == "api/1.0/keno/load-path") {
        // A bonus game pays what its record shows once it is played (prize and token prizes).
        const auto& game = doc.contains("game") ? doc["game"] : Json();
        if (game.is_object() && game.contains("setItemId") && game["setItemId"].is_number_integer()) {
            const std::string id = std::to_string(game["setItemId"].get<int64_t>());
            // A winning game's reward is its cash prize.
            const int64_t wins = game.value("isWinner", false) ? 0 : TokenPrizes(game);
            if (wins > 0 &&
                (player.pendingKenoGames.count(id) || player.pendingKenoGames.size() < MAX_PENDING))
                player.pendingKenoGames[id] = wins;
        }
        // A tournament slot machine starts its game's score at nothing.
        const auto& machine = game.is_object() && game.contains("machine") ? game["machine"] : Json();
        if (machine.is_object() && machine.value("tournament", false) && machine.contains("id") &&
            machine["id"].is_number_integer()) {
            if (player.tournamentScores.size() >= MAX_TOURNAMENTS) player.tournamentScores.clear();
            player.tournamentScores[machine["id"].get<int64_t>()] = 0;
        }
    } else if (endpoint == "api/1.0/slots/spin-machine") {
        // A tournament machine's score is the sum of what its spins credited so far.
        const auto id = Get(q, "machineId");
        const auto scores =
            id && IsId(*id) ? player.tournamentScores.find(std::stoll(*id)) : player.tournamentScores.end();
        if (scores != player.tournamentScores.end() && doc.contains("result") && doc["result"].is_object() &&
            doc["result"].contains("payoutResult") && doc["result"]["payoutResult"].is_object()) {
            auto& payout = doc["result"]["payoutResult"];
            scores->second =
                std::min(MAX_TOKENS, scores->second +
                                         std::max<int64_t>(0, Number(payout.value("scoreCredited", Json()))));
            payout["totalScore"] = scores->second;
        }
    } else if (endpoint == "api/1.0/keno/play-bonus-game") {
        const std::string id = Get(q, "pathGameSetItemId").value_or("");
        if (const auto pending = player.pendingKenoGames.find(id); pending != player.pendingKenoGames.end()) {
            Credit(player, pending->second);
            player.pendingKenoGames.erase(pending);
        }
    } else if (endpoint == "api/1.0/keno/play-card") {
        if (const auto picks = ParsePicks(Get(q, "kenoCardPicks").value_or(""))) {
            auto& cards = player.kenoCards[ContestOf(request.now)];
            if (cards.size() < MAX_CARDS_PER_CONTEST) cards.push_back(*picks);
            KeepNewest(player.kenoCards, MAX_CONTESTS);
            // The entries stored before this card: the answer's count and the week's earlier cards.
            AddWeeklyCards(doc, "storedContestEntries", WeeklyCards(player, request.now) - 1);
        }
    } else if (endpoint == "api/1.0/keno/get-weekly-entries") {
        AddWeeklyCards(doc, "contestEntries", WeeklyCards(player, request.now));
    } else if (endpoint == "api/2.0/lotto/check-my-numbers-tile" && IsId(tile)) {
        // The entries of a tile the player played are the player's plays.
        if (!doc.contains("tile") || !doc["tile"].is_object()) return;
        auto& t = doc["tile"];
        const auto plays = player.plays.find(tile);
        if (plays != player.plays.end() && !plays->second.empty()) {
            const Json fixtureEntries = t.value("entries", Json::array());
            Json entries = Json::array();
            for (auto play = plays->second.rbegin(); play != plays->second.rend(); ++play) {
                const size_t matches = Matches(play->picks, t.value("winningNumbers", Json()));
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
        if (player.credited.count(PartialWinKey(today))) doc.erase("partialWin");
        const auto partial = doc.find("partialWin");
        player.partialWinOffered =
            partial != doc.end() && partial->is_object()
                ? std::clamp<int64_t>(Number(partial->value("partialAwardAmount", Json())), 0, MAX_TOKENS)
                : 0;
        for (const char* list : {"mainTiles", "sidebarTiles"}) {
            if (!doc.contains(list) || !doc[list].is_array()) continue;
            for (auto& t : doc[list]) {
                if (!t.is_object() || t.value("type", "") != "powerNumber" || !t.contains("id")) continue;
                const std::string id = std::to_string(Number(t["id"]));
                if (m_PowerNumberTiles.size() < MAX_TILES) m_PowerNumberTiles.insert(id);
                if (player.powerNumber > 0) t["powerNumber"] = player.powerNumber;
            }
        }
    }

    if (IsUserDataAnswer(endpoint)) {
        if (doc.contains("userData") && doc["userData"].is_object()) {
            auto& data = doc["userData"];
            data["hasCollectedDailyBonus"] = player.dailyBonusDay == today;
            data["hasCollectedDailyShare"] = player.dailyShareDay == today;
        }
        if (doc.contains("dailyBonuses") && doc["dailyBonuses"].is_array()) {
            player.dailyBonusOffered = 0;
            for (auto& bonus : doc["dailyBonuses"]) {
                if (!bonus.is_object() || !bonus.value("bonusAvailable", false)) continue;
                if (player.dailyBonusDay == today)
                    bonus["bonusAvailable"] = false;
                else
                    player.dailyBonusOffered +=
                        std::max<int64_t>(Number(bonus.value("bonusAmount", Json())), 0);
            }
        }
    }
    // Every answer that carries the balance carries the player's.
    if (doc.contains("tokenBalance") && doc["tokenBalance"].is_object()) {
        doc["tokenBalance"]["balance"] = player.tokens;
        doc["tokenBalance"]["earnedAllTime"] = player.earnedAllTime;
    }
    if (doc.contains("userData") && doc["userData"].is_object() && doc["userData"].contains("tokens"))
        doc["userData"]["tokens"] = player.tokens;

    body = doc.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (PlayerToJson(before) != PlayerToJson(player)) Save();
}

}  // namespace Vexlo::DevServer
