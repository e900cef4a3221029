/*
 * Opens a page in two steps: LaunchWebView stores the URL and shows the loader, and the loader's
 * callback then hooks the platform browser's events and opens the page. From there the handlers
 * pass page events on as the manager's own, and CloseWebView undoes what the launch and the page
 * load changed. m_PendingURL covers the first step and m_WebView the second, so at most one of
 * them is set once a step is done.
 */
#include "accounts/browser/InAppBrowserManager.h"

#include "engine/core/Log.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/ContentManager.h"
#include "framework/core/EventHandlerExtensions.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Browser {

using Platform::WebView::BrowserMessageEventArgs;
using Platform::WebView::WebPageEventArgs;

namespace {
void Log(const std::string& text) {
    Engine::Log::Info("[InAppBrowserManager] " + text);
}

std::shared_ptr<AppContent> App() {
    return AppContent::Instance();
}
}  // namespace

void InAppBrowserManager::LaunchWebView(const std::string& url, bool showToolbar) {
    if (IsDisposed()) return;
    if (m_WebView || m_PendingURL) {
        // One browser at a time: the page before goes, and whoever waited on it hears so.
        Log("LaunchWebView: a browser is already open; it closes first");
        // Copied before anything is closed, because a listener told below may launch again and
        // move m_LaunchMark.
        const Engine::ListenerToken mark = m_LaunchMark;
        // Reset here because CloseWebView returns at once when no page is open and would leave a
        // waiting URL in place.
        m_PendingURL.reset();
        CloseWebView();
        OnBrowserCancelled.InvokeAddedBefore(this, Engine::EventArgs::Empty, mark);
        // A listener just told of the cancel may have disposed the manager.
        if (IsDisposed()) return;
    }
    m_LaunchMark = Engine::Detail::NextListenerToken();
    m_PendingURL = url;
    m_ShowToolbar = showToolbar;
    // The callback carries its own number: if launch 1 is replaced by launch 2 while the loader
    // comes up, the callback of 1 finds m_Launches at 2 and returns.
    const uint64_t launch = ++m_Launches;
    App()->ShowViewLottoLoader(Engine::Bound(this, [this, launch] { OnActualLaunchWebView(launch); }));
}

void InAppBrowserManager::OnActualLaunchWebView(uint64_t launch) {
    if (launch != m_Launches || !m_PendingURL || m_WebView) return;
    auto view = Platform::WebView::InAppBrowser::Current();
    // Set before Open, so a handler that runs during Open and closes the browser finds it; the
    // local view keeps the object alive through that call.
    m_WebView = view;
    // The player's wish to leave is passed on; the page stays until a subscriber closes it.
    view->SetClosesOnPlayerRequest(false);
    view->OnMessage.Add(this, &InAppBrowserManager::HandleMessage);
    view->OnPageLoaded.Add(this, &InAppBrowserManager::HandlePageLoaded);
    view->OnPageFailed.Add(this, &InAppBrowserManager::HandlePageFailed);
    view->OnCancelled.Add(this, &InAppBrowserManager::HandleCloseRequest);
    App()->IsOutOfExperience = true;
    const std::string url = *m_PendingURL;
    m_PendingURL.reset();
    view->Open(url, m_ShowToolbar);
}

void InAppBrowserManager::HandlePageLoaded(Engine::Object*, const WebPageEventArgs&) {
    auto app = App();
    if (app->AudioManager) app->AudioManager->SetIsMasterMuted(true);
    // Nothing of the app, the loader included, stays active beneath the page.
    if (app->ContentManager) app->ContentManager->SetActiveOnAllContentGroupSceneObjects(false);
}

void InAppBrowserManager::HandlePageFailed(Engine::Object*, const WebPageEventArgs& args) {
    Engine::Log::Warning("[InAppBrowserManager] the page did not load: " + args.error);
    // Sound and screens were not switched off yet, as that happens in HandlePageLoaded, so there
    // is nothing to restore here.
    Dispatch(OnBrowserFailed, this);
}

void InAppBrowserManager::HandleCloseRequest() {
    Dispatch(OnBrowserCancelled, this);
}

void InAppBrowserManager::HandleMessage(Engine::Object*, const BrowserMessageEventArgs& args) {
    // The arguments stay out of the log: a registration carries the player's ids and address.
    Log("message received: " + args.path);
    Dispatch(OnBrowserMessageReceived, this, InAppBrowserMessageEventArgs{args});
}

void InAppBrowserManager::CloseWebView() {
    if (!m_WebView) return;
    // Emptied first, so a close that comes in again during the steps below returns at the top.
    auto view = std::move(m_WebView);
    m_WebView.reset();
    // The handlers go before Close, so closing the page raises none of this manager's events.
    view->OnMessage.Remove(this, &InAppBrowserManager::HandleMessage);
    view->OnPageLoaded.Remove(this, &InAppBrowserManager::HandlePageLoaded);
    view->OnPageFailed.Remove(this, &InAppBrowserManager::HandlePageFailed);
    view->OnCancelled.Remove(this, &InAppBrowserManager::HandleCloseRequest);
    view->SetClosesOnPlayerRequest(true);
    view->Close();
    auto app = App();
    if (app->ContentManager) app->ContentManager->SetActiveOnAllContentGroupSceneObjects(true);
    if (app->AudioManager && !app->AudioManager->IsDisposed()) app->AudioManager->SetIsMasterMuted(false);
    app->HideViewLottoLoader();
    app->IsOutOfExperience = false;
}

void InAppBrowserManager::DisposeSelf() {
    // Subscribers are dropped before the close, and the pending URL with them, so a loader
    // callback that still arrives opens nothing.
    OnBrowserMessageReceived.Clear();
    OnBrowserFailed.Clear();
    OnBrowserCancelled.Clear();
    m_PendingURL.reset();
    CloseWebView();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Browser
