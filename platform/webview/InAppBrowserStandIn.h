#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "platform/device/ScriptedAnswer.h"
#include "platform/webview/IInAppBrowser.h"

namespace Platform::WebView {

// Records every page it is asked to open and shows nothing. An opened page reports on the next
// frame as scripted: loaded (the default), failed, or nothing. A test (or the run's console) sends
// the page's messages, its links and the player's close by hand; they too arrive on the next frame,
// as the browser's callbacks would.
class InAppBrowserStandIn : public Engine::Object, public IInAppBrowser {
public:
    struct Opening {
        std::string url;
        bool showToolbar = true;
        bool operator==(const Opening&) const = default;
    };

    static constexpr char LOAD_ERROR[] = "The page could not be loaded";

    void Open(const std::string& url, bool showToolbar) override;
    void Close() override;
    bool IsOpen() const override { return m_IsOpen; }
    std::string CurrentURL() const override { return m_IsOpen ? m_CurrentURL : std::string(); }
    void SetClosesOnPlayerRequest(bool closes) override { m_ClosesOnPlayerRequest = closes; }

    void SetLoadAnswer(ScriptedAnswer answer) { m_LoadAnswer = answer; }
    // What the open page sends; nothing arrives once the browser is closed.
    void SendPageMessage(const std::string& path, const std::map<std::string, std::string>& args = {});
    // The page follows a link: one in the message scheme arrives as a message, any other becomes
    // the page now shown (a page that leads elsewhere). False for a message link that does not parse.
    bool FollowLink(const std::string& link);
    void CancelByPlayer();

    const std::vector<Opening>& Opened() const { return m_Opened; }
    int CloseCount() const { return m_CloseCount; }

private:
    std::vector<Opening> m_Opened;
    ScriptedAnswer m_LoadAnswer = ScriptedAnswer::Success;
    bool m_IsOpen = false;
    bool m_ClosesOnPlayerRequest = true;
    std::string m_CurrentURL;
    int m_CloseCount = 0;
    // Counts openings and closes, so a late answer of a page that is gone is dropped.
    uint64_t m_Generation = 0;
};

}  // namespace Platform::WebView
