#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vexlo::Common::Promo {

class CheckPromoService;
class PromoResponseVO;

// The app's memory of promo keys and of the player identities that came with them, for the whole
// process (it outlives the in-app restart). Keys are queued from launch links, push payloads and
// attribution data; after sign-in a run checks every queued key with the promo service, one after
// another (under the primary business unit, then once more under the fallback one when refused),
// and hands all accepted answers to the run's callback at once. Main thread only.
class PromoUtil {
public:
    using Callback = std::function<void(const std::vector<std::shared_ptr<PromoResponseVO>>& responses,
                                        bool userNeedsUpgrade)>;

    // Queues the key unless it is empty, queued or already handled; trailing line breaks are dropped.
    static bool AddPotentialPromoKey(const std::optional<std::string>& promoKey);
    // Queues the URL's "promo-key" value.
    static bool AddPotentialPromoKeyViaURL(const std::optional<std::string>& url);
    static bool IsPromoKeyPending();

    // The player id, e-mail and e-mail hash a payload carries; each already taken comes back absent.
    static void GetGMTandEmailFromPayload(const std::optional<std::string>& payload,
                                          std::optional<std::string>& gmt, std::optional<std::string>& email,
                                          std::optional<std::string>& emailHash);
    static void GetGMTandEmailFromPayload(const std::map<std::string, std::string>& payloadParams,
                                          std::optional<std::string>& gmt, std::optional<std::string>& email,
                                          std::optional<std::string>& emailHash);
    static void MarkGMTandEmailAsHandled(const std::optional<std::string>& gmt,
                                         const std::optional<std::string>& email,
                                         const std::optional<std::string>& emailHash);

    // Starts or continues a run of checks; with nothing queued the callback gets what the run kept.
    static void ProcessPendingPromo(const std::optional<std::string>& gmt, int32_t businessUnitId,
                                    int32_t fallbackBusinessUnitId,
                                    const std::optional<std::string>& deeplink, Callback onCompleteSuccess,
                                    bool useFallbackId = false);
    // After an upgrade: the keys refused for the player's account level are queued again.
    static void MarkPromoForRetry();
    static void ClearErrorPromos();

    // The process-wide state (public so the engine reset can put it back).
    static std::vector<std::string> sz_HandledPromos;
    static std::vector<std::string> sz_HandledGMTs;
    static std::vector<std::string> sz_HandledEmails;
    static std::vector<std::string> sz_HandledEmailHashes;
    static std::deque<std::string> sz_PendingPromo;
    static std::vector<std::string> sz_ErroredPromos;
    static std::vector<std::shared_ptr<PromoResponseVO>> sz_promoResponses;
    static Callback sz_CheckPromoCallbackSuccess;
    static std::optional<std::string> m_gmt;
    static int32_t m_businessUnitId;
    static int32_t m_fallbackBusinessUnitId;
    static std::optional<std::string> m_deeplink;
    static bool m_userNeedsUpgrade;
    // Whether the check in flight is the head key's second (final) one.
    static bool sz_IsFallbackCheck;

private:
    static void HandleCheckPromoServiceSuccess(const std::shared_ptr<CheckPromoService>& service);
    static void HandleCheckPromoServiceFailure(const std::shared_ptr<CheckPromoService>& service);
    static void FinishHeadKey(int32_t errorCode);
    static void HandleUpgradeUser(int32_t errorCode, const std::string& promoKey);
    static void ContinueRun(bool useFallbackId);
    static bool Contains(const std::vector<std::string>& list, const std::string& value);
};

}  // namespace Vexlo::Common::Promo
