/*
 * Checks the ad sections of the developer menu and the rewarded-video test behind it. One fixture
 * builds an app context from a chosen list of placements, reads the labels the menu derives from
 * it, and taps items to follow the loader through a command that fails because no ad network is
 * registered. The other registers a scripted network and its own prompt, so each test decides
 * whether the ad loads and how the offer is answered. In both, the loader request is the visible
 * sign that a command is still running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/app/LottoAdNetworkVO.h"
#include "ads/app/LottoAdVO.h"
#include "ads/app/RewardedVideoScreens.h"
#include "ads/framework/AdNetworkVO.h"
#include "ads/framework/AdWaterfallVO.h"
#include "ads/framework/AdsController.h"
#include "ads/framework/tests/ScriptedAdHandle.h"
#include "devserver/GameServer.h"
#include "engine/testing/EngineTest.h"
#include "server/data/ApiVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "shell/appmenu/AppMenuItemVO.h"
#include "shell/appmenu/ViewAppMenuController.h"
#include "shell/context/AppContent.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using Tarsil::Ads::Data::AdType;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Ads::Data::LottoAdNetworkVO;
using Vexlo::Lotto::Ads::Data::LottoAdVO;
using Vexlo::Lotto::AppMenu::AppMenuItemVO;
using Labels = std::vector<std::string>;

// Networks keep the order in which they are passed, which matters because the waterfall and the
// unit lists are compared by position.
std::shared_ptr<LottoAdVO> Placement(const std::string& name,
                                     std::vector<std::pair<std::string, std::string>> networks,
                                     AdType type = AdType::Interstitial) {
    LottoAdVO::NetworkList list;
    for (const auto& [network, id] : networks)
        list.push_back(Make<LottoAdNetworkVO>(network, id));
    return Make<LottoAdVO>(name, type, list);
}

class DeveloperAdTestsTest : public Engine::Testing::EngineTest {
protected:
    void TearDown() override {
        // The context is released before the engine's own tear-down, so its objects do not outlive
        // the engine they run on.
        app.reset();
        EngineTest::TearDown();
    }
    // Builds a new context for the given placements and disposes an earlier one first, so it can
    // be called again within a test. The menu is initialised last because its sections are made
    // from the environment, the app data and the user set before it.
    void Fresh(Vexlo::Lotto::Data::AppDataVO::AdList ads) {
        if (app) app->Dispose();
        app = AppContent::Instance();
        app->Init();
        app->Environment = Vexlo::Lotto::Data::ServerConstants::ENVIRONMENT_LOCAL();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->AppData->Api = Make<Vexlo::Lotto::Data::ApiVO>();
        app->AppData->SetAds(std::move(ads));
        app->SetUserData(Make<Vexlo::Lotto::Data::UserDataVO>(false));
        app->InitAppMenu();
    }
    // Sections are found by their exact label; null means there is no such section.
    std::shared_ptr<AppMenuItemVO> Section(const std::string& label) const {
        for (const auto& item : app->AppMenuController()->MenuItemVOs())
            if (item->Label == label) return item;
        return nullptr;
    }
    // A missing section and a section without children both give an empty list.
    Labels Children(const std::string& label) const {
        Labels labels;
        if (auto s = Section(label); s && s->Children)
            for (const auto& child : *s->Children)
                labels.push_back(child->Label);
        return labels;
    }
    // Taps the item and follows the loader: shown at once, hidden 1 s after the command completes
    // (a handle of a network nobody registered fails one frame after it starts).
    void ExpectLoaderForASecondAfterTheCommand(const std::string& section, size_t index) {
        auto s = Section(section);
        ASSERT_TRUE(s && s->Children && s->Children->size() > index);
        auto item = (*s->Children)[index];
        // Requests are counted from here because earlier taps in the same test have already added
        // theirs.
        const size_t before = app->LoaderRequests().size();
        item->Callback(item);
        EXPECT_TRUE(app->IsViewLottoLoaderShown());
        Frames(3);
        // Three frames and 0.9 seconds make about 0.95 seconds since the tap, while the hide is
        // due one second after a failure that itself takes a frame. The further 0.2 seconds take
        // the clock past that point.
        Advance(0.9);
        EXPECT_TRUE(app->IsViewLottoLoaderShown()) << "still up before the second has passed";
        Advance(0.2);
        EXPECT_FALSE(app->IsViewLottoLoaderShown());
        // One request shows the loader and one hides it; a higher number would mean the command
        // had asked twice.
        EXPECT_EQ(app->LoaderRequests().size(), before + 2);
    }

    std::shared_ptr<AppContent> app;
};

TEST_F(DeveloperAdTestsTest, PathPlacementsAreListedWhateverTheirCaseAndOthersAreNot) {
    // Both listed names contain a path word, written in different case, and the lobby banner has
    // none. The result keeps the configured order and spelling, and the ad type makes no
    // difference to the listing.
    Fresh({Placement("interstitial_LottoPath_post", {{"mopub", "m1"}}),
           Placement("banner_lobby", {{"mopub", "m2"}}),
           Placement("Rewarded_KENOPATH_node", {{"appnexus", "7000001"}}, AdType::Rewarded)});
    EXPECT_EQ(Children("Load Ad Placements"),
              (Labels{"interstitial_LottoPath_post", "Rewarded_KENOPATH_node"}));
    EXPECT_EQ(Children("Show Ad Placements"),
              (Labels{"interstitial_LottoPath_post", "Rewarded_KENOPATH_node"}));
    ExpectLoaderForASecondAfterTheCommand("Load Ad Placements", 0);
    ExpectLoaderForASecondAfterTheCommand("Show Ad Placements", 1);
}

TEST_F(DeveloperAdTestsTest, APlacementsWaterfallKeepsItsNetworksInOrder) {
    // The conversion is a static call on a placement, so this test needs no app context.
    const auto waterfall = AppContent::GetWaterfallVO(
        *Placement("p_lottopath", {{"mopub", "a"}, {"appnexus", "b"}}, AdType::Rewarded));
    EXPECT_EQ(waterfall->Name(), "p_lottopath");
    EXPECT_EQ(waterfall->Type(), AdType::Rewarded);
    ASSERT_EQ(waterfall->AdNetworks().size(), 2u);
    EXPECT_EQ(waterfall->AdNetworks()[0]->Name(), "mopub");
    EXPECT_EQ(waterfall->AdNetworks()[1]->AdUnitId(), "b");
}

TEST_F(DeveloperAdTestsTest, AppNexusUnitsAreListedOncePerIdAfterWhichTheTestAdFollows) {
    // The id 7000001 occurs in two placements but is listed once, at its first position. The id
    // 7000002 is found although it is the second network of its placement, and the mopub entry is
    // left out. The test ad therefore lands at index 2, which the last tap uses.
    Fresh({Placement("first", {{"appnexus", "7000001"}}), Placement("second", {{"appnexus", "7000001"}}),
           Placement("third", {{"mopub", "m"}, {"appnexus", "7000002"}})});
    EXPECT_EQ(Children("AppNexus Intersitial"), (Labels{"7000001", "7000002", "AppNexusTestAd"}));
    ExpectLoaderForASecondAfterTheCommand("AppNexus Intersitial", 0);
    ExpectLoaderForASecondAfterTheCommand("AppNexus Intersitial", 2);
}

TEST_F(DeveloperAdTestsTest, AnEmptyConfigurationStillListsTheTestAdAndEightMoPubUnitsEach) {
    Fresh({});
    EXPECT_TRUE(Children("Load Ad Placements").empty());
    EXPECT_TRUE(Children("Show Ad Placements").empty());
    EXPECT_EQ(Children("AppNexus Intersitial"), (Labels{"AppNexusTestAd"}));
    const Labels networks{"AdColony", "AppLovin", "FAN", "Tapjoy", "Vungle", "Chartboost", "HyprMX", "AdMob"};
    Labels interstitial, rewarded;
    for (const auto& n : networks) {
        // Building both expected lists from one array also fixes the order: the interstitial and
        // the rewarded section must name the networks in the same sequence.
        interstitial.push_back("Test_Interstitial_" + n);
        rewarded.push_back("Test_Rewarded_" + n);
    }
    EXPECT_EQ(Children("MoPub Mediated Interstitial"), interstitial);
    EXPECT_EQ(Children("MoPub Mediated Rewarded"), rewarded);
    ExpectLoaderForASecondAfterTheCommand("MoPub Mediated Rewarded", 4);
}

// The rewarded-video test on the local game server: the fixed waterfall loads, the rewarded offer
// comes up in landscape for 1,200 tokens, and the loader goes once the offer's flow has ended.
class TestRewardedVideoTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto app = AppContent::Instance();
        app->Init();
        SignIn();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        network = Make<AdTesting::ScriptedNetwork>("mopub");
        // The network is added before the test starts, so the waterfall finds a handler under that
        // name and creates a scripted handle instead of failing a frame later.
        app->AdsController()->AddNetwork(network);
        Vexlo::Lotto::RewardedVideoScreens::Current().Prompt =
            [this](uint64_t tokens, std::function<void()>, std::function<void()> no,
                   const std::string& prefab) -> Vexlo::Lotto::RewardedVideoScreens::Screen {
            offers.push_back(std::to_string(tokens) + ":" + prefab);
            onNo = std::move(no);
            prompt = Make<ScreenTesting::TestModal>(Engine::Vector2{0, 0});
            return prompt;
        };
    }
    void TearDown() override {
        // The prompt, the network and the kept callback are let go before the base tear-down, so
        // the fixture holds nothing from the app's flow while the rest is taken apart.
        prompt.reset();
        network.reset();
        onNo = nullptr;
        ScreenTest::TearDown();
    }

    std::shared_ptr<AdTesting::ScriptedNetwork> network;
    std::shared_ptr<ScreenTesting::TestModal> prompt;
    std::function<void()> onNo;
    std::vector<std::string> offers;
};

TEST_F(TestRewardedVideoTest, ALoadedVideoIsOfferedAndTheLoaderGoesWhenTheOfferEnds) {
    auto app = AppContent::Instance();
    app->TestRewardedVideo();
    EXPECT_TRUE(app->IsViewLottoLoaderShown());
    // Starting the test creates one handle at once and asks it to load; nothing more happens until
    // FinishLoad supplies the result.
    ASSERT_EQ(network->handles.size(), 1u);
    auto ad = network->handles.back();
    EXPECT_EQ(ad->AdUnitName(), "rewarded_1");
    EXPECT_EQ(ad->loads, 1);
    ad->FinishLoad(true);
    // The prompt is null until the offer is built, and the count shows that its opening has
    // finished, so the refusal below reaches a fully shown modal.
    WaitUntil([&] { return prompt && prompt->playInCompletions > 0; });
    EXPECT_EQ(offers, (std::vector<std::string>{"1200:ViewRewardedVideo_TProc.prefab"}));
    EXPECT_TRUE(app->IsViewLottoLoaderShown()) << "the loader stays while the offer is up";
    // The callback reports the answer and ClearSelf removes the modal; the test does both because
    // its modal has no buttons wired to the flow.
    onNo();
    prompt->ClearSelf();
    WaitUntil([&] { return !server->Http().ReceivedOn("/api/2.0/user/submit-rewarded-ad").empty(); });
    WaitUntil([&] { return !app->IsViewLottoLoaderShown(); });
    const auto sent = server->Http().ReceivedOn("/api/2.0/user/submit-rewarded-ad");
    ASSERT_EQ(sent.size(), 1u);
    // A refusal is still reported to the server, marked as not watched, and the loaded ad is never
    // shown.
    EXPECT_EQ(sent[0].Query("watched"), "False");
    EXPECT_EQ(ad->shows, 0);
}

TEST_F(TestRewardedVideoTest, AFailedLoadOnlyHidesTheLoader) {
    auto app = AppContent::Instance();
    app->TestRewardedVideo();
    ASSERT_EQ(network->handles.size(), 1u);
    network->handles.back()->FinishLoad(false);
    // The loader is already gone when FinishLoad returns, without the one-second delay of the menu
    // items. The second that follows gives a late offer the chance to appear.
    EXPECT_FALSE(app->IsViewLottoLoaderShown());
    Advance(1.0);
    EXPECT_TRUE(offers.empty());
}

}  // namespace
