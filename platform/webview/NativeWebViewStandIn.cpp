/*
 * Holds the current web view in one slot, created on first use and dropped at the engine's reset,
 * and lets a test play its page events. Unlike the in-app browser's, these events are raised
 * within the call itself, without waiting for a frame.
 */
#include "platform/webview/NativeWebViewStandIn.h"

#include <stdexcept>

#include "engine/core/EngineReset.h"

namespace Platform::WebView {
namespace {
std::shared_ptr<INativeWebView>& TheView() {
    static std::shared_ptr<INativeWebView> view;
    return view;
}

const Engine::OnEngineReset s_Reset{[] { TheView().reset(); }};
}  // namespace

std::shared_ptr<INativeWebView> NativeWebView::Current() {
    auto& view = TheView();
    if (!view) view = Make<NativeWebViewStandIn>();
    return view;
}

void NativeWebView::SetCurrent(std::shared_ptr<INativeWebView> view) {
    TheView() = std::move(view);
}

void NativeWebViewStandIn::Open(const std::string& url) {
    m_Opened.push_back(url);
    m_IsOpen = true;
}

void NativeWebViewStandIn::FinishLoading() {
    if (!m_IsOpen) throw std::logic_error("No page is open");
    // m_Opened is not empty here: only Open() sets m_IsOpen, and it records the page first.
    OnPageLoaded.Invoke(this, {m_Opened.back(), ""});
}

void NativeWebViewStandIn::FailLoading(const std::string& error) {
    if (!m_IsOpen) throw std::logic_error("No page is open");
    OnPageFailed.Invoke(this, {m_Opened.back(), error});
}

void NativeWebViewStandIn::CloseByPlayer() {
    if (!m_IsOpen) return;
    m_IsOpen = false;
    OnClosed.Invoke(this);
}

}  // namespace Platform::WebView
