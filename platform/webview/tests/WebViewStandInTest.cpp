#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "platform/webview/InAppBrowserStandIn.h"
#include "platform/webview/NativeWebViewStandIn.h"

using namespace Platform::WebView;

namespace {

class WebViewStandInTest : public Engine::Testing::EngineTest {};

TEST_F(WebViewStandInTest, TheNativeWebViewRecordsItsPagesAndRaisesWhatATestScripts) {
    auto view = std::dynamic_pointer_cast<NativeWebViewStandIn>(NativeWebView::Current());
    ASSERT_TRUE(view);
    std::vector<std::string> events;
    view->OnPageLoaded.Add(
        [&](Engine::Object*, const WebPageEventArgs& e) { events.push_back("loaded " + e.url); });
    view->OnPageFailed.Add([&](Engine::Object*, const WebPageEventArgs& e) {
        events.push_back("failed " + e.url + ": " + e.error);
    });
    view->OnClosed.Add([&] { events.push_back("closed"); });

    EXPECT_THROW(view->FinishLoading(), std::logic_error);
    view->CloseByPlayer();
    view->Open("https://a.test/");
    view->Open("https://b.test/");
    view->FinishLoading();
    view->FailLoading("offline");
    view->CloseByPlayer();
    EXPECT_FALSE(view->IsOpen());
    EXPECT_EQ(view->Opened(), (std::vector<std::string>{"https://a.test/", "https://b.test/"}));
    EXPECT_EQ(events, (std::vector<std::string>{"loaded https://b.test/", "failed https://b.test/: offline",
                                                "closed"}));
    events.clear();

    Engine::Runtime::Reset();
    EXPECT_NE(NativeWebView::Current(), view);
}

TEST_F(WebViewStandInTest, TheInAppBrowserAnswersOnTheNextFrameAndDropsAnswersOfAClosedPage) {
    auto browser = std::dynamic_pointer_cast<InAppBrowserStandIn>(InAppBrowser::Current());
    ASSERT_TRUE(browser);
    std::vector<std::string> events;
    browser->OnPageLoaded.Add(
        [&](Engine::Object*, const WebPageEventArgs& e) { events.push_back("loaded " + e.url); });
    browser->OnPageFailed.Add(
        [&](Engine::Object*, const WebPageEventArgs& e) { events.push_back("failed " + e.url); });
    browser->OnMessage.Add([&](Engine::Object*, const BrowserMessageEventArgs& e) {
        events.push_back("message " + e.path + (e.args.count("url") ? " " + e.args.at("url") : ""));
    });
    browser->OnCancelled.Add([&] { events.push_back("cancelled"); });

    browser->Open("https://p.test/", false);
    EXPECT_TRUE(events.empty());
    Frames(1);
    browser->SendPageMessage("externallink", {{"url", "SupportURL"}});
    Frames(1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"loaded https://p.test/", "message externallink SupportURL"}));

    // A close before the answers arrive drops them.
    events.clear();
    browser->SetLoadAnswer(Platform::ScriptedAnswer::Failure);
    browser->Open("https://q.test/", true);
    browser->SendPageMessage("late");
    browser->Close();
    Frames(2);
    EXPECT_TRUE(events.empty());

    browser->Open("https://r.test/", true);
    browser->CancelByPlayer();
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"failed https://r.test/", "cancelled"}));
    EXPECT_FALSE(browser->IsOpen());
    EXPECT_EQ(browser->CloseCount(), 1);
    EXPECT_EQ(browser->Opened(),
              (std::vector<InAppBrowserStandIn::Opening>{
                  {"https://p.test/", false}, {"https://q.test/", true}, {"https://r.test/", true}}));

    browser->SetLoadAnswer(Platform::ScriptedAnswer::Silence);
    events.clear();
    browser->Open("https://s.test/", true);
    Frames(3);
    EXPECT_TRUE(events.empty());
}

}  // namespace
