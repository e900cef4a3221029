/*
 * Runs the sweeps check end to end: an AppNexusKeywordProvider posts to the fixture's local
 * server, and the tests compare the request received there and the keywords handed to the
 * callback. A test makes a provider, starts a call through Ask and pumps the network until the
 * shared Delivery is marked done. Special answers are scripted before the call starts, since the
 * server hands them out as requests arrive. A usable reply gives six keywords in a fixed order,
 * and a failed call still answers, with an empty set.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ads/appnexus/AppNexusKeywordProvider.h"
#include "ads/appnexus/AppNexusUserDataVO.h"
#include "ads/appnexus/CheckSweepsService.h"
#include "devserver/GameServer.h"
#include "framework/core/Settings.h"
#include "server/net/tests/GameServerFixture.h"

namespace {

using Tarsil::Ads::Network::KeywordMap;
using Tarsil::Ads::Network::KeywordText;
using Tarsil::Ads::NetworkAppNexus::AppNexusKeywordProvider;
using Tarsil::Ads::NetworkAppNexus::AppNexusUserDataVO;
using Tarsil::Ads::NetworkAppNexus::CheckSweepsService;
using Vexlo::DevServer::Answer;

constexpr const char* PATH = "/check-sweeps";

// The keywords a call delivered, as "key=value" in order; none until it answered.
struct Delivery {
    // A failed call delivers no keywords either, so only this flag tells an empty answer from one
    // still pending.
    bool done = false;
    std::vector<std::string> keywords;
};

class CheckSweepsTest : public Vexlo::Testing::GameServerFixture {
protected:
    // The base set-up has to run first, because the base URL setting is read from its server.
    void SetUp() override {
        GameServerFixture::SetUp();
        Tarsil::Core::Settings::Set(CheckSweepsService::SETTING_BASE_URL, server->BaseURL());
        Tarsil::Core::Settings::Set(AppNexusKeywordProvider::SETTING_PT3_HOST, "sweeps.example.test");
    }
    // Only the address id varies between tests; it ends up in the e_cookie field, while "OAT-7" is
    // sent as gmt and the hash comes back as pt8.
    std::shared_ptr<AppNexusKeywordProvider> Provider(const std::string& addressId) {
        return Make<AppNexusKeywordProvider>(
            Make<AppNexusUserDataVO>("n/a", "n/a", "HASH@privacy.test", "OAT-7", addressId));
    }
    static std::shared_ptr<Delivery> Ask(AppNexusKeywordProvider& provider) {
        auto delivery = std::make_shared<Delivery>();
        // The callback shares ownership of the Delivery, so a late answer still has a valid place
        // to write to.
        provider.GetKeywords([delivery](const KeywordMap& map) {
            delivery->done = true;
            for (const auto& [key, value] : map)
                delivery->keywords.push_back(key + "=" + KeywordText(value));
        });
        return delivery;
    }
};

TEST_F(CheckSweepsTest, TheCallPostsItsFieldsInOrderAndTheReplyGivesTheKeywords) {
    // Nothing is scripted here, so sweeps=1 and EG-LOCAL come from the server's own default reply.
    auto provider = Provider("12345");
    auto delivery = Ask(*provider);
    RunUntilNetwork([delivery] { return delivery->done; });
    EXPECT_EQ(delivery->keywords,
              (std::vector<std::string>{"age=n/a", "gender=n/a", "pt8=HASH@privacy.test", "sweeps=1",
                                        "pt1=EG-LOCAL", "pt3=sweeps.example.test"}));
    const auto received = server->Http().ReceivedOn(PATH);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_TRUE(received[0].queryString.empty());
    EXPECT_EQ(received[0].body, "gmt=OAT-7&e_cookie=peAYWlkfjEyMzQ1");
    EXPECT_EQ(provider->CallsInFlight(), 0u);
}

TEST_F(CheckSweepsTest, AMissingAddressIdStillSendsTheCookieOfItsPrefix) {
    EXPECT_EQ(CheckSweepsService::EncodeCookie(""), "peAYWlkfg==");
    // A reply of "success" alone: no incentive, no e_gmt.
    server->Http().ScriptNext(PATH, Answer::Json(R"({"success": true})"));
    auto provider = Provider("");
    auto delivery = Ask(*provider);
    RunUntilNetwork([delivery] { return delivery->done; });
    const auto received = server->Http().ReceivedOn(PATH);
    ASSERT_EQ(received.size(), 1u);
    // The cookie's two trailing "=" signs travel as %3D%3D, because a bare "=" separates name and
    // value in a form body.
    EXPECT_EQ(received[0].body, "gmt=OAT-7&e_cookie=peAYWlkfg%3D%3D");
    // Fields absent from the reply do not shorten the set: sweeps falls back to 0 and pt1 to empty
    // text. The assertion also guards the indexing below.
    ASSERT_EQ(delivery->keywords.size(), 6u);
    EXPECT_EQ(delivery->keywords[3], "sweeps=0");
    EXPECT_EQ(delivery->keywords[4], "pt1=");
}

TEST_F(CheckSweepsTest, EveryFailureDeliversAnEmptySet) {
    struct Case {
        const char* name;
        std::function<void(Vexlo::DevServer::GameServer&)> script;
    };
    const std::vector<Case> cases = {{"refused", [](auto& s) { s.SetCase(PATH, "refused"); }},
                                     {"not-json", [](auto& s) { s.SetCase(PATH, "not-json"); }},
                                     {"server error", [](auto& s) {
                                          // One 500 for each of the three attempts; with fewer, a
                                          // retry would get a normal answer and deliver keywords.
                                          for (int i = 0; i < 3; ++i)
                                              s.Http().ScriptNext(PATH, Answer::Status(500, "down"));
                                      }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server outlives each round of the loop, so the case chosen by the previous round is
        // cleared first.
        server->SetCase(PATH, "");
        c.script(*server);
        auto provider = Provider("1");
        auto delivery = Ask(*provider);
        RunUntilNetwork([delivery] { return delivery->done; });
        EXPECT_TRUE(delivery->keywords.empty());
    }
}

TEST_F(CheckSweepsTest, ATimeOutOrAClosedPortDeliversAnEmptySet) {
    for (int i = 0; i < 3; ++i)
        server->Http().ScriptNext(PATH, Answer::Json(R"({"success": true})").Stall());
    auto provider = Provider("1");
    auto stalled = Ask(*provider);
    // Three attempts of 20 seconds each, half a second apart.
    for (int i = 0; i < 80 && !stalled->done; ++i) {
        Advance(1);
        // The condition already holds, so this does not wait for the answer that is being held
        // back.
        RunUntilNetwork([] { return true; });
    }
    EXPECT_TRUE(stalled->done);
    EXPECT_TRUE(stalled->keywords.empty());
    server->Http().ReleaseStalled();

    // The same provider is used again, so this call reaches the closed port only if the base URL
    // is read for each call.
    Tarsil::Core::Settings::Set(CheckSweepsService::SETTING_BASE_URL, "http://127.0.0.1:1");
    auto refused = Ask(*provider);
    RunUntilNetwork([refused] { return refused->done; });
    EXPECT_TRUE(refused->keywords.empty());
}

TEST_F(CheckSweepsTest, TwoCallsInFlightAnswerTheirOwnCallbacks) {
    server->Http().ScriptNext(PATH,
                              Answer::Json(R"({"success": true, "allowed_incent": false, "e_gmt": "A"})"));
    // A false "success" alone must empty the set, even though allowed_incent is true.
    server->Http().ScriptNext(PATH, Answer::Json(R"({"success": false, "allowed_incent": true})"));
    auto provider = Provider("9");
    auto first = Ask(*provider);
    auto second = Ask(*provider);
    // Both calls are counted before the network is pumped, which proves that they overlap.
    EXPECT_EQ(provider->CallsInFlight(), 2u);
    RunUntilNetwork([first, second] { return first->done && second->done; });
    EXPECT_EQ(first->keywords.at(4), "pt1=A");
    EXPECT_EQ(first->keywords.at(3), "sweeps=0");
    EXPECT_TRUE(second->keywords.empty());
}

}  // namespace
