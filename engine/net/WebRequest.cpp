#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Texture2D.h"

namespace Engine {

// The one multi handle of the process, the requests in flight on it and the easy handles of finished
// requests, kept for the next ones. Requests hold it through a shared pointer, so whichever goes last
// at exit cleans up. Connections live in the multi handle's cache, so a reused easy handle and a new
// one both find the kept-alive connection; reuse saves building and tearing down the handle. A kept
// handle is not reset (that costs more than a loopback request's own work in libcurl): Start sets
// every option that differs between requests, so nothing of the request before travels with the next;
// the options common to all requests are set once, when the handle is made.
struct NetState {
    static constexpr size_t kMaxIdleHandles = 8;

    CURLM* multi = nullptr;
    std::set<WebRequest*> active;
    std::vector<CURL*> idle;

    NetState() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~NetState() {
        for (CURL* easy : idle)
            curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
    }

    CURL* Acquire() {
        if (idle.empty()) return New();
        CURL* easy = idle.back();
        idle.pop_back();
        return easy;
    }
    // A new handle with the options that are the same for every request; Start sets the rest.
    static CURL* New();
    void Recycle(CURL* easy) {
        if (!easy) return;
        if (idle.size() >= kMaxIdleHandles) {
            curl_easy_cleanup(easy);
            return;
        }
        // Nothing of the request that goes may be reached through a kept handle.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
        curl_easy_setopt(easy, CURLOPT_CURLU, static_cast<CURLU*>(nullptr));
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, static_cast<char*>(nullptr));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, static_cast<const char*>(nullptr));
        for (CURLoption data : {CURLOPT_PRIVATE, CURLOPT_WRITEDATA, CURLOPT_HEADERDATA, CURLOPT_XFERINFODATA})
            curl_easy_setopt(easy, data, static_cast<void*>(nullptr));
        idle.push_back(easy);
    }
};

struct WebRequestAccess {
    static void Poll();
    static void ResetAll();
    static size_t WriteBody(char* data, size_t size, size_t n, void* user);
    static size_t WriteHeader(char* data, size_t size, size_t n, void* user);
    static int Progress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal,
                        curl_off_t ulnow);
};

CURL* NetState::New() {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // Loopback never goes through a proxy that the environment may name.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequestAccess::WriteBody);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequestAccess::WriteHeader);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebRequestAccess::Progress);
    return easy;
}

namespace {

std::shared_ptr<NetState>& Net() {
    static std::shared_ptr<NetState> net;
    if (!net) net = std::make_shared<NetState>();
    return net;
}

void EnsureSystem() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Runtime::AddSystem(FramePhase::WebRequests, [] { WebRequestAccess::Poll(); });
    Runtime::AddResetHook([] { WebRequestAccess::ResetAll(); });
}

// White space as the C locale has it, without a call a byte.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsSpace(s[b]))
        ++b;
    while (e > b && IsSpace(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// Header names and values go on one line each: line breaks would let a value add headers.
std::string OneLine(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '\r' && c != '\n') out.push_back(c);
    return out;
}

std::string LowerExtension(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    auto slash = path.find_last_of('/');
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

AudioType TypeFromURL(const std::string& url) {
    const std::string ext = LowerExtension(url);
    if (ext == "wav") return AudioType::WAV;
    if (ext == "ogg") return AudioType::OGGVORBIS;
    if (ext == "mp3") return AudioType::MPEG;
    if (ext == "aif" || ext == "aiff") return AudioType::AIFF;
    if (ext == "aac" || ext == "m4a") return AudioType::ACC;
    return AudioType::UNKNOWN;
}

}  // namespace

size_t WebRequestAccess::WriteBody(char* data, size_t size, size_t n, void* user) {
    auto* r = static_cast<WebRequest*>(user);
    r->m_Body.insert(r->m_Body.end(), data, data + size * n);
    return size * n;
}

size_t WebRequestAccess::WriteHeader(char* data, size_t size, size_t n, void* user) {
    static_cast<WebRequest*>(user)->OnHeaderLine(std::string_view(data, size * n));
    return size * n;
}

int WebRequestAccess::Progress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal,
                               curl_off_t ulnow) {
    auto* r = static_cast<WebRequest*>(user);
    r->m_DownloadTotal = static_cast<double>(dltotal);
    r->m_DownloadNow = static_cast<double>(dlnow);
    r->m_UploadTotal = static_cast<double>(ultotal);
    r->m_UploadNow = static_cast<double>(ulnow);
    return 0;
}

void WebRequestAccess::Poll() {
    auto& net = Net();
    if (net->active.empty()) return;
    int running = 0;
    curl_multi_perform(net->multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(net->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        WebRequest* r = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&r));
        const int code = static_cast<int>(msg->data.result);
        if (r && net->active.count(r)) r->Finish(code);
    }
}

void WebRequestAccess::ResetAll() {
    auto& net = Net();
    auto active = net->active;
    for (WebRequest* r : active) {
        r->Detach();
        r->ReleaseHandles();
        r->m_Done = true;
        r->m_Error = "Request aborted";
    }
    // A fresh multi handle: the connections of the old one close, so servers see their clients go.
    if (net->multi) curl_multi_cleanup(net->multi);
    net->multi = curl_multi_init();
}

WebRequest::WebRequest(Token, std::string url, std::string method, Headers headers, ThreadPriority priority)
    : m_URL(std::move(url)),
      m_Method(std::move(method)),
      m_RequestHeaders(std::move(headers)),
      m_Priority(priority) {}

std::shared_ptr<WebRequest> WebRequest::Start(const std::string& url,
                                              std::optional<std::vector<uint8_t>> body,
                                              const Headers& headers, ThreadPriority priority) {
    EnsureSystem();
    auto r = Make<WebRequest>(Token{}, url, body ? "POST" : "GET", headers, priority);
    auto& net = Net();
    r->m_Net = net;
    CURL* easy = net->Acquire();
    r->m_Easy = easy;
    // Handed over parsed, the URL is not written out again as a normalised copy before it is parsed
    // a second time, a sixth of libcurl's work on a short request. The parse is the one libcurl
    // makes of a URL text; one it refuses goes as text, for libcurl's own error.
    CURLU* parsed = curl_url();
    if (parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(),
                               CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        r->m_ParsedURL = parsed;
        curl_easy_setopt(easy, CURLOPT_CURLU, parsed);
    } else {
        // A handle comes without a parsed URL: Recycle takes the last one's away.
        curl_url_cleanup(parsed);
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_PRIVATE, r.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r->m_ErrorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, r.get());
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, r.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, r.get());

    curl_slist* list = nullptr;
    for (const auto& [key, value] : headers) {
        const std::string k = OneLine(key);
        if (k.empty()) continue;
        const std::string v = OneLine(value);
        list = curl_slist_append(list, (v.empty() ? k + ";" : k + ": " + v).c_str());
    }
    if (body) {
        r->m_RequestBody = std::move(*body);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r->m_RequestBody.size()));
        // An empty body still needs a buffer: without one libcurl would read the body from stdin.
        static const char kEmpty[] = "";
        curl_easy_setopt(
            easy, CURLOPT_POSTFIELDS,
            r->m_RequestBody.empty() ? kEmpty : reinterpret_cast<const char*>(r->m_RequestBody.data()));
        // The body goes at once, without waiting for "100 Continue".
        list = curl_slist_append(list, "Expect:");
    } else {
        // A kept handle may have posted: its body goes (that makes it a post again) before it turns to GET.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, static_cast<const char*>(nullptr));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(-1));
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    r->m_HeaderList = list;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);

    if (curl_multi_add_handle(net->multi, easy) != CURLM_OK) {
        r->m_Done = true;
        r->m_Error = "Could not start the request";
        return r;
    }
    net->active.insert(r.get());
    return r;
}

WebRequest::~WebRequest() {
    Detach();
    ReleaseHandles();
}

void WebRequest::Detach() {
    auto* net = static_cast<NetState*>(m_Net.get());
    if (!net || !net->active.erase(this)) return;
    curl_multi_remove_handle(net->multi, static_cast<CURL*>(m_Easy));
}

void WebRequest::ReleaseHandles() {
    if (m_HeaderList) curl_slist_free_all(static_cast<curl_slist*>(m_HeaderList));
    m_HeaderList = nullptr;
    if (m_Easy) {
        auto* net = static_cast<NetState*>(m_Net.get());
        if (net) {
            net->Recycle(static_cast<CURL*>(m_Easy));
        } else {
            curl_easy_cleanup(static_cast<CURL*>(m_Easy));
        }
        m_Easy = nullptr;
    }
    // Only now: the handle refers to the parsed URL until it is recycled or cleaned up.
    curl_url_cleanup(static_cast<CURLU*>(m_ParsedURL));
    m_ParsedURL = nullptr;
}

void WebRequest::OnHeaderLine(std::string_view raw) {
    const std::string_view line = Trim(raw);
    if (line.empty()) return;
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response (after a redirect or an interim status) replaces the headers.
        m_ResponseHeaders.clear();
        m_PendingHeaderLines.clear();
        m_HeadersMapped = false;
        m_StatusLine = line;
        m_ResponseCode = 0;
        m_StatusReason.clear();
        const size_t sp = line.find(' ');
        if (sp != std::string_view::npos) {
            const std::string_view rest = line.substr(sp + 1);
            const size_t sp2 = rest.find(' ');
            const std::string_view code = rest.substr(0, sp2);
            int32_t value = 0;
            const auto parsed = std::from_chars(code.data(), code.data() + code.size(), value);
            m_ResponseCode = parsed.ec == std::errc() ? value : 0;
            if (sp2 != std::string_view::npos) m_StatusReason = Trim(rest.substr(sp2 + 1));
        }
        return;
    }
    if (m_HeadersMapped) {
        MapHeaderLine(line);
        return;
    }
    m_PendingHeaderLines.append(line).push_back('\n');
}

void WebRequest::MapHeaderLine(std::string_view line) const {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    const std::string_view key = Trim(line.substr(0, colon));
    const std::string_view value = Trim(line.substr(colon + 1));
    auto [it, added] = m_ResponseHeaders.try_emplace(std::string(key), value);
    if (!added) it->second.append(", ").append(value);
}

const WebRequest::Headers& WebRequest::responseHeaders() const {
    if (!m_HeadersMapped) {
        m_HeadersMapped = true;
        if (!m_StatusLine.empty()) m_ResponseHeaders.emplace(STATUS_HEADER, m_StatusLine);
        // Each kept line is trimmed and holds no line break.
        std::string_view pending = m_PendingHeaderLines;
        for (size_t end; (end = pending.find('\n')) != std::string_view::npos; pending.remove_prefix(end + 1))
            MapHeaderLine(pending.substr(0, end));
        m_PendingHeaderLines.clear();
        m_PendingHeaderLines.shrink_to_fit();
    }
    return m_ResponseHeaders;
}

void WebRequest::Finish(int curlCode) {
    Detach();
    // Everything the request answers with is copied out by now; the handle serves the next request.
    ReleaseHandles();
    m_Done = true;
    if (curlCode != CURLE_OK) {
        m_Error = m_ErrorBuffer[0] ? std::string(m_ErrorBuffer)
                                   : std::string(curl_easy_strerror(static_cast<CURLcode>(curlCode)));
    } else if (m_ResponseCode >= 400) {
        m_Error = m_StatusReason.empty() ? std::to_string(m_ResponseCode)
                                         : std::to_string(m_ResponseCode) + " " + m_StatusReason;
    }
}

float WebRequest::progress() const {
    if (m_Done) return 1.0f;
    if (m_DownloadTotal > 0) return static_cast<float>(std::clamp(m_DownloadNow / m_DownloadTotal, 0.0, 1.0));
    // Length unknown (a chunked answer): rise with every byte and stay below 1, so that whoever
    // watches progress for inactivity still sees a transfer that keeps moving.
    if (m_DownloadNow <= 0) return 0.0f;
    constexpr double kUnknownLengthScale = 16.0 * 1024 * 1024;
    return static_cast<float>(m_DownloadNow / (m_DownloadNow + kUnknownLengthScale));
}

float WebRequest::uploadProgress() const {
    if (m_Done) return 1.0f;
    if (m_UploadTotal <= 0) return 0.0f;
    return static_cast<float>(std::clamp(m_UploadNow / m_UploadTotal, 0.0, 1.0));
}

std::string WebRequest::text() const {
    size_t skip = 0;
    if (m_Body.size() >= 3 && m_Body[0] == 0xEF && m_Body[1] == 0xBB && m_Body[2] == 0xBF) skip = 3;
    // Room past the text lets a reader that reads ahead of the end (the JSON reader) read it in place.
    constexpr size_t kReadAhead = 64;
    std::string text;
    text.reserve(m_Body.size() - skip + kReadAhead);
    text.assign(reinterpret_cast<const char*>(m_Body.data()) + skip, m_Body.size() - skip);
    return text;
}

std::shared_ptr<Texture2D> WebRequest::texture() const {
    auto t = Make<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    if (!t->LoadImage(m_Body)) return nullptr;
    return t;
}

std::shared_ptr<Texture2D> WebRequest::textureNonReadable() const {
    auto t = Make<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    if (!t->LoadImage(m_Body, true)) return nullptr;
    return t;
}

bool WebRequest::LoadImageIntoTexture(const std::shared_ptr<Texture2D>& texture) const {
    return texture && texture->LoadImage(m_Body);
}

std::shared_ptr<AssetBundle> WebRequest::assetBundle() {
    if (!m_AssetBundleOpened && m_Done && !m_Error) {
        m_AssetBundleOpened = true;
        m_AssetBundle = AssetBundle::LoadFromMemory(m_Body);
    }
    return m_AssetBundle;
}

std::shared_ptr<AudioClip> WebRequest::GetAudioClip(bool threeD, bool stream, AudioType audioType) const {
    if (audioType == AudioType::UNKNOWN) audioType = TypeFromURL(m_URL);
    return Make<AudioClip>(m_Body, audioType, threeD, stream, false);
}

std::shared_ptr<AudioClip> WebRequest::GetAudioClipCompressed(bool threeD, AudioType audioType) const {
    if (audioType == AudioType::UNKNOWN) audioType = TypeFromURL(m_URL);
    return Make<AudioClip>(m_Body, audioType, threeD, false, true);
}

void WebRequest::Dispose() {
    if (m_Disposed) return;
    m_Disposed = true;
    Detach();
    ReleaseHandles();
}

size_t WebRequest::ActiveCount() {
    return Net()->active.size();
}

bool WebRequest::WaitForNetwork(double maxSeconds) {
    auto& net = Net();
    if (net->active.empty()) return false;
    int fds = 0;
    const int ms = static_cast<int>(std::max(0.0, std::ceil(maxSeconds * 1000.0)));
    curl_multi_poll(net->multi, nullptr, 0, ms, &fds);
    return fds > 0;
}

}  // namespace Engine
