/*
 * Exercises the 2.0 protocol against the development server, where the error code in the answer
 * decides whether a call succeeds and where certain answers also open a dialog. A test selects or
 * scripts an answer, runs the call, then checks the service's Response, the request the server
 * received and the dialog requests recorded by AppContent. Success and dialogs are independent: a
 * call may succeed and still open one. Loading a configuration can itself add a dialog, so the
 * expected counts depend on the calls made before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/net/RESTResponseData.h"
#include "framework/util/Base64.h"
#include "framework/util/Blowfish.h"
#include "path/engine/PathDataVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/net/GameServerProtocol.h"
#include "server/net/services/CreatePasswordService.h"
#include "server/net/services/LoadServerDataService.h"
#include "server/net/services/PlayTileService.h"
#include "server/net/services/SlotMachineMoreCoinsService.h"
#include "server/net/services/SubmitKenoCardService.h"
#include "server/net/tests/GameServerFixture.h"

namespace {

using namespace Vexlo::Lotto::Net;
using Vexlo::DevServer::Answer;
using Vexlo::DevServer::GameServer;
using Vexlo::Lotto::AppContent;
using Kind = Vexlo::Lotto::AppContent::DialogRequest::Kind;

std::shared_ptr<Vexlo::Lotto::Data::PathDataVO> Tile() {
    return Make<Vexlo::Lotto::Data::PathDataVO>(12, "Tile", "logo.png", "landscape", false);
}

class ProtocolV2Test : public Vexlo::Testing::GameServerFixture {
protected:
    void LoadConfiguration(const GameServer::Options& options, const std::string& caseName = "") {
        server->SetOptions(options);
        server->SetCase("/api/1.0/app/config", caseName);
        ASSERT_TRUE(CallAndWait(Make<LoadServerDataService>("1.0.0")).succeeded);
        // Clears the received requests but not the recorded dialogs: a configuration loaded in
        // maintenance mode leaves one there, which its test counts.
        server->Http().ClearReceived();
    }
    static const std::vector<AppContent::DialogRequest>& Dialogs() {
        return AppContent::Instance()->DialogRequests();
    }
};

TEST_F(ProtocolV2Test, EncryptedAnswersAreDecryptedAndNoHeaderCookieOrVerifierIsSent) {
    LoadConfiguration({true, true, true});
    EXPECT_TRUE(AppContent::Instance()->AppData->Launch->ResponseEncryption);
    // Plants a cookie so that the check for no COOKIE header shows that this protocol does not
    // send it, not merely that there was none to send.
    AppContent::Instance()->SetCookieResponseHeader = "AWSELB=XYZ";
    auto play = Make<PlayTileService>(Tile(), 4, "06/15/2020 13:00:00");
    EXPECT_TRUE(CallAndWait(play).succeeded);
    EXPECT_TRUE(play->IsValidResponse());
    EXPECT_EQ(play->Response->ErrorDescription, "OK");
    auto r = server->Http().Received().at(0);
    EXPECT_FALSE(r.Header("COOKIE"));
    EXPECT_FALSE(r.Header("serverVersion"));
    EXPECT_FALSE(r.Query("verifier"));
    // The number the service reports as its own must be the one that went over the wire.
    EXPECT_EQ(std::stoll(*r.Query("requestId")), play->RequestID());
}

TEST_F(ProtocolV2Test, Base64IsPaddedAndPartialCipherBlocksAreRefused) {
    const auto& cipher = Vexlo::Lotto::Data::ServerConstants::RESPONSE_DECRYPT();
    const std::string json = R"({"errorCode":0})";  // 15 bytes: one pad byte to 16
    std::vector<uint8_t> plain(json.begin(), json.end());
    // The 15 bytes are padded to 16, two cipher blocks, and 16 bytes take 24 Base64 characters,
    // the last two being "==". Cutting these leaves 22, a length the decoder has to pad again
    // before it can decode.
    std::string text = Tarsil::Util::Base64::Encode(cipher.Encrypt_ECB(plain));
    ASSERT_EQ(text.size(), 24u);
    ASSERT_EQ(text.substr(22), "==");
    text.resize(22);
    // The whole deciphered text comes back, its pad byte included.
    EXPECT_EQ(GameServerProtocol::DecryptBase64Answer(text), json + '\x01');
    // Deciphered into a text with room to spare, for the JSON reader to read it in place.
    std::string roomy = "previous";
    // The earlier content must be replaced, not appended to, and at least 64 bytes must stay
    // reserved behind the text.
    GameServerProtocol::DecryptBase64Answer(text, roomy, 64);
    EXPECT_EQ(roomy, json + '\x01');
    EXPECT_GE(roomy.capacity() - roomy.size(), 64u);

    // Twelve bytes give exactly 16 Base64 characters, so this text is well formed and can only be
    // refused for its length: 12 is one block of 8 and half of another. The second input already
    // fails as Base64.
    const std::string partial = Tarsil::Util::Base64::Encode(std::vector<uint8_t>(12, 0x41));
    for (const std::string& bad : {partial, std::string("not base64!")}) {
        EXPECT_THROW(GameServerProtocol::DecryptBase64Answer(bad), std::invalid_argument) << bad;
        std::string kept = "kept";
        EXPECT_THROW(GameServerProtocol::DecryptBase64Answer(bad, kept, 64), std::invalid_argument) << bad;
        // A refused text must leave the caller's string as it was; writing to it before the checks
        // are done would break this.
        EXPECT_EQ(kept, "kept") << bad;
    }
}

TEST_F(ProtocolV2Test, UnreadableAnswerIsCodeMinusOneAndFails) {
    LoadConfiguration({true, false, true});
    server->Http().ScriptNext("/api/2.0/lotto/play-tile",
                              Answer::Text(Tarsil::Util::Base64::Encode(std::vector<uint8_t>(12, 0x41))));
    auto play = Make<PlayTileService>(Tile(), 4, "x");
    EXPECT_TRUE(CallAndWait(play).failed);
    // A failed call still has a Response, so failure handlers can read a code from it; -1 is the
    // code when the answer could not be read.
    ASSERT_TRUE(play->Response);
    EXPECT_EQ(play->Response->ErrorCode, -1);
}

TEST_F(ProtocolV2Test, AcceptedCodesDecideSuccess) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<BaseLotto20Service>()> make;
        const char* path;
        const char* caseName;
        bool succeeds;
    };
    // The accepted codes belong to the service, not to the protocol: the same live-draw case is a
    // success for the keno card and a failure for the request for more coins.
    const std::vector<Case> cases = {
        {"keno card, live drawing",
         [] {
             return Make<SubmitKenoCardService>(std::vector<int32_t>{1, 2}, 3);
         },
         "/api/1.0/keno/play-card", "live-draw", true},
        {"keno card, duplicate numbers",
         [] {
             return Make<SubmitKenoCardService>(std::vector<int32_t>{1, 2}, 3);
         },
         "/api/1.0/keno/play-card", "duplicate", true},
        {"more coins, live drawing", [] { return Make<SlotMachineMoreCoinsService>(7, "G-1", ""); },
         "/api/1.0/slots/get-coins", "live-draw", false},
        {"more coins, plain", [] { return Make<SlotMachineMoreCoinsService>(7, "G-1", ""); },
         "/api/1.0/slots/get-coins", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->SetCase(c.path, c.caseName);
        auto service = c.make();
        auto outcome = CallAndWait(service);
        EXPECT_EQ(outcome.succeeded, c.succeeds);
        // For these services validity goes along with the outcome. That is no general rule: some
        // player loads succeed with an invalid response.
        EXPECT_EQ(service->IsValidResponse(), c.succeeds);
    }
    auto keno = Make<SubmitKenoCardService>(std::vector<int32_t>{1}, 3);
    server->SetCase("/api/1.0/keno/play-card", "live-draw");
    ASSERT_TRUE(CallAndWait(keno).succeeded);
    // Accepting the code does not hide it; the caller can still ask the response why the card was
    // special and tell a live drawing from maintenance.
    EXPECT_TRUE(keno->Response->HadLiveDrawError());
    EXPECT_FALSE(keno->Response->HadMaintenanceError());
}

TEST_F(ProtocolV2Test, MaintenanceModeShowsTheFatalErrorOnEveryAnswer) {
    LoadConfiguration({false, false, true}, "maintenance");
    ASSERT_EQ(Dialogs().size(), 1u) << "the configuration answer itself already says so";
    auto play = Make<PlayTileService>(Tile(), 4, "x");
    EXPECT_TRUE(CallAndWait(play).succeeded) << "the call still succeeds by its code";
    ASSERT_EQ(Dialogs().size(), 2u);
    // Refers into the recorded vector, so no call that might add another dialog should run while d
    // is in use.
    const auto& d = Dialogs().back();
    EXPECT_EQ(d.kind, Kind::Fatal);
    EXPECT_EQ(d.errorContext, "MaintenanceMode");
    EXPECT_EQ(d.vo->HeaderKey, "Down For Maintenance");
    EXPECT_EQ(d.vo->MessageKey,
              "We are currently updating our servers to provide you with the best possible "
              "experience.\n\nPlease check back later.");
    EXPECT_TRUE(d.vo->ShouldShowActionBtnOne);
    EXPECT_EQ(d.vo->ActionKeyOne, "Restart!");
    EXPECT_FALSE(d.vo->ShouldShowActionBtnTwo) << "no close button";
    EXPECT_NE(d.errorURL.find("api/2.0/lotto/play-tile"), std::string::npos);
    EXPECT_NE(d.errorDetail.find("RESPONSE RECEIVED"), std::string::npos);
}

TEST_F(ProtocolV2Test, LogoutRequiredShowsTheDialogWhoseButtonLogsOut) {
    server->SetCase("/api/2.0/lotto/play-tile", "logout-required");
    auto play = Make<PlayTileService>(Tile(), 4, "x");
    EXPECT_TRUE(CallAndWait(play).succeeded) << "207 is accepted";
    ASSERT_EQ(Dialogs().size(), 1u);
    const auto& d = Dialogs()[0];
    EXPECT_EQ(d.kind, Kind::Generic);
    EXPECT_FALSE(d.overrideGroup);
    EXPECT_EQ(d.vo->HeaderKey, "Logout Required");
    EXPECT_EQ(d.vo->ActionKeyOne, "OK");
    // Pressing the button does not close the dialog by itself.
    EXPECT_FALSE(d.vo->AutoCloseActionBtnOne);
    EXPECT_FALSE(d.vo->ShouldShowActionBtnTwo);
    // Showing the dialog must not log anybody out; the count goes from 0 to 1 only when the
    // button's callback runs.
    EXPECT_EQ(AppContent::Instance()->LogoutCount(), 0);
    d.vo->ActionCallbackOne();
    EXPECT_EQ(AppContent::Instance()->LogoutCount(), 1);
}

TEST_F(ProtocolV2Test, NotFoundShowsTheFatalErrorWithoutSecrets) {
    server->Http().ScriptNext("/api/2.0/auth/set-password", Answer::Status(404, "missing"));
    auto set = Make<CreatePasswordService>("pw-Secret-1", "pw-Secret-1");
    // Starts at 0, so finding 404 afterwards also proves that the handler ran and that the status
    // was already set by then.
    int statusSeenByHandler = 0;
    set->OnFailure.Add([&] { statusSeenByHandler = set->StatusCode(); });
    EXPECT_TRUE(CallAndWait(set).failed);
    EXPECT_EQ(statusSeenByHandler, 404);
    ASSERT_EQ(Dialogs().size(), 1u);
    const auto& d = Dialogs()[0];
    EXPECT_EQ(d.kind, Kind::Fatal);
    EXPECT_EQ(d.errorContext, "404 Error");
    EXPECT_EQ(d.vo->HeaderKey, "Error!");
    EXPECT_EQ(d.vo->MessageKey, "404 File not found.");
    // The password travels as a query parameter, so the request's URL contains it. The dialog's
    // URL and detail text must have it removed, while the request itself must keep it, as the last
    // check confirms.
    EXPECT_EQ(d.errorURL.find("pw-Secret-1"), std::string::npos);
    EXPECT_EQ(d.errorDetail.find("pw-Secret-1"), std::string::npos);
    EXPECT_EQ(server->Http().Received().at(0).Query("password"), "pw-Secret-1") << "the server still gets it";
}

// A call whose transport reports an unknown host.
class UnknownHostCall : public PlayTileService {
public:
    // Forces the call to end as a failure without reaching the server; the test relies on this
    // when it expects no received request.
    UnknownHostCall() : PlayTileService(Tile(), 1, "x") {
        SetOverrideBehaviour(Tarsil::Net::RESTResponseOverrideBehaviour::FORCE_FAILURE);
    }

protected:
    void OverridePopulateFailureData(Tarsil::Net::RESTResponseData& data) override {
        // Supplies the transport's error text for the forced failure, in place of a real name
        // lookup that would depend on the network of the machine.
        data.SetError("Could not resolve host: game.server.test");
    }
};

TEST_F(ProtocolV2Test, UnknownHostShowsTheNoConnectionFatalError) {
    auto call = Make<UnknownHostCall>();
    bool failed = false;
    // Calls directly and moves the time on by hand instead of using CallAndWait. The forced
    // failure has to be delivered within the 0.3 seconds, and failed stays false if it is not.
    call->Call(nullptr, [&](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) { failed = true; });
    Advance(0.3);
    EXPECT_TRUE(failed);
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0].errorContext, "System Level No Connection");
    EXPECT_EQ(Dialogs()[0].vo->HeaderKey, "ERROR");
    EXPECT_EQ(Dialogs()[0].vo->MessageKey,
              "Unable to establish connection. Please check your internet settings and try again.");
    EXPECT_TRUE(server->Http().Received().empty());
}

}  // namespace
