/*
 * Plays the server's answers to sign-in, registration and player loads, and checks results that
 * are easily confused: whether the call succeeded, whether its response or login is valid, and
 * whether the player in AppContent was replaced. They differ on purpose: a refused sign-in is a
 * successful call, and a code that leads on to an offer can succeed while leaving the player
 * alone. The answer is chosen before the call; loops over player loads sign in again for each case
 * and compare the player before and after. The last tests check what gets sent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/services/ConnectFacebookService.h"
#include "server/net/services/LoadEmailUserDataService.h"
#include "server/net/services/LoadFacebookUserDataService.h"
#include "server/net/services/LoadGuestUserDataService.h"
#include "server/net/services/MiniRegLoginService.h"
#include "server/net/services/PlayTileService.h"
#include "server/net/services/PrismolLoginService.h"
#include "server/net/tests/GameServerFixture.h"

namespace {

using namespace Vexlo::Lotto::Net;
using Vexlo::Lotto::AppContent;

class SignInTest : public Vexlo::Testing::GameServerFixture {};

TEST_F(SignInTest, CentralSignInAnswers) {
    struct Case {
        const char* caseName;
        bool validLogin;
        bool locked;
    };
    for (const Case& c : {Case{"", true, false}, Case{"bad-email", false, false},
                          Case{"bad-password", false, false}, Case{"account-locked", false, true},
                          // An error the sign-in does not know must not sign anybody in.
                          Case{"bad-unlisted", false, false}}) {
        SCOPED_TRACE(c.caseName);
        server->SetCase("/login", c.caseName);
        auto login = Make<PrismolLoginService>("ann@b.c", "pw1");
        bool valid = false, locked = false;
        std::string uuid;
        // The results are read inside the success handler, where callers get them, so they must be
        // filled in before it is called.
        login->OnSuccess.Add([&] {
            valid = login->IsValidLogin;
            locked = login->AccountLocked;
            uuid = login->UUID;
        });
        // Even a wrong password or a locked account is a successful call; a caller that looked at
        // the outcome alone would take it for a sign-in.
        EXPECT_TRUE(CallAndWait(login).succeeded);
        EXPECT_EQ(valid, c.validLogin);
        EXPECT_EQ(locked, c.locked);
        // An account id must come with a valid login and must be empty otherwise, so a refused
        // sign-in leaves nothing that could be used as a player.
        EXPECT_EQ(!uuid.empty(), c.validLogin);
    }
}

TEST_F(SignInTest, OkWithoutAnAccountIdIsNoLogin) {
    server->Http().ScriptNext("/login",
                              Vexlo::DevServer::Answer::Json(R"({"status":"ok","email":"ann@b.c"})"));
    auto login = Make<PrismolLoginService>("ann@b.c", "pw1");
    // Starts as true, so the final check passes only if the handler ran and found the login
    // invalid, although the answer's status is ok.
    bool valid = true;
    login->OnSuccess.Add([&] { valid = login->IsValidLogin; });
    EXPECT_TRUE(CallAndWait(login).succeeded);
    EXPECT_FALSE(valid);
}

TEST_F(SignInTest, MiniRegistrationAnswers) {
    struct Case {
        const char* caseName;
        bool validLogin;
        const char* rejectedBy;
    };
    for (const Case& c : {Case{"", true, ""}, Case{"email-exists", false, "emailAccountExists"},
                          Case{"bad-password", false, "userPassword"}}) {
        SCOPED_TRACE(c.caseName);
        server->SetCase("/mini-register", c.caseName);
        auto reg = Make<MiniRegLoginService>("new@b.c", "pw1", "new@b.c", "pw1");
        // Starts as the opposite of the expected value, so a handler that is never called cannot
        // pass for a correct result.
        bool valid = !c.validLogin;
        // The same precaution for the text: the first case expects an empty key, which an empty
        // start value would satisfy by itself.
        std::string rejectedBy = "unset";
        reg->OnSuccess.Add([&] {
            valid = reg->IsValidLogin;
            rejectedBy = reg->InvalidMessageKey;
        });
        EXPECT_TRUE(CallAndWait(reg).succeeded);
        EXPECT_EQ(valid, c.validLogin);
        EXPECT_EQ(rejectedBy, c.rejectedBy);
    }
}

TEST_F(SignInTest, EmailUserLoadCodes) {
    struct Case {
        const char* caseName;
        bool succeeds;
        bool valid;
        bool replacesPlayer;
    };
    // The three middle cases are codes this load accepts without getting a player: the call
    // succeeds, the response is not valid and the player signed in before stays. Only server-error
    // fails the call.
    for (const Case& c : {Case{"", true, true, true}, Case{"silver-account-exists", true, false, false},
                          Case{"email-exists", true, false, false}, Case{"merge", true, false, false},
                          Case{"server-error", false, false, false}}) {
        SCOPED_TRACE(c.caseName);
        // Signs in for each case, because the first one replaces the player and the others need a
        // known one to start from.
        SignIn();
        const auto before = AppContent::Instance()->UserData();
        server->SetCase("/api/1.0/auth/load-email-user", c.caseName);
        auto load = Make<LoadEmailUserDataService>("G-1", "ann@b.c", std::nullopt, false, "G-1", std::nullopt,
                                                   false, false);
        auto outcome = CallAndWait(load);
        EXPECT_EQ(outcome.succeeded, c.succeeds);
        EXPECT_EQ(load->IsValidResponse(), c.valid);
        // Compares the player objects by pointer, not by content: a new object counts as a
        // replacement even if it holds the same data.
        EXPECT_EQ(AppContent::Instance()->UserData() != before, c.replacesPlayer);
    }
    // This is the request of the last case; the arguments are the same in each round, so any of
    // them would show the same parameters.
    auto sent = server->Http().Received().back();
    EXPECT_FALSE(sent.Query("previousGmt")) << "the old id equals the new one";
    EXPECT_EQ(sent.Query("mergeAccounts"), "False");
}

// The three player loads read their answers alike; only their offer codes and whether they keep
// ShouldValidateAuth differ.
TEST_F(SignInTest, PlayerLoadsInstallThePlayerOrLeadOnOrFail) {
    enum class Load { Guest, Email, Facebook };
    struct Case {
        const char* name;
        Load load;
        const char* answer;
        bool succeeds;
        bool valid;
        bool replacesPlayer;
        bool validateAuth;
    };
    const char* player =
        R"({"errorCode":0,"errorDescription":"OK","validateAuth":true,
            "user":{"id":7,"gmt":"G-NEW","oat":"new@b.c","userType":1},
            "userData":{"id":7,"facebookId":"","isFullRegistered":true,"addressId":"1"}})";
    const char* silverAccount = R"({"errorCode":205,"errorDescription":"exists"})";
    const char* recognised = R"({"errorCode":203,"errorDescription":"recognised"})";
    const char* serverError = R"({"errorCode":500,"errorDescription":"broken"})";
    // Code 0 installs the player for all three loads, and 500 fails all three. Code 205 is an
    // offer that the e-mail and Facebook loads accept but the guest load fails on; 203 succeeds
    // for Facebook and fails for e-mail. The player answer carries validateAuth true, yet the
    // e-mail row expects false, because nothing is read from that service.
    const Case cases[] = {
        {"guest player", Load::Guest, player, true, true, true, true},
        {"guest offer", Load::Guest, silverAccount, false, false, false, false},
        {"guest error", Load::Guest, serverError, false, false, false, false},
        {"email player", Load::Email, player, true, true, true, false},
        {"email offer", Load::Email, silverAccount, true, false, false, false},
        {"email recognised", Load::Email, recognised, false, false, false, false},
        {"email error", Load::Email, serverError, false, false, false, false},
        {"facebook player", Load::Facebook, player, true, true, true, true},
        {"facebook offer", Load::Facebook, silverAccount, true, false, false, false},
        {"facebook recognised", Load::Facebook, recognised, true, false, false, false},
        {"facebook error", Load::Facebook, serverError, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SignIn();
        const auto before = AppContent::Instance()->UserData();
        std::shared_ptr<BaseLotto20Service> service;
        // Remains in place for the e-mail load; the other two branches replace it.
        std::function<bool()> validateAuth = [] { return false; };
        const char* path = "";
        switch (c.load) {
            case Load::Guest: {
                auto guest = Make<LoadGuestUserDataService>("G-1");
                // Keeps the pointer with its own type, since service holds it as the base class.
                // The field is read when the function is called at the end, after the answer has
                // been processed.
                validateAuth = [guest] { return guest->ShouldValidateAuth; };
                service = guest;
                path = "/api/1.0/auth/load-guest-user";
                break;
            }
            case Load::Email:
                service = Make<LoadEmailUserDataService>("G-1", "ann@b.c", std::nullopt, false, std::nullopt,
                                                         std::nullopt, false, false);
                path = "/api/1.0/auth/load-email-user";
                break;
            case Load::Facebook: {
                auto facebook =
                    Make<LoadFacebookUserDataService>("G-1", "ann@b.c", std::nullopt, std::nullopt,
                                                      std::nullopt, std::nullopt, std::nullopt, false);
                validateAuth = [facebook] { return facebook->ShouldValidateAuth; };
                service = facebook;
                path = "/api/1.0/auth/load-facebook-user";
                break;
            }
        }
        // Scripted after the switch, which sets the path, and before the call that is to receive
        // it.
        server->Http().ScriptNext(path, Vexlo::DevServer::Answer::Json(c.answer));
        const auto outcome = CallAndWait(service);
        EXPECT_EQ(outcome.succeeded, c.succeeds);
        EXPECT_EQ(service->IsValidResponse(), c.valid);
        EXPECT_EQ(AppContent::Instance()->UserData() != before, c.replacesPlayer);
        if (c.replacesPlayer) {
            // A new object alone is not enough: its id must be the one in the answer, not that of
            // the player signed in before.
            EXPECT_EQ(AppContent::Instance()->UserData()->GMT(), "G-NEW");
        }
        EXPECT_EQ(validateAuth(), c.validateAuth);
    }
}

TEST_F(SignInTest, FacebookUserLoadAcceptsARecognisedUserAndSendsThePendingEmail) {
    // Set before the service is built and called, so the address is there whichever of the two
    // reads it.
    AppContent::Instance()->PendingLocalLoadUserData->EmailAddress = "fb@b.c";
    server->SetCase("/api/1.0/auth/load-facebook-user", "user-recognized");
    auto load = Make<LoadFacebookUserDataService>("G-1", "fb@b.c", std::nullopt, std::nullopt, std::nullopt,
                                                  std::nullopt, std::nullopt, false);
    EXPECT_TRUE(CallAndWait(load).succeeded);
    // A recognised user is accepted but does not make the response valid, so success alone does
    // not mean that a player was loaded.
    EXPECT_FALSE(load->IsValidResponse());
    // The @ is expected in its escaped form, %40.
    EXPECT_EQ(server->Http().Received().back().Query("email"), "fb%40b.c");
}

TEST_F(SignInTest, FacebookConnectWithoutAnIdSendsOnlyTicketAndMerge) {
    auto connect =
        Make<ConnectFacebookService>("G-1", std::nullopt, std::nullopt, std::nullopt, 0, "T-1", false);
    EXPECT_TRUE(CallAndWait(connect).succeeded);
    // Compares the complete list in its order. The arguments given as std::nullopt leave no key
    // behind, not even one with an empty value, while mergeAccounts is sent although it is false.
    EXPECT_EQ(server->Http().Received().back().QueryKeys(),
              (std::vector<std::string>{"cb", "gmt", "emh", "authTicket", "mergeAccounts", "requestId"}));
}

TEST_F(SignInTest, PicksAreCommaSeparatedWithoutATrailingComma) {
    // No picks give an empty text, with no comma to be left over.
    EXPECT_EQ(PlayTileService::GetPicksCSV({}), "");
    // The picks keep the order in which they were given; they are not sorted.
    EXPECT_EQ(PlayTileService::GetPicksCSV({5, 12, 3}), "5,12,3");
}

}  // namespace
