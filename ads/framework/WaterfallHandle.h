#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ads/framework/AdHandle.h"

namespace Tarsil::Ads::Data {
class AdNetworkVO;
class AdWaterfallVO;
}  // namespace Tarsil::Ads::Data

namespace Tarsil::Ads::Handle {

// One ad handle over a placement's networks: it tries their handles one after another until one
// loads, shows that one, and when its show fails falls through to the next network and shows that
// one instead. It listens to a child only while it waits for it, and only to its load events or to
// its show events.
class WaterfallHandle : public AdHandle {
public:
    static constexpr char AD_UNIT_NAME[] = "WaterfallHandle_AdUnitName";
    // The fall-through time-out until one is set (the configuration's ad-load time-out default).
    static constexpr float DEFAULT_FALL_THROUGH_TIMEOUT_SECONDS = 5;

    explicit WaterfallHandle(const std::shared_ptr<Data::AdWaterfallVO>& adWaterfallVO);

    // "waterfall", then "|" and the name of each network in order.
    static std::string GenerateNetworkKey(const std::vector<std::shared_ptr<Data::AdNetworkVO>>& networks);

    // Appends a child to the end of the queue; the controller adds one per network before anyone
    // loads the waterfall.
    void AddHandle(const std::shared_ptr<IAdHandle>& adHandle);

    std::string AdUnitName() const override { return AD_UNIT_NAME; }

    // How long the load of a replacement child, after a failed show, may take before the show ends
    // as failed (the children load without a time-out of their own). 0 or less: no limit.
    float FallThroughTimeoutSeconds() const { return m_FallThroughTimeoutSeconds; }
    void SetFallThroughTimeoutSeconds(float value) { m_FallThroughTimeoutSeconds = value; }

    // The children not tried yet, and the one being tried or shown.
    size_t QueuedHandleCount() const { return m_AdHandles.size(); }
    const std::shared_ptr<IAdHandle>& CurrentAdHandle() const { return m_CurrentAdHandle; }

protected:
    void InternalLoad() override;
    void InternalShow() override;
    void InternalTimeout() override;
    void DisposeSelf() override;

private:
    void LoadNextAd();
    void TryNextChild();
    void CompleteWaterfallFailure();
    void HandleChildLoadSuccess();
    void HandleChildLoadFailure();
    void HandleChildShowSuccess();
    void HandleChildShowFailure();
    void HookLoad(IAdHandle& child);
    void UnhookLoad(IAdHandle& child);
    void HookShow(IAdHandle& child);
    void UnhookShow(IAdHandle& child);
    void StartFallThroughTimeout();
    void ClearFallThroughTimeout();
    void HandleFallThroughTimeout();

    std::deque<std::shared_ptr<IAdHandle>> m_AdHandles;
    std::shared_ptr<IAdHandle> m_CurrentAdHandle;
    float m_FallThroughTimeoutSeconds = DEFAULT_FALL_THROUGH_TIMEOUT_SECONDS;
    uint32_t m_FallThroughTimeout = 0;
};

}  // namespace Tarsil::Ads::Handle
