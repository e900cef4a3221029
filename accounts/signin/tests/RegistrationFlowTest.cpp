#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "accounts/signin/tests/EmailSignInFixture.h"
#include "devserver/GameServer.h"
#include "shell/screens/INavBarController.h"

using namespace EmailSignInTesting;
using Args = std::map<std::string, std::string>;

namespace {

// Counts the navigation bar's refreshes and notes the player's type at each.
class CountingNav : public Vexlo::Lotto::UI::INavBarController {
public:
    void ShowNavBar() override {}
    void HideNavBar() override {}
    void ShowVipBadges() override {}
    // Reads the type at the moment of the call, so a refresh that came before the new player was
    // in place would be recorded with the guest's type.
    void UpdateUniNav() override { typesSeen.push_back(AppContent::Instance()->UserData()->UserType()); }
    std::vector<int> typesSeen;
};

// A signed-in guest who opens registration the way the app menu's account entry does: the
// sign-in-or-register dialog, then "Register".
class RegistrationFlowTest : public EmailSignInFlowTest {
protected:
    void SetUp() override {
        EmailSignInFlowTest::SetUp();
        auto app = AppContent::Instance();
        // Turns up unchanged as the appinfo value of the addresses expected below.
        app->AppStatsHex = "7B7D";
        nav = std::make_shared<CountingNav>();
        app->NavController = nav;
        SignedIn(ServerConstants::USER_TYPE_GUEST, false);
        app->UserData()->SetGMT("G-GUEST-1");
        // As the guest's load left it: the local server's guest needs no ticket check.
        Pending()->SetShouldValidateAuth(false);
        // One setting holds a web address and the other a store link of another scheme;
        // ExternalLinksOpenOnlyWebAddressesAndEndTheFlow needs both kinds.
        SetConfig(R"("SupportURL":"https://support.test/help","StoreLink":"market://details?id=1")");
    }
    void TearDown() override {
        // AppContent is shared beyond this fixture, so the counting bar is taken out before the
        // base class cleans up.
        AppContent::Instance()->NavController.reset();
        EmailSignInFlowTest::TearDown();
    }
    // The guest presses "Register" on the account dialog; the page opens.
    void OpenRegistration() {
        M::AfterLoginViaVexlo(0, "api/1.0/lotto/");
        // A failed ASSERT leaves only this helper, and the test body carries on; callers that
        // depend on the page check the browser themselves.
        ASSERT_FALSE(Dialogs().empty());
        Dialogs().back()->vo->ActionCallbackTwo();
        WaitForLaunch();
    }
    std::string RegisterAddress(const std::string& query) const {
        return AppContent::Instance()->Environment + "api/1.0/lotto/register?" + query;
    }

    // The connect flow's success refreshes the main view.
    void RunUntilConnected() {
        // Counted from here, because refreshes add up over a test. The wait also stops when the
        // flow ends in another way, so callers check the count afterwards.
        const int before = watch.refreshes;
        RunUntilEnded([this, before] { return Ended() || watch.refreshes > before; });
    }

    std::shared_ptr<CountingNav> nav;
};

// Checks the complete address, so the order of the parameters matters as well as their escaping.
// Values come from both the signed-in player and the pending one.
TEST_F(RegistrationFlowTest, TheAddressCarriesThePlayerEveryValueEscaped) {
    struct Case {
        const char* name;
        std::function<void()> entry;
        int userType;
        const char* gmt;
        const char* email;
        const char* emailHash;
        const char* ticket;
        const char* expected;  // after the environment
    };
    const auto connect = [] { M::AfterLoginViaVexlo(0, "api/1.0/keno/"); };
    const auto initial = [] { M::RegisterViaVexlo("api/1.0/lotto/"); };
    // A guest's uuid and email are sent only on the connect flow, a gold player's on either. An
    // empty hash or a missing ticket leaves out its parameter. Reserved characters are escaped:
    // the ticket T+1/2 becomes T%2B1%2F2, and the space in "G 1" becomes %20.
    const Case cases[] = {
        {"a guest off the connect flow", initial, 0, "G-1", "", "", nullptr,
         "api/1.0/lotto/register?serverVersion=1.5&appinfo=7B7D"},
        {"a guest with a ticket", initial, 0, "G-1", "", "", "T+1/2",
         "api/1.0/lotto/register?serverVersion=1.5&authTicket=T%2B1%2F2&appinfo=7B7D"},
        {"a guest connecting, no hash", connect, 0, "G 1", "a+b@c.test", "", nullptr,
         "api/1.0/keno/register?uuid=G%201&email=a%2Bb%40c.test&serverVersion=1.5&appinfo=7B7D"},
        {"a gold player off the connect flow", initial, 1, "G-2", "g@c.test", "h/1=", "T",
         "api/1.0/lotto/"
         "register?uuid=G-2&email=g%40c.test&serverVersion=1.5&emh=h%2F1%3D&authTicket=T&appinfo=7B7D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto app = AppContent::Instance();
        auto user = app->UserData();
        user->SetUserType(c.userType);
        user->SetGMT(c.gmt);
        user->SetEmailHash(c.emailHash);
        Pending()->EmailAddress = c.email;
        Pending()->SetAuthTicket(c.ticket ? std::optional<std::string>(c.ticket) : std::nullopt);
        // Acquired just now, so a ticket's age cannot be the reason for its absence.
        Pending()->AuthTicketAcquiredTime = Tarsil::System::DateTime::UtcNow().Ticks();
        Pending()->SetShouldValidateAuth(false);
        c.entry();
        // Only the connect flow shows the account dialog first; the other entry opens the page
        // directly. Dialogs of earlier cases are still listed, so a non-empty list is not enough:
        // the button is pressed only when no page is open or on its way.
        if (!Dialogs().empty() && !app->InAppBrowserManager->IsPending() && !Browser()->IsOpen())
            Dialogs().back()->vo->ActionCallbackTwo();
        WaitForPage();
        EXPECT_EQ(Browser()->Opened().back(),
                  (Platform::WebView::InAppBrowserStandIn::Opening{app->Environment + c.expected, true}));
        // Closes the page and ends this round, since the next case needs to open a page of its
        // own.
        Browser()->SendPageMessage("close");
        Frames(1);
        ASSERT_FALSE(Browser()->IsOpen());
        Manager()->Clear("UGUI USER LOGIN");
        Advance(1.0);
    }
    // An empty segment keeps the one before; the first segment of all is the lotto one.
    M::HandleVexloRegister("");
    EXPECT_EQ(M::RegPath(), "api/1.0/lotto/");
    // A position of 0 means that the address starts with this text; the query after it is not
    // compared.
    EXPECT_EQ(M::VexloRegisterURL().find(AppContent::Instance()->Environment + "api/1.0/lotto/register?"),
              0u);
    Advance(1.0);
}

// Sends each kind of page message in turn. One completes the registration, one leads to the e-mail
// sign-in, leaving in either way is a failure, and an unknown message changes nothing.
TEST_F(RegistrationFlowTest, EachPageMessageLeadsOnOrEndsTheFlow) {
    // Waits means that the page stays open and neither counter moves.
    enum class Ends { Success, Failure, Prompt, Waits };
    struct Case {
        const char* name;
        std::function<void()> act;
        Ends ends;
    };
    const Case cases[] = {
        {"regcomplete",
         [] {
             Browser()->FollowLink(
                 "app://regcomplete/?gmt=G-LOCAL-1001&email=local.player%40example.com"
                 "&emailHash=EH1&fullName=Local+Player&fullRegister=TRUE");
         },
         Ends::Success},
        {"reglogin", [] { Browser()->SendPageMessage("reglogin"); }, Ends::Prompt},
        {"close", [] { Browser()->SendPageMessage("close"); }, Ends::Failure},
        {"the player leaves", [] { Browser()->CancelByPlayer(); }, Ends::Failure},
        {"an unknown path",
         [] {
             Browser()->SendPageMessage("progress", {{"step", "2"}});
         },
         Ends::Waits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters run on through all cases, so each case is measured from its own start.
        const int successes = watch.successes, failures = watch.failures;
        OpenRegistration();
        ASSERT_TRUE(Browser()->IsOpen());
        // The later search for the player's address then covers just the lines logged from the
        // page's message onwards.
        Engine::Log::Clear();
        c.act();
        Frames(1);
        if (c.ends == Ends::Waits) {
            // This branch goes on to close the page itself, which is why the check for a closed
            // browser below holds for all the cases.
            EXPECT_TRUE(Browser()->IsOpen());
            EXPECT_EQ(watch.successes + watch.failures, successes + failures);
            // A known path after it is still handled.
            Browser()->SendPageMessage("close");
            Frames(1);
            EXPECT_EQ(watch.failures, failures + 1);
        }
        EXPECT_FALSE(Browser()->IsOpen());
        if (c.ends == Ends::Success) {
            EXPECT_EQ(Pending()->UserType, ServerConstants::USER_TYPE_GOLD);
            EXPECT_EQ(Pending()->GMT, "G-LOCAL-1001");
            EXPECT_EQ(Pending()->EmailAddress, "local.player@example.com");
            EXPECT_EQ(Pending()->EmailHash(), "EH1");
            EXPECT_EQ(Pending()->FullName(), "Local+Player") << "a \"+\" stays a \"+\"";
            EXPECT_TRUE(Pending()->IsFullRegistered) << "any case of true";
            ASSERT_FALSE(nav->typesSeen.empty());
            EXPECT_EQ(nav->typesSeen.front(), ServerConstants::USER_TYPE_GOLD)
                << "the bar shows the new player";
            EXPECT_TRUE(AppContent::Instance()->UserData()->IsPasswordPresent());
            const int refreshes = watch.refreshes;
            RunUntilConnected();
            EXPECT_EQ(watch.refreshes, refreshes + 1);
            // The refresh hands over to the post-login checks, whose social and account bonus
            // flows each end in a success of their own; the registration raised none.
            EXPECT_EQ(watch.failures, failures);
            EXPECT_EQ(watch.successes, successes + 2);
            EXPECT_TRUE(Engine::Log::Contains("[QMB] - Handle Post Login"));
            // Exact because only one case registers; a second successful case would raise this
            // count.
            EXPECT_EQ(server->Http().ReceivedOn(EMAIL_LOAD).size(), 1u);
            // The player's e-mail address must not appear in any log line on the way from the
            // message to the finished sign-in.
            for (const auto& line : Engine::Log::Lines())
                EXPECT_EQ(line.text.find("local.player@example.com"), std::string::npos) << line.text;
        }
        if (c.ends == Ends::Failure) {
            EXPECT_EQ(watch.failures, failures + 1);
        }
        if (c.ends == Ends::Prompt) {
            EXPECT_TRUE(M::EmailEntryPrompt());
            EXPECT_EQ(watch.failures, failures);
            // Ends the waiting e-mail sign-in, so the next case does not start behind an open
            // prompt.
            M::EmailEntryPrompt()->Close();
        }
        Manager()->Clear("UGUI USER LOGIN");
        Advance(1.0);
        M::WipeStateOnLogout();
        // The successful case leaves a gold player behind, while the following ones expect to
        // start as a guest.
        SignedIn(ServerConstants::USER_TYPE_GUEST, false);
        // A pending player marked as fully registered would skip the page, as
        // AFullyRegisteredPlayerNeverSeesThePage shows, and OpenRegistration would find nothing to
        // open.
        Pending()->IsFullRegistered = false;
    }
}

// fullRegister decides only the registered flag. The player still turns gold and the flow still
// goes on to its success.
TEST_F(RegistrationFlowTest, AnUnfinishedRegistrationStillMakesAGoldPlayer) {
    OpenRegistration();
    Browser()->SendPageMessage("regcomplete", {{"gmt", "G-LOCAL-1001"},
                                               {"email", "e@example.com"},
                                               {"emailHash", "EH"},
                                               {"fullName", "E"},
                                               {"fullRegister", "False"}});
    Frames(1);
    const auto user = AppContent::Instance()->UserData();
    EXPECT_EQ(user->UserType(), ServerConstants::USER_TYPE_GOLD);
    EXPECT_FALSE(user->IsFullRegistered());
    EXPECT_FALSE(Pending()->IsFullRegistered);
    // The steps of the sign-in that follows are already queued after one frame, with the success
    // at the very end.
    EXPECT_EQ(M::QueuedActionNames().back(), "DispatchSuccess");
    RunUntilConnected();
    EXPECT_EQ(watch.refreshes, 1);
    Advance(1.0);
}

TEST_F(RegistrationFlowTest, AFailedLoadShowsTheRegistrationDialogThenFails) {
    // Set before the page is requested, as the answer is used while it loads.
    Browser()->SetLoadAnswer(Platform::ScriptedAnswer::Failure);
    const size_t dialogs = Dialogs().size() + 1;  // the account dialog comes first
    OpenRegistration();
    EXPECT_FALSE(Browser()->IsOpen());
    // With no dialogs at the start, the account dialog is the first and the error the second:
    // dialogs is 1 and the list must hold 2.
    ASSERT_EQ(Dialogs().size(), dialogs + 1);
    const auto& vo = Dialogs().back()->vo;
    EXPECT_EQ(vo->HeaderKey, "Oops!");
    EXPECT_EQ(vo->MessageKey, "Sorry we were not able to register at this time. Please try again later.");
    EXPECT_FALSE(vo->ShouldShowCloseBtn);
    EXPECT_EQ(watch.failures, 0) << "the dialog waits for its button";
    vo->ActionCallbackOne();
    EXPECT_EQ(watch.failures, 1);
    Manager()->Clear("UGUI USER LOGIN");
    Advance(1.0);
}

// The page names a setting, not an address. The setting's value is opened only when it is a web
// address, yet the flow ends as a failure in all three cases.
TEST_F(RegistrationFlowTest, ExternalLinksOpenOnlyWebAddressesAndEndTheFlow) {
    struct Case {
        const char* setting;
        const char* opened;  // none: nothing opens
    };
    for (const Case& c : {Case{"SupportURL", "https://support.test/help"}, Case{"StoreLink", nullptr},
                          Case{"NoSuchSetting", nullptr}}) {
        SCOPED_TRACE(c.setting);
        const size_t before = Platform::ExternalURL::Opened().size();
        const int failures = watch.failures;
        OpenRegistration();
        Browser()->SendPageMessage("externallink", {{"url", c.setting}});
        Frames(1);
        EXPECT_FALSE(Browser()->IsOpen());
        EXPECT_EQ(watch.failures, failures + 1);
        // An ASSERT, since back() below needs an entry. Counting from before also shows that the
        // store link and the unknown name open nothing.
        ASSERT_EQ(Platform::ExternalURL::Opened().size(), before + (c.opened ? 1 : 0));
        if (c.opened) {
            EXPECT_EQ(Platform::ExternalURL::Opened().back(), c.opened);
        }
        Manager()->Clear("UGUI USER LOGIN");
        Advance(1.0);
    }
}

// Messages count only while the browser is on the registration site. Both a registration and a
// close sent from elsewhere must leave the player, the page and the counters as they were.
TEST_F(RegistrationFlowTest, MessagesFromPagesOnAnotherSiteAreIgnored) {
    OpenRegistration();
    // The page leads the player to another site, which posts a registration of its own.
    Browser()->FollowLink("https://elsewhere.test/offer");
    Frames(1);
    Browser()->FollowLink(
        "app://regcomplete/?gmt=G-EVIL&email=x%40evil.test&emailHash=E&fullName=X&fullRegister=true");
    Browser()->FollowLink("app://close");
    Frames(1);
    EXPECT_TRUE(Browser()->IsOpen());
    EXPECT_EQ(AppContent::Instance()->UserData()->UserType(), ServerConstants::USER_TYPE_GUEST);
    EXPECT_EQ(Pending()->GMT, "");
    EXPECT_EQ(watch.successes + watch.failures, 0);
    // Back on the registration site, its messages act again.
    Browser()->FollowLink(AppContent::Instance()->Environment + "api/1.0/lotto/register");
    Browser()->FollowLink("app://close");
    Frames(1);
    EXPECT_FALSE(Browser()->IsOpen());
    EXPECT_EQ(watch.failures, 1);
    Manager()->Clear("UGUI USER LOGIN");
    Advance(1.0);
}

// A message with a field or a whole over the bounds is refused with a warning, as a malformed one:
// the page stays open, nothing is loaded, and the page's next message registers the player.
TEST_F(RegistrationFlowTest, AMessageOverTheBoundsIsRefusedAndThePageStaysOpen) {
    OpenRegistration();
    // 350,000 times the three characters of "%41" makes 1,050,000 bytes in the link, a little over
    // 1 << 20 = 1,048,576, for a value that decodes to only 350,000 letters.
    std::string encodedA;
    for (int i = 0; i < 350'000; ++i)
        encodedA += "%41";
    std::string manyFields = "app://regcomplete/?gmt=G-LOCAL-1001&email=e%40example.com";
    // Passes the bound on the whole link with many values of 1000 bytes each. The growing length
    // goes into the field names, so no two are the same.
    while (manyFields.size() <= Platform::WebView::MAX_LINK_BYTES)
        manyFields += "&x" + std::to_string(manyFields.size()) + "=" + std::string(1000, 'x');
    for (const std::string& link :
         {"app://regcomplete/?gmt=G-LOCAL-1001&email=e%40example.com&fullName=" + std::string(1 << 20, 'A'),
          "app://regcomplete/?gmt=" + encodedA + "&email=e%40example.com", manyFields}) {
        SCOPED_TRACE(link.size());
        Engine::Log::Clear();
        EXPECT_FALSE(Browser()->FollowLink(link));
        Frames(1);
        EXPECT_TRUE(Browser()->IsOpen());
        EXPECT_EQ(watch.successes + watch.failures, 0);
        EXPECT_EQ(Pending()->GMT, "");
        bool warned = false;
        // Looks for the level together with the text, so the refusal logged at another level would
        // not count.
        for (const auto& line : Engine::Log::Lines())
            warned = warned || (line.level == Engine::LogLevel::Warning &&
                                line.text.find("Page message refused") != std::string::npos);
        EXPECT_TRUE(warned);
    }
    EXPECT_TRUE(server->Http().ReceivedOn(EMAIL_LOAD).empty());
    // A name of exactly the permitted length must still go through: the bound itself is included.
    // It also shows that the refused messages left the page able to register the player.
    EXPECT_TRUE(Browser()->FollowLink(
        "app://regcomplete/?gmt=G-LOCAL-1001&email=e%40example.com&emailHash=EH"
        "&fullName=" +
        std::string(Platform::WebView::MAX_LINK_FIELD_BYTES, 'E') + "&fullRegister=true"));
    Frames(1);
    EXPECT_EQ(AppContent::Instance()->UserData()->UserType(), ServerConstants::USER_TYPE_GOLD);
    RunUntilConnected();
    EXPECT_EQ(watch.refreshes, 1);
    Advance(1.0);
}

// With the player already marked as fully registered, the Register button goes straight to loading
// the player from the server.
TEST_F(RegistrationFlowTest, AFullyRegisteredPlayerNeverSeesThePage) {
    Pending()->IsFullRegistered = true;
    Pending()->GMT = "G-LOCAL-1001";
    M::AfterLoginViaVexlo(0, "api/1.0/lotto/");
    // The same press as in OpenRegistration, without its wait for a page, because none is opened
    // here.
    Dialogs().back()->vo->ActionCallbackTwo();
    RunUntilConnected();
    EXPECT_EQ(watch.refreshes, 1);
    EXPECT_TRUE(Browser()->Opened().empty());
    EXPECT_EQ(server->Http().ReceivedOn(EMAIL_LOAD).size(), 1u);
    Advance(1.0);
}

}  // namespace
