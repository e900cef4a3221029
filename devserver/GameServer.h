#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "devserver/KenoDrawings.h"
#include "devserver/PlayerState.h"
#include "devserver/Server.h"

namespace Tarsil::Security::Crypto {
class Blowfish;
}

namespace Vexlo::DevServer {

// The local game server: every endpoint of the game server and the slots service answered from
// the fixture files, in the envelope of its protocol. The configuration answer is always
// encrypted and tells the client the options below; with ResponseEncryption on every answer is
// encrypted, with RequestEncryption on every 1.0 request must carry the right verifier. 1.0
// answers set the load-balancer cookie. Scripted JSON answers are encoded like the fixtures;
// answers scripted as plain text or bytes go out exactly as scripted. The shared key is the
// setting that the client reads too, taken when the server starts (or given to it). A fixture
// value "{server}" is the server's base URL and "{now+<n>s}" / "{now-<n>s}" (with its quotes) the
// server's time n seconds ahead or behind, in epoch milliseconds; "{draw-<n>}" the n-th keno draw
// back (1: the last), "{draw-<n>-<s>s}" s seconds before it; "{eastern-<n>s}" the time n seconds
// back as the game server writes a load date ("MM/dd/yyyy HH:mm:ss", Eastern).
//
// The load-tile call walks a tile's path when the fixtures hold one for its "id",
// api/2.0/lotto/load-tile.path-<id>.json ({"errorCode": 0, "steps": [answer, ...]}): each player
// gets the steps in order, one per request, and starts over after the last. Other ids, and every
// id once a fixture case is chosen for the call, get the call's fixture as usual. The keno
// load-path call walks api/1.0/keno/load-path.path-<pathGameScheduleId>.json the same way, the
// main path (no schedule id) being path 0.
//
// Every routed answer (not a scripted one) goes through the player state: the balances, picks and
// claims it reports are the player's own (see PlayerState).
class GameServer {
public:
    struct Options {
        bool responseEncryption = false;
        bool requestEncryption = false;
        bool loadBalancerCookie = true;
        // How far the server's clock runs ahead of the clock it reads (negative: behind).
        double clockAheadSeconds = 0;
    };

    // The clock the server reads, in epoch milliseconds: the system clock unless a test gives its
    // own (called on the server's threads).
    using Clock = std::function<int64_t()>;
    void SetClock(Clock clock);
    // The server's own time: the clock plus clockAheadSeconds.
    int64_t ServerTimeMilliseconds() const;

    // The load-balancer cookie's name.
    static constexpr const char* COOKIE_NAME = "AWSELB";

    GameServer();
    ~GameServer();

    bool Start(int port = 0);
    // The largest request body answered (Server::DEFAULT_MAX_BODY_BYTES unless the setting names
    // another whole number of bytes); a larger one gets 413.
    static constexpr const char* SETTING_MAX_BODY_BYTES = "GameServer.MAX_BODY_BYTES";
    static size_t MaxBodyBytes();
    void Stop();

    // The scriptable server underneath (scripts, cases, what arrived).
    Server& Http() { return m_Server; }
    std::string BaseURL() const { return m_Server.BaseURL(); }

    void SetOptions(const Options& options);
    Options GetOptions() const;
    // Replaces the shared key that the server encrypts and verifies with (the settings' by default).
    void SetSharedKey(const std::string& sharedKey, const std::string& sharedKeyHex);
    // The fixture case of an endpoint ("" for its plain answer).
    void SetCase(const std::string& path, const std::string& caseName) { m_Server.SetCase(path, caseName); }
    // The cookie value the server hands out: COOKIE_NAME "=" a value fixed for the server's life.
    std::string CookiePair() const;

    // The asset-bundle server: GET BundlePath + <platform>/<file> answers with that file of the bundle
    // folder (the bundles the build packed from gamedata/, by default), 404 when there is none.
    static constexpr const char* BUNDLE_PATH = "bundles/";
    static std::string DefaultBundleFolder();
    void SetBundleFolder(const std::string& folder);
    std::string BundleFolder() const;

    // Per-game images and sprite-sheet maps fetched by URL: GET MediaPath + <path> answers with that
    // file of the media folder (devserver/fixtures/media by default), typed by its extension, 404
    // when there is none.
    static constexpr const char* MEDIA_PATH = "media/";
    static std::string DefaultMediaFolder();
    void SetMediaFolder(const std::string& folder);
    std::string MediaFolder() const;
    // What the server knows of each player; kept in memory, and in the file once one is given
    // (before Start). Returns a warning when a file was not valid and was set aside.
    // *failed is set when the file cannot be opened at all; the text is the error then.
    std::string SetStateFile(const std::string& file, bool* failed = nullptr) {
        return m_State.SetFile(file, failed);
    }
    PlayerState& State() { return m_State; }
    const PlayerState& State() const { return m_State; }

    // The small page that the local configuration names as the rank page.
    static constexpr const char* RANK_PAGE_PATH = "rank";
    static constexpr const char* LOAD_TILE_PATH = "api/2.0/lotto/load-tile";
    static constexpr const char* PLAY_TILE_PATH = "api/2.0/lotto/play-tile";

private:
    // The handler's answer, updated from and rewritten by the player state.
    Server::Handler Stateful(const std::string& path, Server::Handler handler);
    KenoDrawings::PayList KenoPayouts() const;
    // A keno drawing answer from the record of the drawings (KenoDrawings), or the chosen case.
    Answer KenoDrawing(const ReceivedRequest& request, const std::string& endpoint);
    void Filter(const ReceivedRequest& request, Answer& answer);
    // The fixtures' "{server}", "{now...}", "{draw-...}", "{eastern...}" and "{anchor...}" (m_Mutex held).
    void ResolvePlaceholders(std::string& body, int64_t now);
    Answer LoadTile(const ReceivedRequest& request);
    // A path's answers step by step, per player (gmt) and path id, when the fixtures hold
    // <endpoint>.path-<id>.json; the endpoint's fixture (or chosen case) otherwise.
    Answer WalkPath(const ReceivedRequest& request, const std::string& endpoint, const std::string& idKey,
                    const std::string& noId);
    // The drawing of the tile asked for: its own fixture when there is one, else the plain one.
    Answer CheckMyNumbersTile(const ReceivedRequest& request);

    Server m_Server;
    PlayerState m_State;
    mutable std::mutex m_Mutex;
    Options m_Options;
    std::string m_SharedKey;
    std::unique_ptr<Tarsil::Security::Crypto::Blowfish> m_Cipher;
    std::string m_CookieValue;
    std::string m_BundleFolder;
    Clock m_Clock;
    std::string m_MediaFolder;
    // The next step of each player's walk through each tile path: "<gmt>/<id>" to the step.
    std::map<std::string, size_t> m_TileSteps;
    // The server time of the first answer that named "{anchor...}"; 0 before it.
    int64_t m_AnchorMilliseconds = 0;
};

}  // namespace Vexlo::DevServer
