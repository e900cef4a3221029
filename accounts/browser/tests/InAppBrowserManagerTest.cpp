#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "accounts/browser/InAppBrowserManager.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "platform/webview/InAppBrowserStandIn.h"
#include "shell/screens/ViewLottoLoaderController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Platform::WebView::InAppBrowserStandIn;
using Vexlo::Lotto::Browser::InAppBrowserManager;
using Vexlo::Lotto::Browser::InAppBrowserMessageEventArgs;

namespace {

// The app's browser manager over the app's content groups, its loader and a sound manager, driving
// the platform browser stand-in.
class InAppBrowserManagerTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto app = AppContent::Instance();
        // Made here so that the muting can be observed; the manager skips the sound when the app
        // has no audio manager.
        app->AudioManager = Tarsil::Audio::AudioManager::Create();
        manager = Make<InAppBrowserManager>();
        app->InAppBrowserManager = manager;
        // The cast gives access to the scripted side of the browser; it is the same object the
        // manager gets from InAppBrowser::Current().
        browser = std::dynamic_pointer_cast<InAppBrowserStandIn>(Platform::WebView::InAppBrowser::Current());
    }
    void TearDown() override {
        // The fixture's own references go before the base class tears the app down.
        manager.reset();
        browser.reset();
        ScreenTest::TearDown();
    }

    // The page is launched once the loader has faded in on engine time (after a loader that was
    // on its way out has faded out).
    void WaitForLaunch() {
        // Time passes in two parts, with the wait between them: the condition holds as soon as the
        // page is open or the loader has its content. In the second case the loader still has to
        // fade in before it calls back, which the last advance allows for.
        Advance(0.5);
        RunUntilNetwork([&] {
            const auto& loader = AppContent::Instance()->ViewLottoLoader();
            return browser->IsOpen() || (loader && loader->Content());
        });
        Advance(0.5);
    }
    static bool GroupsActive() {
        // One inactive group is enough for false, so a false result does not say that all groups
        // are off. With no groups at all the result is true.
        for (const auto& group : Manager()->ContentGroups())
            if (!group->SceneObject()->activeSelf()) return false;
        return true;
    }
    static bool Muted() { return AppContent::Instance()->AudioManager->IsMasterMuted(); }
    static bool LoaderShown() { return AppContent::Instance()->IsViewLottoLoaderShown(); }

    std::shared_ptr<InAppBrowserManager> manager;
    std::shared_ptr<InAppBrowserStandIn> browser;
};

TEST_F(InAppBrowserManagerTest, ThePageOpensBehindTheLoaderAndTheAppGoesQuietUntilItCloses) {
    auto app = AppContent::Instance();
    manager->LaunchWebView("https://page.test/a", false);
    // Checked before any time passes: the URL is still pending and the browser untouched, since
    // the opening waits for the loader's callback.
    EXPECT_TRUE(LoaderShown()) << "the loader first";
    EXPECT_TRUE(manager->IsPending());
    EXPECT_FALSE(browser->IsOpen());
    WaitForLaunch();
    ASSERT_TRUE(browser->IsOpen());
    // The second value is the toolbar flag, which has to survive the wait for the loader in
    // m_ShowToolbar.
    EXPECT_EQ(browser->Opened(), (std::vector<InAppBrowserStandIn::Opening>{{"https://page.test/a", false}}));
    EXPECT_TRUE(app->IsOutOfExperience);
    EXPECT_FALSE(GroupsActive()) << "no screen, the loader included, stays active beneath the page";
    EXPECT_TRUE(Muted());

    // Each change is checked right after the close, with no time advanced, so the restore has to
    // happen inside CloseWebView itself.
    manager->CloseWebView();
    EXPECT_FALSE(browser->IsOpen());
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_TRUE(GroupsActive());
    EXPECT_FALSE(Muted());
    EXPECT_FALSE(LoaderShown());
    EXPECT_FALSE(app->IsOutOfExperience);
    Advance(1.0);

    // With no browser open a close changes nothing: a loader shown for something else stays.
    app->ShowViewLottoLoader();
    // Loader and mute are set by hand to the values a real close would undo, so a second close
    // that did any work would show up here. The close count stays at 1 from the first close.
    app->AudioManager->SetIsMasterMuted(true);
    manager->CloseWebView();
    EXPECT_TRUE(LoaderShown());
    EXPECT_TRUE(Muted());
    EXPECT_EQ(browser->CloseCount(), 1);
    Advance(1.0);
    app->HideViewLottoLoader();
    Advance(1.0);
}

TEST_F(InAppBrowserManagerTest, AFailedLoadIsReportedAndLeavesTheAppAsItIsUntilTheClose) {
    int failed = 0;
    manager->OnBrowserFailed.Add(manager.get(), [&] { ++failed; });
    // With a scripted failure HandlePageFailed runs and HandlePageLoaded does not, so groups and
    // sound keep their state and the loader stays up.
    browser->SetLoadAnswer(Platform::ScriptedAnswer::Failure);
    manager->LaunchWebView("https://page.test/missing");
    WaitForLaunch();
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(browser->IsOpen()) << "a subscriber closes it, not the manager";
    EXPECT_TRUE(GroupsActive());
    EXPECT_FALSE(Muted());
    EXPECT_TRUE(LoaderShown());
    // The close hides the loader even though the page never loaded.
    manager->CloseWebView();
    EXPECT_FALSE(LoaderShown());
    Advance(1.0);
}

TEST_F(InAppBrowserManagerTest, MessagesAndCloseRequestsReachTheSubscribersStillListening) {
    std::vector<std::string> heard;
    // The token is kept so that this listener alone can be removed later; the second stays for
    // both messages.
    const auto first = manager->OnBrowserMessageReceived.Add(
        manager.get(), [&](Engine::Object*, const InAppBrowserMessageEventArgs& e) {
            heard.push_back("first " + e.Message.path);
        });
    manager->OnBrowserMessageReceived.Add(
        manager.get(), [&](Engine::Object*, const InAppBrowserMessageEventArgs& e) {
            heard.push_back("second " + e.Message.path + " " + e.Message.args.at("gmt"));
        });
    manager->OnBrowserCancelled.Add(manager.get(), [&] { heard.push_back("cancelled"); });
    manager->LaunchWebView("https://page.test/");
    WaitForLaunch();
    ASSERT_TRUE(browser->IsOpen());

    // Emptied so that the log checks below look at lines written from the messages on.
    Engine::Log::Clear();
    browser->SendPageMessage("one", {{"gmt", "G-SECRET"}});
    Frames(1);
    // Removed between the two messages: "one" reaches both listeners and "two" the second alone,
    // which makes three entries before the cancels.
    manager->OnBrowserMessageReceived.Remove(first);
    browser->SendPageMessage("two", {{"gmt", "G-SECRET"}});
    Frames(1);
    browser->CancelByPlayer();
    Frames(1);
    // Asked twice on purpose: the first request leaves the page open and the handlers hooked, so
    // the second one is reported as well.
    browser->CancelByPlayer();
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first one", "second one G-SECRET", "second two G-SECRET",
                                               "cancelled", "cancelled"}));
    EXPECT_TRUE(browser->IsOpen()) << "a close request leaves the page open";
    EXPECT_TRUE(Engine::Log::Contains("message received: one"));
    for (const auto& line : Engine::Log::Lines())
        EXPECT_EQ(line.text.find("G-SECRET"), std::string::npos) << "messages are logged by path only";
    manager->CloseWebView();
    Advance(1.0);
}

TEST_F(InAppBrowserManagerTest, ASecondLaunchClosesTheFirstAndTellsOnlyItsListeners) {
    // Both states that LaunchWebView has to replace are covered: a page that is open and a URL
    // that still waits.
    for (const bool firstOpen : {true, false}) {
        SCOPED_TRACE(firstOpen ? "the first page is open" : "the first page waits for the loader");
        const size_t opened = browser->Opened().size();
        int firstCancelled = 0, secondCancelled = 0;
        // Added before the first launch, so its token lies before the launch mark and it counts as
        // a listener of the first page.
        const auto a = manager->OnBrowserCancelled.Add(manager.get(), [&] { ++firstCancelled; });
        manager->LaunchWebView("https://page.test/first");
        if (firstOpen) WaitForLaunch();
        ASSERT_EQ(browser->IsOpen(), firstOpen);
        // Added after the first launch, as a caller would do just before launching its own page.
        // Its token lies past the mark, so the second launch leaves it out: the counts come to 1
        // and 0.
        const auto b = manager->OnBrowserCancelled.Add(manager.get(), [&] { ++secondCancelled; });
        manager->LaunchWebView("https://page.test/second");
        EXPECT_EQ(firstCancelled, 1);
        EXPECT_EQ(secondCancelled, 0);
        if (firstOpen) {
            EXPECT_FALSE(browser->IsOpen()) << "the first page is gone before the loader is back";
        }
        WaitForLaunch();
        ASSERT_TRUE(browser->IsOpen());
        EXPECT_EQ(browser->CurrentURL(), "https://page.test/second");
        // An open first page adds two openings, first and second. A first page still waiting adds
        // one, because its launch number is out of date when the loader calls back.
        EXPECT_EQ(browser->Opened().size(), opened + (firstOpen ? 2 : 1))
            << "a replaced launch opens nothing";
        // Both listeners refer to counters local to this round, so they must be gone before the
        // round ends.
        manager->OnBrowserCancelled.Remove(a);
        manager->OnBrowserCancelled.Remove(b);
        manager->CloseWebView();
        Advance(1.0);
    }
}

TEST_F(InAppBrowserManagerTest, DisposingTheManagerClosesThePageAndDropsItsSubscribers) {
    int cancelled = 0;
    manager->OnBrowserCancelled.Add(manager.get(), [&] { ++cancelled; });
    manager->LaunchWebView("https://page.test/");
    WaitForLaunch();
    ASSERT_TRUE(browser->IsOpen());
    // Dispose has to close the page and restore the screens by itself, as no subscriber is left to
    // do it.
    manager->Dispose();
    EXPECT_FALSE(browser->IsOpen());
    EXPECT_TRUE(GroupsActive());
    EXPECT_FALSE(manager->OnBrowserCancelled.HasListeners());
    // LaunchWebView returns on its first check, before it stores a URL or shows the loader.
    manager->LaunchWebView("https://page.test/again");
    EXPECT_FALSE(manager->IsPending()) << "a disposed manager opens nothing";
    Advance(1.0);
}

}  // namespace
