/*
 * Answers a load or show by posting a failure to the next frame through the handle's timer, so the
 * caller gets control back before the outcome is raised.
 */
#include "ads/framework/NullAdHandle.h"

#include "framework/core/UpdateHandle.h"

namespace Tarsil::Ads::Handle {

NullAdHandle::NullAdHandle(std::string networkKey, std::string adUnitName)
    : m_AdUnitName(std::move(adUnitName)) {
    SetNetworkKey(std::move(networkKey));
}

void NullAdHandle::InternalLoad() {
    const auto& timer = GetUpdateHandle();
    if (!timer) return;
    // One id serves both load and show, so a failure still pending is cancelled before the next is
    // posted.
    timer->CancelCall(m_DelayedCall);
    m_DelayedCall = timer->CallLaterFrames(1, Engine::Bound(this, [this] { CompleteLoad(false); }));
}

void NullAdHandle::InternalShow() {
    const auto& timer = GetUpdateHandle();
    if (!timer) return;
    timer->CancelCall(m_DelayedCall);
    m_DelayedCall = timer->CallLaterFrames(1, Engine::Bound(this, [this] { CompleteShow(false); }));
}

void NullAdHandle::InternalDisposeUpdateHandle() {
    if (HasUpdateHandle()) GetUpdateHandle()->CancelCall(m_DelayedCall);
}

}  // namespace Tarsil::Ads::Handle
