/*
 * Stands for a placement's ad whose load ends as failed inside the Load call itself, so listeners
 * must be added before Load.
 */
#include "ads/framework/WaterfallAdHandle.h"

#include <fmt/format.h>

#include "ads/framework/AdWaterfallVO.h"
#include "engine/core/Log.h"
#include "framework/core/EventHandlerExtensions.h"

namespace Tarsil::Ads {

WaterfallAdHandle::WaterfallAdHandle(std::shared_ptr<Data::AdWaterfallVO> waterfall)
    : m_Waterfall(std::move(waterfall)) {}

void WaterfallAdHandle::Load(float) {
    if (IsDisposed() || m_State == AdHandleState::Loading || m_State == AdHandleState::LoadComplete) return;
    m_State = AdHandleState::Loading;
    const size_t networks = m_Waterfall ? m_Waterfall->AdNetworks().size() : 0;
    Engine::Log::Info(fmt::format("WaterfallAdHandle: no network of '{}' can fill it ({} listed)",
                                  m_Waterfall ? m_Waterfall->Name() : std::string(), networks));
    // Set before the event, so a listener reads Error and not Loading. A later Load passes the
    // guard from Error and raises the failure again.
    m_State = AdHandleState::Error;
    Dispatch(m_OnLoadFailure, this);
}

void WaterfallAdHandle::Show() {
    if (IsDisposed()) return;
    // A show before a load has succeeded raises the failure and leaves the state as it was: Idle
    // stays Idle.
    if (m_State != AdHandleState::LoadComplete) {
        Dispatch(m_OnShowFailure, this);
        return;
    }
    m_State = AdHandleState::Showing;
}

void WaterfallAdHandle::DisposeSelf() {
    m_OnLoadSuccess.Clear();
    m_OnLoadFailure.Clear();
    m_OnShowComplete.Clear();
    m_OnShowFailure.Clear();
    m_Waterfall.reset();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Ads
