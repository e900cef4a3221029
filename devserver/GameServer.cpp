/*
 * Plays the game server on top of the generic Server: it registers a handler for every endpoint
 * and shapes the answers on their way out. Most handlers are wrapped by Stateful, which settles
 * the player's keno contests, runs the handler, fills in the placeholders and applies the answer
 * to the player state. Filter then checks request verifiers, completes the configuration, encrypts
 * and adds the cookie. Options, keys, folders, clock, path steps and the time anchor are shared
 * between connection threads under m_Mutex, and ServerTimeMilliseconds takes that mutex itself, so
 * it is called before locking.
 */
#include "devserver/GameServer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <regex>

#include <nlohmann/json.hpp>

#include "devserver/Endpoint.h"
#include "devserver/KenoDrawings.h"
#include "devserver/KenoSchedule.h"
#include "devserver/ProtocolCodec.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/net/Uri.h"
#include "framework/core/Settings.h"
#include "framework/util/Blowfish.h"
#include "server/net/ServerConstants.h"

namespace Vexlo::DevServer {

using Vexlo::Lotto::Data::ServerConstants;

namespace {

// Takes the path with or without its leading slash and wants an exact match. Null means the path
// is not in the table, as for bundles and media, and Filter leaves such answers alone.
const Endpoint* FindEndpoint(const std::string& path) {
    const std::string key = path.empty() || path[0] != '/' ? path : path.substr(1);
    for (const auto& e : Endpoints())
        if (e.path == key) return &e;
    return nullptr;
}

// Merges the URL's parameters with the form fields. emplace keeps what is already there, so the
// URL wins: "gmt=1" in the URL and "gmt=2" in the form give "1".
std::map<std::string, std::string> DecodedQuery(const ReceivedRequest& request) {
    std::map<std::string, std::string> out;
    for (const auto& [k, v] : request.query)
        out.emplace(Engine::Uri::UnescapeDataString(k), Engine::Uri::UnescapeDataString(v));
    for (const auto& [k, v] : request.FormFields())
        out.emplace(k, v);
    return out;
}

// The search text must not be empty, or the loop would find it at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The file under the folder that a request path names below its prefix, read whole; none for a
// path that leaves the folder (a "..", an absolute path after the prefix, a link out of it) or
// names no regular file. Both are resolved and the file must lie below the folder.
std::optional<std::vector<unsigned char>> ReadServedFile(const std::string& folder, const std::string& rest) {
    namespace fs = std::filesystem;
    if (rest.empty() || rest.find("..") != std::string::npos || rest.find('\\') != std::string::npos ||
        rest.find('\0') != std::string::npos)
        return std::nullopt;
    const fs::path relative(rest);
    // Joining a rooted path with operator/ would drop the folder on its left, so such a path is
    // refused before the join.
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        return std::nullopt;
    std::error_code error;
    // canonical follows links and fails for a path that does not exist, so the comparison below
    // works on real locations. The overloads with an error code report that failure without
    // throwing.
    const fs::path root = fs::canonical(folder, error);
    if (error) return std::nullopt;
    const fs::path file = fs::canonical(root / relative, error);
    if (error) return std::nullopt;
    // For the root /srv/b, the file /srv/b/a/x.png gives a/x.png, while /srv/c/x.png gives
    // ../c/x.png and is refused. A lone "." is the folder itself.
    const fs::path inside = file.lexically_relative(root);
    if (inside.empty() || *inside.begin() == ".." || *inside.begin() == ".") return std::nullopt;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    try {
        return Engine::FileSystem::ReadAllBytes(file.string());
    } catch (const Engine::IOException&) {
        return std::nullopt;
    }
}

// The comparison is case-sensitive, so ".PNG" falls through to the general binary type.
std::string MediaContentType(const std::string& path) {
    const std::string ext = std::filesystem::path(path).extension().string();
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".json") return "application/json";
    if (ext == ".html") return "text/html";
    return "application/octet-stream";
}

// A fixture's "{now+3600s}" or "{now-60s}" (quotes included) becomes the number of epoch
// milliseconds that far from the server's time, so timed tiles are live whenever the server runs;
// "{anchor+40s}" counts from the time of the first answer that named the anchor, so that a moment
// stays put however often it is asked for.
const std::regex& NowPattern() {
    // The quotes belong to the match, so a JSON string turns into a bare number. The sign is
    // required: "{now+0s}" matches, "{now}" does not.
    static const std::regex pattern(R"re("\{now([+-][0-9]+)s\}")re");
    return pattern;
}
const std::regex& AnchorPattern() {
    static const std::regex pattern(R"re("\{anchor([+-][0-9]+)s\}")re");
    return pattern;
}
// Every match of the pattern in the body becomes what the function writes for it.
template <typename Write>
void ReplaceMatches(std::string& body, const std::regex& pattern, Write write) {
    // The result is gathered in a second string because the matches hold iterators into the body,
    // which must stay unchanged until the loop is done.
    std::string out;
    auto last = body.cbegin();
    for (std::sregex_iterator it(body.cbegin(), body.cend(), pattern), end; it != end; ++it) {
        out.append(last, (*it)[0].first);
        out += write(*it);
        last = (*it)[0].second;
    }
    // No pattern here matches empty text, so an unmoved position means there was no match and the
    // body stays as it is.
    if (last == body.cbegin()) return;
    out.append(last, body.cend());
    body = std::move(out);
}

void ReplaceRelativeTimes(std::string& body, int64_t nowMilliseconds,
                          const std::regex& pattern = NowPattern()) {
    ReplaceMatches(body, pattern, [&](const std::smatch& m) {
        // At 1000000 ms, "{now-60s}" becomes 1000000 - 60 * 1000 = 940000.
        return std::to_string(nowMilliseconds + std::stoll(m[1].str()) * 1000);
    });
}

// "{draw-2}" is the keno draw two contests back on the server's clock (the last draw is 1),
// "{draw-1-60s}" a minute before the last draw: earlier drawings line up with the schedule.
void ReplaceDrawTimes(std::string& body, int64_t nowMilliseconds) {
    static const std::regex pattern(R"re("\{draw-([0-9]{1,4})([+-][0-9]{1,6}s)?\}")re");
    // The integer division rounds down to the last draw. If contests took 1000 ms, the last draw
    // at 5300 would be 5000 and "{draw-2}" would give 4000; "{draw-0}" counts as "{draw-1}".
    const int64_t lastDraw =
        nowMilliseconds / KenoSchedule::CONTEST_MILLISECONDS * KenoSchedule::CONTEST_MILLISECONDS;
    ReplaceMatches(body, pattern, [&](const std::smatch& m) {
        const int64_t back = std::max<int64_t>(std::stoll(m[1].str()), 1) - 1;
        int64_t at = lastDraw - back * KenoSchedule::CONTEST_MILLISECONDS;
        if (m[2].matched) {
            const std::string offset = m[2].str();
            at += std::stoll(offset.substr(0, offset.size() - 1)) * 1000;
        }
        return std::to_string(at);
    });
}

// "{eastern-60s}" (with its quotes) becomes the server's time that far off on the Eastern clock,
// as the game server writes a load date: "MM/dd/yyyy HH:mm:ss" in quotes.
void ReplaceEasternTimes(std::string& body, int64_t nowMilliseconds) {
    static const std::regex pattern(R"re("\{eastern([+-][0-9]{1,9})s\}")re");
    ReplaceMatches(body, pattern, [&](const std::smatch& m) {
        const int64_t at = nowMilliseconds + std::stoll(m[1].str()) * 1000;
        // Moves the time by the Eastern offset and then formats it as if it were UTC, so the
        // host's own time zone plays no part. Daylight time is judged at the target moment, which
        // may lie across a clock change from now.
        const std::time_t local =
            static_cast<std::time_t>(at / 1000 - (KenoDrawings::IsEasternDaylight(at) ? 4 : 5) * 3600);
        std::tm t{};
        gmtime_r(&local, &t);
        char text[32];
        std::strftime(text, sizeof text, "\"%m/%d/%Y %H:%M:%S\"", &t);
        return std::string(text);
    });
}

std::string RandomHex(size_t digits) {
    static const char* hex = "0123456789ABCDEF";
    std::random_device rd;
    std::string out;
    for (size_t i = 0; i < digits; ++i)
        out += hex[rd() % 16];
    return out;
}

// The libraries the boot downloads first, as the build packed them: the configuration's aggregate
// list names them with the records of the packed bundles, beside the folder the bundles come from.
void NameInitialLibraries(nlohmann::json& launch, const std::string& bundleFolder) {
    static const char* const initial[] = {"LibraryAudioExternalCommon",      "LibraryL22UserLoginAssets",
                                          "LibraryL22ViewAppMenuAssets",     "LibraryViewMainMenuAssets",
                                          "LibraryL22DailyTokenBonusAssets", "LibraryRewardErrorAssets",
                                          "LibraryL22PartialWinAssets",      "LibraryPartialWinsDSAssets"};
    for (auto& [key, value] : launch.items()) {
        // Only an empty list is filled: one that the fixture already fills is kept, and keys with
        // another prefix are passed over.
        if (key.rfind("AggLibVO_ANDROID_", 0) != 0 || !value.is_object()) continue;
        auto& libraries = value["Libraries"];
        if (!libraries.is_array() || !libraries.empty()) continue;
        // For a bundle folder x/bundles the records are read from
        // x/Resources/InitialAssetLibraries/ANDROID.
        const auto records = std::filesystem::path(bundleFolder).parent_path() / "Resources" /
                             "InitialAssetLibraries" / "ANDROID";
        for (const char* library : initial) {
            std::ifstream in(records / (std::string(library) + ".txt"));
            // Parsing without exceptions turns a missing or malformed record into a value that is
            // no object, so that library is left out and the others are still listed.
            auto record = nlohmann::json::parse(in, nullptr, false);
            if (record.is_object()) libraries.push_back(std::move(record));
        }
    }
}

}  // namespace

// Gives every endpoint of the table its plain fixture route first; the routes for single paths
// further down are registered after it and count on replacing it, so the order matters. The
// handlers capture this, so the object must stay where it is while the server runs.
GameServer::GameServer()
    : m_CookieValue(RandomHex(32)),
      m_BundleFolder(DefaultBundleFolder()),
      m_MediaFolder(DefaultMediaFolder()) {
    for (const auto& e : Endpoints())
        m_Server.Route(e.path, Stateful(e.path, [this, path = e.path](const ReceivedRequest&) {
                           return m_Server.FixtureAnswer(path, path);
                       }));
    m_Server.Route(RANK_PAGE_PATH, [](const ReceivedRequest&) {
        return Answer::Text(
            "<!DOCTYPE html><html><head><title>Rank</title></head><body><h1>Your Rank</h1>"
            "<p>The local server keeps no leaderboard.</p></body></html>",
            "text/html");
    });
    m_Server.RoutePrefix(BUNDLE_PATH, [this](const ReceivedRequest& request) {
        const std::string rest =
            request.path.substr(std::string("/").size() + std::string(BUNDLE_PATH).size());
        // The folder is fetched for each request, so SetBundleFolder takes effect from the next
        // one on.
        auto bytes = ReadServedFile(BundleFolder(), rest);
        // Names no part of the request: a 404 would echo whatever a client put into the path.
        if (!bytes) return Answer::Status(404, "no bundle");
        return Answer::Bytes(*bytes, "application/octet-stream");
    });
    m_Server.RoutePrefix(MEDIA_PATH, [this](const ReceivedRequest& request) {
        const std::string rest =
            request.path.substr(std::string("/").size() + std::string(MEDIA_PATH).size());
        auto bytes = ReadServedFile(MediaFolder(), rest);
        if (!bytes) return Answer::Status(404, "no media");
        return Answer::Bytes(*bytes, MediaContentType(rest));
    });
    // The keno check answers from the contest schedule, its progress bar showing the cards the player
    // played in the coming contest, unless a test picked a fixture case.
    m_Server.Route(ServerConstants::URL_CHECK_KENO_PATH, [this](const ReceivedRequest& request) {
        if (!m_Server.Case(ServerConstants::URL_CHECK_KENO_PATH).empty())
            return m_Server.FixtureAnswer(ServerConstants::URL_CHECK_KENO_PATH,
                                          ServerConstants::URL_CHECK_KENO_PATH);
        const auto query = DecodedQuery(request);
        const auto gmt = query.find("gmt");
        const int64_t now = ServerTimeMilliseconds();
        // The cards are counted for the draw after the same moment that the answer is made for, so
        // both speak of one contest even when a draw falls in between. A request without "gmt"
        // counts no cards.
        const size_t cards =
            gmt == query.end() ? 0 : m_State.KenoCards(gmt->second, KenoSchedule::NextDraw(now)).size();
        return Answer::Json(KenoSchedule::CheckPathAnswer(now, cards));
    });
    m_Server.Route(LOAD_TILE_PATH, Stateful(LOAD_TILE_PATH, [this](const ReceivedRequest& request) {
                       return LoadTile(request);
                   }));
    // A tile whose games answer in turn walks its own play-tile answers (play-tile.path-<tileId>.json).
    m_Server.Route(PLAY_TILE_PATH, Stateful(PLAY_TILE_PATH, [this](const ReceivedRequest& request) {
                       // The empty fallback means that a request without "tileId" is not taken for
                       // any path and gets the endpoint's ordinary fixture.
                       return WalkPath(request, PLAY_TILE_PATH, "tileId", "");
                   }));
    // The main keno path (no schedule id) is path 0.
    m_Server.Route(ServerConstants::URL_LOAD_KENO_PATH,
                   Stateful(ServerConstants::URL_LOAD_KENO_PATH, [this](const ReceivedRequest& request) {
                       return WalkPath(request, ServerConstants::URL_LOAD_KENO_PATH, "pathGameScheduleId",
                                       "0");
                   }));
    m_Server.Route(
        ServerConstants::URL_CHECK_MY_NUMBERS_ENTRIES,
        Stateful(ServerConstants::URL_CHECK_MY_NUMBERS_ENTRIES, [this](const ReceivedRequest& request) {
            if (!m_Server.Case(ServerConstants::URL_CHECK_MY_NUMBERS_ENTRIES).empty())
                return m_Server.FixtureAnswer(ServerConstants::URL_CHECK_MY_NUMBERS_ENTRIES,
                                              ServerConstants::URL_CHECK_MY_NUMBERS_ENTRIES);
            return CheckMyNumbersTile(request);
        }));
    // The keno drawings answer from the server's record of them, unless a test picked a fixture case.
    for (const char* path : {ServerConstants::URL_LOAD_KENO_DRAWING, ServerConstants::URL_LOAD_KENO_DID_I_WIN,
                             ServerConstants::URL_LOAD_PREVIOUS_KENO_DRAWINGS,
                             ServerConstants::URL_LOAD_PREVIOUS_KENO_DID_I_WINS})
        m_Server.Route(path,
                       Stateful(path, [this, endpoint = std::string(path)](const ReceivedRequest& request) {
                           return KenoDrawing(request, endpoint);
                       }));
    // Runs after the handlers, so the player state has worked on plain JSON before Filter encrypts
    // it.
    m_Server.SetAnswerFilter(
        [this](const ReceivedRequest& request, Answer& answer) { Filter(request, answer); });
}

// Stops the server before the members that its handlers use are destroyed.
GameServer::~GameServer() {
    Stop();
}

// Takes the limit from the settings if it is 1 to 12 digits and nothing else, which also keeps
// stoull from overflowing. "-5", "1e6" or an empty value give the default.
size_t GameServer::MaxBodyBytes() {
    const std::string value = Tarsil::Core::Settings::Get(SETTING_MAX_BODY_BYTES, "");
    if (value.empty() || value.size() > 12 || value.find_first_not_of("0123456789") != std::string::npos)
        return Server::DEFAULT_MAX_BODY_BYTES;
    return static_cast<size_t>(std::stoull(value));
}

bool GameServer::Start(int port) {
    m_Server.SetMaxBodyBytes(MaxBodyBytes());
    {
        std::lock_guard lock(m_Mutex);
        // Only a missing cipher is made here, so a key given through SetSharedKey before the start
        // is kept, as is the one of an earlier start.
        if (!m_Cipher) {
            m_SharedKey = ServerConstants::SHARED_KEY();
            const std::string hex = ServerConstants::SHARED_KEY_HEX();
            if (!hex.empty())
                m_Cipher = std::make_unique<Tarsil::Security::Crypto::Blowfish>(
                    Tarsil::Security::Crypto::Blowfish::FromHexKey(hex));
        }
    }
    return m_Server.Start(port);
}

void GameServer::Stop() {
    m_Server.Stop();
}

void GameServer::SetOptions(const Options& options) {
    std::lock_guard lock(m_Mutex);
    m_Options = options;
}

GameServer::Options GameServer::GetOptions() const {
    std::lock_guard lock(m_Mutex);
    return m_Options;
}

// The plain form serves the verifier check and the hex form the cipher. Both change under one
// lock, so Filter does not meet a new key beside an old cipher.
void GameServer::SetSharedKey(const std::string& sharedKey, const std::string& sharedKeyHex) {
    std::lock_guard lock(m_Mutex);
    m_SharedKey = sharedKey;
    m_Cipher = std::make_unique<Tarsil::Security::Crypto::Blowfish>(
        Tarsil::Security::Crypto::Blowfish::FromHexKey(sharedKeyHex));
}

std::string GameServer::DefaultBundleFolder() {
#ifdef VEXLO_BUNDLE_FOLDER
    return VEXLO_BUNDLE_FOLDER;
#else
    // Without the build setting the folder is relative to the working directory.
    return "bundles";
#endif
}

void GameServer::SetBundleFolder(const std::string& folder) {
    std::lock_guard lock(m_Mutex);
    m_BundleFolder = folder;
}

std::string GameServer::BundleFolder() const {
    std::lock_guard lock(m_Mutex);
    return m_BundleFolder;
}

void GameServer::SetClock(Clock clock) {
    std::lock_guard lock(m_Mutex);
    m_Clock = std::move(clock);
}

// Gives the time that all dates and contests are reckoned from: the set clock, or else the
// system's, moved by the option's seconds. An offset of 2.5 adds 2500 ms, a negative one sets the
// time back.
int64_t GameServer::ServerTimeMilliseconds() const {
    Clock clock;
    double ahead = 0;
    {
        std::lock_guard lock(m_Mutex);
        clock = m_Clock;
        ahead = m_Options.clockAheadSeconds;
    }
    // The clock is a copy and is called after the lock is released, so a clock function that
    // itself uses this object's locked getters does not block on it.
    const int64_t now = clock ? clock()
                              : std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
    return now + static_cast<int64_t>(std::llround(ahead * 1000.0));
}

std::string GameServer::DefaultMediaFolder() {
    return Server::DefaultFixtureFolder() + "/media";
}

void GameServer::SetMediaFolder(const std::string& folder) {
    std::lock_guard lock(m_Mutex);
    m_MediaFolder = folder;
}

std::string GameServer::MediaFolder() const {
    std::lock_guard lock(m_Mutex);
    return m_MediaFolder;
}

// The value is drawn once per object, so the pair stays the same across stops and starts. Filter
// adds the attributes.
std::string GameServer::CookiePair() const {
    return std::string(COOKIE_NAME) + "=" + m_CookieValue;
}

// Wraps a handler with the player's state. A request without "gmt" skips the settling; if settling
// fails, the handler does not run at all. KenoPayouts is handed over as a function, so the payouts
// are read when the state asks for them.
Server::Handler GameServer::Stateful(const std::string& path, Server::Handler handler) {
    return [this, path, handler = std::move(handler)](const ReceivedRequest& request) {
        const auto query = DecodedQuery(request);
        // The keno contests drawn by now have paid the player's cards before anything is answered.
        if (const auto gmt = query.find("gmt");
            gmt != query.end() &&
            !m_State.SettleKeno(gmt->second, ServerTimeMilliseconds(), [this] { return KenoPayouts(); }))
            return Answer::Status(503, "the player state is not available");
        Answer answer = handler(request);
        // Errors and answers scripted as text or bytes leave the player state untouched.
        if (answer.status == 200 && answer.contentType == "application/json") {
            // Taken before the lock below, because reading the server time locks the same mutex.
            const int64_t now = ServerTimeMilliseconds();
            // The state sees the answer as it goes out (its dates are the server's).
            {
                std::lock_guard lock(m_Mutex);
                ResolvePlaceholders(answer.body, now);
            }
            // An answer whose credit the store could not keep does not go out.
            if (!m_State.Apply({path, query, now}, answer.body))
                return Answer::Status(503, "the player state is not available");
        }
        return answer;
    };
}

// Chooses the answer by endpoint: the two lists of previous contests, or else a single drawing. A
// missing "gmt" or "drawingDate" is passed on as an empty string.
Answer GameServer::KenoDrawing(const ReceivedRequest& request, const std::string& endpoint) {
    if (!m_Server.Case(endpoint).empty()) return m_Server.FixtureAnswer(endpoint, endpoint);
    const auto query = DecodedQuery(request);
    const auto gmt = query.find("gmt");
    const std::string player = gmt == query.end() ? std::string() : gmt->second;
    const int64_t now = ServerTimeMilliseconds();
    if (endpoint == ServerConstants::URL_LOAD_PREVIOUS_KENO_DRAWINGS)
        return Answer::Json(KenoDrawings::PreviousDrawingsAnswer(m_State, player, now));
    if (endpoint == ServerConstants::URL_LOAD_PREVIOUS_KENO_DID_I_WINS)
        return Answer::Json(KenoDrawings::PreviousDidIWinsAnswer(m_State, player, now));
    const auto date = query.find("drawingDate");
    return Answer::Json(KenoDrawings::DrawingAnswer(m_State, player,
                                                    date == query.end() ? std::string() : date->second, now));
}

KenoDrawings::PayList GameServer::KenoPayouts() const {
    // The payouts come from the same configuration fixture that the client is sent, at
    // kenoMode.standardPayouts[0].tokens, so paid amounts and shown amounts agree. If any step of
    // that path is missing or of another type, the list is empty.
    const Answer config =
        m_Server.FixtureAnswer(ServerConstants::URL_LOAD_SETTINGS, ServerConstants::URL_LOAD_SETTINGS);
    const auto doc = nlohmann::json::parse(config.body, nullptr, false);
    KenoDrawings::PayList payouts;
    if (!doc.is_object()) return payouts;
    const auto keno = doc.find("kenoMode");
    if (keno == doc.end() || !keno->is_object()) return payouts;
    const auto standard = keno->find("standardPayouts");
    if (standard == keno->end() || !standard->is_array() || standard->empty() || !(*standard)[0].is_object())
        return payouts;
    const auto tokens = (*standard)[0].find("tokens");
    if (tokens == (*standard)[0].end() || !tokens->is_array()) return payouts;
    // An entry that is no integer becomes 0 instead of being skipped, because the position carries
    // meaning: [5, "x", 20] gives 5, 0, 20.
    for (const auto& value : *tokens)
        payouts.push_back(value.is_number_integer() ? value.get<int64_t>() : 0);
    return payouts;
}

// Prefers the tile's own file over the common one: "tileId=12" looks for a name ending in
// ".tile-12.json" and falls back to the endpoint's file if there is none.
Answer GameServer::CheckMyNumbersTile(const ReceivedRequest& request) {
    const std::filesystem::path folder = m_Server.FixtureFolder();
    const std::string name = ServerConstants::URL_CHECK_MY_NUMBERS_ENTRIES;
    const auto query = DecodedQuery(request);
    std::filesystem::path file = folder / (name + ".json");
    if (const auto id = query.find("tileId"); id != query.end()) {
        // Only digits name a fixture file.
        const bool digits =
            !id->second.empty() && id->second.find_first_not_of("0123456789") == std::string::npos;
        const auto own = folder / (name + ".tile-" + id->second + ".json");
        // The digits are tested first, so no other id reaches the file system.
        if (digits && std::filesystem::is_regular_file(own)) file = own;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return Answer::Status(500, "no fixture " + file.filename().string());
    return Answer::Json(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

Answer GameServer::LoadTile(const ReceivedRequest& request) {
    return WalkPath(request, LOAD_TILE_PATH, "id", "");
}

// Answers from the first source that applies: the fixture case picked by a test, then the numbered
// path's file with its steps, then the endpoint's ordinary file. The parameter named by idKey
// gives the path's number, and noId stands in when the request has none.
Answer GameServer::WalkPath(const ReceivedRequest& request, const std::string& endpoint,
                            const std::string& idKey, const std::string& noId) {
    const std::filesystem::path folder = m_Server.FixtureFolder();
    const std::string caseName = m_Server.Case(endpoint);
    const auto query = DecodedQuery(request);
    const auto found = query.find(idKey);
    const std::string id = found != query.end() ? found->second : noId;
    std::filesystem::path file = folder / (endpoint + ".json");
    // Only digits name a path's fixture.
    const bool digits = !id.empty() && id.find_first_not_of("0123456789") == std::string::npos;
    if (!caseName.empty()) {
        file = folder / (endpoint + "." + caseName + ".json");
    } else if (digits) {
        const auto walk = folder / (endpoint + ".path-" + id + ".json");
        if (std::filesystem::is_regular_file(walk)) {
            std::ifstream in(walk);
            const auto doc = nlohmann::json::parse(in, nullptr, false);
            // An empty list must be turned away here, since the step is taken modulo its size.
            if (!doc.is_object() || !doc.contains("steps") || !doc["steps"].is_array() ||
                doc["steps"].empty())
                return Answer::Status(500, "no steps in " + walk.filename().string());
            const auto gmt = query.find("gmt");
            // Endpoint, player and id together form the key, so two players, or two paths of one
            // player, advance independently.
            const std::string player =
                endpoint + "/" + (gmt == query.end() ? std::string() : gmt->second) + "/" + id;
            size_t step = 0;
            {
                std::lock_guard lock(m_Mutex);
                // A new key starts at 0. With three steps the answers go 0, 1, 2 and then 3 % 3 =
                // 0 again. The file is read anew for each request, and the modulo also keeps the
                // step in range if the list has become shorter. Reading and advancing under one
                // lock gives two simultaneous requests different steps.
                size_t& next = m_TileSteps[player];
                step = next % doc["steps"].size();
                next = step + 1;
            }
            return Answer::Json(doc["steps"][step].dump());
        }
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return Answer::Status(500, "no fixture " + file.filename().string());
    return Answer::Json(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

// The caller must hold m_Mutex, which guards the anchor. Running it twice on one body does no
// harm, as the first pass has already replaced the placeholders it knows.
void GameServer::ResolvePlaceholders(std::string& body, int64_t now) {
    ReplaceAll(body, "{server}", m_Server.BaseURL());
    ReplaceRelativeTimes(body, now);
    // The plain searches spare bodies without these placeholders the slower regular expressions.
    if (body.find("{draw-") != std::string::npos) ReplaceDrawTimes(body, now);
    if (body.find("{eastern") != std::string::npos) ReplaceEasternTimes(body, now);
    if (body.find("{anchor") != std::string::npos) {
        // Zero stands for no anchor yet. The first answer that names it sets it for all endpoints,
        // and it then stays for the life of this object.
        if (m_AnchorMilliseconds == 0) m_AnchorMilliseconds = now;
        ReplaceRelativeTimes(body, m_AnchorMilliseconds, AnchorPattern());
    }
}

// Gives every answer of a known endpoint its final form. The order matters: placeholders and
// configuration are filled in while the body is still JSON, and encryption comes last.
void GameServer::Filter(const ReceivedRequest& request, Answer& answer) {
    const Endpoint* endpoint = FindEndpoint(request.path);
    if (!endpoint) return;
    const int64_t now = ServerTimeMilliseconds();
    std::lock_guard lock(m_Mutex);
    if (endpoint->protocol == Protocol::V1 && m_Options.requestEncryption &&
        !ProtocolCodec::CheckVerifier(DecodedQuery(request), m_SharedKey)) {
        // The client's shared key differs from this server's (or the request was altered).
        Engine::Log::Warning("Refused " + request.path +
                             ": its request verifier does not match this server's shared key");
        // The refusal replaces the whole answer, with any delay or headers it had. It is JSON with
        // status 200, so it passes through the encryption below like an ordinary answer.
        answer = Answer::Json(
            R"({"status":"bad","errors":[{"name":"verifier","message":"The request verifier does not match."}]})");
    }

    // Answers scripted as plain text (or bytes) go out exactly as scripted.
    if (answer.contentType == "application/json") {
        // Reaches the answers that did not pass through Stateful, such as the keno check.
        ResolvePlaceholders(answer.body, now);
        if (endpoint->alwaysEncrypted) {
            // The configuration tells the client which protocol options this server runs with.
            auto doc = nlohmann::json::parse(answer.body, nullptr, false);
            if (doc.is_object() && doc.contains("appConfigs") && doc["appConfigs"].is_object()) {
                // Creates the entry if the configuration has none; the two assignments then make
                // it an object, which NameInitialLibraries goes through.
                auto& launch = doc["appConfigs"]["launch"];
                launch["RequestEncryption"] = m_Options.requestEncryption;
                launch["response.encryption"] = m_Options.responseEncryption;
                // Uses the member directly, because BundleFolder() would lock the mutex that is
                // already held here.
                NameInitialLibraries(launch, m_BundleFolder);
                answer.body = doc.dump();
            }
        }
        // The configuration is encrypted even with the option off, since it is what tells the
        // client about the option; the plain services are left out even with it on.
        const bool encrypt = endpoint->alwaysEncrypted || (m_Options.responseEncryption && !endpoint->plain);
        // Answers with another status keep their readable JSON body and content type.
        if (encrypt && m_Cipher && answer.status == 200) {
            if (endpoint->protocol == Protocol::V2) {
                std::string text = ProtocolCodec::Encrypt20(answer.body, *m_Cipher);
                // The game server leaves the Base64 padding off; clients restore it.
                while (!text.empty() && text.back() == '=')
                    text.pop_back();
                answer.body = text;
            } else {
                answer.body = ProtocolCodec::Encrypt10(answer.body, *m_Cipher);
            }
            // The body is now encoded text and no longer JSON.
            answer.contentType = "text/plain";
        }
    }

    // Stands outside the JSON branch, so 1.0 answers scripted as text or bytes carry the cookie
    // too. It is added behind the headers already set and lasts 3600 s, one hour.
    if (endpoint->protocol == Protocol::V1 && m_Options.loadBalancerCookie)
        answer.headers.emplace_back("Set-Cookie", CookiePair() + ";PATH=/;MAX-AGE=3600");
}

}  // namespace Vexlo::DevServer
