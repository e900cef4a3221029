/*
 * Keeps one remote variable in a static pointer shared by all LeanplumVariables objects, which
 * Init fills and Print reads.
 */
#include "shell/app/LeanplumVariables.h"

#include <stdexcept>

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "platform/marketing/IMarketingSDK.h"

namespace Vexlo::Lotto::Common::Data {

std::shared_ptr<Platform::Marketing::BoolVariable> LeanplumVariables::ShowDeepLinkAd;

namespace {
// Static state would otherwise outlive an engine reset and keep the old variable.
const Engine::OnEngineReset s_Reset{[] { LeanplumVariables::ShowDeepLinkAd.reset(); }};
}  // namespace

void LeanplumVariables::Init() {
    Engine::Log::Info("LeanplumVariables Init");
    try {
        // If this throws std::invalid_argument, the pointer keeps its earlier value, which is null
        // on a first run.
        ShowDeepLinkAd = Platform::Marketing::MarketingSDK::Current()->DefineBool(SHOW_DEEP_LINK_AD, true);
    } catch (const std::invalid_argument& e) {
        Engine::Log::Info(std::string("LeanplumVariables::Init ex: ") + e.what());
    }
}

void LeanplumVariables::Print() const {
    // An undefined variable prints as True, matching the default that Init passes.
    const bool value = ShowDeepLinkAd ? ShowDeepLinkAd->Value() : true;
    Engine::Log::Info(std::string("ShowDeepLinkAd: ") + (value ? "True" : "False"));
}

}  // namespace Vexlo::Lotto::Common::Data
