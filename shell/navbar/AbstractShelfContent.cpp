/*
 * Gives shelf popups their placement, a timed close and a link to the in-app browser. OnCreate
 * makes the update handle that the timed close needs; OnShowComplete schedules the close on it,
 * and CloseShelf or disposal cancels it. ShowURL subscribes to the browser before opening a page,
 * and a close message, a failed page or a cancel all end in HandleBrowserClosed, which
 * unsubscribes and then calls the virtual HandleOnWebViewClosed. Closing the popup only raises
 * OnRequestClose; hiding or removing it is up to the listener.
 */
#include "shell/navbar/AbstractShelfContent.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/ColorUtility.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/UpdateHandle.h"
#include "platform/webview/IInAppBrowser.h"
#include "server/data/AppDataVO.h"
#include "server/data/MidTierServiceUrlsVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI::Lobby {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<AbstractShelfContent>("Vexlo.Lotto.UI.Lobby.AbstractShelfContent");

void Log(const std::string& text) {
    Engine::Log::Info("[AbstractShelfContent] - " + text);
}
}  // namespace

void AbstractShelfContent::DescribeFields(Engine::FieldTable<AbstractShelfContent>& f) {
    f.Field("m_Rectangle", &AbstractShelfContent::m_Rectangle);
    f.Field("m_CanvasGroup", &AbstractShelfContent::m_CanvasGroup);
}

void AbstractShelfContent::OnCreate() {
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create("RewardsShelf");
    // Alpha 0 from the start keeps the popup from showing before its fade-in begins.
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
}

float AbstractShelfContent::Height() const {
    return m_Rectangle ? m_Rectangle->rect().height : 0.0f;
}

void AbstractShelfContent::SetParent(const std::shared_ptr<Engine::UI::RectTransform>& parent) {
    if (!m_Rectangle) return;
    m_Rectangle->SetParent(parent, false);
    m_Rectangle->SetLocalScale(Engine::Vector3::one());
    m_Rectangle->SetAnchoredPosition({1, 1});
    // Left and right offsets 0: the popup spans the container, its top and bottom as they were.
    const Engine::Vector2 size = m_Rectangle->sizeDelta();
    // With 0 here the width comes from the anchors alone, so the popup spans the parent only if
    // its layout stretches it horizontally.
    m_Rectangle->SetSizeDelta({0, size.y});
    m_Rectangle->SetAnchoredPosition({0, m_Rectangle->anchoredPosition().y});
}

// With a delay of 0 or less nothing is scheduled, and the popup stays until something calls
// CloseShelf.
void AbstractShelfContent::OnShowComplete(float autoCloseDelay) {
    if (autoCloseDelay > 0 && m_UpdateHandle)
        m_DelayedAutoCloseCall = m_UpdateHandle->CallLaterSeconds(autoCloseDelay, Engine::Bound(this, [this] {
                                                                      // The call has already fired, so its id is cleared
                                                                      // first; otherwise CloseShelf would try to cancel a
                                                                      // call that is no longer pending.
                                                                      m_DelayedAutoCloseCall = 0;
                                                                      CloseShelf();
                                                                  }));
}

void AbstractShelfContent::CloseShelf() {
    // An id of 0 means that no close is pending. Cancelling before the dispatch keeps the timer
    // from asking for a second close later.
    if (m_DelayedAutoCloseCall != 0 && m_UpdateHandle) m_UpdateHandle->CancelCall(m_DelayedAutoCloseCall);
    m_DelayedAutoCloseCall = 0;
    Dispatch(OnRequestClose, this);
}

std::string AbstractShelfContent::Copy(const std::string& key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : key;
}

std::string AbstractShelfContent::MidTierURL(const std::string& key) {
    auto app = AppContent::Instance();
    const auto& urls = app->AppData ? app->AppData->MidTierServiceUrls() : nullptr;
    // Without app data or its URL table an empty address goes into AppendCredentials, and the
    // caller is not told.
    return app->AppendCredentials(urls ? urls->GetURL(key) : std::string());
}

void AbstractShelfContent::ShowURL(const std::string& url, bool showToolbar) {
    Log("ShowURL url: " + url);
    // Listening starts before Open so that an event raised while the page opens is not missed.
    // Without a current browser this call only logs.
    AddWebViewListeners();
    if (auto browser = Platform::WebView::InAppBrowser::Current()) browser->Open(url, showToolbar);
}

void AbstractShelfContent::AddWebViewListeners() {
    auto browser = Platform::WebView::InAppBrowser::Current();
    if (!browser) {
        Log("AddWebViewListeners web view is null");
        return;
    }
    // Removing the old listeners first keeps one per event when ShowURL is called twice; otherwise
    // the new tokens would overwrite the old ones and the first listeners could not be removed by
    // token.
    RemoveWebViewListeners();
    m_MessageToken = browser->OnMessage.Add(
        this, [this](Engine::Object* sender, const auto& args) { HandleBrowserMessage(sender, args); });
    m_FailedToken = browser->OnPageFailed.Add(this, [this] { HandleBrowserClosed(); });
    m_CancelledToken = browser->OnCancelled.Add(this, [this] { HandleBrowserClosed(); });
}

void AbstractShelfContent::RemoveWebViewListeners() {
    auto browser = Platform::WebView::InAppBrowser::Current();
    if (!browser) {
        Log("RemoveWebViewListeners web view is null");
        return;
    }
    // The exchange leaves 0 behind, the mark for not subscribed, which DisposeSelf tests. On a
    // first subscription the tokens passed here are still 0.
    browser->OnMessage.Remove(std::exchange(m_MessageToken, 0));
    browser->OnPageFailed.Remove(std::exchange(m_FailedToken, 0));
    browser->OnCancelled.Remove(std::exchange(m_CancelledToken, 0));
}

void AbstractShelfContent::HandleBrowserMessage(Engine::Object*,
                                                const Platform::WebView::BrowserMessageEventArgs& args) {
    std::string path = args.path;
    // Lowercasing a copy lets Close and CLOSE count too; other paths are ignored. The parameter is
    // an unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(path.begin(), path.end(), path.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (path == "close") HandleBrowserClosed();
}

void AbstractShelfContent::HandleBrowserClosed() {
    // Unsubscribing comes before Close, so an event raised by the closing itself cannot enter this
    // method again.
    RemoveWebViewListeners();
    if (auto browser = Platform::WebView::InAppBrowser::Current(); browser && browser->IsOpen())
        browser->Close();
    HandleOnWebViewClosed();
}

void AbstractShelfContent::HandleOnWebViewClosed() {
    Log("Abstract HandleOnWebViewClosed");
}

void AbstractShelfContent::SetTextColour(const std::shared_ptr<Engine::UI::Label>& label,
                                         const std::string& colour) {
    Engine::Color color;
    // A colour that does not parse leaves the label as it was.
    if (label && Engine::ColorUtility::TryParseHtmlString(colour, color)) label->SetColor(color);
}

void AbstractShelfContent::DisposeSelf() {
    if (m_DelayedAutoCloseCall != 0 && m_UpdateHandle) m_UpdateHandle->CancelCall(m_DelayedAutoCloseCall);
    m_DelayedAutoCloseCall = 0;
    // A popup without subscriptions has three zero tokens and leaves the browser alone.
    if (m_MessageToken || m_FailedToken || m_CancelledToken) RemoveWebViewListeners();
    // Moving the handle out empties the member first, so code that runs during its disposal finds
    // no handle to schedule on.
    if (auto handle = std::move(m_UpdateHandle)) handle->Dispose();
    OnRequestClose.Clear();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI::Lobby
