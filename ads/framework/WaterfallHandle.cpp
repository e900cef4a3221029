/*
 * Runs a queue of child handles as one ad: children come off the front one at a time, and the
 * current child's events decide the next step. The first load and the replacement after a failed
 * show share one path, TryNextChild and the child load handlers, and CurrentState tells them
 * apart: Loading for the first, Showing for the second. A child that has been tried does not
 * return to the queue. Children have to be added before the load starts, since an empty queue
 * fails it at once.
 */
#include "ads/framework/WaterfallHandle.h"

#include <fmt/format.h>

#include "ads/framework/AdNetworkVO.h"
#include "ads/framework/AdWaterfallVO.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::Ads::Handle {

WaterfallHandle::WaterfallHandle(const std::shared_ptr<Data::AdWaterfallVO>& adWaterfallVO) {
    SetNetworkKey(GenerateNetworkKey(adWaterfallVO ? adWaterfallVO->AdNetworks()
                                                   : std::vector<std::shared_ptr<Data::AdNetworkVO>>{}));
}

std::string WaterfallHandle::GenerateNetworkKey(
    const std::vector<std::shared_ptr<Data::AdNetworkVO>>& networks) {
    std::string key = "waterfall";
    for (const auto& network : networks) {
        // Networks a and b give waterfall|a|b; a null entry keeps its bar, so a, null, b gives
        // waterfall|a||b.
        key += "|";
        if (network) key += network->Name();
    }
    return key;
}

void WaterfallHandle::AddHandle(const std::shared_ptr<IAdHandle>& adHandle) {
    if (adHandle) m_AdHandles.push_back(adHandle);
}

// --- Loading -------------------------------------------------------------------------------------

void WaterfallHandle::InternalLoad() {
    if (m_AdHandles.empty()) {
        CompleteLoad(false);
        return;
    }
    TryNextChild();
}

void WaterfallHandle::LoadNextAd() {
    if (m_AdHandles.empty()) {
        CompleteWaterfallFailure();
        return;
    }
    TryNextChild();
}

void WaterfallHandle::TryNextChild() {
    auto child = m_AdHandles.front();
    m_AdHandles.pop_front();
    m_CurrentAdHandle = child;
    // Hooked before Load, because a child can answer inside that call; one that is already loaded
    // raises its success there.
    HookLoad(*child);
    // The children load without a time-out of their own: the waterfall's covers the whole
    // fall-through while it loads.
    child->Load(0);
}

void WaterfallHandle::CompleteWaterfallFailure() {
    ClearFallThroughTimeout();
    // Take children a and b: a loads, its show fails, then b fails to load. The state is still
    // Showing, so listeners hear a failed show, not a failed load after the success they already
    // had.
    if (CurrentState() == AdHandleState::Loading)
        CompleteLoad(false);
    else
        CompleteShow(false);
}

void WaterfallHandle::HandleChildLoadSuccess() {
    // The local copy keeps the child alive while listeners run, as they can dispose this handle or
    // move it on to another child.
    auto child = m_CurrentAdHandle;
    if (!child) return;
    UnhookLoad(*child);
    if (CurrentState() == AdHandleState::Loading) {
        CompleteLoad(true);
        return;
    }
    // A replacement child loaded after a failed show: show it in its place.
    ClearFallThroughTimeout();
    HookShow(*child);
    child->Show();
}

void WaterfallHandle::HandleChildLoadFailure() {
    if (auto child = m_CurrentAdHandle) UnhookLoad(*child);
    // The fall-through limit keeps running here: with 5 seconds, if the first replacement fails
    // after 3, the next one has 2 left.
    LoadNextAd();
}

// --- Showing -------------------------------------------------------------------------------------

void WaterfallHandle::InternalShow() {
    auto child = m_CurrentAdHandle;
    if (!child) {
        CompleteShow(false);
        return;
    }
    HookShow(*child);
    child->Show();
}

void WaterfallHandle::HandleChildShowSuccess() {
    if (auto child = m_CurrentAdHandle) UnhookShow(*child);
    CompleteShow(true);
}

void WaterfallHandle::HandleChildShowFailure() {
    if (auto child = m_CurrentAdHandle) UnhookShow(*child);
    // The waterfall stays Showing while the next child loads; a silent network would hold it there,
    // so the replacement load has a time-out of its own.
    if (!m_AdHandles.empty()) StartFallThroughTimeout();
    LoadNextAd();
}

void WaterfallHandle::StartFallThroughTimeout() {
    if (m_FallThroughTimeoutSeconds <= 0) return;
    const auto& timer = GetUpdateHandle();
    if (!timer) return;
    // Cancels a limit that is still pending, so at most one can end the show.
    timer->CancelCall(m_FallThroughTimeout);
    m_FallThroughTimeout = timer->CallLaterSeconds(
        m_FallThroughTimeoutSeconds, Engine::Bound(this, [this] { HandleFallThroughTimeout(); }));
}

void WaterfallHandle::ClearFallThroughTimeout() {
    if (HasUpdateHandle()) GetUpdateHandle()->CancelCall(m_FallThroughTimeout);
    m_FallThroughTimeout = 0;
}

void WaterfallHandle::HandleFallThroughTimeout() {
    m_FallThroughTimeout = 0;
    if (CurrentState() != AdHandleState::Showing) return;
    Log(fmt::format("HandleFallThroughTimeout: (No replacement after {}s)", m_FallThroughTimeoutSeconds));
    if (auto child = m_CurrentAdHandle) {
        // Otherwise a replacement that loads late would still be shown after listeners had heard
        // the failure.
        UnhookLoad(*child);
        UnhookShow(*child);
    }
    CompleteShow(false);
}

// --- Time-out and disposal -----------------------------------------------------------------------

void WaterfallHandle::InternalTimeout() {
    // A load arriving after the time-out would otherwise reach HandleChildLoadSuccess, find the
    // state no longer Loading and show the ad.
    if (auto child = m_CurrentAdHandle) {
        UnhookLoad(*child);
        UnhookShow(*child);
    }
}

void WaterfallHandle::DisposeSelf() {
    // Children are shared and may outlive this handle, so its listeners go before its reference to
    // the child does.
    if (auto child = m_CurrentAdHandle) {
        UnhookLoad(*child);
        UnhookShow(*child);
    }
    m_CurrentAdHandle.reset();
    m_AdHandles.clear();
    AdHandle::DisposeSelf();
}

// --- Child events --------------------------------------------------------------------------------

void WaterfallHandle::HookLoad(IAdHandle& child) {
    child.OnLoadSuccess().Add(this, &WaterfallHandle::HandleChildLoadSuccess);
    child.OnLoadFailure().Add(this, &WaterfallHandle::HandleChildLoadFailure);
}

void WaterfallHandle::UnhookLoad(IAdHandle& child) {
    child.OnLoadSuccess().Remove(this, &WaterfallHandle::HandleChildLoadSuccess);
    child.OnLoadFailure().Remove(this, &WaterfallHandle::HandleChildLoadFailure);
}

void WaterfallHandle::HookShow(IAdHandle& child) {
    child.OnShowSuccess().Add(this, &WaterfallHandle::HandleChildShowSuccess);
    child.OnShowFailure().Add(this, &WaterfallHandle::HandleChildShowFailure);
}

void WaterfallHandle::UnhookShow(IAdHandle& child) {
    child.OnShowSuccess().Remove(this, &WaterfallHandle::HandleChildShowSuccess);
    child.OnShowFailure().Remove(this, &WaterfallHandle::HandleChildShowFailure);
}

}  // namespace Tarsil::Ads::Handle
