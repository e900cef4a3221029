/*
 * Holds the fixed table of endpoints that the server answers, with the envelope and the special
 * treatment of each. The table is built once, on the first call: entries are appended group by
 * group, and a last pass marks those whose answers the server computes itself. Callers get a
 * reference to the one list, whose paths are matched as whole strings without a leading slash.
 */
#include "devserver/Endpoint.h"

namespace Vexlo::DevServer {

const std::vector<Endpoint>& Endpoints() {
    // A local static is initialized once even when several threads call at the same time. The list
    // is const afterwards, so pointers and references to its entries stay valid while the program
    // runs.
    static const std::vector<Endpoint> all = [] {
        std::vector<Endpoint> e;
        // Only path and protocol are given; the flags keep their default of false.
        for (const char* p : {"adnetwork/heartbeat", "mini-register", "login", "redeemFacebookBonus",
                              "redeemVexloBonus", "settutorialflag", "validate-auth-ticket"})
            e.push_back({p, Protocol::V1});
        // The third value is alwaysEncrypted: this answer is encrypted even when response
        // encryption is switched off.
        e.push_back({"api/1.0/app/config", Protocol::V2, true});
        for (const char* p : {"api/1.0/auth/load-guest-user",
                              "api/1.0/auth/load-email-user",
                              "api/1.0/auth/load-facebook-user",
                              "api/1.0/auth/facebook-connect",
                              "api/2.0/auth/set-password",
                              "api/1.0/user/claim-daily-bonus",
                              "api/2.0/user/share-link",
                              "api/2.0/user/get-ad-placements",
                              "api/2.0/user/submit-rewarded-ad",
                              "api/2.0/vip/alert-shown",
                              "api/2.0/lotto/load-lobby",
                              "api/2.0/lotto/load-lobby-layout",
                              "api/2.0/lotto/check-lotto-path",
                              "api/2.0/lotto/load-lotto-path",
                              "api/2.0/lotto/load-tile",
                              "api/1.0/user/play-bonus-scratch-card",
                              "api/2.0/lotto/play-lotto-card",
                              "api/1.0/keno/play-bonus-game",
                              "api/2.0/lotto/play-tile",
                              "api/2.0/lotto/close-partial-wins",
                              "api/2.0/lotto/check-my-numbers",
                              "api/2.0/lotto/check-my-numbers-tile",
                              "api/2.0/lotto/get-winners",
                              "api/1.1/lotto/show-power-prize-lotto-results",
                              "api/1.1/lotto/show-non-power-prize-lotto-results",
                              "api/1.0/keno/check-path",
                              "api/1.0/keno/load-path",
                              "api/1.0/keno/play-card",
                              "api/1.0/keno/complete-mini-path",
                              "api/1.0/keno/load-drawing",
                              "api/1.0/keno/load-did-i-win",
                              "api/1.0/keno/load-previous-did-i-wins",
                              "api/1.0/keno/load-previous-drawings",
                              "api/1.0/keno/get-winners",
                              "api/1.0/keno/get-weekly-entries",
                              "api/1.0/keno/get-daily-leaderboad",
                              "api/1.0/slots/get-machine",
                              "api/1.0/slots/spin-machine",
                              "api/1.0/slots/finish-machine",
                              "api/1.0/slots/get-coins",
                              "api/1.0/slots/submit-machine",
                              "api/1.0/paytable-data"})
            e.push_back({p, Protocol::V2});
        // The flags are positional, in the order the struct declares them: not always encrypted,
        // not live, but plain. A field inserted in the middle of the struct would shift them
        // without an error, since all are bool.
        e.push_back({"api/1.0/app/check-promo", Protocol::V2, false, false, true});
        // The sweepstakes-status service: a form POST answered in plain JSON.
        e.push_back({"check-sweeps", Protocol::V2, false, false, true, true});
        // The contest schedule and the drawings with each player's cards are the server's own.
        for (auto& endpoint : e)
            for (const char* live :
                 {"api/1.0/keno/check-path", "api/1.0/keno/load-drawing", "api/1.0/keno/load-did-i-win",
                  "api/1.0/keno/load-previous-did-i-wins", "api/1.0/keno/load-previous-drawings"})
                if (endpoint.path == live) endpoint.live = true;
        // The live marks are set before this point, while the list can still be changed. They
        // depend on an exact match, so a path renamed above must be renamed in the list of live
        // ones too.
        return e;
    }();
    return all;
}

}  // namespace Vexlo::DevServer
