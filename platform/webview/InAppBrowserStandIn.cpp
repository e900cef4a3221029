/*
 * Plays the in-app browser without showing a page: the answers to an opening, and what the page or
 * the player does, are posted to the main thread queue and reach the app's handlers later. Each
 * posted step carries the generation number of its moment and is dropped if an opening or a close
 * has raised that number since. Close() acts at once and raises no event. The current browser sits
 * in one slot, filled on first use and emptied by the engine's reset.
 */
#include "platform/webview/InAppBrowserStandIn.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "platform/device/MainThreadQueue.h"

namespace Platform::WebView {
namespace {
std::shared_ptr<IInAppBrowser>& TheBrowser() {
    static std::shared_ptr<IInAppBrowser> browser;
    return browser;
}

const Engine::OnEngineReset s_Reset{[] { TheBrowser().reset(); }};
}  // namespace

std::shared_ptr<IInAppBrowser> InAppBrowser::Current() {
    auto& browser = TheBrowser();
    if (!browser) browser = Make<InAppBrowserStandIn>();
    return browser;
}

void InAppBrowser::SetCurrent(std::shared_ptr<IInAppBrowser> browser) {
    TheBrowser() = std::move(browser);
}

void InAppBrowserStandIn::Open(const std::string& url, bool showToolbar) {
    m_Opened.push_back({url, showToolbar});
    m_IsOpen = true;
    m_CurrentURL = url;
    // Opening a second page before the first has answered raises the number, so only the second
    // page's answer arrives.
    const uint64_t generation = ++m_Generation;
    if (m_LoadAnswer == ScriptedAnswer::Silence) return;
    const bool loads = m_LoadAnswer == ScriptedAnswer::Success;
    MainThreadQueue::Post(Engine::Bound(this, [this, generation, url, loads] {
        if (generation != m_Generation) return;
        if (loads)
            OnPageLoaded.Invoke(this, {url, ""});
        else
            OnPageFailed.Invoke(this, {url, LOAD_ERROR});
    }));
}

void InAppBrowserStandIn::Close() {
    // A repeated close changes nothing. m_CloseCount counts closes by the app, not those the
    // player asks for.
    if (!m_IsOpen) return;
    m_IsOpen = false;
    ++m_Generation;
    ++m_CloseCount;
}

void InAppBrowserStandIn::SendPageMessage(const std::string& path,
                                          const std::map<std::string, std::string>& args) {
    // The same bounds as a link's, on the fields as they come.
    size_t total = path.size();
    bool within = path.size() <= MAX_LINK_FIELD_BYTES;
    for (const auto& [key, value] : args) {
        // Each pair adds two bytes to its key and value: path "close" with why=done counts 5 + 3 +
        // 4 + 2 = 14.
        total += key.size() + value.size() + 2;
        within = within && key.size() <= MAX_LINK_FIELD_BYTES && value.size() <= MAX_LINK_FIELD_BYTES;
    }
    if (!within || total > MAX_LINK_BYTES) {
        Engine::Log::Warning("Page message refused (a field or the whole is over the bounds): " +
                             path.substr(0, 64));
        return;
    }
    const uint64_t generation = m_Generation;
    MainThreadQueue::Post(Engine::Bound(this, [this, generation, path, args] {
        // The number alone is not enough: a message sent while the browser is closed carries the
        // current one.
        if (generation != m_Generation || !m_IsOpen) return;
        OnMessage.Invoke(this, {path, args, "", PAGE_MESSAGE_SCHEME, m_CurrentURL});
    }));
}

bool InAppBrowserStandIn::FollowLink(const std::string& link) {
    const std::string prefix = std::string(PAGE_MESSAGE_SCHEME) + "://";
    const bool isMessage = link.compare(0, prefix.size(), prefix) == 0;
    BrowserMessageEventArgs message;
    if (isMessage && !ParsePageMessage(link, message)) return false;
    const uint64_t generation = m_Generation;
    MainThreadQueue::Post(Engine::Bound(this, [this, generation, isMessage, link, message]() mutable {
        if (generation != m_Generation || !m_IsOpen) return;
        if (!isMessage) {
            // Only the address changes: the generation stays, so steps already queued still
            // arrive, and no load event is raised.
            m_CurrentURL = link;
            return;
        }
        message.pageUrl = m_CurrentURL;
        OnMessage.Invoke(this, message);
    }));
    return true;
}

void InAppBrowserStandIn::CancelByPlayer() {
    const uint64_t generation = m_Generation;
    MainThreadQueue::Post(Engine::Bound(this, [this, generation] {
        if (generation != m_Generation || !m_IsOpen) return;
        if (m_ClosesOnPlayerRequest) {
            // Closed before the event, so that handlers already see IsOpen() as false.
            m_IsOpen = false;
            ++m_Generation;
        }
        OnCancelled.Invoke(this);
    }));
}

}  // namespace Platform::WebView
