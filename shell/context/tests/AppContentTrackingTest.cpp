/*
 * Checks which tracking events the app context sends, to which service, with which parameters and
 * in which order. Two recording services stand in for the marketing and attribution SDKs behind a
 * real TrackingManager and append what they receive to one log owned by the fixture. A test calls
 * the context, or the navigation calls, and then compares the log with what it expects. The
 * context needs the manager assigned before a call, as without one the log stays empty.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "server/data/TrackingConstants.h"
#include "server/data/UserDataVO.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"
#include "shell/navigation/NavigationTrackingCalls.h"

using Tarsil::Data::Value;
using Vexlo::Common::Tracking::ITrackableSDK;
using Vexlo::Common::Tracking::TrackingManager;
using Vexlo::Common::Tracking::TrackingParams;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::TrackingConstants;

namespace {

using Params = std::vector<std::pair<std::string, Value>>;

// One event as a service received it. The optional keeps two cases apart: no table passed
// (nullopt) and a table with no entries, which do not compare equal. The parameters are a vector,
// so the defaulted comparison also checks their order.
struct Sent {
    std::string service;
    std::string event;
    std::optional<Params> params;
    bool operator==(const Sent&) const = default;
};

class RecordingService : public Tarsil::Core::TAbstractDisposable, public ITrackableSDK {
public:
    // The log is held by reference, so it must outlive each call to the service; the name only
    // labels this service's entries.
    RecordingService(std::string name, std::vector<Sent>& log) : m_Name(std::move(name)), m_Log(log) {}
    // Flattens the table into pairs at the moment of the call, in the table's own iteration order.
    // Entries added to or removed from the caller's table afterwards do not change what was
    // recorded.
    void TrackEvent(const std::string& _event, const std::shared_ptr<TrackingParams>& _params) override {
        std::optional<Params> params;
        if (_params) {
            params.emplace();
            for (const auto& [key, value] : *_params)
                params->emplace_back(key, value);
        }
        m_Log.push_back({m_Name, _event, params});
    }
    std::string ToString() const override { return "Tests.RecordingService"; }

private:
    std::string m_Name;
    std::vector<Sent>& m_Log;
};

// Both services write to the same log, so the order between services is checked as well: the lobby
// load must reach marketing first and attribution second.
class AppContentTrackingTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = AppContent::Instance();
        context->Init();
        manager = Make<TrackingManager>();
        // The SDK constant decides which events reach a service. An event meant for one SDK leaves
        // one entry in the log, an event meant for both leaves two.
        manager->RegisterTrackableSDK(TrackingConstants::SDK_LEANPLUM,
                                      Make<RecordingService>("marketing", log));
        manager->RegisterTrackableSDK(TrackingConstants::SDK_APPS_FLYER,
                                      Make<RecordingService>("attribution", log));
        context->TrackingManager = manager;
    }
    // Disposes the manager through the fixture's own pointer, which still holds it when a test has
    // reset the context's pointer. Both pointers are dropped before the engine's own teardown.
    void TearDown() override {
        manager->Dispose();
        manager.reset();
        context.reset();
        EngineTest::TearDown();
    }

    std::shared_ptr<AppContent> context;
    std::shared_ptr<TrackingManager> manager;
    std::vector<Sent> log;
};

// Expected entry for the marketing service. Left out, the parameters mean that no table was
// passed, not that an empty one was.
Sent Marketing(std::string event, std::optional<Params> params = std::nullopt) {
    return {"marketing", std::move(event), std::move(params)};
}

// Runs each operation alone and compares the complete log, so a missing, extra or swapped event
// fails. Keys must match to the letter: the launch event carries "Campaign " with a trailing blank
// and "UserState", while the fail and success events by key carry "Campaign" and "User State". The
// largest unsigned 64-bit amount would come out changed if it passed through a double or a signed
// integer.
TEST_F(AppContentTrackingTest, EveryOperationSendsItsEventWithItsParametersInOrderToItsServices) {
    const Params source{{"Source", Value("n/a")}};
    // Failures add Error after Source; the reverse order would not match.
    const Params sourceAndError{{"Source", Value("n/a")}, {"Error", Value("n/a")}};
    // Shared by the two cases that pass the caller's own table. Its entries must arrive unchanged
    // and with nothing added, and 3 is an int32_t here as it is in the expected value.
    auto caller = Make<TrackingParams>();
    (*caller)["Promo-Key"] = std::string("K9");
    (*caller)["Reason"] = int32_t{3};

    struct Case {
        const char* name;
        // Receives the context from the loop. The navigation case ignores it, because
        // NavigationTrackingCalls reaches the same services without being handed a context.
        std::function<void(AppContent&)> call;
        // The whole log after the call, in sending order. It is empty where nothing may be sent:
        // for an unlisted network, an empty name, or "MoPub" with the wrong case.
        std::vector<Sent> sent;
    } cases[] = {
        {"ad start mopub",
         [](AppContent& c) { c.TrackAdStart("mopub"); },
         {Marketing("MOPUB_VIDEO_START", source)}},
        {"ad start appnexus",
         [](AppContent& c) { c.TrackAdStart("appnexus"); },
         {Marketing("APPNEXUS_INTERSTITIAL_START", source)}},
        {"ad success mopub",
         [](AppContent& c) { c.TrackAdSuccess("mopub"); },
         {Marketing("MOPUB_VIDEO_COMPLETE", source)}},
        {"ad success appnexus",
         [](AppContent& c) { c.TrackAdSuccess("appnexus"); },
         {Marketing("APPNEXUS_INTERSTITIAL_COMPLETE", source)}},
        {"ad failure mopub",
         [](AppContent& c) { c.TrackAdFailure("mopub"); },
         {Marketing("MOPUB_VIDEO_ERROR", sourceAndError)}},
        {"ad failure appnexus",
         [](AppContent& c) { c.TrackAdFailure("appnexus"); },
         {Marketing("APPNEXUS_INTERSTITIAL_ERROR", sourceAndError)}},
        {"ad failure of another network", [](AppContent& c) { c.TrackAdFailure("vungle"); }, {}},
        {"ad start without a network", [](AppContent& c) { c.TrackAdStart(""); }, {}},
        {"ad network names are exact", [](AppContent& c) { c.TrackAdSuccess("MoPub"); }, {}},
        {"catch-all ad",
         [](AppContent& c) { c.TrackCatchAllAdComplete(); },
         {Marketing("CATCHALL_AD_DISPLAYED", source)}},
        {"lobby load",
         [](AppContent& c) { c.TrackAppLobbyLoad(); },
         {Marketing("APP_LOBBY_LOAD"), {"attribution", "APP_LOBBY_LOAD", std::nullopt}}},
        {"launch promo",
         [](AppContent& c) { c.TrackLaunchPromo("P1"); },
         {Marketing("PROMO_LAUNCH", Params{{"Promo-Key", Value("P1")},
                                           {"Media-Source", Value("")},
                                           {"Campaign ", Value("")},
                                           {"UserState", Value("Recognized")}})}},
        {"promo fail by key",
         [](AppContent& c) { c.TrackPromoFail("P2", "Expired"); },
         {Marketing("PROMO_FAIL", Params{{"Error Description", Value("Expired")},
                                         {"Promo-Key", Value("P2")},
                                         {"Media-Source", Value("")},
                                         {"Campaign", Value("")},
                                         {"User State", Value("Recognized")}})}},
        {"promo success by key",
         [](AppContent& c) { c.TrackPromoSuccess("P3"); },
         {Marketing("PROMO_SUCCESS", Params{{"Promo-Key", Value("P3")},
                                            {"Media-Source", Value("")},
                                            {"Campaign", Value("")},
                                            {"User State", Value("Recognized")}})}},
        {"promo fail with the caller's table",
         [caller](AppContent& c) { c.TrackPromoFail(caller); },
         {Marketing("PROMO_FAIL", Params{{"Promo-Key", Value("K9")}, {"Reason", Value(int32_t{3})}})}},
        {"promo success with the caller's table",
         [caller](AppContent& c) { c.TrackPromoSuccess(caller); },
         {Marketing("PROMO_SUCCESS", Params{{"Promo-Key", Value("K9")}, {"Reason", Value(int32_t{3})}})}},
        {"no cash is still sent",
         [](AppContent& c) { c.TrackCatchAllWinCash(0); },
         {Marketing("CATCHALL_WINCASH", Params{{"Won", Value(uint64_t{0})}})}},
        {"cash keeps all 64 bits",
         [](AppContent& c) { c.TrackCatchAllWinCash(std::numeric_limits<uint64_t>::max()); },
         {Marketing("CATCHALL_WINCASH", Params{{"Won", Value(std::numeric_limits<uint64_t>::max())}})}},
        {"account",
         [](AppContent& c) { c.TrackCatchAllVexloAccount(); },
         {Marketing("CATCHALL_VEXLOACCOUNT")}},
        {"facebook account",
         [](AppContent& c) { c.TrackCatchAllFBAccount(); },
         {Marketing("CATCHALL_FBACCOUNT")}},
        {"redeem", [](AppContent& c) { c.TrackCatchAllRedeem(); }, {Marketing("CATCHALL_REDEEM")}},
        {"token exchange",
         [](AppContent& c) { c.TrackMainMenuTokenExchange(); },
         {Marketing("MAINMENU_TOKEN_EXCHANGE")}},
        {"registered",
         [](AppContent& c) { c.TrackCatchAllUserRegistered(); },
         {Marketing("CATCHALL_USERREGISTERED")}},
        {"big win",
         [](AppContent& c) { c.TrackCatchAllBigWinTokens(); },
         {Marketing("CATCHALL_BIGWIN_TOKENS")}},
        {"lotto card",
         [](AppContent& c) { c.TrackCatchAllLottoCardComplete(); },
         {Marketing("CATCHALL_LOTTOCARDCOMPLETE")}},
        {"scratch card",
         [](AppContent& c) { c.TrackCatchAllScratchCardComplete(); },
         {Marketing("CATCHALL_SCRATCHCARDCOMPLETE")}},
        {"navigation rewards",
         [](AppContent&) { NavigationTrackingCalls().MainmenuRewards(); },
         {Marketing("MAINMENU_REWARDS")}},
    };
    for (const auto& c : cases) {
        // Without this, a case would also see the events of the cases before it.
        log.clear();
        c.call(*context);
        // EXPECT rather than ASSERT, so one failing case does not hide the results of those after
        // it.
        EXPECT_EQ(log, c.sent) << c.name;
    }
    // The caller's table went out as it was given.
    EXPECT_EQ(caller->Count(), 2u);
}

// User type 0 is reported as Unrecognized in all three promo events that are built from a key, and
// type 2 as Recognized.
TEST_F(AppContentTrackingTest, PromoEventsNameAGuestUnrecognized) {
    context->UserData()->SetUserType(0);
    context->TrackLaunchPromo("P");
    context->TrackPromoFail("P", "E");
    context->TrackPromoSuccess("P");
    // Must stop the test on failure, since the lines below index the log up to entry 2.
    ASSERT_EQ(log.size(), 3u);
    // back() relies on the user state being the last parameter of each promo event.
    EXPECT_EQ(log[0].params->back(), (std::pair<std::string, Value>{"UserState", Value("Unrecognized")}));
    EXPECT_EQ(log[1].params->back(), (std::pair<std::string, Value>{"User State", Value("Unrecognized")}));
    EXPECT_EQ(log[2].params->back(), (std::pair<std::string, Value>{"User State", Value("Unrecognized")}));

    // The change shows at once, so the state follows the current user type and is not fixed at the
    // first event.
    context->UserData()->SetUserType(2);
    EXPECT_EQ(context->UserStateForTracking(), "Recognized");
}

// Seven calls give seven events, but not one each. A success on mopub sends its own event and then
// the catch-all, a success on the unlisted vungle sends the catch-all alone, an expired ad counts
// as an error of its network, and a timeout without a network sends nothing.
TEST_F(AppContentTrackingTest, AdEventsTrackPerNetworkAndTheShowSuccessAlsoTheCatchAll) {
    context->HandleAdShowStart("appnexus");
    EXPECT_TRUE(context->WasAwayForAd());
    context->HandleAdShowSuccess("mopub");
    context->HandleAdShowSuccess("vungle");
    context->HandleAdLoadFailure("mopub");
    context->HandleAdShowFailure("appnexus");
    context->HandleAdExpire("mopub");
    context->HandleAdTimeout("");
    std::vector<std::string> events;
    // Only the names are compared here; the parameters of these events are checked in the table
    // test.
    for (const auto& s : log)
        events.push_back(s.event);
    EXPECT_EQ(events,
              (std::vector<std::string>{"APPNEXUS_INTERSTITIAL_START", "MOPUB_VIDEO_COMPLETE",
                                        "CATCHALL_AD_DISPLAYED", "CATCHALL_AD_DISPLAYED", "MOPUB_VIDEO_ERROR",
                                        "APPNEXUS_INTERSTITIAL_ERROR", "MOPUB_VIDEO_ERROR"}));
}

// The tracking name is upper-cased and put in at each placeholder, and blanks become underscores
// in the whole result: "start {TRACKING_NAME} now" with "a b" gives "start_A_B_now". The
// template's own letters keep their case, and a placeholder inside the name is not filled again.
TEST_F(AppContentTrackingTest, TrackingNamesFillTheirTemplate) {
    struct Case {
        const char* eventTemplate;
        const char* trackingName;
        const char* event;
    } cases[] = {
        {TrackingConstants::TILE_COMPLETE_EVENT, "Power Ball", "TILE_COMPLETED_POWER_BALL"},
        {TrackingConstants::LOTTO_GAMEPLAY_START, "keno", "Gameplay_KENO_Start"},
        {"start {TRACKING_NAME} now", "a b", "start_A_B_now"},
        {"{TRACKING_NAME}-{TRACKING_NAME}", "x{TRACKING_NAME}", "X{TRACKING_NAME}-X{TRACKING_NAME}"},
        {"PLAIN EVENT", "x", "PLAIN_EVENT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppContent::TrackingEventName(c.eventTemplate, c.trackingName), c.event) << c.eventTemplate;
}

TEST_F(AppContentTrackingTest, NothingIsSentWithoutATrackingManager) {
    // Clears only the context's pointer. The fixture's manager and its services stay alive, so an
    // event that still got through would show in the log.
    context->TrackingManager.reset();
    context->TrackAppLobbyLoad();
    context->TrackCatchAllRedeem();
    NavigationTrackingCalls().MainmenuRewards();
    EXPECT_TRUE(log.empty());
}

}  // namespace
