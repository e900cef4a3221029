#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "platform/facebook/FacebookSDKStandIn.h"
#include "platform/facebook/IFacebookSDK.h"

using Platform::Facebook::FacebookResult;
using Platform::Facebook::FacebookSDK;
using Platform::Facebook::FacebookSDKStandIn;
using Platform::Facebook::HttpMethod;

namespace {

// Set-up runs the base first and tear-down runs it last, so the fixture takes and drops its own
// reference while the base's set-up is in force.
class FacebookSDKStandInTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sdk = Make<FacebookSDKStandIn>();
        FacebookSDK::SetCurrent(sdk);
    }
    void TearDown() override {
        sdk.reset();
        EngineTest::TearDown();
    }

    // Sends a Graph request and runs frames until it is answered.
    std::optional<FacebookResult> Graph(const std::string& query, HttpMethod method = HttpMethod::GET) {
        // The callback shares ownership of the slot, so a request that is never answered, or is
        // answered after this helper returns, can't write to a dead local.
        auto answer = std::make_shared<std::optional<FacebookResult>>();
        sdk->API(query, method, [answer](const FacebookResult& r) { *answer = r; });
        // An unscripted answer is due at the next frame, so a result still empty after two frames
        // means silence, which is different from a result carrying an Error.
        Frames(2);
        return *answer;
    }

    void LogIn(const std::vector<std::string>& scope) {
        bool answered = false;
        // The callback writes to a local by reference, so use this helper only while the scripted
        // log-in reply comes within the single frame run below.
        sdk->LogInWithReadPermissions(scope, [&answered](const FacebookResult&) { answered = true; });
        Frames(1);
        ASSERT_TRUE(answered);
    }

    std::shared_ptr<FacebookSDKStandIn> sdk;
};

TEST_F(FacebookSDKStandInTest, InitAnswersAfterItsDelayOrNever) {
    struct Case {
        FacebookSDKStandIn::InitReply reply;
        double delay;
        bool answeredBefore, answeredAfter, initialized;
    };
    using R = FacebookSDKStandIn::InitReply;
    // With a delay of 2.0 the checks fall at 1.9 seconds (still silent) and 2.1 seconds
    // (answered). With no delay the first check comes after 0.02 seconds, when a reply is already
    // expected unless it is Never.
    const Case cases[] = {
        {R::Initialize, 0, true, true, true},
        {R::Initialize, 2.0, false, true, true},
        {R::StayUninitialized, 1.0, false, true, false},
        {R::Never, 0, false, false, false},
    };
    for (const Case& c : cases) {
        auto stand = Make<FacebookSDKStandIn>();
        stand->SetInitReply(c.reply, c.delay);
        bool answered = false;
        stand->Init([&answered] { answered = true; });
        EXPECT_FALSE(answered) << "never inside the call";
        Advance(c.delay > 0 ? c.delay - 0.1 : 0.02);
        EXPECT_EQ(answered, c.answeredBefore) << static_cast<int>(c.reply) << " " << c.delay;
        Advance(0.2);
        EXPECT_EQ(answered, c.answeredAfter);
        EXPECT_EQ(stand->IsInitialized(), c.initialized);
    }
}

TEST_F(FacebookSDKStandInTest, LogInGrantsTheScopeButTheDeclinedPermissions) {
    // A declined permission isn't left out of the answer: it is listed with the status "declined",
    // so a caller has to read the status and not just look for the name.
    sdk->SetDeclinedPermissions({"user_friends"});
    LogIn({"email", "public_profile", "user_friends"});
    EXPECT_TRUE(sdk->IsLoggedIn());
    auto answer = Graph("/me/permissions");
    ASSERT_TRUE(answer && !answer->Error);
    EXPECT_EQ(answer->RawResult,
              "{\"data\":[{\"permission\":\"email\",\"status\":\"granted\"},"
              "{\"permission\":\"public_profile\",\"status\":\"granted\"},"
              "{\"permission\":\"user_friends\",\"status\":\"declined\"}]}");
}

TEST_F(FacebookSDKStandInTest, LogInOutcomes) {
    using R = FacebookSDKStandIn::LogInReply;
    struct Case {
        R reply;
        bool answered, error, loggedIn;
    };
    const Case cases[] = {
        {R::Grant, true, false, true},
        {R::Cancel, true, false, false},
        {R::Error, true, true, false},
        {R::Never, false, false, false},
    };
    for (const Case& c : cases) {
        sdk->LogOut();
        sdk->SetLogInReply(c.reply);
        std::optional<FacebookResult> answer;
        sdk->LogInWithReadPermissions({"email"}, [&answer](const FacebookResult& r) { answer = r; });
        Frames(2);
        EXPECT_EQ(answer.has_value(), c.answered) << static_cast<int>(c.reply);
        // Cancel gives an answer with no error while the player stays logged out, so the absence
        // of an error alone doesn't prove a log-in.
        if (answer) {
            EXPECT_EQ(answer->Error.has_value(), c.error);
        }
        EXPECT_EQ(sdk->IsLoggedIn(), c.loggedIn);
    }
}

TEST_F(FacebookSDKStandInTest, GraphReadsAnswerFromTheFixtures) {
    sdk->SetFriends({{"1", "Ann", "One"}, {"2", "Bob", "Two"}, {"3", "Cy", "Three"}});
    sdk->SetAppRequests({"{\"id\":\"77_123\",\"message\":\"A gift\"}"});
    LogIn({"email", "public_profile", "user_friends"});

    auto me = Graph("/me?fields=id,email,token_for_business,first_name,last_name");
    ASSERT_TRUE(me && !me->Error);
    // The query asks for email, but the default profile shares none, so the key is missing from
    // the answer instead of being null or empty.
    EXPECT_EQ(me->RawResult,
              "{\"id\":\"123\",\"token_for_business\":\"business-123\",\"first_name\":\"Sam\",\"last_name\":"
              "\"Player\"}");

    auto friends = Graph("/me/friends?fields=first_name,last_name&limit=2");
    ASSERT_TRUE(friends && !friends->Error);
    EXPECT_NE(friends->RawResult.find("\"id\":\"2\""), std::string::npos);
    EXPECT_EQ(friends->RawResult.find("\"id\":\"3\""), std::string::npos) << "the limit holds";
    // The limit cuts the list, not the total: two of the three friends are listed while
    // total_count stays 3.
    EXPECT_NE(friends->RawResult.find("\"total_count\":3"), std::string::npos);

    auto picture = Graph("/123/picture?width=146&height=120");
    ASSERT_TRUE(picture && picture->Texture);
    EXPECT_EQ(picture->Texture->width(), 146);
    EXPECT_EQ(picture->Texture->height(), 120);

    auto requests = Graph("/me/apprequests?fields=id,message");
    ASSERT_TRUE(requests && !requests->Error);
    EXPECT_NE(requests->RawResult.find("\"id\":\"77_123\""), std::string::npos);

    auto deleted = Graph("/77_123", HttpMethod::DELETE);
    ASSERT_TRUE(deleted && !deleted->Error);
    EXPECT_EQ(deleted->RawResult, "{\"success\":true}");
}

TEST_F(FacebookSDKStandInTest, ScriptedGraphFailureAndSilencePerPath) {
    LogIn({"email"});
    // Replies are keyed by the path before "?", so this one applies to "/me?fields=id". It is no
    // prefix match: "/me/permissions" below still answers.
    sdk->SetGraphReply("/me", FacebookSDKStandIn::GraphReply::Error);
    sdk->SetGraphReply("/me/friends", FacebookSDKStandIn::GraphReply::Never);
    auto me = Graph("/me?fields=id");
    ASSERT_TRUE(me);
    EXPECT_TRUE(me->Error);
    EXPECT_FALSE(Graph("/me/friends?limit=10").has_value());
    auto permissions = Graph("/me/permissions");
    ASSERT_TRUE(permissions);
    EXPECT_FALSE(permissions->Error) << "other paths answer as before";
}

TEST_F(FacebookSDKStandInTest, GraphWithoutALoggedInPlayerFails) {
    // Being logged out produces an error through the callback, not silence, so a caller waiting
    // for the answer isn't left hanging.
    auto me = Graph("/me");
    ASSERT_TRUE(me);
    EXPECT_TRUE(me->Error);
}

TEST_F(FacebookSDKStandInTest, RecordsEveryCall) {
    // Null callbacks are passed throughout, and the frames run below bring the answers due, so
    // delivery has to cope with an empty callback as well.
    sdk->Init(nullptr);
    sdk->ActivateApp();
    sdk->LogInWithReadPermissions({"email", "public_profile"}, nullptr);
    sdk->API("/me/permissions", HttpMethod::GET, nullptr);
    sdk->AppRequest("Play with me", {"1", "2"}, "d", "Invite", 0, nullptr);
    sdk->LogAppEvent("LEVEL", 2.5f, {{"k", "v"}});
    Frames(2);
    // Logging out after the frames lets the pending log-in land first; the final check then shows
    // that LogOut ended it.
    sdk->LogOut();
    using C = FacebookSDKStandIn::Call;
    // Arguments are flattened to text: each scope entry is its own argument, while recipients are
    // joined as "1,2", a float prints with six decimals and an event parameter becomes "k=v". A
    // maxRecipients of 0 is recorded as "0".
    const std::vector<C> expected = {
        {"Init", {}},
        {"ActivateApp", {}},
        {"LogInWithReadPermissions", {"email", "public_profile"}},
        {"API", {"/me/permissions", "GET"}},
        {"AppRequest", {"Play with me", "1,2", "d", "Invite", "0"}},
        {"LogAppEvent", {"LEVEL", "2.500000", "k=v"}},
        {"LogOut", {}},
    };
    EXPECT_EQ(sdk->Calls(), expected);
    EXPECT_FALSE(sdk->IsLoggedIn());
}

}  // namespace
