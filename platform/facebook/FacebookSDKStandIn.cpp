/*
 * Plays the Facebook SDK in memory: calls are recorded, and requests are answered through
 * callbacks with made-up results. A request goes through Answer, which queues its callback with a
 * due time; a runtime system then runs Deliver, so a callback doesn't run inside the call that
 * asked for it. Log-in state and permissions are shared between the log-in calls and GraphAnswer,
 * which refuses requests while logged out. Scripted replies decide whether initialisation, log-in
 * and graph requests succeed, fail or stay unanswered.
 */
#include "platform/facebook/FacebookSDKStandIn.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/graphics/Texture2D.h"
#include "platform/device/RecordedCalls.h"

namespace Platform::Facebook {

namespace {

// Writes text as a JSON string with its surrounding quotes, so callers must not add their own.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be
                // negative there, pass for a control character and be escaped instead of copied.
                if (static_cast<unsigned char>(c) < 0x20) {
                    static const char* hex = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[(c >> 4) & 0xF];
                    out += hex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// The value of a query parameter, or none.
std::optional<std::string> QueryValue(const std::string& query, const std::string& key) {
    const size_t q = query.find('?');
    if (q == std::string::npos) return std::nullopt;
    size_t pos = q + 1;
    // The last pair sets pos to size + 1, which ends the loop. A pos equal to the size is still
    // valid for substr and gives an empty pair, as after a trailing '&'.
    while (pos <= query.size()) {
        size_t end = query.find('&', pos);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(pos, end - pos);
        const size_t eq = pair.find('=');
        // Without '=', eq is npos and substr gives the whole pair, so a bare "limit" matches with
        // empty text. The first match wins, and values are returned without percent-decoding.
        if (pair.substr(0, eq) == key) return eq == std::string::npos ? "" : pair.substr(eq + 1);
        pos = end + 1;
    }
    return std::nullopt;
}

// The fallback covers a missing or empty value only; text that isn't a number gives 0 through
// atoi, so "limit=abc" is 0 and not the default.
int QueryInt(const std::string& query, const std::string& key, int fallback) {
    auto value = QueryValue(query, key);
    if (!value || value->empty()) return fallback;
    return std::atoi(value->c_str());
}

// Adds commas only, with no quoting or escaping, so items meant for JSON must already be valid
// JSON text.
std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + items[i];
    return out;
}

const char* MethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::GET:
            return "GET";
        case HttpMethod::POST:
            return "POST";
        case HttpMethod::DELETE:
            return "DELETE";
    }
    return "GET";
}

}  // namespace

FacebookSDKStandIn::FacebookSDKStandIn() = default;

FacebookSDKStandIn::~FacebookSDKStandIn() {
    // A negative id means that no system was registered, which is the case when nothing was ever
    // queued.
    if (m_SystemId >= 0) Engine::Runtime::RemoveSystem(m_SystemId);
}

// Queues a callback to run once delaySeconds have passed in real time. A delay of 0 still waits
// for the next run of Deliver. The system is registered with the first answer and kept until
// destruction.
void FacebookSDKStandIn::Answer(double delaySeconds, std::function<void()> deliver) {
    m_Pending.push_back({Engine::Time::realtimeSinceStartup() + delaySeconds, std::move(deliver)});
    if (m_SystemId >= 0) return;
    // The system holds a weak pointer because a strong one would keep this object alive for as
    // long as the system is registered, and the destructor that removes the system would not run.
    std::weak_ptr<Engine::Object> weak = weak_from_this();
    m_SystemId = Engine::Runtime::AddSystem(Engine::FramePhase::NativeMessages, [weak] {
        if (auto self = std::static_pointer_cast<FacebookSDKStandIn>(weak.lock())) self->Deliver();
    });
}

void FacebookSDKStandIn::Deliver() {
    const double now = Engine::Time::realtimeSinceStartup();
    // Answers due now, in the order they were given; an answer's callback may make new calls.
    std::vector<std::function<void()>> due;
    // Due callbacks are moved out before they run, since a callback that queues a new answer would
    // change m_Pending during the walk. The new answer waits for the next run, even with a delay
    // of 0.
    for (auto it = m_Pending.begin(); it != m_Pending.end();) {
        if (it->due <= now) {
            due.push_back(std::move(it->deliver));
            it = m_Pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& deliver : due)
        Engine::Runtime::Guarded("Facebook SDK", deliver);
}

void FacebookSDKStandIn::Init(std::function<void()> onInitComplete) {
    KeepRoom(m_Calls).push_back({"Init", {}});
    if (m_InitReply == InitReply::Never) return;
    // The reply is fixed when Init is called, so changing the script later doesn't affect an
    // answer already queued.
    const bool initialize = m_InitReply == InitReply::Initialize;
    Answer(
        m_InitDelaySeconds,
        [this, initialize, cb = std::move(onInitComplete)] {  // lifetime: runs from this stand-in's own tick
            // Set before the callback, so that the callback already sees the SDK as initialised.
            // With a reply other than Initialize the callback still runs, but the flag is left
            // alone.
            if (initialize) m_IsInitialized = true;
            if (cb) cb();
        });
}

// Changes the state at once, without a recorded call or a callback. The granted list replaces the
// earlier permissions, and it is stored even when value is false.
void FacebookSDKStandIn::SetLoggedIn(bool value, const std::vector<std::string>& granted) {
    m_IsLoggedIn = value;
    m_Permissions.clear();
    for (const auto& name : granted)
        m_Permissions[name] = "granted";
}

void FacebookSDKStandIn::LogInWithReadPermissions(const std::vector<std::string>& scope,
                                                  FacebookResultCallback callback) {
    KeepRoom(m_Calls).push_back({"LogInWithReadPermissions", scope});
    // The reply is copied now, while m_Declined is read when the answer is delivered, so names
    // declined in between still count.
    const LogInReply reply = m_LogInReply;
    if (reply == LogInReply::Never) return;
    Answer(0,
           [this, reply, scope, cb = std::move(callback)] {  // lifetime: runs from this stand-in's own tick
               FacebookResult result;
               switch (reply) {
                   case LogInReply::Grant:
                       m_IsLoggedIn = true;
                       // Adds to the permissions already held or overwrites them by name. With a
                       // scope of "email" and "user_friends" and the second declined, the log-in
                       // still succeeds and the statuses are "granted" and "declined".
                       for (const auto& name : scope)
                           m_Permissions[name] = m_Declined.count(name) ? "declined" : "granted";
                       result.RawResult = "{\"access_token\":\"(stand-in)\",\"granted_permissions\":[]}";
                       break;
                   case LogInReply::Cancel:
                       result.RawResult = "{\"cancelled\":true}";
                       break;
                   case LogInReply::Error:
                       result.Error = "The log-in failed";
                       break;
                   // Not reached, as Never returned before queueing; the case keeps the switch
                   // complete.
                   case LogInReply::Never:
                       break;
               }
               if (cb) cb(result);
           });
}

// Takes effect at once, so a graph request made right after it gets the access-token error.
void FacebookSDKStandIn::LogOut() {
    KeepRoom(m_Calls).push_back({"LogOut", {}});
    m_IsLoggedIn = false;
    m_Permissions.clear();
}

void FacebookSDKStandIn::API(const std::string& query, HttpMethod method, FacebookResultCallback callback) {
    KeepRoom(m_Calls).push_back({"API", {query, MethodName(method)}});
    // Scripted replies are looked up without the query: "/me/friends?limit=5" gives "/me/friends".
    // Without a '?', find returns npos and the whole text is the path.
    const std::string path = query.substr(0, query.find('?'));
    auto scripted = m_GraphReplies.find(path);
    const GraphReply reply = scripted == m_GraphReplies.end() ? GraphReply::Answer : scripted->second;
    if (reply == GraphReply::Never) return;
    // The answer is what the server knew when the request went out.
    FacebookResult result;
    if (reply == GraphReply::Error) {
        result.Error = "(#200) The request failed";
    } else {
        result = GraphAnswer(path, query, method);
    }
    // The result is captured by value, so a log-out or a profile change before delivery doesn't
    // alter it.
    Answer(0, [result, cb = std::move(callback)] {
        if (cb) cb(result);
    });
}

// Builds the answer from the current state. The order of the tests counts: being logged out beats
// everything, and DELETE succeeds for whatever path before the paths are compared. It changes no
// state, so a DELETE leaves the stored data as it was, and a POST is answered like a GET.
FacebookResult FacebookSDKStandIn::GraphAnswer(const std::string& path, const std::string& query,
                                               HttpMethod method) const {
    FacebookResult result;
    if (!m_IsLoggedIn) {
        result.Error = "An active access token must be used to query information about the current user.";
        return result;
    }
    if (method == HttpMethod::DELETE) {
        result.RawResult = "{\"success\":true}";
    } else if (path == "/me") {
        result.RawResult = ProfileJson();
    } else if (path == "/me/permissions") {
        result.RawResult = PermissionsJson();
    } else if (path == "/me/friends") {
        // A negative limit is raised to 0 before the cast, since -1 as size_t would be a huge
        // number and return the whole list. Without a limit, up to 25 friends are returned.
        result.RawResult = FriendsJson(static_cast<size_t>(std::max(0, QueryInt(query, "limit", 25))));
    } else if (path == "/me/apprequests") {
        result.RawResult = AppRequestsJson();
    } else if (path.size() > 8 && path.ends_with("/picture")) {
        // "/picture" alone is 8 characters, so the length test requires something before it, as in
        // "/me/picture". Sizes below 1 are raised to 1 to keep the texture from being empty or
        // negative.
        const int width = std::max(1, QueryInt(query, "width", 50));
        const int height = std::max(1, QueryInt(query, "height", 50));
        result.Texture = Make<Engine::Texture2D>(width, height);
        result.RawResult = "{}";
    } else {
        result.Error = "Unsupported get request: " + path;
    }
    return result;
}

std::string FacebookSDKStandIn::ProfileJson() const {
    std::string json = "{\"id\":" + Quote(m_Profile.ID);
    // A profile without an email leaves the key out altogether instead of writing null or empty
    // text.
    if (m_Profile.Email) json += ",\"email\":" + Quote(*m_Profile.Email);
    json += ",\"token_for_business\":" + Quote(m_Profile.TokenForBusiness);
    json += ",\"first_name\":" + Quote(m_Profile.FirstName);
    json += ",\"last_name\":" + Quote(m_Profile.LastName) + "}";
    return json;
}

// Declined permissions are listed too, so a reader has to look at the status and not just at the
// name.
std::string FacebookSDKStandIn::PermissionsJson() const {
    std::vector<std::string> entries;
    for (const auto& [name, status] : m_Permissions)
        entries.push_back("{\"permission\":" + Quote(name) + ",\"status\":" + Quote(status) + "}");
    return "{\"data\":[" + Join(entries) + "]}";
}

std::string FacebookSDKStandIn::FriendsJson(size_t limit) const {
    std::vector<std::string> entries;
    for (size_t i = 0; i < m_Friends.size() && i < limit; ++i) {
        const Friend& f = m_Friends[i];
        entries.push_back("{\"first_name\":" + Quote(f.FirstName) + ",\"last_name\":" + Quote(f.LastName) +
                          ",\"id\":" + Quote(f.ID) + "}");
    }
    // total_count is the full number of friends, not the number listed: with 3 friends and a limit
    // of 2, data has 2 entries and the count is 3. The cursors are fixed text and don't follow the
    // limit.
    return "{\"data\":[" + Join(entries) +
           "],\"paging\":{\"cursors\":{\"before\":\"QVFIUj\",\"after\":\"QVFIUk\"}}," +
           "\"summary\":{\"total_count\":" + std::to_string(m_Friends.size()) + "}}";
}

std::string FacebookSDKStandIn::AppRequestsJson() const {
    // The stored requests go in as they are, so each must already be a complete JSON value.
    return "{\"data\":[" + Join(m_AppRequests) +
           "],\"paging\":{\"cursors\":{\"before\":\"MTA\",\"after\":\"MTA\"}}}";
}

void FacebookSDKStandIn::AppRequest(const std::string& message, const std::vector<std::string>& to,
                                    const std::string& data, const std::string& title,
                                    std::optional<int> maxRecipients, FacebookResultCallback callback) {
    // The recipients are recorded as one comma-separated argument, which keeps the positions of
    // the others fixed. No recipient limit is recorded as empty text, which sets it apart from a
    // limit of 0.
    KeepRoom(m_Calls).push_back(
        {"AppRequest",
         {message, Join(to), data, title, maxRecipients ? std::to_string(*maxRecipients) : ""}});
    // The recipients are copied into the callback because the caller's list may be gone by the
    // time it runs.
    Answer(0, [to, cb = std::move(callback)] {
        FacebookResult result;
        result.RawResult = "{\"request\":\"1001\",\"to\":[" + Join(to) + "]}";
        if (cb) cb(result);
    });
}

void FacebookSDKStandIn::AppRequestSend(const std::string& message, const std::string& objectId,
                                        const std::vector<std::string>& to, const std::string& data,
                                        const std::string& title, FacebookResultCallback callback) {
    KeepRoom(m_Calls).push_back({"AppRequestSend", {message, objectId, Join(to), data, title}});
    Answer(0, [to, cb = std::move(callback)] {
        FacebookResult result;
        // The request id differs from the one AppRequest answers with, so a test can tell which
        // call a result belongs to.
        result.RawResult = "{\"request\":\"1002\",\"to\":[" + Join(to) + "]}";
        if (cb) cb(result);
    });
}

// Takes effect at once and has no callback; the mode is recorded as the number of its enum value.
void FacebookSDKStandIn::SetShareDialogMode(ShareDialogMode mode) {
    m_ShareDialogMode = mode;
    KeepRoom(m_Calls).push_back({"SetShareDialogMode", {std::to_string(static_cast<int>(mode))}});
}

// The dialog posts the link: the answer carries a post id, as the SDK's share result does.
void FacebookSDKStandIn::ShareLink(const std::string& contentUrl, const std::string& title,
                                   const std::string& description, const std::string& pictureUrl,
                                   FacebookResultCallback callback) {
    KeepRoom(m_Calls).push_back({"ShareLink", {contentUrl, title, description, pictureUrl}});
    Answer(0, [cb = std::move(callback)] {
        FacebookResult result;
        result.RawResult = "{\"postId\":\"post-1\"}";
        if (cb) cb(result);
    });
}

void FacebookSDKStandIn::GetAppLink(FacebookResultCallback callback) {
    KeepRoom(m_Calls).push_back({"GetAppLink", {}});
    // The link is copied when the request is made, so a later change applies to later requests
    // only.
    Answer(0, [url = m_AppLinkUrl, cb = std::move(callback)] {
        FacebookResult result;
        result.Url = url;
        result.RawResult = "{\"url\":" + Quote(url) + "}";
        if (cb) cb(result);
    });
}

void FacebookSDKStandIn::ActivateApp() {
    KeepRoom(m_Calls).push_back({"ActivateApp", {}});
}

void FacebookSDKStandIn::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                     const std::map<std::string, std::string>& parameters) {
    // The arguments have fixed places: the name, then the value or empty text, then the parameters
    // as "key=value" in key order, as the map sorts them. A value of 1.5 is recorded as
    // "1.500000", because to_string writes six decimals.
    std::vector<std::string> args{name, valueToSum ? std::to_string(*valueToSum) : ""};
    for (const auto& [key, value] : parameters)
        args.push_back(key + "=" + value);
    KeepRoom(m_Calls).push_back({"LogAppEvent", args});
}

// Returns copies, oldest first, which stay valid while new calls are recorded. Calls that KeepRoom
// has dropped are missing, so after a long run the size isn't a total.
std::vector<FacebookSDKStandIn::Call> FacebookSDKStandIn::CallsOf(const std::string& method) const {
    std::vector<Call> out;
    for (const auto& call : m_Calls)
        if (call.Method == method) out.push_back(call);
    return out;
}

}  // namespace Platform::Facebook
