#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "accounts/signin/ZombluUserLoginUtil.h"
#include "devserver/Server.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Log.h"
#include "engine/graphics/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"
#include "framework/core/Settings.h"
#include "platform/device/ExternalURL.h"
#include "platform/facebook/FacebookSDKStandIn.h"
#include "platform/webview/NativeWebViewStandIn.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"

using Vexlo::DevServer::Answer;
using Vexlo::Lotto::AppContent;
using SignIn = Vexlo::Lotto::Login::ZombluUserLoginUtil;

namespace {

// Player ids with characters that mean something in an address.
constexpr char GMT[] = "G&1=2";
// The & becomes %26 and the = becomes %3D; unescaped, they would end the value and start another
// parameter.
constexpr char GMT_ESCAPED[] = "G%261%3D2";
constexpr char HASH[] = "E+h?";
// The + becomes %2B, since a server may read a bare + in a query as a blank, and the ? becomes
// %3F.
constexpr char HASH_ESCAPED[] = "E%2Bh%3F";

class AppContentWebPagesTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = AppContent::Instance();
        context->Init();
        // Ends with a slash: the account page is expected at this address followed directly by
        // "my-account".
        context->Environment = "https://accounts.test/";
        context->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        context->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        // One address without a query and one with a query, so both forms pass through the
        // page-opening code.
        context->AppData->Config->SetVexloRedeemURL("https://redeem.test/page");
        context->AppData->Config->VexloRewardsURL = "https://rewards.test/?from=app";
        user().SetGMT(GMT);
        user().SetEmailHash(HASH);
        // Type 1 is the gold player, who may redeem without signing in. Tests about other players
        // set their own type.
        user().SetUserType(1);
    }
    void TearDown() override {
        context.reset();
        EngineTest::TearDown();
    }

    Vexlo::Lotto::Data::UserDataVO& user() { return *context->UserData(); }
    static std::vector<std::string> Opened() {
        auto view = std::dynamic_pointer_cast<Platform::WebView::NativeWebViewStandIn>(
            Platform::WebView::NativeWebView::Current());
        return view ? view->Opened() : std::vector<std::string>{};
    }
    // No line of the log holds a player id, escaped or not.
    static void ExpectNoIdsInTheLog() {
        // Besides the full ids, the beginnings "G&1" and "G%26" are searched for, which catches an
        // id that was logged cut short.
        for (const auto& line : Engine::Log::Lines())
            for (const char* id : {GMT, GMT_ESCAPED, HASH, HASH_ESCAPED, "G&1", "G%26"})
                EXPECT_EQ(line.text.find(id), std::string::npos) << line.text;
    }

    // The account sign-in the sign-in flow last started: its context and registration path.
    static std::optional<std::pair<int32_t, std::string>> SignInStarted() {
        // With no sign-in so far there is no path. Returning nullopt keeps the before-and-after
        // comparison valid in that case too.
        if (!SignIn::RegPath()) return std::nullopt;
        // The pair holds a copy of the path, so a snapshot taken earlier does not change with a
        // later sign-in.
        return std::make_pair(SignIn::LoginVexloContext(), *SignIn::RegPath());
    }

    std::shared_ptr<AppContent> context;
};

TEST_F(AppContentWebPagesTest, CredentialsAreAppendedEscapedToBothShapesOfAddress) {
    // The first parameter is joined with ? when the address has no query and with & when it has
    // one. So "reward?id=7" continues as "&emh=E%2Bh%3F&gmt=G%261%3D2", with emh before gmt in
    // both cases.
    EXPECT_EQ(context->AppendCredentials("https://shelf.test/reward"),
              std::string("https://shelf.test/reward?emh=") + HASH_ESCAPED + "&gmt=" + GMT_ESCAPED);
    EXPECT_EQ(context->AppendCredentials("https://shelf.test/reward?id=7"),
              std::string("https://shelf.test/reward?id=7&emh=") + HASH_ESCAPED + "&gmt=" + GMT_ESCAPED);
    // Plain ids stay as they are.
    user().SetGMT("G-1_a.b~c");
    user().SetEmailHash("ab12");
    // Letters, digits and the marks - _ . ~ are unreserved in a URL and need no escape.
    EXPECT_EQ(context->AppendCredentials("u"), "u?emh=ab12&gmt=G-1_a.b~c");
}

TEST_F(AppContentWebPagesTest, RedeemAndRewardsKeepTheirShapeWithEscapedIdsAndLogNoIds) {
    // The sign-in flow's last registration path outlives a test; only a change tells of a sign-in.
    const auto signInBefore = SignInStarted();
    context->RedeemTokens("api/1.0/lotto/");
    context->ShowRewards();
    // These two pages take gmt first and emh second, the reverse of AppendCredentials, and are
    // matched in full.
    EXPECT_EQ(Opened(),
              (std::vector<std::string>{
                  std::string("https://redeem.test/page&gmt=") + GMT_ESCAPED + "?emh=" + HASH_ESCAPED,
                  std::string("https://rewards.test/?from=app&gmt=") + GMT_ESCAPED + "?emh=" + HASH_ESCAPED,
              }));
    EXPECT_EQ(SignInStarted(), signInBefore) << "a gold player redeems without signing in";
    // The log shows the address without the ids. The rewards address also loses its own query
    // there: "?from=app" is not part of the logged text.
    EXPECT_TRUE(Engine::Log::Contains("ShowNativeWebview: https://redeem.test/page, True"));
    EXPECT_TRUE(Engine::Log::Contains("ShowNativeWebview: https://rewards.test/, True"));
    ExpectNoIdsInTheLog();
}

TEST_F(AppContentWebPagesTest, OnlyAGoldPlayerRedeemsTheOthersSignInForIt) {
    for (int32_t type : {-1, 0, 2, 3, 4}) {
        user().SetUserType(type);
        // Ending the path with the user type makes it different in each round, so a match proves
        // that this round started the sign-in and not an earlier one.
        const std::string regPath = "api/1.0/lotto/" + std::to_string(type);
        context->RedeemTokens(regPath);
        // A Facebook-only player who has not finished registering sees the completion dialog,
        // which uses the context up.
        EXPECT_EQ(SignInStarted(), std::make_pair(type == 4 ? -1 : 1, regPath)) << type;
    }
    // Checked once after the loop, as the list would still hold a page opened in any round.
    EXPECT_TRUE(Opened().empty());
}

// Types 2 and 3 get the page even when not fully registered, types 1 and 4 only once they are, and
// the guest type 0 is sent to sign in.
TEST_F(AppContentWebPagesTest, TheAccountPageIsForPlayersWithAnAccountTheOthersSignIn) {
    const std::string page =
        std::string("https://accounts.test/my-account?emh=") + HASH_ESCAPED + "&gmt=" + GMT_ESCAPED;
    struct Case {
        int32_t userType;
        bool fullRegistered;
        bool opensPage;
    } cases[] = {
        {1, false, false}, {1, true, true},   {2, false, true}, {3, false, true},
        {0, false, false}, {4, false, false}, {4, true, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        user().SetUserType(c.userType);
        user().SetIsFullRegistered(c.fullRegistered);
        // The list of opened pages grows over the cases, so each case looks at the difference.
        const size_t before = Opened().size();
        const auto signInBefore = SignInStarted();
        const std::string regPath = "reg/" + std::to_string(n++);
        context->HandleAppMenuViewVexloAccount(nullptr, regPath);
        if (c.opensPage) {
            // Must stop the test on failure, because back() on an empty list is undefined.
            ASSERT_EQ(Opened().size(), before + 1) << c.userType;
            EXPECT_EQ(Opened().back(), page);
            EXPECT_EQ(SignInStarted(), signInBefore);
        } else {
            EXPECT_EQ(Opened().size(), before) << c.userType;
            // The completion dialog of a gold or Facebook-only player uses the context up.
            const bool completes = c.userType == 1 || c.userType == 4;
            // This sign-in runs under context 0, where redeeming uses 1. A value of -1 means that
            // the completion dialog has already used the context up.
            EXPECT_EQ(SignInStarted(), std::make_pair(completes ? -1 : 0, regPath)) << c.userType;
        }
    }
    ExpectNoIdsInTheLog();
}

TEST_F(AppContentWebPagesTest, AnEmptyAddressOpensNothing) {
    context->ShowNativeWebview("", false);
    EXPECT_TRUE(Opened().empty());
    // The call is logged even though no page opens.
    EXPECT_TRUE(Engine::Log::Contains("ShowNativeWebview: , False"));
}

TEST_F(AppContentWebPagesTest, SharingTweetsTheEscapedLinkAndCopiesTheDeepLink) {
    // The tweet address is read from this setting, so the test can point it at a host of its own.
    Tarsil::Core::Settings::Set(AppContent::SETTING_TWEET_INTENT_URL, "https://tweet.test/intent");
    context->ShareTwitter("https://gift.test/p?a=1&b=2", "Win & play");
    // The text is the link, a line break (%0A) and the message, escaped as one value. The link's
    // own & becomes %26 and so cannot end the text parameter, and blanks become %20.
    EXPECT_EQ(Platform::ExternalURL::Opened(),
              (std::vector<std::string>{
                  "https://tweet.test/intent?text=https%3A%2F%2Fgift.test%2Fp%3Fa%3D1%26b%3D2%"
                  "0AWin%20%26%20play&lang=en"}));

    context->CopyDeeplinkToClipboard("vexlo://gift/42");
    EXPECT_EQ(Engine::Clipboard::systemCopyBuffer(), "vexlo://gift/42");
}

TEST_F(AppContentWebPagesTest, AFacebookShareOpensTheLinkDialogInAutomaticModeWithoutAPicture) {
    auto sdk = Make<Platform::Facebook::FacebookSDKStandIn>();
    Platform::Facebook::FacebookSDK::SetCurrent(sdk);
    context->ShareFacebookLink("https://gift.test/p?a=1", "Gifts", "Share & win");
    EXPECT_EQ(sdk->GetShareDialogMode(), Platform::Facebook::ShareDialogMode::Automatic);
    using Call = Platform::Facebook::FacebookSDKStandIn::Call;
    // One share exactly, with the picture passed as an empty string.
    EXPECT_EQ(sdk->CallsOf("ShareLink"),
              (std::vector<Call>{{"ShareLink", {"https://gift.test/p?a=1", "Gifts", "Share & win", ""}}}));
    // The mode is set before the share.
    ASSERT_GE(sdk->Calls().size(), 2u);
    // The share is the last call, so the mode has to be the one before it: index 0 when there are
    // two calls. With fewer than two the subtraction would wrap around, which the ASSERT above
    // rules out.
    EXPECT_EQ(sdk->Calls()[sdk->Calls().size() - 2].Method, "SetShareDialogMode");
    Frames(2);  // the ignored answer arrives without harm
}

TEST_F(AppContentWebPagesTest, TheCashImageIsKeptFromASuccessfulDownloadAndTheCallbackRunsEitherWay) {
    Vexlo::DevServer::Server images;
    ASSERT_TRUE(images.Start(0));
    // Width and height differ, so a mix-up of the two would show.
    const auto png = Engine::Testing::SolidPng(3, 2, 0xFF0000FF);
    // The handler reads the picture by reference, so png has to stay alive for as long as the
    // server can answer.
    images.Route("/cash.png", [&png](const Vexlo::DevServer::ReceivedRequest&) {
        return Answer::Bytes(std::vector<unsigned char>(png.begin(), png.end()), "image/png");
    });
    images.Route("/missing.png",
                 [](const Vexlo::DevServer::ReceivedRequest&) { return Answer::Status(404); });

    int completions = 0;
    context->LoadIWECashImage(images.URL("cash.png"), [&] { ++completions; });
    // The answer comes later over the network; this runs the engine until the callback has been
    // counted.
    RunUntilNetwork([&] { return completions == 1; });
    const auto image = context->IWECashImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 3);
    EXPECT_EQ(image->height(), 2);

    context->LoadIWECashImage(images.URL("missing.png"), [&] { ++completions; });
    RunUntilNetwork([&] { return completions == 2; });
    // Compares pointers: after the 404 the context must still hold the very image of the first
    // download, not an empty or new one.
    EXPECT_EQ(context->IWECashImage(), image);
    // Extra frames give a wrongly repeated callback the chance to show up in the count.
    Frames(2);
    EXPECT_EQ(completions, 2);
    images.Stop();
}

}  // namespace
