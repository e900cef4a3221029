#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>

#include <memory>
#include <string>

#include "accounts/browser/InAppBrowserManager.h"
#include "accounts/signin/tests/SignInFixture.h"
#include "app/AccountCommands.h"
#include "app/Console.h"
#include "app/ScreenPrinter.h"
#include "devserver/GameServer.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/UIQuery.h"
#include "platform/webview/InAppBrowserStandIn.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "shell/screens/ViewLottoLoaderController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::Lotto::Data::ServerConstants;
using Vexlo::Run::Console;

namespace {

// A signed-in guest at the run's console, against the local game server's screens and answers.
class AccountConsoleTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        watch.Install();
        auto app = AppContent::Instance();
        app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
        // As the guest's load left it: the local server's guest needs no ticket check.
        app->PendingLocalLoadUserData->SetShouldValidateAuth(false);
        app->InAppBrowserManager = Make<Vexlo::Lotto::Browser::InAppBrowserManager>();
        app->UserData()->SetUserType(ServerConstants::USER_TYPE_GUEST);
        app->UserData()->SetGMT("G-LOCAL-GUEST");
        ASSERT_EQ(pipe(fds), 0);
        console = Make<Console>(fds[0], Make<Vexlo::Run::ScreenPrinter>());
        Vexlo::Run::AddAccountCommands(*console);
    }
    void TearDown() override {
        close(fds[0]);
        close(fds[1]);
        console.reset();
        ScreenTest::TearDown();
    }
    // A console line, then frames over the given engine time as the run steps them; returns what
    // the console printed.
    std::string Enter(const std::string& line, double seconds = 1.0) {
        const std::string text = line + "\n";
        EXPECT_EQ(write(fds[1], text.data(), text.size()), ssize_t(text.size()));
        testing::internal::CaptureStdout();
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            console->BeforeFrame(time);
            Engine::Runtime::Step(1.0 / 60);
            time += 1.0 / 60;
        }
        return testing::internal::GetCapturedStdout();
    }
    // Frames until the condition holds, with the network answering between them: up to half a
    // second of answers without moving the clock, then a quarter second of frames, and again.
    void WaitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 30 && !done(); ++i) {
            const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
            while (!done() && std::chrono::steady_clock::now() < limit) {
                Engine::WebRequest::WaitForNetwork(0.02);
                Engine::Runtime::Step(0);
            }
            if (!done()) Enter("", 0.25);
        }
        ASSERT_TRUE(done());
    }

    Vexlo::Testing::SignInWatch watch;
    int fds[2] = {-1, -1};
    double time = 0;
    std::shared_ptr<Console> console;
};

TEST_F(AccountConsoleTest, AGuestRegistersInThePageAndComesBackGold) {
    auto browser = std::dynamic_pointer_cast<Platform::WebView::InAppBrowserStandIn>(
        Platform::WebView::InAppBrowser::Current());
    // A page command waits for a page to open, up to the tap wait, and then says there is none.
    EXPECT_EQ(Enter("page app://close", Console::DEFAULT_TAP_WAIT + 0.5), "page: no in-app page is open\n");
    EXPECT_EQ(Enter("player"), "player guest, not fully registered\n");
    EXPECT_EQ(Enter("account"), "account\n");
    WaitFor([] { return !Vexlo::Testing::SignInWatch::Dialogs().empty(); });
    WaitFor([] { return Engine::UI::UIQuery::FindByLabel("Register") != nullptr; });
    EXPECT_NE(Enter("tap Register").find("tap "), std::string::npos);
    WaitFor([&] { return browser->IsOpen(); });
    EXPECT_EQ(
        browser->Opened().back().url.find(AppContent::Instance()->Environment + "api/1.0/lotto/register?"),
        0u);

    // A link over the bounds is refused, saying why, and the page stays open for the next one.
    const std::string refused =
        Enter("page app://regcomplete/?gmt=G-LOCAL-1001&email=local.player%40example.com&fullName=" +
              std::string(3000, 'A'));
    EXPECT_EQ(refused.find("page: the link is refused: a field of the link has 3000 bytes, more than 2048"),
              0u)
        << refused;
    EXPECT_EQ(refused.find("AAAA"), std::string::npos);
    EXPECT_TRUE(browser->IsOpen());
    const std::string said = Enter(
        "page app://regcomplete/?gmt=G-LOCAL-1001&email=local.player%40example.com&emailHash=EH"
        "&fullName=Local%20Player&fullRegister=true");
    EXPECT_EQ(said.find("local.player"), std::string::npos) << "the console echoes the link's name only";
    EXPECT_NE(said.find("page app://regcomplete/"), std::string::npos);
    WaitFor([&] { return watch.refreshes > 0 || watch.failures > 0; });
    EXPECT_EQ(watch.refreshes, 1);
    EXPECT_FALSE(browser->IsOpen());
    EXPECT_EQ(Enter("player"), "player gold, fully registered\n");
    Enter("", 1.0);
}

}  // namespace
