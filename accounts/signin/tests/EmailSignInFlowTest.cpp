#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "accounts/signin/tests/EmailSignInFixture.h"
#include "devtools/legacy/MiniRegEntryPromptContent.h"
#include "devtools/legacy/MiniRegEntryPromptController.h"

using namespace EmailSignInTesting;

namespace {

TEST_F(EmailSignInFlowTest, TheChoiceDialogByTypePathAndContext) {
    const std::string login =
        "To continue, please sign in with your Vexlo credentials or register for a free account.";
    const std::string complete = "To continue, please complete your Vexlo Registration.";
    const std::string redeem = "To redeem tokens, you must first complete your Vexlo registration.";
    struct Case {
        const char* name;
        int userType;
        bool fullRegistered;
        int context;  // -2: the first sign-in, not the connect flow
        std::string message;
        std::vector<std::string> buttons;
        int contextAfter;
    };
    const std::vector<Case> cases = {
        {"guest, plain connect", 0, false, 0, login, {"Sign In", "Register"}, 0},
        {"guest, redeem", 0, false, 1, redeem, {"Continue"}, 1},
        {"guest, path modal", 0, false, 2, login, {"Sign In", "Register"}, 2},
        {"gold short of registration, connect", 1, false, 0, complete, {"Continue"}, -1},
        {"gold short of registration, redeem", 1, false, 1, redeem, {"Continue"}, -1},
        {"Facebook player short of registration, path modal", 4, false, 2, complete, {"Continue"}, 2},
        {"gold fully registered", 1, true, 0, login, {"Sign In", "Register"}, 0},
        {"gold short of registration, first sign-in", 1, false, -2, login, {"Sign In", "Register"}, -1},
        // Contexts no entry point sets act as the plain connect instead of leaving the flow waiting.
        {"guest, unknown context", 0, false, 7, login, {"Sign In", "Register"}, 7},
        {"gold short of registration, unknown context", 1, false, -1, complete, {"Continue"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SignedIn(c.userType, c.fullRegistered);
        const size_t before = Dialogs().size();
        if (c.context == -2) {
            M::AfterLoginViaVexlo(0, "api/1.0/lotto/");
            M::InitialLoginViaVexlo("api/1.0/lotto/");
        } else {
            M::AfterLoginViaVexlo(c.context, "api/1.0/lotto/");
        }
        ASSERT_EQ(Dialogs().size(), before + (c.context == -2 ? 2 : 1)) << "one dialog, and the flow waits";
        const auto& vo = Dialogs().back()->vo;
        EXPECT_EQ(vo->MessageKey, c.message);
        std::vector<std::string> buttons;
        for (auto [shown, key] : {std::pair{vo->ShouldShowActionBtnOne, vo->ActionKeyOne},
                                  std::pair{vo->ShouldShowActionBtnTwo, vo->ActionKeyTwo}})
            if (shown) buttons.push_back(key);
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(M::LoginVexloContext(), c.contextAfter);
        ASSERT_TRUE(vo->ShouldShowCloseBtn);
        watch.failures = 0;
        vo->ActionCallbackClose();
        EXPECT_EQ(watch.failures, 1) << "closing the choice ends the flow in failure";
    }
}

TEST_F(EmailSignInFlowTest, LoginRepliesFromTheGameServer) {
    struct Case {
        const char* name;
        const char* fixture;  // nullptr: the call fails
        bool continues;
        const char* header;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {"valid", "", true, nullptr, {}},
        {"locked", "account-locked", false, "CP_AccountLockedHeader", {"CP_AccountLockedBtn"}},
        {"refused e-mail", "bad-email", false, "Oops!", {"Sign In", "Register"}},
        {"refused password", "bad-password", false, "Oops!", {"Sign In", "Register"}},
        {"failed call", nullptr, false, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fixture)
            server->SetCase(LOGIN, c.fixture);
        else
            server->Http().ScriptNext(LOGIN, Answer::Status(500));
        Pending()->EmailAddress = "typed@example.com";
        Pending()->Password = "secret";
        reached.clear();
        watch.failures = 0;
        const size_t dialogs = Dialogs().size();
        const size_t fatals = watch.Fatals().size();
        RunStepsOnPath([] { M::InitialLoginViaVexlo("api/1.0/lotto/"); },
                       {{"VexloLoginToServer", &M::VexloLoginToServer}, Reached("after")});
        const size_t shownBefore = Dialogs().size();
        RunUntilNetwork([&] {
            return !reached.empty() || Dialogs().size() > shownBefore || watch.Fatals().size() > fatals;
        });
        EXPECT_EQ(!reached.empty(), c.continues);
        if (c.continues) {
            auto pending = Pending();
            EXPECT_TRUE(Vexlo::Testing::IsServerMadeGmt(pending->GMT)) << pending->GMT;
            EXPECT_EQ(pending->EmailAddress, "typed@example.com") << "the account of the e-mail signed in";
            EXPECT_EQ(pending->FullName(), "Local Player");
            EXPECT_TRUE(pending->IsFullRegistered);
            EXPECT_EQ(pending->AuthTicket(), "AT-LOCAL-1001");
            EXPECT_GT(pending->AuthTicketAcquiredTime, 0);
            EXPECT_EQ(pending->UserType, ServerConstants::USER_TYPE_GOLD);
            EXPECT_FALSE(pending->ShouldValidateAuth());
            const auto events = watch.Events();
            for (const char* e :
                 {"CATCHALL_VEXLOACCOUNT", "CATCHALL_USERREGISTERED", "ACTIVATE_SIGN_IN_SUCCESS"})
                EXPECT_NE(std::find(events.begin(), events.end(), e), events.end()) << e;
        } else if (c.header) {
            ASSERT_GT(Dialogs().size(), dialogs);
            const auto& vo = Dialogs().back()->vo;
            EXPECT_EQ(vo->HeaderKey, c.header);
            std::vector<std::string> buttons;
            for (auto [shown, key] : {std::pair{vo->ShouldShowActionBtnOne, vo->ActionKeyOne},
                                      std::pair{vo->ShouldShowActionBtnTwo, vo->ActionKeyTwo}})
                if (shown) buttons.push_back(key);
            EXPECT_EQ(buttons, c.buttons);
            EXPECT_FALSE(vo->ShouldShowCloseBtn);
            EXPECT_EQ(watch.failures, 0) << "the flow waits for the player";
        } else {
            ASSERT_EQ(watch.Fatals().size(), fatals + 1);
            EXPECT_EQ(watch.Fatals().back()->errorContext, "FatalErrorLoggingInVexloUser");
        }
        server->SetCase(LOGIN, "");
        M::WipeStateOnLogout();
    }
}

// A valid sign-in, and a mini-registration that fills the player like one, push the player to the
// marketing and attribution services before the flow goes on (the signed-in record is still the one
// from before: its ids are what goes).
TEST_F(EmailSignInFlowTest, ASignInOrMiniRegistrationPushesThePlayerBeforeGoingOn) {
    watch.InstallAttribution();
    struct Case {
        const char* name;
        LoginAction call;
        const char* tracked;
    };
    const Case cases[] = {
        {"sign-in", {"VexloLoginToServer", &M::VexloLoginToServer}, "ACTIVATE_SIGN_IN_SUCCESS"},
        {"mini-registration",
         {"VexloMiniRegToServer", [] { M::VexloMiniRegToServer("api/1.0/lotto/"); }},
         "ACTIVATE_REGISTER_MINIREG_SUCCESS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto user = Make<Vexlo::Lotto::Data::UserDataVO>(false);
        user->SetGMT("G-BEFORE");
        user->SetOAT("O-BEFORE");
        AppContent::Instance()->SetUserData(user);
        // An e-mail of its own per case: the server makes an account of the first one it meets.
        Pending()->EmailAddress = std::string("typed.") +
                                  (std::string(c.name) == "sign-in" ? "signin" : "minireg") + "@example.com";
        Pending()->Password = "secret1";
        std::vector<std::string> marketingAtNextStep, attributionAtNextStep;
        const auto mark = watch.StartPushes();
        RunStepsOnPath([] { M::InitialLoginViaVexlo("api/1.0/lotto/"); },
                       {c.call, {"next", [&] {
                                     marketingAtNextStep = watch.MarketingSince(mark);
                                     attributionAtNextStep = watch.AttributionSince(mark);
                                     reached.push_back("next");
                                 }}});
        RunUntilNetwork([&] { return !reached.empty(); });
        ASSERT_EQ(reached, std::vector<std::string>{"next"});
        EXPECT_EQ(marketingAtNextStep,
                  (std::vector<std::string>{"push UGMT=G-BEFORE", "SetUserId O-BEFORE"}));
        const auto events = watch.Events();
        EXPECT_NE(std::find(events.begin(), events.end(), c.tracked), events.end());
        EXPECT_EQ(attributionAtNextStep, std::vector<std::string>{"SetCustomerUserID G-BEFORE"});
        reached.clear();
        M::WipeStateOnLogout();
    }
}

// Mini registration: each answer of the game server leads to its step, the dialogs behind the loader
// only on the e-mail flows that show their own loader.
TEST_F(EmailSignInFlowTest, MiniRegistrationRepliesFromTheGameServer) {
    constexpr char MINI_REG[] = "/mini-register";
    struct Case {
        const char* name;
        const char* fixture;  // nullptr: the answer given; neither: the call fails
        const char* answer;
        bool storedPath;                 // on the stored e-mail sign-in instead of the first one
        std::vector<std::string> queue;  // empty: the flow goes on
        const char* header;
    };
    const Case cases[] = {
        {"registered", "", nullptr, false, {}, nullptr},
        {"gold account exists",
         "email-exists",
         nullptr,
         false,
         {"HideLoader", "HandleAlreadyExistingVexloGoldUser", "DispatchFailure"},
         "Vexlo Account Found!"},
        {"gold account exists, stored sign-in",
         "email-exists",
         nullptr,
         true,
         {"HandleAlreadyExistingVexloGoldUser", "DispatchFailure"},
         "Vexlo Account Found!"},
        {"silver account exists",
         nullptr,
         R"({"status": "bad", "errors": [{"name": "silverEmailAccountExists", "message": "m"}]})",
         false,
         {"HideLoader", "HandleAlreadyExistingVexloSilverUser", "DispatchFailure"},
         "Vexlo Account Found!"},
        {"invalid e-mail",
         nullptr,
         R"({"status": "bad", "errors": [{"name": "invalidEmail", "message": "m"}]})",
         false,
         {"HideLoader", "DisplayInvalidEmailError", "DispatchFailure"},
         "Oops!"},
        {"refused password",
         "bad-password",
         nullptr,
         false,
         {"HideLoader", "DisplayInvalidVexloLoginError"},
         "Oops!"},
        {"failed call", nullptr, nullptr, false, {"HideLoader", "FatalErrorLoggingInVexloUser"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->Http().ClearReceived();
        if (c.fixture)
            server->SetCase(MINI_REG, c.fixture);
        else if (c.answer)
            server->Http().ScriptNext(MINI_REG, Answer::Json(c.answer));
        else
            server->Http().ScriptNext(MINI_REG, Answer::Status(500));
        Pending()->EmailAddress = "new.player@example.com";
        Pending()->Password = "secret1";
        reached.clear();
        watch.failures = 0;
        const size_t fatals = watch.Fatals().size();
        const auto entry = c.storedPath
                               ? std::function<void()>([this] {
                                     // The stored sign-in ends first; its path stays for the steps.
                                     M::StoredLoginViaVexlo("api/1.0/lotto/");
                                     RunUntilNetwork([this] { return Ended(); });
                                     watch.successes = watch.failures = 0;
                                 })
                               : std::function<void()>([] { M::InitialLoginViaVexlo("api/1.0/lotto/"); });
        RunStepsOnPath(entry, {{"VexloMiniRegToServer", [] { M::VexloMiniRegToServer("api/1.0/lotto/"); }},
                               Reached("after")});
        const size_t dialogs = Dialogs().size();
        RunUntilNetwork(
            [&] { return !reached.empty() || Dialogs().size() > dialogs || watch.Fatals().size() > fatals; });
        const auto sent = server->Http().ReceivedOn(MINI_REG);
        ASSERT_EQ(sent.size(), 1u);
        for (const char* key : {"email", "confirmEmail"})
            EXPECT_EQ(sent[0].Query(key), "new.player%40example.com") << key;
        for (const char* key : {"password", "confirmPassword"})
            EXPECT_EQ(sent[0].Query(key), "secret1") << key;
        if (c.queue.empty()) {
            EXPECT_EQ(reached, std::vector<std::string>{"after"});
            EXPECT_TRUE(Vexlo::Testing::IsServerMadeGmt(Pending()->GMT)) << Pending()->GMT;
            EXPECT_EQ(Pending()->AuthTicket(), "AT-LOCAL-1002");
            EXPECT_EQ(Pending()->UserType, ServerConstants::USER_TYPE_GOLD);
            const auto events = watch.Events();
            EXPECT_NE(std::find(events.begin(), events.end(), "ACTIVATE_REGISTER_MINIREG_SUCCESS"),
                      events.end());
            EXPECT_EQ(std::find(events.begin(), events.end(), "ACTIVATE_SIGN_IN_SUCCESS"), events.end());
        } else {
            EXPECT_TRUE(reached.empty());
            EXPECT_EQ(M::QueuedActionNames(), c.queue);
            if (c.header) {
                ASSERT_GT(Dialogs().size(), dialogs);
                EXPECT_EQ(Dialogs().back()->vo->HeaderKey, c.header);
                EXPECT_EQ(watch.failures, 0) << "the flow waits for the player";
            } else {
                ASSERT_EQ(watch.Fatals().size(), fatals + 1);
                EXPECT_EQ(watch.Fatals().back()->errorContext, "FatalErrorLoggingInVexloUser");
            }
        }
        server->SetCase(MINI_REG, "");
        M::WipeStateOnLogout();
    }
}

// The mini-registration prompt's answers, as its owner hooks them.
TEST_F(EmailSignInFlowTest, TheMiniRegistrationPromptsAnswers) {
    for (const bool submit : {true, false}) {
        SCOPED_TRACE(submit ? "submitted" : "cancelled");
        reached.clear();
        watch.failures = 0;
        RunStepsOnPath([] { M::InitialLoginViaVexlo("api/1.0/lotto/"); },
                       {{"Wait", [] {}}, Reached("after")});
        auto prompt = Make<Vexlo::Lotto::UI::MiniRegEntryPromptController>();
        M::SetMiniRegEntryPrompt(prompt);
        prompt->OnSubmitted.Add(prompt.get(), [] { M::HandleVexloLoginSubmitMiniReg(); });
        prompt->OnCancelled.Add(prompt.get(), [] { M::HandleVexloLoginCancelMiniReg(); });
        Manager()->Show(prompt, true);
        WaitBehindLoader(prompt);
        Advance(1.0);
        const auto& ui = *prompt->Content();
        if (submit) {
            ui.EmailInput->Input()->SetText("mini.player@example.com");
            ui.ConfirmEmailInput->Input()->SetText("mini.player@example.com");
            ui.PasswordInput->Input()->SetText("secret1");
            ui.ConfirmPasswordInput->Input()->SetText("secret1");
            Tap(ui.RegisterBtn);
        } else {
            Tap(ui.CloseBtn);
        }
        EXPECT_FALSE(M::MiniRegEntryPrompt()) << "the machine forgets the prompt that answered";
        EXPECT_EQ(prompt->OnSubmitted.Count(), 0u);
        if (submit) {
            EXPECT_EQ(reached, std::vector<std::string>{"after"});
            EXPECT_EQ(Pending()->EmailAddress, "mini.player@example.com");
            EXPECT_EQ(Pending()->Password, "secret1");
            EXPECT_TRUE(Engine::Log::Contains("Handle Vexlo Login Submit Mini Reg"));
        } else {
            EXPECT_TRUE(reached.empty());
            EXPECT_EQ(watch.failures, 1);
            EXPECT_TRUE(Engine::Log::Contains("Handle Vexlo Login Cancel Mini Reg"));
        }
        Manager()->Clear("UGUI USER LOGIN");
        Advance(2.0);
    }
}

TEST_F(EmailSignInFlowTest, ALockedAccountOpensRecoveryAndFailsOnTheBrowsersAnswer) {
    // Whatever the recovery page does first ends the flow; the app context then closes the page,
    // with its own dialog for a page that did not load. The sign-in's loader is either still
    // loading when the answer hides it, or already on screen (held answer) and fading out on
    // engine time while the page's loader waits behind it.
    enum class Reply { Message, ExternalLink, Failure, Cancel };
    std::ifstream fixture(Vexlo::DevServer::Server::DefaultFixtureFolder() + "/login.account-locked.json");
    const std::string locked{std::istreambuf_iterator<char>(fixture), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(locked.empty());
    for (const bool loaderFirst : {false, true})
        for (const Reply answer : {Reply::Message, Reply::ExternalLink, Reply::Failure, Reply::Cancel}) {
            SCOPED_TRACE(std::string(loaderFirst ? "loader first, " : "") +
                         std::to_string(static_cast<int>(answer)));
            auto app = AppContent::Instance();
            app->AppStatsHex = "7B7D";
            SetConfig(R"("SupportURL":"https://support.test/help")");
            server->SetCase(LOGIN, "account-locked");
            if (loaderFirst) server->Http().ScriptNext(LOGIN, Answer::Json(locked).Stall());
            Browser()->SetLoadAnswer(answer == Reply::Failure ? Platform::ScriptedAnswer::Failure
                                                              : Platform::ScriptedAnswer::Success);
            const int failures = watch.failures;
            const size_t opened = Platform::ExternalURL::Opened().size();
            const size_t sent = server->Http().CountOn(LOGIN);
            RunStepsOnPath([] { M::InitialLoginViaVexlo("api/1.0/lotto/"); },
                           {{"ShowLoader", &M::ShowLoader}, {"VexloLoginToServer", &M::VexloLoginToServer}});
            if (loaderFirst) {
                RunUntilNetwork([&] {
                    const auto& loader = app->ViewLottoLoader();
                    return server->Http().CountOn(LOGIN) > sent && loader && loader->Content();
                });
                server->Http().ReleaseStalled();
            }
            const size_t before = Dialogs().size();
            RunUntilNetwork([&] { return Dialogs().size() > before; });
            if (loaderFirst) {
                EXPECT_TRUE(LoaderLeaving()) << "the hidden loader fades out on engine time";
            }
            EXPECT_EQ(M::QueuedActionNames(),
                      (std::vector<std::string>{"HideLoader", "DisplayForgotVexloPasswordError",
                                                "DispatchFailure"}));
            const size_t dialogs = Dialogs().size();
            Dialogs().back()->vo->ActionCallbackOne();
            EXPECT_EQ(watch.Events().back(), "ACTIVATE_VEXLOACCOUNT_FORGOTPASSWORD");
            WaitForLaunch();
            ASSERT_FALSE(Browser()->Opened().empty());
            EXPECT_EQ(Browser()->Opened().back().url,
                      app->Environment + "forgot-password?serverVersion=1.5&appinfo=7B7D");
            if (answer == Reply::Message) Browser()->SendPageMessage("done");
            if (answer == Reply::ExternalLink)
                Browser()->SendPageMessage("externallink", {{"url", "SupportURL"}});
            if (answer == Reply::Cancel) Browser()->CancelByPlayer();
            Frames(2);
            EXPECT_EQ(watch.failures, failures + 1);
            EXPECT_FALSE(Browser()->IsOpen());
            EXPECT_FALSE(app->InAppBrowserManager->IsOpen());
            if (answer == Reply::Failure) {
                ASSERT_EQ(Dialogs().size(), dialogs + 1);
                EXPECT_EQ(
                    Dialogs().back()->vo->MessageKey,
                    "Sorry we were not able to recover your password at this time. Please try again later.");
            } else {
                EXPECT_EQ(Dialogs().size(), dialogs);
            }
            ASSERT_EQ(Platform::ExternalURL::Opened().size(), opened + (answer == Reply::ExternalLink));
            if (answer == Reply::ExternalLink) {
                EXPECT_EQ(Platform::ExternalURL::Opened().back(), "https://support.test/help");
            }
            Manager()->Clear("UGUI USER LOGIN");
            Advance(2.0);
            server->SetCase(LOGIN, "");
        }
}

TEST_F(EmailSignInFlowTest, SigningInThroughThePrompt) {
    M::InitialLoginViaVexlo("api/1.0/lotto/");
    ASSERT_FALSE(Dialogs().empty());
    Dialogs().back()->vo->ActionCallbackOne();  // "Sign In"
    EXPECT_EQ(M::QueuedActionNames(),
              (std::vector<std::string>{"VexloLoginOrRegister", "ShowLoader", "VexloLoginToServer",
                                        "LoadEmailUserDataFromServer", "SaveLocalData",
                                        "CheckIfVexloUserIsFacebookUser"}));
    SignInWith("  local.player@example.com ", "secret1");
    EXPECT_FALSE(M::EmailEntryPrompt()) << "the machine forgets the submitted prompt";
    RunUntilNetwork([this] { return Ended(); });
    EXPECT_EQ(watch.successes, 1);
    const auto sent = server->Http().ReceivedOn(LOGIN);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(Vexlo::Testing::IsServerMadeGmt(Pending()->GMT)) << Pending()->GMT;
    EXPECT_EQ(watch.save->executed, 1);
    const auto events = watch.Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "ACTIVATE_VEXLO_SIGN_IN_TAP"), events.end());
    for (const auto& line : Engine::Log::Lines())
        for (const char* secret : {"secret1", "local.player@example.com"})
            EXPECT_EQ(line.text.find(secret), std::string::npos)
                << "no password or address in the log: " << line.text;
    Advance(2.0);
}

TEST_F(EmailSignInFlowTest, CancellingThePromptFails) {
    M::InitialLoginViaVexlo("api/1.0/lotto/");
    Dialogs().back()->vo->ActionCallbackOne();
    auto prompt = M::EmailEntryPrompt();
    WaitBehindLoader(prompt);
    Tap(prompt->Content()->CloseBtn);
    EXPECT_EQ(watch.failures, 1);
    EXPECT_TRUE(server->Http().ReceivedOn(LOGIN).empty());
    Advance(2.0);
}

// Registration asks for a fresh sign-in when the stored one must be checked.

class AuthTicketTest : public EmailSignInFlowTest {
protected:
    void SetUp() override {
        EmailSignInFlowTest::SetUp();
        auto pending = Pending();
        pending->IsFullRegistered = false;
        pending->SetShouldValidateAuth(true);
        pending->SetAuthTicket("AT-STORED");
        pending->AuthTicketAcquiredTime = Tarsil::System::DateTime::UtcNow().Ticks();
    }
};

TEST_F(AuthTicketTest, AValidTicketStillAsksToSignInAgainAndSparesOnlyTheCheck) {
    server->Http().ScriptNext(
        LOGIN, Answer::Json(R"({"status":"ok","uuid":"G-9","email":"e@example.com","fullName":"E",)"
                            R"("fullRegister":false,"authTicket":"AT-NEW","validateAuth":false})"));
    M::RegisterViaVexlo("api/1.0/lotto/");
    RunUntilNetwork([] { return M::EmailEntryPrompt() != nullptr; });
    ASSERT_EQ(server->Http().ReceivedOn(VALIDATE).size(), 1u);
    EXPECT_EQ(server->Http().ReceivedOn(VALIDATE)[0].Query("authTicket"), "AT-STORED");
    EXPECT_FALSE(Pending()->ShouldValidateAuth()) << "the ticket the server took needs no check again";
    EXPECT_EQ(M::QueuedActionNames(),
              (std::vector<std::string>{"HideLoader", "HandleVexloRelogin", "ShowLoader",
                                        "VexloLoginToServer", "HideLoader", "HandleVexloRegister"}));
    EXPECT_TRUE(Browser()->Opened().empty()) << "no page before the player has signed in again";
    SignInWith("e@example.com", "secret1");
    RunUntilNetwork([this] { return Ended() || AppContent::Instance()->InAppBrowserManager->IsPending(); });
    EXPECT_EQ(server->Http().ReceivedOn(VALIDATE).size(), 1u);
    WaitForPage();
    EXPECT_EQ(Browser()->Opened().size(), 1u) << "registration went on to its page after the sign-in";
    Advance(2.0);
}

TEST_F(AuthTicketTest, AnInvalidTicketAsksToSignInOnceAndThenGoesOn) {
    server->SetCase(VALIDATE, "bad");
    // The server keeps asking for a check after every sign-in.
    server->Http().ScriptNext(
        LOGIN, Answer::Json(R"({"status":"ok","uuid":"G-9","email":"e@example.com","fullName":"E",)"
                            R"("fullRegister":false,"authTicket":"AT-NEW","validateAuth":true})"));
    M::RegisterViaVexlo("api/1.0/lotto/");
    RunUntilNetwork([] { return M::EmailEntryPrompt() != nullptr; });
    EXPECT_EQ(M::QueuedActionNames(),
              (std::vector<std::string>{"HideLoader", "HandleVexloRelogin", "ShowLoader",
                                        "VexloLoginToServer", "HideLoader", "HandleVexloRegister"}));
    SignInWith("e@example.com", "secret1");
    RunUntilNetwork([this] { return Ended() || AppContent::Instance()->InAppBrowserManager->IsPending(); });
    EXPECT_EQ(server->Http().ReceivedOn(VALIDATE).size(), 1u) << "the fresh ticket is not checked again";
    EXPECT_EQ(Pending()->AuthTicket(), "AT-NEW");
    WaitForPage();
    EXPECT_NE(Browser()->Opened().back().url.find("&authTicket=AT-NEW"), std::string::npos);
    Advance(2.0);
}

TEST_F(AuthTicketTest, AFailedCheckIsTheFatalSignInError) {
    server->Http().ScriptNext(VALIDATE, Answer::Status(500));
    M::RegisterViaVexlo("api/1.0/lotto/");
    RunUntilNetwork([this] { return Ended(); });
    ASSERT_EQ(watch.Fatals().size(), 1u);
    EXPECT_EQ(watch.Fatals()[0]->errorContext, "FatalErrorLoggingInVexloUser");
}

TEST_F(EmailSignInFlowTest, AFullyRegisteredPlayerSkipsThePage) {
    Pending()->IsFullRegistered = true;
    Pending()->GMT = "G-1";
    // A segment of its own: the segment outlives a test, and an empty one would keep another's.
    M::HandleVexloRegister("api/1.0/lotto/");
    RunUntilNetwork([this] { return Ended(); });
    EXPECT_EQ(watch.successes, 1);
    EXPECT_EQ(server->Http().ReceivedOn(EMAIL_LOAD).size(), 1u);
    const auto previous = M::RegPath();
    M::HandleVexloRegister("api/1.0/keno/");
    RunUntilNetwork([this] { return watch.successes == 2; });
    M::HandleVexloRegister("");
    RunUntilNetwork([this] { return watch.successes == 3; });
    EXPECT_EQ(M::RegPath(), "api/1.0/keno/") << "an empty segment keeps the previous one";
    EXPECT_NE(previous, M::RegPath());
}

// Account merge.

constexpr char MERGE_ANSWER[] =
    R"({"errorCode":0,"mergeData":[{"email":"old@example.com","level":1,"tokenTotal":5,"type":"previous"},)"
    R"({"email":"kept@example.com","level":2,"tokenTotal":7,"type":"final"}]})";

TEST_F(EmailSignInFlowTest, MergeContinueSendsThePreviousAccount) {
    Pending()->GMT = "G-SAVED";
    Pending()->EmailAddress = "kept@example.com";
    Pending()->UserType = 1;
    server->Http().ScriptNext(EMAIL_LOAD, Answer::Json(MERGE_ANSWER));
    M::StoredLoginViaVexlo("api/1.0/lotto/");
    RunUntilNetwork([] { return M::MergeAccountError() && M::MergeAccountError()->Content(); });
    Advance(1.0);
    auto screen = M::MergeAccountError();
    Tap(screen->Content()->ContinueBtn);
    EXPECT_EQ(M::OldEmail(), "old@example.com") << "the previous account, not the final one";
    EXPECT_EQ(M::OldUUID(), "G-1") << "the signed-in player's id";
    EXPECT_TRUE(M::ShouldMergeAccounts());
    RunUntilNetwork([this] { return Ended(); });
    EXPECT_EQ(watch.successes, 1);
    const auto sent = server->Http().ReceivedOn(EMAIL_LOAD);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].Query("previousGmt"), "G-1");
    EXPECT_EQ(sent[1].Query("previousEmail"), "old%40example.com");
    EXPECT_EQ(sent[1].Query("mergeAccounts"), "True");
    EXPECT_FALSE(M::OldUUID()) << "the merged answer clears the request";
    EXPECT_FALSE(M::ShouldMergeAccounts());
    Advance(2.0);
}

TEST_F(EmailSignInFlowTest, AReloadAskingForTheScreenStillLeavingGetsItShown) {
    Pending()->GMT = "G-SAVED";
    Pending()->UserType = 1;
    server->Http().ScriptNext(EMAIL_LOAD, Answer::Json(MERGE_ANSWER));
    server->Http().ScriptNext(EMAIL_LOAD, Answer::Json(MERGE_ANSWER));
    M::StoredLoginViaVexlo("api/1.0/lotto/");
    RunUntilNetwork([] { return M::MergeAccountError() && M::MergeAccountError()->Content(); });
    Advance(1.0);
    auto first = M::MergeAccountError();
    Tap(first->Content()->ContinueBtn);
    // No engine time passes: the first screen is still on its way out when the second is asked for.
    RunUntilNetwork([&] { return M::MergeAccountError() && M::MergeAccountError() != first; });
    auto second = M::MergeAccountError();
    Advance(1.0);
    RunUntilNetwork([&] { return second->Content() != nullptr; });
    EXPECT_EQ(Active("UGUI USER LOGIN"), second);
    Advance(1.0);
    Tap(second->Content()->CloseBtn);
    EXPECT_EQ(watch.failures, 1);
    Advance(2.0);
}

// The path registration modal.

class PathRegistrationModalTest : public EmailSignInFlowTest {
protected:
    std::shared_ptr<LottoPathRegistrationModalController> Modal(bool giftPack) {
        auto modal = Make<LottoPathRegistrationModalController>(giftPack);
        modal->OnRegistrationComplete.Add(modal.get(), [this] { ++completed; });
        Manager()->Show(modal, false);
        WaitLoaded(modal);
        Advance(1.5);
        return modal;
    }
    int completed = 0;
};

TEST_F(PathRegistrationModalTest, ContinueRunsTheConnectFlowUnderTheTilesSegment) {
    SignedIn(0, false);
    for (bool giftPack : {true, false}) {
        SCOPED_TRACE(giftPack);
        auto modal = Modal(giftPack);
        auto heard = HearSounds();
        EXPECT_EQ(modal->Content()->ContinueBtnLbl->text(), "REGISTER");
        Engine::Log::Clear();
        Tap(modal->Content()->ContinueBtn);
        EXPECT_EQ(M::Path(), M::PATH_AFTER_LOGIN_CONNECT_TO_VEXLO);
        EXPECT_EQ(M::LoginVexloContext(), M::VEXLO_LOGIN_CONTEXT_LOTTO_PATH);
        EXPECT_EQ(M::RegPath(), giftPack ? "api/1.0/sgp/" : "api/1.0/lotto/");
        // A second press while the flow runs starts nothing.
        Tap(modal->Content()->ContinueBtn);
        EXPECT_EQ(Count("After Login Via Vexlo"), 1);
        // A cancelled sign-in gives the buttons back.
        CloseDialog();
        Tap(modal->Content()->ContinueBtn);
        EXPECT_EQ(Count("After Login Via Vexlo"), 2);
        CloseDialog();
        Tap(modal->Content()->CloseBtn);
        Advance(1.0);
        EXPECT_EQ(completed, 0) << "closing raises nothing";
        EXPECT_EQ(*heard, (std::vector<std::string>{"ZMBTN2.wav", "ZMBTN2.wav", "ZMBTN3.wav"}))
            << "each press that acts is heard; the press during the flow is not";
    }
}

TEST_F(PathRegistrationModalTest, OnlyAFullyRegisteredSuccessCompletesAndRestarts) {
    SignedIn(0, false);
    auto modal = Modal(false);
    Tap(modal->Content()->ContinueBtn);
    // Signed in, but short of a full registration: the completion dialog follows, no restart.
    SignedIn(1, false);
    Engine::Log::Clear();
    M::OnLoginFlowSuccess.Invoke(nullptr, Engine::EventArgs::Empty);
    EXPECT_EQ(AppContent::Instance()->RestartCount(), 0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Count("After Login Via Vexlo"), 1);
    EXPECT_EQ(Dialogs().back()->vo->MessageKey, "To continue, please complete your Vexlo Registration.");
    SignedIn(1, true);
    M::OnLoginFlowSuccess.Invoke(nullptr, Engine::EventArgs::Empty);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(AppContent::Instance()->RestartCount(), 1);
    EXPECT_TRUE(modal->IsClearRequested());
    Advance(1.0);
}

}  // namespace
