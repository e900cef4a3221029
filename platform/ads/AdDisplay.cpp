/*
 * Keeps a process-wide event, built on first use, that passes ad screen changes to its listeners
 * until an engine reset clears them.
 */
#include "platform/ads/AdDisplay.h"

#include "engine/core/EngineReset.h"

namespace Platform::Ads {
namespace {
const Engine::OnEngineReset s_Reset{[] { AdDisplay::OnChanged().Clear(); }};
}  // namespace

Engine::Event<AdDisplayArgs>& AdDisplay::OnChanged() {
    static Engine::Event<AdDisplayArgs> event;
    return event;
}

void AdDisplay::Report(const AdDisplayArgs& args) {
    OnChanged().Invoke(nullptr, args);
}

}  // namespace Platform::Ads
