/*
 * Runs 1.0 protocol services against a local development server and checks both directions: what
 * the request carried, and how the answer was read. A test picks or scripts the server's answer,
 * runs the call to its end with CallAndWait, then looks at the service, at the requests the server
 * received and at the AppContent singleton. That singleton keeps the loaded configuration and the
 * captured cookie from one call to the next, so the order of calls inside a test matters. Tests
 * about the verifier or encryption load a configuration first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/Server.h"
#include "engine/graphics/Texture2D.h"
#include "engine/net/Uri.h"
#include "framework/util/MD5Util.h"
#include "server/data/AppDataVO.h"
#include "server/net/BaseLottoService.h"
#include "server/net/GameServerProtocol.h"
#include "server/net/services/DownloadTextureService.h"
#include "server/net/services/LoadServerDataService.h"
#include "server/net/services/PrismolLoginService.h"
#include "server/net/services/RedeemVexloBonusService.h"
#include "server/net/services/SetTutorialFlagService.h"
#include "server/net/tests/GameServerFixture.h"
#include "shell/context/ServiceRequestUtil.h"

namespace {

using namespace Vexlo::Lotto::Net;
using Vexlo::DevServer::Answer;
using Vexlo::DevServer::GameServer;
using Vexlo::Lotto::AppContent;

const std::vector<unsigned char> PNG_1X1 = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x89, 0x99,
    0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

class ProtocolV1Test : public Vexlo::Testing::GameServerFixture {
protected:
    // Loads the configuration of the server's options, as the boot sequence does.
    void LoadConfiguration(const GameServer::Options& options) {
        // The options must be in place before the call below, because the answer to that call is
        // how the client learns of them.
        server->SetOptions(options);
        // A failed ASSERT leaves just this helper, not the test that called it, so the test's own
        // checks still run afterwards.
        ASSERT_TRUE(CallAndWait(Make<LoadServerDataService>("1.0.0")).succeeded);
        ASSERT_TRUE(AppContent::Instance()->AppData && AppContent::Instance()->AppData->Launch);
        // Forgets the configuration request, so that a test can count and index its own requests
        // from 0.
        server->Http().ClearReceived();
    }
};

TEST_F(ProtocolV1Test, SendsRequestIdVersionHeaderAndPlayerIdsAndCapturesTheCookiePairOnly) {
    // Two calls are needed: the first goes out without a cookie and brings one back, the second
    // shows that the cookie is returned and that the request counter has moved on.
    EXPECT_TRUE(CallAndWait(Make<RedeemVexloBonusService>("G-1", "a@b.c")).succeeded);
    EXPECT_TRUE(CallAndWait(Make<SetTutorialFlagService>("G-1", "a@b.c", "intro", false)).succeeded);
    auto received = server->Http().Received();
    ASSERT_EQ(received.size(), 2u);
    const auto& first = received[0];
    EXPECT_EQ(first.Header("serverVersion"), "1.5");
    EXPECT_EQ(first.Query("gmt"), "G-1");
    EXPECT_EQ(first.Query("uuid"), "G-1");
    EXPECT_EQ(first.Query("emh"), "E-1");
    EXPECT_FALSE(first.Query("verifier")) << "no configuration asks for the verifier yet";
    EXPECT_FALSE(first.Header("COOKIE"));
    // Compared relative to the first call, since the counter's starting value is not fixed here;
    // with 41 in the first request the second must send 42.
    EXPECT_EQ(std::stoll(*received[1].Query("requestId")), std::stoll(*first.Query("requestId")) + 1);
    // A boolean travels as a capitalised word, not as false or 0.
    EXPECT_EQ(received[1].Query("flag"), "False");

    // The cookie comes back as its name=value pair, without the attributes.
    EXPECT_EQ(AppContent::Instance()->SetCookieResponseHeader, server->CookiePair());
    EXPECT_EQ(received[1].Header("COOKIE"), server->CookiePair());
}

TEST_F(ProtocolV1Test, LoadBalancerCookieIsCapturedWhateverTheHeaderNamesCase) {
    struct Case {
        const char* header;
        const char* value;
        // An empty optional means that the header must leave no cookie behind.
        std::optional<std::string> captured;
    };
    for (const Case& c : {Case{"Set-Cookie", "AWSELB=AA11;PATH=/", "AWSELB=AA11"},
                          Case{"SET-COOKIE", "AWSELB=BB22; Max-Age=60", "AWSELB=BB22"},
                          Case{"set-cookie", "other=1;PATH=/", std::nullopt}}) {
        SCOPED_TRACE(c.header);
        // The captured cookie outlives the call that brought it. Without this reset the third
        // case, which expects none, would still find AWSELB=BB22 from the second.
        AppContent::Instance()->SetCookieResponseHeader.reset();
        server->SetOptions({false, false, false});
        server->Http().ScriptNext("/redeemVexloBonus",
                                  Answer::Json(R"({"status":"ok"})").WithHeader(c.header, c.value));
        EXPECT_TRUE(CallAndWait(Make<RedeemVexloBonusService>("G-1", "")).succeeded);
        EXPECT_EQ(AppContent::Instance()->SetCookieResponseHeader, c.captured);
    }
}

TEST_F(ProtocolV1Test, BadAnswerKeepsOnlyTheFirstErrorAndOneWithoutErrorsFails) {
    server->SetCase("/login", "bad-email");
    auto login = Make<PrismolLoginService>("a@b.c", "pw1");
    // An answer that lists errors is still a successful call; the refusal shows in IsValidResponse
    // and in the message keys.
    EXPECT_TRUE(CallAndWait(login).succeeded);
    EXPECT_FALSE(login->IsValidResponse);
    EXPECT_TRUE(login->HasInvalidMessageKey("email"));
    EXPECT_FALSE(login->HasInvalidMessageKey("password"));

    // With no error to report, the same kind of refusal ends as a failed call instead, so callers
    // have to handle both ways.
    server->SetCase("/login", "bad-no-errors");
    auto empty = Make<PrismolLoginService>("a@b.c", "pw1");
    EXPECT_TRUE(CallAndWait(empty).failed);
}

TEST_F(ProtocolV1Test, VerifierHashesTheValuesTheRequestSends) {
    LoadConfiguration({false, true, true});
    // The constructor's ids differ from what the request sends (the signed-in player's id and no
    // e-mail); the server checks the verifier against the request and accepts it.
    auto bonus = Make<RedeemVexloBonusService>("SOMEONE-ELSE", "other@b.c");
    EXPECT_TRUE(CallAndWait(bonus).succeeded);
    EXPECT_TRUE(bonus->IsValidResponse);
    auto login = Make<PrismolLoginService>("ann@b.c", "pw1");
    EXPECT_TRUE(CallAndWait(login).succeeded);
    EXPECT_TRUE(login->IsValidLogin);

    auto received = server->Http().Received();
    ASSERT_EQ(received.size(), 2u);
    const auto& r = received[0];
    // Rebuilds the hashed text independently of the client. With request id 42 and key K it reads
    // ":G-1:42:K"; the leading colon follows the first field, which is empty because no e-mail is
    // sent. The request id is part of it, so the verifier changes from call to call.
    const std::string text =
        ":G-1:" + *r.Query("requestId") + ":" + Vexlo::Lotto::Data::ServerConstants::SHARED_KEY();
    EXPECT_EQ(r.Query("verifier"),
              Tarsil::Util::MD5Util::MD5HashToHexString(std::vector<uint8_t>(text.begin(), text.end())));
    // The verifier has to come after the other parameters in the query, and the login call carries
    // one too.
    EXPECT_EQ(received[1].QueryKeys().back(), "verifier");
}

TEST_F(ProtocolV1Test, WrongVerifierIsRefusedByTheServer) {
    LoadConfiguration({false, true, true});
    // Replaces the key on the client's side after the configuration is loaded; the next call
    // hashes with it and no longer matches what the server computes.
    Tarsil::Core::Settings::Set(Vexlo::Lotto::Data::ServerConstants::SETTING_SHARED_KEY, "notTheServerKey");
    auto bonus = Make<RedeemVexloBonusService>("G-1", "");
    // The refusal arrives as an ordinary answer, so the call succeeds and only the response is
    // invalid.
    EXPECT_TRUE(CallAndWait(bonus).succeeded);
    EXPECT_FALSE(bonus->IsValidResponse);
    EXPECT_TRUE(bonus->HasInvalidMessageKey("verifier"));
}

TEST_F(ProtocolV1Test, MD5HashIsUpperCaseHexOfAsciiWithQuestionMarksForOtherCharacters) {
    EXPECT_EQ(BaseLottoService::CalculateMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
    // C3 A9 is the UTF-8 form of one character, and it gives one question mark, not one for each
    // of its two bytes.
    EXPECT_EQ(BaseLottoService::CalculateMD5Hash("caf\xC3\xA9"), BaseLottoService::CalculateMD5Hash("caf?"));
}

TEST_F(ProtocolV1Test, EncryptedAnswerDecodesAsUtf8) {
    LoadConfiguration({true, false, true});
    server->Http().ScriptNext(
        "/login", Answer::Json(R"({"status":"ok","uuid":"G-9","fullName":"Zo\u00eb \u00c5berg"})"));
    auto login = Make<PrismolLoginService>("z@b.c", "pw1");
    EXPECT_TRUE(CallAndWait(login).succeeded);
    EXPECT_TRUE(login->IsValidLogin);
    // The literal is split after \x85 because a hex escape swallows every hex digit that follows
    // it, and the b and e of "berg" are such digits.
    EXPECT_EQ(login->FullName,
              "Zo\xC3\xAB \xC3\x85"
              "berg");
}

TEST_F(ProtocolV1Test, CipherTextOfAPartialBlockIsAParseErrorNotGarbage) {
    LoadConfiguration({true, false, true});
    // 12 bytes of hex: not a whole number of 8-byte blocks.
    server->Http().ScriptNext("/redeemVexloBonus", Answer::Text("00112233445566778899AABB"));
    auto bonus = Make<RedeemVexloBonusService>("G-1", "");
    // In this protocol an answer that cannot be deciphered leaves the call successful with an
    // invalid response; the 2.0 protocol fails the call.
    EXPECT_TRUE(CallAndWait(bonus).succeeded);
    EXPECT_FALSE(bonus->IsValidResponse);
    EXPECT_TRUE(bonus->HasInvalidMessageKey("JSON Parse Error"));
    // Called directly the decoder throws, whereas through the service the same text ends as a
    // message key.
    EXPECT_THROW(GameServerProtocol::DecryptHexAnswer("00112233445566778899AABB"), std::invalid_argument);
}

TEST_F(ProtocolV1Test, ImageDownloadsAndOtherHostsCarryNoGameServerParametersOrCookie) {
    LoadConfiguration({false, true, true});
    // Comes first so that a cookie has been captured; otherwise finding no COOKIE header on the
    // other server would prove nothing.
    ASSERT_TRUE(CallAndWait(Make<RedeemVexloBonusService>("G-1", "")).succeeded);
    ASSERT_TRUE(AppContent::Instance()->SetCookieResponseHeader);

    Vexlo::DevServer::Server images;
    ASSERT_TRUE(images.Start(0));
    images.Route("/img/a.png", [](const Vexlo::DevServer::ReceivedRequest&) {
        return Answer::Bytes(PNG_1X1, "image/png");
    });
    auto download = Make<DownloadTextureService>(images.URL("img/a.png"));
    std::shared_ptr<Engine::Texture2D> texture;  // read in the handler: the service lets go of it afterwards
    download->OnSuccess.Add([&] { texture = download->Texture; });
    EXPECT_TRUE(CallAndWait(download).succeeded);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 1);
    EXPECT_FALSE(download->Texture);

    // A 1.0 call whose URL is on another host than the game server.
    auto elsewhere = Make<RedeemVexloBonusService>("G-1", "");
    // Replaces the address but leaves the kind of service as it is, so the difference in what gets
    // sent can only come from the host.
    elsewhere->SetURL(images.URL("redeemVexloBonus"));
    images.Route("/redeemVexloBonus",
                 [](const Vexlo::DevServer::ReceivedRequest&) { return Answer::Json(R"({"status":"ok"})"); });
    EXPECT_TRUE(CallAndWait(elsewhere).succeeded);

    for (const auto& r : images.Received()) {
        SCOPED_TRACE(r.path);
        // Comparing the whole key list catches any extra parameter. The configuration above has
        // the verifier switched on, so one added by mistake would appear here next to cb.
        EXPECT_EQ(r.QueryKeys(), std::vector<std::string>{"cb"});
        EXPECT_FALSE(r.Header("COOKIE"));
        EXPECT_FALSE(r.Header("serverVersion"));
    }
    images.Stop();
}

}  // namespace

TEST(CookiePairTest, KeepsOnlyTheLoadBalancerPairEvenBehindAnotherJoinedCookie) {
    struct Case {
        const char* setCookie;
        const char* pair;
    };
    // Joined cookies are separated by commas, but a comma can also sit inside a value: in the
    // fourth case the one in Expires belongs to a date, while the one after Path=/ begins the next
    // cookie. The third case shows that spaces around the pair are dropped, the fifth that a
    // cookie joined behind it is ignored.
    for (Case c : {Case{"AWSELB=ABC123; Path=/", "AWSELB=ABC123"}, Case{"AWSELB=ABC123", "AWSELB=ABC123"},
                   Case{" AWSELB=ABC123 ;Path=/", "AWSELB=ABC123"},
                   Case{"session=1; Expires=Wed, 21 Oct 2026 07:28:00 GMT; Path=/, AWSELB=ABC123; Path=/",
                        "AWSELB=ABC123"},
                   Case{"AWSELB=ABC123; Path=/, other=2; Path=/", "AWSELB=ABC123"}}) {
        EXPECT_EQ(GameServerProtocol::CookiePair(c.setCookie), c.pair) << c.setCookie;
    }
}
