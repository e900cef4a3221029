/*
 * Queues promo keys and checks them one at a time, holding all state in statics.
 * ProcessPendingPromo stores the run's inputs and ContinueRun sends the front key; the success or
 * failure handler then either repeats that key under the fallback business unit or finishes it and
 * moves on. Once the queue is empty, the collected answers go to the callback. Keys refused with
 * an account-level code are remembered apart, so that MarkPromoForRetry can queue them again.
 */
#include "ads/promo/PromoUtil.h"

#include "ads/promo/CheckPromoService.h"
#include "ads/promo/PromoConstants.h"
#include "ads/promo/PromoResponseVO.h"
#include "engine/core/EngineReset.h"
#include "framework/net/URLUtil.h"
#include "server/tracking/ITrackableSDK.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Common::Promo {

std::vector<std::string> PromoUtil::sz_HandledPromos;
std::vector<std::string> PromoUtil::sz_HandledGMTs;
std::vector<std::string> PromoUtil::sz_HandledEmails;
std::vector<std::string> PromoUtil::sz_HandledEmailHashes;
// The front key stays here while its check is in flight, so the fallback check finds it again and
// a duplicate add is refused.
std::deque<std::string> PromoUtil::sz_PendingPromo;
// Keys whose final check ended in 206 or 207; they are in the handled list too.
std::vector<std::string> PromoUtil::sz_ErroredPromos;
std::vector<std::shared_ptr<PromoResponseVO>> PromoUtil::sz_promoResponses;
PromoUtil::Callback PromoUtil::sz_CheckPromoCallbackSuccess;
std::optional<std::string> PromoUtil::m_gmt;
int32_t PromoUtil::m_businessUnitId = 0;
int32_t PromoUtil::m_fallbackBusinessUnitId = 0;
std::optional<std::string> PromoUtil::m_deeplink;
bool PromoUtil::m_userNeedsUpgrade = false;
bool PromoUtil::sz_IsFallbackCheck = false;

namespace {
// The process keeps this state across in-app restarts; only the engine reset (tests) clears it.
const Engine::RestoredOnReset s_Restored{PromoUtil::sz_HandledPromos,
                                         PromoUtil::sz_HandledGMTs,
                                         PromoUtil::sz_HandledEmails,
                                         PromoUtil::sz_HandledEmailHashes,
                                         PromoUtil::sz_PendingPromo,
                                         PromoUtil::sz_ErroredPromos,
                                         PromoUtil::sz_promoResponses,
                                         PromoUtil::sz_CheckPromoCallbackSuccess,
                                         PromoUtil::m_gmt,
                                         PromoUtil::m_businessUnitId,
                                         PromoUtil::m_fallbackBusinessUnitId,
                                         PromoUtil::m_deeplink,
                                         PromoUtil::m_userNeedsUpgrade,
                                         PromoUtil::sz_IsFallbackCheck};

// Line breaks on this platform.
constexpr char LINE_SEPARATOR = '\n';
}  // namespace

bool PromoUtil::Contains(const std::vector<std::string>& list, const std::string& value) {
    for (const auto& item : list)
        if (item == value) return true;
    return false;
}

// True means the key was newly queued; false covers absent, handled and already queued keys alike.
bool PromoUtil::AddPotentialPromoKey(const std::optional<std::string>& promoKey) {
    if (!promoKey || promoKey->empty()) return false;
    std::string key = *promoKey;
    // Trimming comes before the duplicate tests, so "ABC\n" matches an earlier "ABC".
    while (!key.empty() && key.back() == LINE_SEPARATOR)
        key.pop_back();
    if (Contains(sz_HandledPromos, key)) return false;
    for (const auto& pending : sz_PendingPromo)
        if (pending == key) return false;
    sz_PendingPromo.push_back(key);
    return true;
}

bool PromoUtil::AddPotentialPromoKeyViaURL(const std::optional<std::string>& url) {
    if (!url || url->empty()) return false;
    const auto params = Tarsil::Util::URLUtil::GetQueryParamsFromURL(url);
    const auto it = params.find(PromoConstants::PARAM_PROMO_KEY);
    if (it == params.end()) return false;
    return AddPotentialPromoKey(it->second);
}

bool PromoUtil::IsPromoKeyPending() {
    return !sz_PendingPromo.empty();
}

void PromoUtil::GetGMTandEmailFromPayload(const std::optional<std::string>& payload,
                                          std::optional<std::string>& gmt, std::optional<std::string>& email,
                                          std::optional<std::string>& emailHash) {
    GetGMTandEmailFromPayload(Tarsil::Util::URLUtil::GetQueryParamsFromURL(payload), gmt, email, emailHash);
}

void PromoUtil::GetGMTandEmailFromPayload(const std::map<std::string, std::string>& payloadParams,
                                          std::optional<std::string>& gmt, std::optional<std::string>& email,
                                          std::optional<std::string>& emailHash) {
    // The outputs are reset first, so a value left by an earlier call cannot pass for one from
    // this payload.
    gmt.reset();
    email.reset();
    emailHash.reset();
    // The first name wins whenever it is present, even with an empty value: with "email=" and
    // "em=x" the result is the empty string, not "x".
    auto find = [&payloadParams](const char* first, const char* second) -> std::optional<std::string> {
        if (auto it = payloadParams.find(first); it != payloadParams.end()) return it->second;
        if (second)
            if (auto it = payloadParams.find(second); it != payloadParams.end()) return it->second;
        return std::nullopt;
    };
    gmt = find(PromoConstants::PARAM_GMT_1, PromoConstants::PARAM_GMT_2);
    email = find(PromoConstants::PARAM_EMAIL_1, PromoConstants::PARAM_EMAIL_2);
    emailHash = find(PromoConstants::PARAM_EMAIL_HASH, nullptr);
    auto dropHandled = [](std::optional<std::string>& value, const std::vector<std::string>& handled) {
        if (value && !value->empty() && Contains(handled, *value)) value.reset();
    };
    dropHandled(gmt, sz_HandledGMTs);
    dropHandled(email, sz_HandledEmails);
    dropHandled(emailHash, sz_HandledEmailHashes);
}

// Reading a payload does not mark its values; until this is called, the same values are returned
// again. Absent, empty and already listed values add nothing.
void PromoUtil::MarkGMTandEmailAsHandled(const std::optional<std::string>& gmt,
                                         const std::optional<std::string>& email,
                                         const std::optional<std::string>& emailHash) {
    auto mark = [](const std::optional<std::string>& value, std::vector<std::string>& handled) {
        if (value && !value->empty() && !Contains(handled, *value)) handled.push_back(*value);
    };
    mark(gmt, sz_HandledGMTs);
    mark(email, sz_HandledEmails);
    mark(emailHash, sz_HandledEmailHashes);
}

void PromoUtil::ProcessPendingPromo(const std::optional<std::string>& gmt, int32_t businessUnitId,
                                    int32_t fallbackBusinessUnitId,
                                    const std::optional<std::string>& deeplink, Callback onCompleteSuccess,
                                    bool useFallbackId) {
    m_gmt = gmt;
    m_businessUnitId = businessUnitId;
    m_fallbackBusinessUnitId = fallbackBusinessUnitId;
    m_deeplink = deeplink;
    sz_CheckPromoCallbackSuccess = std::move(onCompleteSuccess);
    ContinueRun(useFallbackId);
}

// Each call either sends one check or ends the run; the handlers call it again, which forms the
// loop over the queue.
void PromoUtil::ContinueRun(bool useFallbackId) {
    if (sz_PendingPromo.empty()) {
        // The callback may start another run; it gets this run's answers, then they are dropped.
        auto responses = std::move(sz_promoResponses);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly before the
        // callback can start another run.
        sz_promoResponses.clear();
        if (sz_CheckPromoCallbackSuccess) {
            // The copy keeps the function alive while it runs, even if it calls
            // ProcessPendingPromo and so replaces the stored one.
            auto callback = sz_CheckPromoCallbackSuccess;
            callback(responses, m_userNeedsUpgrade);
        }
        return;
    }
    // Set before the call, because the handlers read it to decide whether a refused key has
    // another check left.
    sz_IsFallbackCheck = useFallbackId;
    auto service = Make<CheckPromoService>(sz_PendingPromo.front(),
                                           useFallbackId ? m_fallbackBusinessUnitId : m_businessUnitId, m_gmt,
                                           m_deeplink);
    // The handlers are stored in the service's own events; a shared pointer captured there would
    // make the service keep itself alive.
    std::weak_ptr<CheckPromoService> weak = service;
    service->OnSuccess.Add(service.get(), [weak] {
        if (auto s = weak.lock()) HandleCheckPromoServiceSuccess(s);
    });
    service->OnFailure.Add(service.get(), [weak] {
        if (auto s = weak.lock()) HandleCheckPromoServiceFailure(s);
    });
    service->Call();
}

namespace {
std::shared_ptr<Tracking::TrackingParams> PromoParams(const std::string& key) {
    auto params = Make<Tracking::TrackingParams>();
    (*params)["Promo-Key"] = key;
    return params;
}
}  // namespace

// Handles accepted keys and those refused with 201 or 202. With units 5 and 9, a key refused with
// 201 under 5 is sent again under 9; if refused there too, it is finished without an answer being
// kept. Each refusal is tracked, so this key reports two failures.
void PromoUtil::HandleCheckPromoServiceSuccess(const std::shared_ptr<CheckPromoService>& service) {
    service->OnSuccess.Clear();
    service->OnFailure.Clear();
    const auto response = service->PromoResponse();
    auto params = PromoParams(response->PromoKey());
    const bool valid = service->IsValidResponse();
    auto app = Lotto::AppContent::Instance();
    if (valid) {
        app->TrackPromoSuccess(params);
    } else {
        (*params)["Error"] = response->ErrorDescription;
        app->TrackPromoFail(params);
    }
    if (valid || sz_IsFallbackCheck) {
        if (valid) sz_promoResponses.push_back(response);
        FinishHeadKey(response->ErrorCode);
        // The next key starts again with the primary business unit.
        ContinueRun(false);
    } else {
        ContinueRun(true);
    }
    service->Dispose();
}

// Reached for codes outside 0, 201 and 202, such as 206 or the unreadable -1, and for transport
// failures. The key gets its fallback check here as well.
void PromoUtil::HandleCheckPromoServiceFailure(const std::shared_ptr<CheckPromoService>& service) {
    service->OnSuccess.Clear();
    service->OnFailure.Clear();
    const auto response = service->PromoResponse();
    auto params = PromoParams(response->PromoKey());
    // No answer at all (a transport failure) leaves the error absent.
    (*params)["Error"] = response->ErrorDescription.empty() && response->ErrorCode == 0
                             ? Tarsil::Data::Value()
                             : Tarsil::Data::Value(response->ErrorDescription);
    Lotto::AppContent::Instance()->TrackPromoFail(params);
    if (!sz_IsFallbackCheck) {
        ContinueRun(true);
    } else {
        // Only the final check's code counts for the upgrade: 206 followed by 201 under the
        // fallback unit does not ask for one.
        FinishHeadKey(response->ErrorCode);
        ContinueRun(false);
    }
    service->Dispose();
}

// Moves the front key to the handled list whatever its code, so it is not queued again unless
// MarkPromoForRetry releases it.
void PromoUtil::FinishHeadKey(int32_t errorCode) {
    if (sz_PendingPromo.empty()) return;
    // Copied, because pop_front destroys the element.
    const std::string key = sz_PendingPromo.front();
    sz_PendingPromo.pop_front();
    sz_HandledPromos.push_back(key);
    HandleUpgradeUser(errorCode, key);
}

void PromoUtil::HandleUpgradeUser(int32_t errorCode, const std::string& promoKey) {
    if (errorCode != CheckPromoService::USER_GUEST_ERROR &&
        errorCode != CheckPromoService::USER_MINIREG_ERROR)
        return;
    sz_ErroredPromos.push_back(promoKey);
    // Stays set across later runs until MarkPromoForRetry or ClearErrorPromos resets it.
    m_userNeedsUpgrade = true;
}

// Only refills the queue; the checks start with the next ProcessPendingPromo.
void PromoUtil::MarkPromoForRetry() {
    const auto errored = sz_ErroredPromos;
    for (const auto& key : errored) {
        // The key must leave the handled list first, or AddPotentialPromoKey would refuse it.
        std::erase(sz_HandledPromos, key);
        AddPotentialPromoKey(key);
    }
    if (!errored.empty()) m_userNeedsUpgrade = false;
    sz_ErroredPromos.clear();
}

// Gives up the retry: the keys stay in the handled list and are not checked again.
void PromoUtil::ClearErrorPromos() {
    m_userNeedsUpgrade = false;
    sz_ErroredPromos.clear();
}

}  // namespace Vexlo::Common::Promo
