/*
 * Drives promo keys through the queue, the check request and the tracking of its outcome, with a
 * local game server giving the answers. Four of the tests follow one path: keys go into PromoUtil,
 * Run processes them and waits for the callback, and the test then reads the server's received
 * requests, the Result and the events the SDK recorded. PromoUtil's queue and flags are static, so
 * one call in a test sees what the calls before it left. The unreadable-answer test drives
 * CheckPromoService directly instead, and the payload test only parses links.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/promo/CheckPromoService.h"
#include "ads/promo/PromoConstants.h"
#include "ads/promo/PromoLaunchActivityVO.h"
#include "ads/promo/PromoResponseVO.h"
#include "ads/promo/PromoTransactionVO.h"
#include "ads/promo/PromoUtil.h"
#include "devserver/GameServer.h"
#include "framework/core/Settings.h"
#include "server/data/TrackingConstants.h"
#include "server/net/tests/GameServerFixture.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/TrackingManager.h"

namespace {

using Vexlo::Common::Promo::CheckPromoService;
using Vexlo::Common::Promo::PromoResponseVO;
using Vexlo::Common::Promo::PromoUtil;
using Vexlo::Common::Tracking::ITrackableSDK;
using Vexlo::Common::Tracking::TrackingParams;
using Vexlo::DevServer::Answer;

// The server scripts answers, picks fixture cases and counts requests by this path, so it has to
// match the path the service calls.
constexpr const char* CHECK = "/api/1.0/app/check-promo";

// The marketing service as the tracking fan-out sees it: it keeps what it was sent.
class RecordingSDK : public ITrackableSDK {
public:
    // Parameters are kept as an ordered list of pairs, so a test can compare a whole event with
    // one equality check.
    struct Sent {
        std::string event;
        std::vector<std::pair<std::string, std::string>> params;
    };
    // Copies the event instead of keeping the pointer, so later changes to the caller's parameters
    // do not alter the record. A value that is None is written as "(none)", which keeps it apart
    // from an empty string.
    void TrackEvent(const std::string& event, const std::shared_ptr<TrackingParams>& params) override {
        Sent s{event, {}};
        // An event without parameters is still recorded, with an empty list.
        if (params)
            for (const auto& [key, value] : *params)
                s.params.emplace_back(key, value.IsNone() ? "(none)" : *value.TryGet<std::string>());
        sent.push_back(s);
    }
    std::string ToString() const override { return "RecordingSDK"; }
    std::vector<Sent> sent;
};

class PromoUtilTest : public Vexlo::Testing::GameServerFixture {
protected:
    void SetUp() override {
        // The base fixture comes first: the setting below needs the server's address.
        GameServerFixture::SetUp();
        Tarsil::Core::Settings::Set(Vexlo::Common::Promo::PromoConstants::SETTING_SERVER_ENVIRONMENT,
                                    server->BaseURL());
        auto app = Vexlo::Lotto::AppContent::Instance();
        // A new manager for each test, so the recorder registered below hears only what this test
        // tracks.
        app->TrackingManager = Make<Vexlo::Common::Tracking::TrackingManager>();
        sdk = std::make_shared<RecordingSDK>();
        app->TrackingManager->RegisterTrackableSDK(Vexlo::Lotto::Data::TrackingConstants::SDK_LEANPLUM, sdk);
    }
    // Undoes the set-up in reverse: the tracking manager goes before the base fixture does.
    void TearDown() override {
        Vexlo::Lotto::AppContent::Instance()->TrackingManager->Dispose();
        GameServerFixture::TearDown();
    }

    struct Result {
        // Tells a callback that ran with an empty list from one that has not run yet.
        bool called = false;
        std::vector<std::shared_ptr<PromoResponseVO>> responses;
        bool needsUpgrade = false;
    };

    // Runs the queued keys with business units 1 (primary) and 2 (fallback) until the callback ran.
    std::shared_ptr<Result> Run() {
        // Shared with the callback, which captures it by value: the result stays valid even if the
        // callback runs after this method has returned.
        auto result = std::make_shared<Result>();
        PromoUtil::ProcessPendingPromo(
            "G-1", 1, 2, std::nullopt,
            [result](const std::vector<std::shared_ptr<PromoResponseVO>>& r, bool up) {
                result->called = true;
                result->responses = r;
                result->needsUpgrade = up;
            });
        // With nothing queued the callback has already run by now, so the condition holds at its
        // first test.
        RunUntilNetwork([result] { return result->called; });
        return result;
    }

    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& s : sdk->sent)
            out.push_back(s.event);
        return out;
    }

    // Gives the values of one query parameter in the request with that index, counted from 0 since
    // the server's record was last cleared. A missing parameter gives an empty list, an empty one
    // gives a list holding "". An index past the last request throws, so tests assert the count
    // first.
    std::vector<std::string> QueryValues(size_t request, const std::string& key) const {
        std::vector<std::string> out;
        const auto received = server->Http().ReceivedOn(CHECK);
        for (const auto& [k, v] : received.at(request).query)
            if (k == key) out.push_back(v);
        return out;
    }

    std::shared_ptr<RecordingSDK> sdk;
};

TEST_F(PromoUtilTest, KeysAreQueuedOnceAndWithoutTrailingLineBreaks) {
    EXPECT_FALSE(PromoUtil::AddPotentialPromoKey(std::nullopt));
    EXPECT_FALSE(PromoUtil::AddPotentialPromoKey(""));
    // The line breaks are cut before the key is stored, which is why the bare "WINTER" on the next
    // line is a duplicate.
    EXPECT_TRUE(PromoUtil::AddPotentialPromoKey("WINTER\n\n"));
    EXPECT_FALSE(PromoUtil::AddPotentialPromoKey("WINTER"));
    EXPECT_TRUE(PromoUtil::AddPotentialPromoKey("winter")) << "keys are compared with their case";
    // A link with no promo-key and a link with an empty one are both refused.
    EXPECT_FALSE(PromoUtil::AddPotentialPromoKeyViaURL("app://open?tile=3"));
    EXPECT_FALSE(PromoUtil::AddPotentialPromoKeyViaURL("app://open?promo-key="));
    // Of two promo-key values the last one is queued: "B" is then refused as a duplicate, while
    // "A" is still accepted.
    EXPECT_TRUE(PromoUtil::AddPotentialPromoKeyViaURL("app://open?promo-key=A&promo-key=B"));
    EXPECT_FALSE(PromoUtil::AddPotentialPromoKey("B"));
    EXPECT_TRUE(PromoUtil::AddPotentialPromoKey("A"));

    // Three keys and the later "A" are checked one after another, in queue order; then handled.
    server->Http().ClearReceived();
    auto result = Run();
    ASSERT_EQ(server->Http().CountOn(CHECK), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(QueryValues(i, "promo-key").at(0),
                  (std::vector<std::string>{"WINTER", "winter", "B", "A"})[i]);
    EXPECT_EQ(result->responses.size(), 4u);
    EXPECT_FALSE(PromoUtil::IsPromoKeyPending());
    // The queue is empty here, yet the key is refused: handled keys are remembered after they
    // leave the queue.
    EXPECT_FALSE(PromoUtil::AddPotentialPromoKey("WINTER"));
}

TEST_F(PromoUtilTest, TheCheckSendsItsParametersAndANewRequestIdPerSend) {
    PromoUtil::AddPotentialPromoKey("K1");
    auto user = Vexlo::Lotto::AppContent::Instance()->UserData();
    // An empty hash leaves emh out of the query altogether, whereas deeplink is sent with an empty
    // value. The checks below tell the two apart by an empty list and a list holding "".
    user->SetEmailHash("");
    auto result = Run();
    ASSERT_EQ(server->Http().CountOn(CHECK), 1u);
    EXPECT_EQ(QueryValues(0, "gmt"), std::vector<std::string>{"G-1"});
    EXPECT_EQ(QueryValues(0, "businessUnitId"), std::vector<std::string>{"1"});
    EXPECT_EQ(QueryValues(0, "deeplink"), std::vector<std::string>{""});
    EXPECT_TRUE(QueryValues(0, "emh").empty());
    ASSERT_EQ(QueryValues(0, "requestId").size(), 1u);

    // The answer's lists link back to it; it keeps the key asked about.
    ASSERT_EQ(result->responses.size(), 1u);
    const auto& response = result->responses[0];
    EXPECT_EQ(response->PromoKey(), "K1");
    ASSERT_EQ(response->GetLaunchActivities().size(), 1u);
    EXPECT_EQ(response->GetLaunchActivities()[0]->Type, "lobby");
    // The back link is weak, so a response and the entries it holds do not keep each other alive;
    // the check compares the pointers, not the contents.
    EXPECT_EQ(response->GetLaunchActivities()[0]->PromoResponseVO.lock(), response);
    ASSERT_EQ(response->GetTransactions().size(), 1u);
    EXPECT_EQ(response->GetTransactions()[0]->Type, "tokens");
    EXPECT_EQ(response->GetTransactions()[0]->PromoResponseVO.lock(), response);
    ASSERT_EQ(sdk->sent.size(), 1u);
    EXPECT_EQ(sdk->sent[0].event, "PROMO_SUCCESS");
    EXPECT_EQ(sdk->sent[0].params, (std::vector<std::pair<std::string, std::string>>{{"Promo-Key", "K1"}}));

    // A retried send (the server timing out the first) carries a new id.
    server->Http().ScriptNext(CHECK, Answer::Status(503));
    // A new key is needed, as K1 is already handled. Request 0 was K1's, request 1 is K2's send
    // answered with 503, and request 2 is the retry; hence at least three requests and the
    // comparison of 1 with 2.
    PromoUtil::AddPotentialPromoKey("K2");
    Run();
    const auto all = server->Http().ReceivedOn(CHECK);
    ASSERT_GE(all.size(), 3u);
    EXPECT_NE(QueryValues(1, "requestId"), QueryValues(2, "requestId"));
}

// An answer that does not read (a web page with status 200, a cut body) is a failure that says why,
// not an accepted key with error code 0.
TEST_F(PromoUtilTest, AnUnreadableAnswerFailsTheCheck) {
    // The cut body is the telling case: it already shows errorCode 0 before it breaks off, so a
    // reader that kept partial values would report an accepted key.
    const Answer answers[] = {
        Answer::Text("<html><body>Gateway says hello</body></html>", "text/html"),
        Answer::Json(R"({"errorCode":0,"launchActivities":[{"type":"lob)"),
        Answer::Text(""),
    };
    for (const auto& answer : answers) {
        server->Http().ScriptNext(CHECK, answer);
        auto service = Make<CheckPromoService>("K", 1, std::string("G-1"), std::nullopt);
        // Stays empty until one of the two listeners runs, which is what the wait below looks for.
        auto outcome = std::make_shared<std::string>();
        service->OnSuccess.Add(service.get(), [outcome] { *outcome = "success"; });
        service->OnFailure.Add(service.get(), [outcome] { *outcome = "failure"; });
        service->Call();
        RunUntilNetwork([outcome] { return !outcome->empty(); });
        EXPECT_EQ(*outcome, "failure") << answer.body;
        EXPECT_FALSE(service->IsValidResponse());
        // The code must not be 0, since 0 is what an accepted key carries.
        EXPECT_EQ(service->PromoResponse()->ErrorCode, -1);
        EXPECT_FALSE(service->PromoResponse()->ErrorDescription.empty());
        EXPECT_TRUE(service->PromoResponse()->GetLaunchActivities().empty());
        service->Dispose();
    }
}

TEST_F(PromoUtilTest, ARefusedKeyIsCheckedOnceMoreUnderTheFallbackUnit) {
    // 201 under the primary unit, accepted under the fallback one.
    server->Http().ScriptNext(
        CHECK, Answer::Json(R"({"errorCode":201,"errorDescription":"Invalid promotion key"})"));
    // Only the next request gets the scripted refusal; the second one, under unit 2, gets the
    // server's usual answer.
    PromoUtil::AddPotentialPromoKey("K");
    auto result = Run();
    ASSERT_EQ(server->Http().CountOn(CHECK), 2u);
    EXPECT_EQ(QueryValues(0, "businessUnitId"), std::vector<std::string>{"1"});
    EXPECT_EQ(QueryValues(1, "businessUnitId"), std::vector<std::string>{"2"});
    // The first refusal is tracked even though the key is accepted afterwards, but only the
    // accepted answer reaches the callback's list.
    EXPECT_EQ(Events(), (std::vector<std::string>{"PROMO_FAIL", "PROMO_SUCCESS"}));
    EXPECT_EQ(sdk->sent[0].params, (std::vector<std::pair<std::string, std::string>>{
                                       {"Promo-Key", "K"}, {"Error", "Invalid promotion key"}}));
    EXPECT_EQ(result->responses.size(), 1u);
    EXPECT_FALSE(result->needsUpgrade);
}

TEST_F(PromoUtilTest, AGuestRefusedTwiceNeedsAnUpgradeAndIsQueuedAgainAfterIt) {
    // The case applies to every request on the path, unlike a scripted answer, so the primary and
    // the fallback unit both refuse.
    server->SetCase(CHECK, "guest");
    PromoUtil::AddPotentialPromoKey("G");
    auto result = Run();
    EXPECT_EQ(server->Http().CountOn(CHECK), 2u);
    EXPECT_EQ(Events(), (std::vector<std::string>{"PROMO_FAIL", "PROMO_FAIL"}));
    EXPECT_TRUE(result->needsUpgrade);
    EXPECT_TRUE(result->responses.empty());
    // A key refused this way leaves the pending queue and waits in the errored list.
    EXPECT_EQ(PromoUtil::sz_ErroredPromos, std::vector<std::string>{"G"});
    EXPECT_FALSE(PromoUtil::IsPromoKeyPending());

    // Puts the errored key back in the queue and clears the upgrade flag, so the key can be tried
    // again.
    PromoUtil::MarkPromoForRetry();
    EXPECT_TRUE(PromoUtil::IsPromoKeyPending());
    EXPECT_FALSE(PromoUtil::m_userNeedsUpgrade);

    // With nothing queued, the callback comes at once with an empty list and the current flag.
    PromoUtil::sz_PendingPromo.clear();
    auto empty = Run();
    EXPECT_TRUE(empty->called);
    EXPECT_TRUE(empty->responses.empty());
    EXPECT_FALSE(empty->needsUpgrade);
}

TEST_F(PromoUtilTest, PayloadIdentitiesAlreadyTakenComeBackAbsent) {
    std::optional<std::string> gmt, email, hash;
    // gmt wins over e when a link has both, and the e-mail is read from em here and from email
    // further down.
    PromoUtil::GetGMTandEmailFromPayload(std::string("app://x?gmt=A&e=B&em=m@x.io&emh=H"), gmt, email, hash);
    EXPECT_EQ(gmt, "A");
    EXPECT_EQ(email, "m@x.io");
    EXPECT_EQ(hash, "H");
    // The same variables are passed again: the address left by the first call has to be reset, not
    // kept, when the link has none.
    PromoUtil::GetGMTandEmailFromPayload(std::string("app://x?e=B"), gmt, email, hash);
    EXPECT_EQ(gmt, "B");
    EXPECT_FALSE(email);

    // Only the gmt value "A" is marked. The next link's gmt therefore comes back absent, while its
    // e-mail, never marked, is still returned.
    PromoUtil::MarkGMTandEmailAsHandled("A", std::nullopt, "");
    PromoUtil::GetGMTandEmailFromPayload(std::string("app://x?gmt=A&email=m@x.io"), gmt, email, hash);
    EXPECT_FALSE(gmt);
    EXPECT_EQ(email, "m@x.io");
}

}  // namespace
