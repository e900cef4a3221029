/*
 * Tests the gift-pack lobby on its own and then behind its path node, against a local game server
 * and with time advanced by hand. GiftPackLobbyTest builds packs from JSON, shows the lobby and
 * offers counters for claims, dialogs and launches; GiftPackNodeTest adds a path that records
 * calls. Server answers arrive through the network waits and animations move through Advance and
 * Frames, so a test has to drive both. Counts that may already hold earlier entries are compared
 * with a value taken before the action.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/management/AssetManager.h"
#include "devserver/Answer.h"
#include "devserver/GameServer.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "engine/threading/ThreadPool.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Settings.h"
#include "framework/data/SerializationUtil.h"
#include "framework/system/DateTime.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/RichTextEscape.h"
#include "lobby/giftpack/GiftPackLobbyTile.h"
#include "lobby/giftpack/GiftPackLobbyTileVO.h"
#include "lobby/giftpack/ViewGiftPackLobbyContent.h"
#include "lobby/giftpack/ViewGiftPackLobbyController.h"
#include "lobby/giftpack/ViewGiftPackLobbyIntroController.h"
#include "lobby/giftpack/ViewGiftPackModalContent.h"
#include "lobby/giftpack/ViewGiftPackModalController.h"
#include "lobby/giftpack/tests/GiftPackTestSupport.h"
#include "lobby/records/GiftPackLobbyDataVO.h"
#include "path/engine/IPathController.h"
#include "path/engine/PathDataVO.h"
#include "path/nodes/PathNodeGiftPackLobby.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "shell/app/LocalFileCipher.h"

namespace {

using namespace GiftPackTesting;
using Tarsil::Data::SerializationUtil;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::AppLobby::GiftPackGameEventArgs;
using Vexlo::Lotto::AppLobby::GiftPackLobbyDataVO;
using Vexlo::Lotto::AppLobby::GiftPackLobbyTile;
using Vexlo::Lotto::GiftPack::ViewGiftPackLobbyController;
using Vexlo::Lotto::GiftPack::ViewGiftPackLobbyIntroController;
using Vexlo::Lotto::GiftPack::ViewGiftPackModalController;
using Vexlo::Lotto::Path::PathNodeGiftPackLobby;

constexpr char SHARE_LINK[] = "/api/2.0/user/share-link";

// Asks for activity in the hierarchy, so an active object under a hidden parent counts as not
// shown, and so does null.
bool Shown(const std::shared_ptr<Engine::SceneObject>& o) {
    return o && o->activeInHierarchy();
}
// Takes components and looks at their scene object. A scene object pointer itself goes to the
// overload above, since a non-template function wins an equal match.
template <typename T>
bool Shown(const std::shared_ptr<T>& c) {
    return c && c->sceneObject()->activeInHierarchy();
}

// Records what a node asks of its path.
class RecordingPath : public Vexlo::Lotto::Path::IPathController {
public:
    // The interface hands out references, so the events live as members for as long as the path
    // does.
    Engine::Event<Vexlo::Lotto::Path::PathControllerEventArgs>& OnExitPath() override { return m_Exit; }
    Engine::Event<Vexlo::Lotto::Path::PathControllerEventArgs>& OnCompletePath() override {
        return m_Complete;
    }
    // StartPath, UpdateProgress and AddCompletionBonus leave no entry in calls, so a comparison of
    // calls says nothing about them.
    void StartPath() override {}
    void LoadNextNode() override { calls.push_back("LoadNextNode"); }
    void CompleteNode(Vexlo::Lotto::Path::IPathNode*) override { calls.push_back("CompleteNode"); }
    void ExitNode(Vexlo::Lotto::Path::IPathNode*) override { calls.push_back("ExitNode"); }
    void CompletePath(Vexlo::Lotto::Path::IPathNode*) override { calls.push_back("CompletePath"); }
    void UpdateProgress(const std::vector<std::shared_ptr<Vexlo::Lotto::Data::UnlockProgressVO>>&) override {}
    void AddCompletionBonus(const std::shared_ptr<Vexlo::Lotto::Data::PrizeDataVO>&) override {}
    // Kept in call order, so that a test can check the sequence as well as the presence of the
    // calls.
    std::vector<std::string> calls;

private:
    Engine::Event<Vexlo::Lotto::Path::PathControllerEventArgs> m_Exit, m_Complete;
};

class GiftPackLobbyTest : public GiftPackScreenTest {
protected:
    // Runs after the base set-up and initialises the app content before the local user is placed
    // in it. The cache groups get no byte limit and no expiry, so a picture does not drop out
    // during a test for those reasons.
    void SetUp() override {
        GiftPackScreenTest::SetUp();
        auto app = AppContent::Instance();
        app->Init();
        local = Make<Vexlo::Lotto::Data::LocalUserVO>();
        // The lower case and the tag in the name let the welcome text show both the upper-casing
        // and the escaping.
        local->SetFullName(std::string("local <i>player"));
        app->PendingLocalLoadUserData = local;
        Tarsil::Core::Settings::Set(Vexlo::Lotto::App::LocalFileCipher::SETTING_LOCAL_FILE_KEY,
                                    "tst-Key-7Qm2Xw9");
        // The gift pack's pictures, and what the main lobby's show uses when the close button runs it.
        for (const char* group :
             {PathNodeGiftPackLobby::CACHE_GROUP, "CG_LottoDS", "CG_UIImages", "CG_Contests"})
            Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
                group, Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED,
                Tarsil::Caching::CachingConstants::EXPIRY_NONE(), false);
    }
    // The node goes first, while its screens still exist, and then both layers are cleared. The
    // base tear-down waits until the thread pool and the cache have nothing pending, so no work of
    // this test finishes during the next one.
    void TearDown() override {
        if (node && !node->IsDisposed()) node->Dispose();
        node.reset();
        if (auto manager = Manager()) {
            manager->Clear("UGUI MODAL");
            manager->Clear("UGUI VIEW");
        }
        RunUntilNetwork([] {
            return Engine::ThreadPool::PendingCount() == 0 &&
                   Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->PendingRequestCount() ==
                       0;
        });
        GiftPackScreenTest::TearDown();
    }

    // Five cards: three available (one without a picture, one whose picture is missing), one
    // played, one "Available".
    std::shared_ptr<GiftPackLobbyDataVO> Pack(const std::string& token = "T0K3N",
                                              const std::string& message = "", bool cards = true,
                                              bool anyAvailable = true) {
        // The token and message go into the JSON as they are, so a value must not contain quotes
        // or backslashes.
        const std::string media = server->BaseURL() + "media/";
        // Sets the status of games 41, 43 and 45. Game 42 is played and game 44 is "Available" in
        // either case, so with anyAvailable false no card has the lower-case status.
        const std::string open = anyAvailable ? "available" : "played";
        std::string games = cards ? R"([{"name": "Snow", "gameId": 41, "status": ")" + open +
                                        R"(", "thumbnailImagePath": ")" + media + R"(scratch/card-logo.png"},
                  {"name": "Holly", "gameId": 42, "status": "played", "thumbnailImagePath": ")" +
                                        media + R"(lobby/lucky-lines-1x1.png"},
                  {"name": "Frost", "gameId": 43, "status": ")" +
                                        open +
                                        R"(", "thumbnailImagePath": ""},
                  {"name": "Box", "gameId": 44, "status": "Available", "thumbnailImagePath": ")" +
                                        media + R"(lobby/big-spin-1x1.png"},
                  {"name": "Cane", "gameId": 45, "status": ")" +
                                        open + R"(", "thumbnailImagePath": ")" + media +
                                        R"(none/missing.png"}])"
                                  : "[]";
        return SerializationUtil::DeserializeFromJSONString<GiftPackLobbyDataVO>(
            R"({"gameId": 0, "token": ")" + token + R"(", "message": ")" + message + R"(", "games": )" +
            games + "}");
    }
    // The lobby shown by itself, without its node; the entrance not yet run.
    std::shared_ptr<ViewGiftPackLobbyController> ShowLobby(std::shared_ptr<GiftPackLobbyDataVO> pack) {
        auto lobby = Make<ViewGiftPackLobbyController>(pack);
        // The handler writes to the fixture's launched list. A lobby that the node creates does
        // not pass through here and leaves the list empty.
        lobby->OnLaunchGame.Add(
            [this](Engine::Object*, const GiftPackGameEventArgs& e) { launched.push_back(e.GameId); });
        Manager()->Show(lobby, true);
        WaitLoaded(lobby);
        Frames(2);
        return lobby;
    }
    // The lobby with its entrance played, so that everything answers.
    std::shared_ptr<ViewGiftPackLobbyController> EnteredLobby(std::shared_ptr<GiftPackLobbyDataVO> pack) {
        auto lobby = ShowLobby(std::move(pack));
        lobby->IntroReadyForLobby();
        // Longer than the whole entrance: its own test finds the welcome text fully visible after
        // 2.55 seconds.
        Advance(2.7);
        return lobby;
    }
    // Counts the dialog requests held by the app content, which may include some from before the
    // step under test.
    static size_t DialogCount() { return AppContent::Instance()->DialogRequests().size(); }
    // Needs at least one request, because back() on an empty list is undefined.
    static const Vexlo::Lotto::Data::GenericErrorDataVO& LastDialog() {
        return *AppContent::Instance()->DialogRequests().back().vo;
    }
    // Counts requests that reached the server, whatever it answered, so a refused claim counts
    // too.
    size_t Claims() const { return server->Http().ReceivedOn(SHARE_LINK).size(); }
    // Null when the modal layer has no active screen or one of another type.
    static std::shared_ptr<ViewGiftPackModalController> Modal() {
        return std::dynamic_pointer_cast<ViewGiftPackModalController>(Active("UGUI MODAL"));
    }
    // Gives one entry per tile in tile order: the play button's text, or "check" where that button
    // is hidden.
    static std::vector<std::string> PlayTexts(const ViewGiftPackLobbyController& lobby) {
        std::vector<std::string> texts;
        for (const auto& tile : lobby.Tiles())
            texts.push_back(Shown(tile->m_PlayBtn) ? tile->m_PlayTxt->text() : "check");
        return texts;
    }

    // The same object the app content holds, so a date set here is seen by the app and a date the
    // app saves is seen here.
    std::shared_ptr<Vexlo::Lotto::Data::LocalUserVO> local;
    std::vector<int32_t> launched;
    // Kept in the base fixture so that TearDown can dispose it; it stays null in tests that show
    // the lobby by itself.
    std::shared_ptr<PathNodeGiftPackLobby> node;
};

TEST_F(GiftPackLobbyTest, LaysOutThePacksCardsTextsAndLinkAndStaysInvisibleUntilItsEntrance) {
    auto lobby = ShowLobby(Pack());
    const auto& ui = *lobby->Content();
    EXPECT_FLOAT_EQ(ui.ContentCanvasGroup->alpha(), 0);
    // The expected name is upper-cased first and escaped second; the other order could change the
    // escape text.
    EXPECT_EQ(ui.WelcomeBackTxt->text(),
              "WELCOME BACK, " + Vexlo::Lotto::AppLobby::EscapeRichText("LOCAL <I>PLAYER"));
    EXPECT_EQ(ui.MainTxt1->text(), "Send These\nINSTANT WIN Cards to\n Friends & Family!");
    EXPECT_EQ(ui.ShareTxt->text(), "CLICK TO SHARE");
    EXPECT_EQ(ui.CopyTxt->text(), "Copy");
    EXPECT_EQ(ui.LinkTxt->text(), std::string(PACK_URL) + "&sgpt=T0K3N");
    ASSERT_EQ(lobby->Tiles().size(), 5u);
    // The fourth card says "check" because the status match is case-sensitive: "Available" is not
    // "available".
    EXPECT_EQ(PlayTexts(*lobby),
              (std::vector<std::string>{"PLAY NOW", "check", "PLAY NOW", "check", "PLAY NOW"}));
    for (const auto& tile : lobby->Tiles())
        EXPECT_EQ(tile->UIRectangle()->parent(), ui.DynamicTilesContainer);
    // No picture without a path or when it did not load; the shown image is what was cached.
    EXPECT_FALSE(Shown(lobby->Tiles()[2]->m_TileImage));
    EXPECT_FALSE(Shown(lobby->Tiles()[4]->m_TileImage));
}

TEST_F(GiftPackLobbyTest, AShareTokenIsPercentEncodedInTheLink) {
    // An unencoded "a&b" would end the sgpt value after the "a". In hex the ampersand is 26, the
    // space 20 and the equals sign 3D, which gives the expected strings; letters and digits stay
    // as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"a&b", "a%26b"}, {"T0K3N", "T0K3N"}, {"x y=1", "x%20y%3D1"}};
    for (const auto& [token, encoded] : cases) {
        auto lobby = ShowLobby(Pack(token));
        EXPECT_EQ(lobby->Content()->LinkTxt->text(), std::string(PACK_URL) + "&sgpt=" + encoded);
        // Each case shows its own lobby in the same layer, so the last one is cleared and given
        // time to go.
        Manager()->Clear("UGUI VIEW");
        Advance(1.5);
    }
}

TEST_F(GiftPackLobbyTest, TheEntranceSlidesThePanelsInThenHooksTheButtonsThenFadesTheWelcomeIn) {
    auto lobby = ShowLobby(Pack());
    const auto& ui = *lobby->Content();
    // The resting positions are read now, because IntroReadyForLobby moves both panels away at
    // once.
    const float anchoredX = ui.AnchoredTileContainer->anchoredPosition().x;
    const float dynamicX = ui.DynamicTilesContainer->anchoredPosition().x;
    lobby->IntroReadyForLobby();
    EXPECT_FLOAT_EQ(ui.ContentCanvasGroup->alpha(), 1);
    // The panels start one own width to either side: the anchored one to the left, the dynamic one
    // to the right.
    EXPECT_FLOAT_EQ(ui.AnchoredTileContainer->anchoredPosition().x, -ui.AnchoredTileContainer->rect().width);
    EXPECT_FLOAT_EQ(ui.DynamicTilesContainer->anchoredPosition().x, ui.DynamicTilesContainer->rect().width);
    EXPECT_FLOAT_EQ(ui.WelcomeBackTxt->color().a, 0);

    Advance(0.45);
    EXPECT_FLOAT_EQ(ui.DynamicTilesContainer->anchoredPosition().x, ui.DynamicTilesContainer->rect().width)
        << "the half-second pause";
    Advance(0.5);  // halfway through the slide: out-cubic is well past half
    const float width = ui.DynamicTilesContainer->rect().width;
    // The share of the way covered: 0 at the start offset and 1 at rest. An out-cubic curve at
    // half time is at 1 - 0.5 * 0.5 * 0.5 = 0.875, so the bounds 0.75 and 1 leave room for the
    // frame timing.
    const float moved = (width - ui.DynamicTilesContainer->anchoredPosition().x) / (width - dynamicX);
    EXPECT_GT(moved, 0.75f);
    EXPECT_LT(moved, 1.0f);
    Tap(lobby->Tiles()[0]->m_PlayBtn);
    Tap(ui.CopyLinkBtn);
    EXPECT_TRUE(launched.empty()) << "nothing answers during the slide";
    EXPECT_EQ(Claims(), 0u);
    // Now 1.55 seconds in: the slide has ended and the welcome text is partly faded in.
    Advance(0.6);
    EXPECT_FLOAT_EQ(ui.AnchoredTileContainer->anchoredPosition().x, anchoredX);
    EXPECT_FLOAT_EQ(ui.DynamicTilesContainer->anchoredPosition().x, dynamicX);
    EXPECT_GT(ui.WelcomeBackTxt->color().a, 0);
    EXPECT_LT(ui.WelcomeBackTxt->color().a, 1) << "the welcome fades in after the slide";
    // The same tap that was ignored during the slide now launches the first card, game 41.
    Tap(lobby->Tiles()[0]->m_PlayBtn);
    EXPECT_EQ(launched, std::vector<int32_t>{41});
    EXPECT_TRUE(Engine::Log::Contains("Launch game Snow (GameId: 41)"));
    Advance(1.0);
    EXPECT_FLOAT_EQ(ui.WelcomeBackTxt->color().a, 1);
}

TEST_F(GiftPackLobbyTest, EachShareClaimsTheDailyRewardOnceThenShares) {
    auto lobby = EnteredLobby(Pack());
    const auto& ui = *lobby->Content();
    const auto user = AppContent::Instance()->UserData();
    // Taken before the tap, so that the check on the balance measures the award alone.
    const uint64_t before = user->TokensBalance();
    const size_t dialogs = DialogCount();
    const std::string link = std::string(PACK_URL) + "&sgpt=T0K3N";

    Tap(ui.CopyLinkBtn);
    EXPECT_EQ(Engine::Clipboard::systemCopyBuffer(), link) << "the share runs at once";
    // The claim is answered over the network, so the dialog comes later than the copied link
    // checked above.
    RunUntilNetwork([&] { return DialogCount() > dialogs; });
    EXPECT_EQ(Claims(), 1u);
    EXPECT_EQ(user->TokensBalance(), before + 1000);
    EXPECT_TRUE(user->HasCollectedDailyShare());
    const auto& dialog = LastDialog();
    EXPECT_EQ(dialog.HeaderKey, "Daily Share");
    EXPECT_EQ(dialog.MessageKey, "You earned 1,000 TOKENS Thanks!");
    EXPECT_EQ(dialog.ActionKeyOne, "OK");
    EXPECT_TRUE(events.empty()) << "copy tracks nothing";

    Tap(ui.TwitterBtn);
    Tap(ui.FacebookBtn);
    // A few frames give a wrong second claim the chance to go out before the count is checked.
    Frames(3);
    EXPECT_EQ(Claims(), 1u) << "collected: no second claim";
    EXPECT_EQ(DialogCount(), dialogs + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"SGP_TW_SHARED", "SGP_FB_SHARED"}));
    ASSERT_EQ(Tweets(), 1u);
    // The link is itself a value inside the tweet's address, so its equals sign appears as %3D;
    // the line break after it is %0A and the spaces are %20.
    EXPECT_NE(Platform::ExternalURL::Opened()[0].find("sgpt%3DT0K3N%0AWin%20with%20me"), std::string::npos)
        << Platform::ExternalURL::Opened()[0];
    using Call = Platform::Facebook::FacebookSDKStandIn::Call;
    EXPECT_EQ(facebook->CallsOf("ShareLink"),
              (std::vector<Call>{{"ShareLink", {link, PACK_TITLE, PACK_MESSAGE, ""}}}));
}

TEST_F(GiftPackLobbyTest, AFailedClaimShowsNothingAndTwoPressesBeforeAnAnswerClaimTwice) {
    // The server refuses the claim: an answer, so no retry is left in flight.
    server->Http().Route(SHARE_LINK, [](const Vexlo::DevServer::ReceivedRequest&) {
        return Answer::Json(R"({"errorCode":999,"errorDescription":"refused"})");
    });
    auto lobby = EnteredLobby(Pack());
    const auto user = AppContent::Instance()->UserData();
    const size_t dialogs = DialogCount();
    Tap(lobby->Content()->CopyLinkBtn);
    RunUntilNetwork([&] { return Claims() >= 1; });
    // Keeps network and frames going after the claim arrived, so that the refusal is handled and a
    // retry or a dialog would have time to appear.
    for (int i = 0; i < 30; ++i) {
        Engine::WebRequest::WaitForNetwork(0.01);
        Frames(1);
    }
    EXPECT_EQ(Claims(), 1u);
    EXPECT_FALSE(user->HasCollectedDailyShare());
    // Other dialogs may be raised by the refusal, so those with the lobby's own header are
    // counted; each match adds one.
    size_t ours = 0;
    for (size_t i = dialogs; i < DialogCount(); ++i)
        ours += AppContent::Instance()->DialogRequests()[i].vo->HeaderKey == "Daily Share";
    EXPECT_EQ(ours, 0u) << "no reward dialog of the lobby";
    // Clears the error layer, so that nothing the refusal put there is in the way of the next
    // presses.
    Manager()->Clear("UGUI ERROR");
    Advance(1);

    // The server answers again: the next presses claim, two before the first answer. The server
    // holds each answer until the test releases it; the second claim goes out once the first is
    // answered.
    server->Http().Route(SHARE_LINK, [](const Vexlo::DevServer::ReceivedRequest&) {
        return Answer::Json(
                   R"({"errorCode":0,"tokenData":{"name":"Daily Share","copy":"Thanks!","tokenAward":1000}})")
            .Stall();
    });
    // Earlier claims stay in the server's record, so the second half counts from here.
    const size_t claimed = Claims();
    const size_t before = DialogCount();
    // Both presses come before any answer, so the daily share is not yet marked as collected and
    // each one claims.
    Tap(lobby->Content()->CopyLinkBtn);
    Tap(lobby->Content()->TwitterBtn);
    RunUntilNetwork([&] { return Claims() >= claimed + 1; });
    EXPECT_EQ(DialogCount(), before) << "no answer yet";
    // Released twice, because the second claim reaches the server after the first answer and is
    // then held in its turn.
    server->Http().ReleaseStalled();
    RunUntilNetwork([&] { return Claims() >= claimed + 2; });
    server->Http().ReleaseStalled();
    RunUntilNetwork([&] { return DialogCount() >= before + 2; });
    EXPECT_EQ(Claims(), claimed + 2);
    EXPECT_EQ(DialogCount(), before + 2) << "one dialog per successful answer";
}

TEST_F(GiftPackLobbyTest, TheLinkCheckOpensTheModalThatTheServersMessageAsksFor) {
    // A null header means that no modal may open. A header that is set is not compared itself: the
    // expected text comes from the locale copy, chosen by the social flag.
    struct Case {
        const char* message;
        const char* header;
        bool sub;
        bool social;
    };
    const Case cases[] = {
        {"Token has expired", "THIS LINK HAS EXPIRED", true, true},
        {"Token has been used maximum amount of times", "THIS LINK HAS EXPIRED", true, true},
        {"Something else", "", false, false},
        {"", nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        auto lobby = EnteredLobby(Pack("T", c.message));
        lobby->ValidateTokens();
        // With no modal expected the wait ends at once, and the second advanced below gives an
        // unwanted one time to appear.
        WaitUntil([&] { return c.header == nullptr || (Modal() && Modal()->Content()); });
        Advance(1);
        if (c.header == nullptr) {
            EXPECT_EQ(Modal(), nullptr);
        } else {
            ASSERT_TRUE(Modal());
            const auto& ui = *Modal()->Content();
            const auto& copy = *AppContent::Instance()->LocaleManager;
            const std::string expected = c.social ? copy.GetCopy("CP_GIFT_PACK_MODAL_LINK_IS_EXPIRED_WIN_BIG")
                                                  : copy.GetCopy("CP_GIFT_PACK_MODAL_LINK_NOT_AVAILABLE");
            EXPECT_EQ(ui.m_headerText->text(), expected);
            // The sub-text is hidden when it is empty, so visibility shows whether the notice has
            // one.
            EXPECT_EQ(Shown(ui.m_subText), c.sub);
            EXPECT_EQ(Shown(ui.SocialObject), c.social);
            EXPECT_EQ(Shown(ui.ContinueButton), !c.social);
        }
        // Modal() reads whatever is active in the layer, so a modal left over from one case would
        // be taken for that of the next.
        Manager()->Clear("UGUI MODAL");
        Manager()->Clear("UGUI VIEW");
        Advance(1.5);
    }
}

TEST_F(GiftPackLobbyTest, NoCardLeftOpensTheAllPlayedModalAndTheLaterOfTwoRequestsWins) {
    const auto& copy = *AppContent::Instance()->LocaleManager;
    // The first round has five cards with none left to play, the second an empty list; both must
    // lead to the same notice.
    for (bool noCards : {false, true}) {
        SCOPED_TRACE(noCards);
        auto lobby = EnteredLobby(Pack("T", "", !noCards, false));
        if (!noCards) {
            EXPECT_EQ(PlayTexts(*lobby), std::vector<std::string>(5, "check"));
        }
        lobby->CheckForCardCompletion();
        WaitUntil([&] { return Modal() && Modal()->Content(); });
        ASSERT_TRUE(Modal());
        EXPECT_EQ(Modal()->Content()->m_headerText->text(),
                  copy.GetCopy("CP_GIFT_PACK_MODAL_PLAYED_ALL_YOUR_CARDS"));
        EXPECT_TRUE(Shown(Modal()->Content()->SocialObject));
        Manager()->Clear("UGUI MODAL");
        Manager()->Clear("UGUI VIEW");
        Advance(1.5);
    }
    // A link notice and the all-played notice in one frame: only the later shows.
    auto lobby = EnteredLobby(Pack("T", "Token has expired", true, false));
    lobby->ValidateTokens();
    lobby->CheckForCardCompletion();
    // Notes a header whenever it differs from the last one noted, so a link notice that showed
    // briefly before the other would leave an extra entry.
    std::vector<std::string> headers;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        Engine::WebRequest::WaitForNetwork(0.005);
        if (auto modal = Modal();
            modal && modal->Content() &&
            (headers.empty() || headers.back() != modal->Content()->m_headerText->text()))
            headers.push_back(modal->Content()->m_headerText->text());
    }
    EXPECT_EQ(headers, std::vector<std::string>{copy.GetCopy("CP_GIFT_PACK_MODAL_PLAYED_ALL_YOUR_CARDS")});
}

TEST_F(GiftPackLobbyTest, TheCloseButtonStartsOneLobbyShowBehindTheLoader) {
    auto lobby = EnteredLobby(Pack());
    const size_t loaders = AppContent::Instance()->LoaderRequests().size();
    Tap(lobby->Content()->CloseBtn);
    // Tapped again before the first press has had its request answered.
    Tap(lobby->Content()->CloseBtn);
    WaitUntil([&] { return !server->Http().ReceivedOn("/api/2.0/lotto/load-lobby").empty(); });
    // Runs on after the first request, so that a second one would have time to reach the server
    // before the count.
    for (int i = 0; i < 60; ++i) {
        Engine::WebRequest::WaitForNetwork(0.01);
        Frames(1);
    }
    EXPECT_EQ(server->Http().ReceivedOn("/api/2.0/lotto/load-lobby").size(), 1u)
        << "a second press starts nothing";
    EXPECT_GT(AppContent::Instance()->LoaderRequests().size(), loaders) << "the loader was asked for";
}

// --- The node --------------------------------------------------------------------------------------

class GiftPackNodeTest : public GiftPackLobbyTest {
protected:
    // Builds the path data for game 2014 and runs the node through Load and then Start. The
    // deep-link flag is set before the node gets the data. The data is returned because the node
    // changes it, as when a played card replaces the game id.
    std::shared_ptr<Vexlo::Lotto::Data::PathDataVO> Start(bool deepLink, const std::string& message = "") {
        path = Make<RecordingPath>();
        auto data = Make<Vexlo::Lotto::Data::PathDataVO>(2014, std::string("Holiday Gift Pack"), std::nullopt,
                                                         std::nullopt, true);
        data->IsDeepLink = deepLink;
        node = Make<PathNodeGiftPackLobby>(Pack("T0K3N", message), path, data);
        node->Load();
        node->Start();
        return data;
    }
    // The intro uses the same layer, so the cast skips it until the lobby is active and has its
    // content. The result is null if no lobby is active after the wait, which is why callers
    // assert it.
    std::shared_ptr<ViewGiftPackLobbyController> WaitForLobby() {
        WaitUntil([] {
            auto lobby = std::dynamic_pointer_cast<ViewGiftPackLobbyController>(Active("UGUI VIEW"));
            return lobby && lobby->Content();
        });
        return std::dynamic_pointer_cast<ViewGiftPackLobbyController>(Active("UGUI VIEW"));
    }
    // Shared with the node, so the calls can still be read after the node made them.
    std::shared_ptr<RecordingPath> path;
};

TEST_F(GiftPackNodeTest, TheIntroPlaysOnceADayBeforeTheLobbyAndTheDateIsSavedFirst) {
    // Yesterday's date makes the intro due; the tests below use today's date to go straight to the
    // lobby.
    local->LastSeenIntro = Tarsil::System::DateTime::Today().AddDays(-1);
    Start(false);
    // Read right after Start, before any frame has been run by this test.
    EXPECT_EQ(local->LastSeenIntro, Tarsil::System::DateTime::Today()) << "saved before the intro shows";
    WaitUntil([] {
        return std::dynamic_pointer_cast<ViewGiftPackLobbyIntroController>(Active("UGUI VIEW")) != nullptr;
    });
    ASSERT_TRUE(std::dynamic_pointer_cast<ViewGiftPackLobbyIntroController>(Active("UGUI VIEW")));
    auto lobby = WaitForLobby();
    ASSERT_TRUE(lobby);
    EXPECT_EQ(node->GiftPackLobbyController(), lobby);
    Advance(2.7);
    EXPECT_FLOAT_EQ(lobby->Content()->ContentCanvasGroup->alpha(), 1) << "the node ran the entrance";
    EXPECT_EQ(Modal(), nullptr) << "cards are left and the path is no deep link";
    // Disposed here because the next Start replaces the pointer, and TearDown disposes just the
    // node it still holds.
    node->Dispose();
    node.reset();
    Manager()->Clear("UGUI VIEW");
    Advance(1.5);

    // The same day again: straight to the lobby.
    Start(false);
    bool sawIntro = false;
    WaitUntil([&] {
        // Looked at on every poll until the lobby is up, so an intro that came and went before it
        // is still noticed.
        sawIntro =
            sawIntro || std::dynamic_pointer_cast<ViewGiftPackLobbyIntroController>(Active("UGUI VIEW"));
        auto lobby = std::dynamic_pointer_cast<ViewGiftPackLobbyController>(Active("UGUI VIEW"));
        return lobby && lobby->Content();
    });
    EXPECT_FALSE(sawIntro);
}

TEST_F(GiftPackNodeTest, ACardsPlayPointsThePathAtItsGameAndHandsOver) {
    local->LastSeenIntro = Tarsil::System::DateTime::Today();
    auto data = Start(false);
    auto lobby = WaitForLobby();
    ASSERT_TRUE(lobby);
    Advance(2.7);
    // The third tile is game 43, so the path data's id must change from 2014 to 43.
    Tap(lobby->Tiles()[2]->m_PlayBtn);
    EXPECT_EQ(data->GameId, 43);
    // The next node is loaded before this one reports completion; the comparison fixes that order.
    EXPECT_EQ(path->calls, (std::vector<std::string>{"LoadNextNode", "CompleteNode"}));
    EXPECT_TRUE(events.empty()) << "no deep link";
}

TEST_F(GiftPackNodeTest, ADeepLinkedPathTracksTheGifteeAndChecksItsLink) {
    local->LastSeenIntro = Tarsil::System::DateTime::Today();
    Start(true, "Token has expired");
    // Checked before any wait, so the tracking has to happen within Load or Start and not when the
    // lobby appears.
    EXPECT_EQ(events, std::vector<std::string>{"SPG_GIFTEE_PLAY"});
    ASSERT_TRUE(WaitForLobby());
    // This test never calls ValidateTokens, so the expired-link modal shows that the node made the
    // check itself.
    WaitUntil([] { return Modal() && Modal()->Content(); });
    ASSERT_TRUE(Modal());
    EXPECT_TRUE(Shown(Modal()->Content()->SocialObject));
}

}  // namespace
