#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioType.h"
#include "engine/core/Object.h"
#include "engine/net/ThreadPriority.h"

namespace Engine {

class AssetBundle;
class AudioClip;
class Texture2D;

// One HTTP request: a GET without a body or a POST with one. The transfer runs on libcurl's multi
// interface, which the engine polls once a frame on the main thread (after the tweens), so every
// state change below shows up at a frame and nothing here blocks. Network failures and every
// response status of 400 or more end the request with an error text; the status line and headers
// of such a response stay readable. Dropping the last reference or Dispose aborts the transfer.
class WebRequest : public Object {
public:
    using Headers = std::map<std::string, std::string>;

    // The response header that holds the status line ("HTTP/1.1 200 OK").
    static constexpr const char* STATUS_HEADER = "STATUS";

    // Starts a request: GET when there is no body, POST with the body otherwise. A POST without a
    // Content-Type header is sent as application/x-www-form-urlencoded.
    static std::shared_ptr<WebRequest> Start(const std::string& url,
                                             std::optional<std::vector<uint8_t>> body = std::nullopt,
                                             const Headers& headers = {},
                                             ThreadPriority priority = ThreadPriority::Normal);

    ~WebRequest() override;

    const std::string& url() const { return m_URL; }
    const std::string& method() const { return m_Method; }
    const Headers& requestHeaders() const { return m_RequestHeaders; }
    ThreadPriority threadPriority() const { return m_Priority; }

    bool isDone() const { return m_Done; }
    // None while the request is fine or still running.
    const std::optional<std::string>& error() const { return m_Error; }
    // Download progress 0..1 (1 once done). While the length is unknown it rises with every byte
    // received and stays below 1.
    float progress() const;
    // Upload progress 0..1 (1 once done).
    float uploadProgress() const;
    // The headers of the final response, the status line under "STATUS"; a header sent more than
    // once holds its values joined by ", ".
    const Headers& responseHeaders() const;
    // The final response's status line (trimmed); empty before it arrives.
    const std::string& statusLine() const { return m_StatusLine; }
    // The status code of the final response; 0 before its status line.
    int32_t responseCode() const { return m_ResponseCode; }

    // The body received so far.
    const std::vector<uint8_t>& bytes() const { return m_Body; }
    int32_t bytesDownloaded() const { return static_cast<int32_t>(m_Body.size()); }
    // The body as UTF-8 text (a leading byte-order mark dropped).
    std::string text() const;

    // The body decoded as a picture into a new texture (none when it is no PNG or JPEG).
    std::shared_ptr<Texture2D> texture() const;
    std::shared_ptr<Texture2D> textureNonReadable() const;
    // Decodes the body's picture into the given texture; false when it is no picture.
    bool LoadImageIntoTexture(const std::shared_ptr<Texture2D>& texture) const;
    // The body opened as an asset bundle, once (none when it is no bundle or the request failed).
    std::shared_ptr<AssetBundle> assetBundle();
    // The body as an audio clip; the type is taken from the URL's extension when UNKNOWN.
    std::shared_ptr<AudioClip> GetAudioClip(bool threeD, bool stream = false,
                                            AudioType audioType = AudioType::UNKNOWN) const;
    std::shared_ptr<AudioClip> GetAudioClipCompressed(bool threeD = false,
                                                      AudioType audioType = AudioType::UNKNOWN) const;

    // Aborts the transfer; the request stays as it was (not done unless it already was).
    void Dispose();
    bool isDisposed() const { return m_Disposed; }

    // Requests whose transfer is in flight.
    static size_t ActiveCount();
    // Waits until a transfer in flight has socket activity or the time has passed; false at once
    // when nothing is in flight. For tests and tools that drive frames against a real server; the
    // app itself never waits.
    static bool WaitForNetwork(double maxSeconds);

    // Use Start.
    struct Token {};
    WebRequest(Token, std::string url, std::string method, Headers headers, ThreadPriority priority);

private:
    friend struct WebRequestAccess;

    void Finish(int curlCode);
    void OnHeaderLine(std::string_view line);
    void MapHeaderLine(std::string_view line) const;
    void Detach();
    // Hands the easy handle back for reuse and frees the header list.
    void ReleaseHandles();

    std::string m_URL;
    std::string m_Method;
    Headers m_RequestHeaders;
    ThreadPriority m_Priority;
    std::vector<uint8_t> m_RequestBody;

    void* m_Easy = nullptr;        // CURL*
    void* m_HeaderList = nullptr;  // curl_slist*
    void* m_ParsedURL = nullptr;   // CURLU*
    std::shared_ptr<void> m_Net;   // keeps the shared multi handle alive while this request lives
    char m_ErrorBuffer[256] = {};

    bool m_Done = false;
    bool m_Disposed = false;
    std::optional<std::string> m_Error;
    // Most answers are judged by their status alone: the header lines are kept as received and put
    // into the map when it is first read.
    mutable Headers m_ResponseHeaders;
    mutable std::string m_PendingHeaderLines;
    mutable bool m_HeadersMapped = false;
    std::string m_StatusLine;
    std::string m_StatusReason;
    int32_t m_ResponseCode = 0;
    std::vector<uint8_t> m_Body;
    double m_DownloadNow = 0, m_DownloadTotal = 0, m_UploadNow = 0, m_UploadTotal = 0;
    std::shared_ptr<AssetBundle> m_AssetBundle;
    bool m_AssetBundleOpened = false;
};

}  // namespace Engine
