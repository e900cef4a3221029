#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Object;
}

namespace Vexlo::Lotto::App {

// The calls the boot commands make into services that are wired into the app in one place: the
// tracking fan-out, the promo queue and its identity reader, the attribution manager's sign-on
// payload and promo key, the app restart and the application's resumed event. Each is a
// replaceable function, so the app object (and a test) decides what answers; until then the
// defaults below answer as a run without those services would.
class BootLinks {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    // An event to the marketing service (no sets) or to the named tracking sets.
    using TrackFn = std::function<void(const std::string& event, const Params& params,
                                       const std::vector<std::string>& sets)>;
    // Offers a promo key to the promo queue; true when it was queued as new.
    using OfferPromoKeyFn = std::function<bool(const std::string& key)>;
    // The player a payload's parameters name: gmt, e-mail and e-mail hash, each none when absent
    // or already handled in this run.
    struct Player {
        std::optional<std::string> gmt, email, emailHash;
    };
    using ReadPlayerFn = std::function<Player(const std::map<std::string, std::string>& params)>;
    // A value of the attribution manager; none when there is no manager.
    using AttributionValueFn = std::function<std::optional<std::string>()>;
    using RestartFn = std::function<void()>;
    // Subscribes a call, bound to its owner, to the application's resumed event; the returned
    // function unsubscribes it.
    using SubscribeResumedFn =
        std::function<std::function<void()>(Engine::Object* owner, std::function<void()>)>;

    static void Track(const std::string& event, const Params& params = {},
                      const std::vector<std::string>& sets = {});
    static bool OfferPromoKey(const std::string& key);
    static Player ReadPlayer(const std::map<std::string, std::string>& params);
    static std::optional<std::string> AttributionSignOnPayload();
    static std::optional<std::string> AttributionPromoKey();
    static void RestartApp();
    static std::function<void()> SubscribeAppResumed(Engine::Object* owner, std::function<void()> callback);
    // Raises the resumed event of the default subscription (what the application object does when
    // the app returns to the foreground).
    static void RaiseAppResumed();

    static void SetTrack(TrackFn fn);
    static void SetOfferPromoKey(OfferPromoKeyFn fn);
    static void SetReadPlayer(ReadPlayerFn fn);
    static void SetAttributionSignOnPayload(AttributionValueFn fn);
    static void SetAttributionPromoKey(AttributionValueFn fn);
    static void SetRestartApp(RestartFn fn);
    static void SetSubscribeAppResumed(SubscribeResumedFn fn);

    // The identity rules of a payload without the handled lists: "gmt" else "e", "email" else
    // "em", "emh".
    static Player ReadPlayerParams(const std::map<std::string, std::string>& params);
};

}  // namespace Vexlo::Lotto::App
