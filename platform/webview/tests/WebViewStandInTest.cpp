#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "platform/webview/InAppBrowserStandIn.h"
#include "platform/webview/NativeWebViewStandIn.h"

using namespace Platform::WebView;

namespace {

class WebViewStandInTest : public Engine::Testing::EngineTest {};

TEST_F(WebViewStandInTest, TheNativeWebViewRecordsItsPagesAndRaisesWhatATestScripts) {
    // The cast reaches the scripting methods, which the interface does not have.
    auto view = std::dynamic_pointer_cast<NativeWebViewStandIn>(NativeWebView::Current());
    ASSERT_TRUE(view);
    std::vector<std::string> events;
    view->OnPageLoaded.Add(
        [&](Engine::Object*, const WebPageEventArgs& e) { events.push_back("loaded " + e.url); });
    view->OnPageFailed.Add([&](Engine::Object*, const WebPageEventArgs& e) {
        events.push_back("failed " + e.url + ": " + e.error);
    });
    view->OnClosed.Add([&] { events.push_back("closed"); });

    // With no page open, a load result is an error of the test and throws, while a close by the
    // player is ignored. Neither leaves an entry in events.
    EXPECT_THROW(view->FinishLoading(), std::logic_error);
    view->CloseByPlayer();
    view->Open("https://a.test/");
    view->Open("https://b.test/");
    // Two pages were opened without a close between them, and both results name the newest,
    // b.test. A load result does not close the page, so a failure can follow a success here.
    view->FinishLoading();
    view->FailLoading("offline");
    view->CloseByPlayer();
    EXPECT_FALSE(view->IsOpen());
    EXPECT_EQ(view->Opened(), (std::vector<std::string>{"https://a.test/", "https://b.test/"}));
    EXPECT_EQ(events, (std::vector<std::string>{"loaded https://b.test/", "failed https://b.test/: offline",
                                                "closed"}));
    events.clear();

    Engine::Runtime::Reset();
    // The test still holds the old view, so its address cannot be reused and a different pointer
    // proves a fresh object.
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
    // The url argument is looked up only when present, because at() throws for a missing key and
    // the "late" message has none.
    browser->OnMessage.Add([&](Engine::Object*, const BrowserMessageEventArgs& e) {
        events.push_back("message " + e.path + (e.args.count("url") ? " " + e.args.at("url") : ""));
    });
    browser->OnCancelled.Add([&] { events.push_back("cancelled"); });

    browser->Open("https://p.test/", false);
    // Open() has only queued its answer; the frame below delivers it.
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
    // The failure and the message were both queued under the generation of q.test. Close() raises
    // the number, so both are dropped when the frames run.
    browser->Close();
    Frames(2);
    EXPECT_TRUE(events.empty());

    browser->Open("https://r.test/", true);
    // The load answer and the player's leaving are queued in the same frame. The leaving raises
    // the generation only when it runs, so the failure queued before it is still heard.
    browser->CancelByPlayer();
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"failed https://r.test/", "cancelled"}));
    EXPECT_FALSE(browser->IsOpen());
    // Three openings but one counted close: the one for q.test. The player's leaving closed r.test
    // without adding to the count.
    EXPECT_EQ(browser->CloseCount(), 1);
    EXPECT_EQ(browser->Opened(),
              (std::vector<InAppBrowserStandIn::Opening>{
                  {"https://p.test/", false}, {"https://q.test/", true}, {"https://r.test/", true}}));

    browser->SetLoadAnswer(Platform::ScriptedAnswer::Silence);
    events.clear();
    browser->Open("https://s.test/", true);
    // Several frames pass, so that an answer which is merely late would show up as well.
    Frames(3);
    EXPECT_TRUE(events.empty());
}

}  // namespace

namespace {

TEST(PageMessageTest, ALinkReadsAsSchemePathAndDecodedValues) {
    using Args = std::map<std::string, std::string>;
    struct Case {
        const char* link;
        const char* scheme;
        const char* path;
        Args args;
    };
    // In the first case "%40" becomes "@" and "%20" a space, while "+" stays, so "Ann+Lee%20Jr"
    // reads as "Ann+Lee Jr". The slash before "?" is not part of the path, but the one inside
    // "deep/link" is.
    const Case cases[] = {
        {"app://regcomplete/?gmt=G-1&email=a%40b.test&fullName=Ann+Lee%20Jr",
         "app",
         "regcomplete",
         {{"gmt", "G-1"}, {"email", "a@b.test"}, {"fullName", "Ann+Lee Jr"}}},
        {"app://close", "app", "close", {}},
        {"app://close//", "app", "close", {}},
        {"app://reglogin/?", "app", "reglogin", {}},
        // A piece without "=" goes; an empty value stays; the last of a repeated key wins.
        {"app://x/?flag&k=1&k=2&empty=", "app", "x", {{"k", "2"}, {"empty", ""}}},
        // Keys are taken as they are; only the first "=" splits.
        {"app://x?a%20b=c=d", "app", "x", {{"a%20b", "c=d"}}},
        {"other://deep/link?u=%2F", "other", "deep/link", {{"u", "/"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        BrowserMessageEventArgs message;
        ASSERT_TRUE(ParsePageMessage(c.link, message));
        EXPECT_EQ(message.raw, c.link);
        EXPECT_EQ(message.scheme, c.scheme);
        EXPECT_EQ(message.path, c.path);
        EXPECT_EQ(message.args, c.args);
    }
    BrowserMessageEventArgs message;
    EXPECT_FALSE(ParsePageMessage("regcomplete?gmt=1", message)) << "no scheme, no message";
}

// A link of a page is read only within its bounds: a field (the part before the query, a key, a value
// as sent) of at most 2 KiB, the whole of at most 16 KiB.
TEST(PageMessageTest, ALinkOverTheBoundsIsNoMessage) {
    // Exactly at the field limit, so one more byte is enough to go over it.
    const std::string field(MAX_LINK_FIELD_BYTES, 'v');
    std::string manyFields = "app://regcomplete/?gmt=G-1";
    // Each round adds 3 + 2000 = 2003 bytes to the first 26, and the loop stops after nine rounds
    // at 18053. No single field is too long, so only the limit on the whole can refuse this link.
    while (manyFields.size() <= MAX_LINK_BYTES)
        manyFields += "&k=" + field.substr(0, 2000);
    std::string atTheWhole = "app://x/?";
    // Eight rounds of 2003 bytes on top of the first 9 give 16033, and the filler below adds 351
    // to reach exactly 16384. The filler has no "=", so it counts toward the size but gives no
    // argument.
    while (atTheWhole.size() + 2003 < MAX_LINK_BYTES)
        atTheWhole += "k=" + field.substr(0, 2000) + "&";
    atTheWhole += std::string(MAX_LINK_BYTES - atTheWhole.size(), 'z');
    struct Case {
        std::string link;
        bool read;
    };
    // The value of exactly 2048 bytes is read and the one of 2049 is not. The 2100 percent signs
    // show that bytes are counted as sent, before decoding. In "?k=" + field + "=x" the second "="
    // belongs to the value, which makes it 2050 bytes. The part before the query counts its scheme
    // too: 6 + 2048 = 2054.
    const Case cases[] = {
        {"app://regcomplete/?gmt=G-1&fullName=" + field, true},
        {"app://regcomplete/?gmt=G-1&fullName=" + field + "v", false},
        {"app://regcomplete/?fullName=" + std::string(1 << 20, 'A'), false},
        {"app://regcomplete/?gmt=" + std::string(3 * 700, '%'), false},
        {"app://regcomplete/?" + field + "k=1", false},
        {"app://regcomplete/?k=" + field + "=x", false},
        {"app://" + field + "?k=1", false},
        {atTheWhole, true},
        {manyFields, false},
    };
    for (const Case& c : cases) {
        // The size names the case, as the longest link has over a million bytes.
        SCOPED_TRACE(c.link.size());
        BrowserMessageEventArgs message;
        EXPECT_EQ(ParsePageMessage(c.link, message), c.read);
        // The parser and the bounds check must agree: each of these links has a scheme, so size is
        // the only ground for refusal.
        EXPECT_EQ(LinkOverBounds(c.link).empty(), c.read);
    }
}

class BrowserLinkTest : public Engine::Testing::EngineTest {};

TEST_F(BrowserLinkTest, AFollowedLinkIsAMessageInTheMessageSchemeAndANewPageOtherwise) {
    auto browser = std::dynamic_pointer_cast<InAppBrowserStandIn>(InAppBrowser::Current());
    std::vector<BrowserMessageEventArgs> messages;
    browser->OnMessage.Add([&](Engine::Object*, const BrowserMessageEventArgs& e) { messages.push_back(e); });
    browser->Open("https://site.test/register", true);
    Frames(1);
    // True says only that the link parsed; the message itself comes with the next frame.
    EXPECT_TRUE(browser->FollowLink("app://close/?why=done"));
    Frames(1);
    EXPECT_TRUE(browser->FollowLink("https://elsewhere.test/page"));
    Frames(1);
    EXPECT_EQ(browser->CurrentURL(), "https://elsewhere.test/page");
    // Sent after the page changed, so this message must carry the new address, though the browser
    // was opened once.
    browser->SendPageMessage("cancel");
    Frames(1);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].path, "close");
    EXPECT_EQ(messages[0].args.at("why"), "done");
    EXPECT_EQ(messages[0].pageUrl, "https://site.test/register");
    EXPECT_EQ(messages[1].pageUrl, "https://elsewhere.test/page") << "the page that sent it";

    // The app may keep the page open when the player asks to leave; he is heard either way.
    int cancels = 0;
    browser->OnCancelled.Add([&] { ++cancels; });
    // The browser stays open and its generation is unchanged, so the same page can take the second
    // request below.
    browser->SetClosesOnPlayerRequest(false);
    browser->CancelByPlayer();
    Frames(1);
    EXPECT_TRUE(browser->IsOpen());
    browser->SetClosesOnPlayerRequest(true);
    browser->CancelByPlayer();
    Frames(1);
    EXPECT_FALSE(browser->IsOpen());
    EXPECT_EQ(cancels, 2);
    // The address is empty because the browser is closed, although the last page is still stored
    // inside.
    EXPECT_EQ(browser->CurrentURL(), "");
}

TEST_F(BrowserLinkTest, AMessageOverTheBoundsIsRefusedWithAWarningAndThePageStaysOpen) {
    auto browser = std::dynamic_pointer_cast<InAppBrowserStandIn>(InAppBrowser::Current());
    std::vector<BrowserMessageEventArgs> messages;
    browser->OnMessage.Add([&](Engine::Object*, const BrowserMessageEventArgs& e) { messages.push_back(e); });
    browser->Open("https://site.test/register", true);
    Frames(1);
    // Emptied first, so that the warnings counted below come from this test's two refusals.
    Engine::Log::Clear();
    EXPECT_FALSE(browser->FollowLink("app://regcomplete/?gmt=G-1&fullName=" + std::string(1 << 20, 'A')));
    // This call returns nothing, so its refusal shows only in the warning and in the message that
    // never arrives.
    browser->SendPageMessage("regcomplete", {{"gmt", "G-1"}, {"fullName", std::string(1 << 20, 'A')}});
    Frames(1);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(browser->IsOpen());
    EXPECT_EQ(browser->CurrentURL(), "https://site.test/register");
    size_t warnings = 0;
    for (const auto& line : Engine::Log::Lines())
        warnings += line.level == Engine::LogLevel::Warning && line.text.find("Page message refused") == 0;
    // One warning comes from the parser, for the link, and one from SendPageMessage, for the
    // fields. Both open with the same words, which the count relies on.
    EXPECT_EQ(warnings, 2u);
    // The long value must not reach the log: the parser's warning cuts the link at its "?", and
    // the other one names only the path.
    EXPECT_FALSE(Engine::Log::Contains("AAAA"));
    // A refusal leaves the generation alone, so the same page can still send a message that is
    // within the bounds.
    EXPECT_TRUE(browser->FollowLink("app://close"));
    Frames(1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].path, "close");
}

}  // namespace
