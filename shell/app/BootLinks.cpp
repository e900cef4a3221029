/*
 * Forwards the boot commands' calls to functions held in file-level variables, which the setters
 * replace and the callers reach through static methods. An empty slot is a valid state: the call
 * then does nothing, returns false or none, or falls back to code here that reads the player or
 * subscribes to a local event. The slots are shared by the whole process and are emptied again on
 * an engine reset, so setters have to run after a reset and before the calls that rely on them.
 */
#include "shell/app/BootLinks.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Event.h"

namespace Vexlo::Lotto::App {

namespace {
// Built on the first call, so its use does not depend on the order in which source files
// initialise their globals.
Engine::Event<>& ResumedEvent() {
    static Engine::Event<> event;
    return event;
}

BootLinks::TrackFn s_Track;
BootLinks::OfferPromoKeyFn s_OfferPromoKey;
BootLinks::ReadPlayerFn s_ReadPlayer;
BootLinks::AttributionValueFn s_SignOnPayload;
BootLinks::AttributionValueFn s_PromoKey;
BootLinks::RestartFn s_Restart;
BootLinks::SubscribeResumedFn s_SubscribeResumed;

// A new slot needs its own line here, or its function would outlive the reset along with whatever
// it captured.
const Engine::OnEngineReset s_Reset{[] {
    s_Track = nullptr;
    s_OfferPromoKey = nullptr;
    s_ReadPlayer = nullptr;
    s_SignOnPayload = nullptr;
    s_PromoKey = nullptr;
    s_Restart = nullptr;
    s_SubscribeResumed = nullptr;
    ResumedEvent().Clear();
}};

// The pointer leads into the map and is valid as long as that entry is; null means the key is
// absent, while an empty value still gives a pointer.
const std::string* Find(const std::map<std::string, std::string>& params, const char* key) {
    auto it = params.find(key);
    return it == params.end() ? nullptr : &it->second;
}
}  // namespace

void BootLinks::Track(const std::string& event, const Params& params, const std::vector<std::string>& sets) {
    if (s_Track) s_Track(event, params, sets);
}

bool BootLinks::OfferPromoKey(const std::string& key) {
    return s_OfferPromoKey ? s_OfferPromoKey(key) : false;
}

BootLinks::Player BootLinks::ReadPlayer(const std::map<std::string, std::string>& params) {
    return s_ReadPlayer ? s_ReadPlayer(params) : ReadPlayerParams(params);
}

std::optional<std::string> BootLinks::AttributionSignOnPayload() {
    return s_SignOnPayload ? s_SignOnPayload() : std::nullopt;
}

std::optional<std::string> BootLinks::AttributionPromoKey() {
    return s_PromoKey ? s_PromoKey() : std::nullopt;
}

void BootLinks::RestartApp() {
    if (s_Restart) s_Restart();
}

// The choice is made once, at subscription: with a replacement set, the callback never enters the
// local event and RaiseAppResumed does not reach it. The returned function holds a copy of the
// token, so it needs nothing from the caller.
std::function<void()> BootLinks::SubscribeAppResumed(Engine::Object* owner, std::function<void()> callback) {
    if (s_SubscribeResumed) return s_SubscribeResumed(owner, std::move(callback));
    const Engine::ListenerToken token = ResumedEvent().Add(owner, std::move(callback));
    return [token] { ResumedEvent().Remove(token); };
}

void BootLinks::RaiseAppResumed() {
    ResumedEvent().Invoke(nullptr);
}

void BootLinks::SetTrack(TrackFn fn) {
    s_Track = std::move(fn);
}
void BootLinks::SetOfferPromoKey(OfferPromoKeyFn fn) {
    s_OfferPromoKey = std::move(fn);
}
void BootLinks::SetReadPlayer(ReadPlayerFn fn) {
    s_ReadPlayer = std::move(fn);
}
void BootLinks::SetAttributionSignOnPayload(AttributionValueFn fn) {
    s_SignOnPayload = std::move(fn);
}
void BootLinks::SetAttributionPromoKey(AttributionValueFn fn) {
    s_PromoKey = std::move(fn);
}
void BootLinks::SetRestartApp(RestartFn fn) {
    s_Restart = std::move(fn);
}
void BootLinks::SetSubscribeAppResumed(SubscribeResumedFn fn) {
    s_SubscribeResumed = std::move(fn);
}

// Presence decides, not content: with "gmt" empty and "e" set to "7", the result is an empty gmt,
// because the fallback name is read just when the first is missing.
BootLinks::Player BootLinks::ReadPlayerParams(const std::map<std::string, std::string>& params) {
    Player player;
    if (const auto* gmt = Find(params, "gmt"))
        player.gmt = *gmt;
    else if (const auto* e = Find(params, "e"))
        player.gmt = *e;
    if (const auto* email = Find(params, "email"))
        player.email = *email;
    else if (const auto* em = Find(params, "em"))
        player.email = *em;
    if (const auto* emh = Find(params, "emh")) player.emailHash = *emh;
    return player;
}

}  // namespace Vexlo::Lotto::App
