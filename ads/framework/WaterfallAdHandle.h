#pragma once

#include <memory>

#include "ads/framework/IAdHandle.h"
#include "framework/core/TAbstractDisposable.h"

namespace Tarsil::Ads {

namespace Data {
class AdWaterfallVO;
}

// The ad of one placement, tried network by network in the waterfall's order. No ad network is
// linked into this build, so no network of a waterfall can fill it: a load fails at once, and an
// empty waterfall likewise.
class WaterfallAdHandle : public Core::TAbstractDisposable, public IAdHandle {
public:
    explicit WaterfallAdHandle(std::shared_ptr<Data::AdWaterfallVO> waterfall);

    AdHandleState CurrentState() const override { return m_State; }
    void Load(float adLoadTimeout) override;
    void Show() override;

    Engine::Event<>& OnLoadSuccess() override { return m_OnLoadSuccess; }
    Engine::Event<>& OnLoadFailure() override { return m_OnLoadFailure; }
    Engine::Event<>& OnShowComplete() override { return m_OnShowComplete; }
    Engine::Event<>& OnShowFailure() override { return m_OnShowFailure; }

    const std::shared_ptr<Data::AdWaterfallVO>& Waterfall() const { return m_Waterfall; }

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<Data::AdWaterfallVO> m_Waterfall;
    AdHandleState m_State = AdHandleState::Idle;
    Engine::Event<> m_OnLoadSuccess;
    Engine::Event<> m_OnLoadFailure;
    Engine::Event<> m_OnShowComplete;
    Engine::Event<> m_OnShowFailure;
};

}  // namespace Tarsil::Ads
