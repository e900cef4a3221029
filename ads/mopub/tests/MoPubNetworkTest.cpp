#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/framework/AdUnitVO.h"
#include "ads/framework/AdsController.h"
#include "ads/framework/NullAdHandle.h"
#include "ads/framework/RewardedVideoDataVO.h"
#include "ads/framework/tests/ScriptedAdHandle.h"
#include "ads/mopub/MoPubAdNetwork.h"
#include "ads/mopub/MoPubInterstitialHandle.h"
#include "ads/mopub/MoPubKeywordProvider.h"
#include "ads/mopub/MoPubRewardedVideoHandle.h"
#include "ads/mopub/MoPubUserVO.h"
#include "ads/mopub/UsageExample.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "framework/core/Settings.h"
#include "platform/ads/MoPubPluginStandIn.h"
#include "platform/device/ScriptedAnswer.h"

namespace {

using AdTesting::EventRecorder;
using Platform::ScriptedAnswer;
using Platform::Ads::MoPubPluginStandIn;
using Tarsil::Ads::Data::AdType;
using Tarsil::Ads::Data::AdUnitVO;
using Tarsil::Ads::Handle::AdHandleState;
using Tarsil::Ads::Handle::IAdHandle;
using Tarsil::Ads::Handle::NullAdHandle;
using Tarsil::Ads::Network::KeywordMap;
using Tarsil::Ads::NetworkMoPub::MoPubAdNetwork;
using Tarsil::Ads::NetworkMoPub::MoPubInterstitialHandle;
using Tarsil::Ads::NetworkMoPub::MoPubKeywordProvider;
using Tarsil::Ads::NetworkMoPub::MoPubRewardedVideoHandle;
using Tarsil::Ads::NetworkMoPub::MoPubUserVO;

// Counts log lines that contain the text, so a test can prove that a step ran exactly once and not
// merely that it ran.
size_t CountLines(const std::string& text) {
    size_t n = 0;
    for (const auto& line : Engine::Log::Lines())
        if (line.text.find(text) != std::string::npos) ++n;
    return n;
}

class MoPubNetworkTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        plugin = Make<MoPubPluginStandIn>();
        Platform::Ads::MoPubPlugin::SetCurrent(plugin);
    }
    // Networks are disposed of first, while the plug-in and the engine are still there for
    // whatever their disposal touches.
    void TearDown() override {
        for (auto& n : networks)
            n->Dispose();
        networks.clear();
        plugin.reset();
        EngineTest::TearDown();
    }

    // Builds a network without initialising it, so a test chooses when the set-up calls happen.
    // The fixed user gives the keyword text "m_age:n/a,m_gender:n/a,seglist:x" that later checks
    // expect.
    std::shared_ptr<MoPubAdNetwork> Network(MoPubAdNetwork::AdUnitList units) {
        auto user = Make<MoPubUserVO>("oat-1", "n/a", "n/a", "x");
        auto network =
            Make<MoPubAdNetwork>("mopub", std::move(units), std::make_shared<MoPubKeywordProvider>(user));
        networks.push_back(network);
        return network;
    }
    // "Post" and "PostToo" share "unit-post" on purpose: the distinct id lists and the shared
    // handle are both tested with that pair.
    static MoPubAdNetwork::AdUnitList Units() {
        return {Make<AdUnitVO>("Post", "unit-post", AdType::Interstitial),
                Make<AdUnitVO>("Video", "unit-video", AdType::Rewarded),
                Make<AdUnitVO>("PostToo", "unit-post", AdType::Interstitial),
                Make<AdUnitVO>("Other", "unit-other", AdType::Interstitial)};
    }
    // Gives the recorded method names in call order, so one comparison covers both which calls
    // were made and their sequence.
    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (const auto& c : plugin->Calls())
            out.push_back(c.method);
        return out;
    }

    std::shared_ptr<MoPubPluginStandIn> plugin;
    std::vector<std::shared_ptr<MoPubAdNetwork>> networks;
};

TEST_F(MoPubNetworkTest, KeywordsAreTheUserRecordInOrderAndAnEmptyMapGivesNoText) {
    KeywordMap map;
    bool answered = false;
    MoPubKeywordProvider(Make<MoPubUserVO>("u", "n/a", "n/a", "x")).GetKeywords([&](const KeywordMap& k) {
        map = k;
        answered = true;
    });
    // The callback has to have run by now, with no frame stepped: the provider answers within
    // GetKeywords.
    ASSERT_TRUE(answered);
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"m_age", "m_gender", "seglist"}));
    EXPECT_EQ(MoPubAdNetwork::ConvertKeywordFormat(&map), "m_age:n/a,m_gender:n/a,seglist:x");
    KeywordMap empty;
    EXPECT_EQ(MoPubAdNetwork::ConvertKeywordFormat(&empty), "");
    EXPECT_EQ(MoPubAdNetwork::ConvertKeywordFormat(nullptr), "");
}

// Needs the process-wide flag to be down at the start, which the engine reset between tests
// provides.
TEST_F(MoPubNetworkTest, ThePluginIsSetUpOncePerProcessWithEachDistinctId) {
    auto first = Network(Units());
    first->Initialize();
    EXPECT_EQ(CountLines("[MoPubAdNetwork] InitializeRewarded: isRewardedRequired='True'"), 1u);
    EXPECT_EQ(Methods(),
              (std::vector<std::string>{"initializeRewardedVideo", "loadInterstitialPluginsForAdUnits",
                                        "loadRewardedVideoPluginsForAdUnits", "initializeRewardedVideo"}));
    // Three interstitial units give two ids here, since "unit-post" occurs twice and is listed
    // once, at its first place.
    EXPECT_EQ(plugin->Calls()[1].args, std::vector<std::string>{"unit-post,unit-other"});
    EXPECT_EQ(plugin->Calls()[2].args, std::vector<std::string>{"unit-video"});
    // Readable straight after Initialize, because the keywords arrive during that call.
    EXPECT_EQ(first->Keywords(), "m_age:n/a,m_gender:n/a,seglist:x");

    // After the app's restart in the same process: keywords again, no set-up call.
    auto user = Make<MoPubUserVO>("oat-2", "n/a", "n/a", "y, z");
    auto second = Make<MoPubAdNetwork>("mopub", Units(), std::make_shared<MoPubKeywordProvider>(user));
    networks.push_back(second);
    second->Initialize();
    // Still the four calls of the first network: the flag was up, so the second one only refreshed
    // its keywords.
    EXPECT_EQ(plugin->Calls().size(), 4u);
    EXPECT_EQ(second->Keywords(), "m_age:n/a,m_gender:n/a,seglist:y, z");
    // Counts the line with either value, so one match shows that InitializeRewarded did not run
    // again.
    EXPECT_EQ(CountLines("isRewardedRequired"), 1u);

    // Without rewarded units the rewarded set-up is not called at all.
    MoPubAdNetwork::DID_PREVIOUSLY_INITIALIZE = false;
    Network({Make<AdUnitVO>("Post", "unit-post", AdType::Interstitial)})->Initialize();
    EXPECT_EQ(CountLines("[MoPubAdNetwork] InitializeRewarded: isRewardedRequired='False'"), 1u);
    // Both calls stem from the first network; the third one has only an interstitial and adds
    // none.
    EXPECT_EQ(plugin->CallsOf("initializeRewardedVideo").size(), 2u);
}

TEST_F(MoPubNetworkTest, RequestsBeforeTheLoadShareOneHandleAndOnePluginRequest) {
    auto network = Network(Units());
    network->Initialize();
    auto a = network->GetAdHandle("Post");
    auto b = network->GetAdHandle("PostToo");  // another placement over the same unit id
    EXPECT_EQ(a, b);
    a->Load(5);
    // The handle is now Loading, which still counts as shareable.
    EXPECT_EQ(network->GetAdHandle("Post"), a);
    b->Load(5);
    // a and b are one object, so the second Load meets a load under way and sends nothing.
    ASSERT_EQ(plugin->CallsOf("requestInterstitialAd").size(), 1u);
    EXPECT_EQ(plugin->CallsOf("requestInterstitialAd")[0].args,
              (std::vector<std::string>{"unit-post", "m_age:n/a,m_gender:n/a,seglist:x"}));
    Frames(1);
    EXPECT_EQ(a->CurrentState(), AdHandleState::LoadComplete);
    EXPECT_TRUE(Engine::Log::Contains("Returning reference to active handle: [MoPubInterstitialHandle]"));
}

// Covers the time in which an entry exists but cannot be shared. Starting a show does not remove
// the entry; its success does.
TEST_F(MoPubNetworkTest, AShowingUnitGetsANullHandleAndANewHandleAfterTheClose) {
    auto network = Network(Units());
    network->Initialize();
    auto handle = network->GetAdHandle("Post");
    auto events = Make<EventRecorder>();
    events->Listen(*handle);
    handle->Load(5);
    Frames(1);
    handle->Show();
    EXPECT_EQ(handle->CurrentState(), AdHandleState::Showing);
    auto during = network->GetAdHandle("Post");
    // Showing is outside the shareable states, so the request gets a NullAdHandle and the running
    // show is left alone.
    EXPECT_NE(std::dynamic_pointer_cast<NullAdHandle>(during), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("Active handle is not usable: [MoPubInterstitialHandle]"));
    Frames(1);  // dismissed
    EXPECT_EQ(handle->CurrentState(), AdHandleState::ShowComplete);
    EXPECT_EQ(events->events, (std::vector<std::string>{"LoadSuccess", "ShowStart", "ShowSuccess"}));
    auto after = network->GetAdHandle("Post");
    // OnShowSuccess made the network drop the entry, so this request had to create a new handle.
    EXPECT_NE(after, handle);
    EXPECT_NE(std::dynamic_pointer_cast<MoPubInterstitialHandle>(after), nullptr);
}

// Matching is by substring, because a failure text wraps the id in a sentence. The price is that a
// longer id containing this one matches as well, and the test pins down both sides.
TEST_F(MoPubNetworkTest, CallbacksReachAHandleOnlyWhenTheirTextContainsItsId) {
    auto network = Network(Units());
    network->Initialize();
    auto handle = network->GetAdHandle("Post");
    plugin->SetAnswer("unit-post", ScriptedAnswer::Silence);
    handle->Load(0);
    // Another unit's load says nothing to this one; a longer id that contains this one does.
    plugin->RaiseLater(plugin->onInterstitialLoadedEvent, "unit-other");
    Frames(1);
    EXPECT_EQ(handle->CurrentState(), AdHandleState::Loading);
    plugin->RaiseLater(plugin->onInterstitialFailedEvent, "Failed to load ad unit unit-post: NO_FILL");
    Frames(1);
    EXPECT_EQ(handle->CurrentState(), AdHandleState::Error);
    // The failed unit is free again for a new handle.
    auto next = network->GetAdHandle("Post");
    // OnLoadFailure took the old handle out of the map; without that, the unit would keep
    // answering with a NullAdHandle.
    EXPECT_NE(next, handle);
    next->Load(0);
    plugin->RaiseLater(plugin->onInterstitialLoadedEvent, "unit-post-extended");
    Frames(1);
    // "unit-post-extended" contains "unit-post", so the handle takes this load as its own.
    EXPECT_EQ(next->CurrentState(), AdHandleState::LoadComplete);
    // A loaded ad that expires ends in Error.
    plugin->RaiseLater(plugin->onInterstitialExpiredEvent, "unit-post");
    Frames(1);
    EXPECT_EQ(next->CurrentState(), AdHandleState::Error);
}

// Plays three videos in a row over one unit id. Each ends in its own way, and each end must free
// the unit for the next handle.
TEST_F(MoPubNetworkTest, ARewardedVideoEndsWithTheGrantedRewardOrKeepsNone) {
    auto network = Network(Units());
    network->Initialize();
    plugin->SetReward(25, "tokens");
    auto handle = network->GetAdHandle("Video");
    handle->Load(0);
    ASSERT_EQ(plugin->CallsOf("requestRewardedVideo").size(), 1u);
    Frames(1);
    handle->Show();
    Frames(1);
    EXPECT_EQ(handle->CurrentState(), AdHandleState::ShowComplete);
    // The reward was stored by its callback before the close completed the show.
    EXPECT_EQ(handle->Reward()->Amount(), 25.0f);
    EXPECT_EQ(handle->Reward()->Type(), "tokens");

    // Closed without a reward: amount 0 and "no_reward".
    auto plain = network->GetAdHandle("Video");
    ASSERT_NE(plain, handle);
    plugin->SetAnswer("unit-video", ScriptedAnswer::Silence);
    plain->Load(0);
    plugin->RaiseLater(plugin->onRewardedVideoLoadedEvent, "unit-video");
    Frames(1);
    plain->Show();
    plugin->RaiseLater(plugin->onRewardedVideoClosedEvent, "unit-video");
    Frames(1);
    EXPECT_EQ(plain->CurrentState(), AdHandleState::ShowComplete);
    EXPECT_EQ(plain->Reward()->Amount(), 0.0f);
    EXPECT_EQ(plain->Reward()->Type(), "no_reward");

    // A video that fails to play fails its show.
    auto failing = network->GetAdHandle("Video");
    // Success is needed for the load; the answer is switched to Failure only afterwards, so it is
    // the show that fails and not the load.
    plugin->SetAnswer("unit-video", ScriptedAnswer::Success);
    failing->Load(0);
    Frames(1);
    plugin->SetAnswer("unit-video", ScriptedAnswer::Failure);
    failing->Show();
    Frames(1);
    EXPECT_EQ(failing->CurrentState(), AdHandleState::Error);
}

// The limit is set to 30 seconds before the show, since InternalShow reads the setting when it
// arms the timer.
TEST_F(MoPubNetworkTest, AnInterstitialShowThatNeverEndsIsEndedByTheWatchdog) {
    Tarsil::Core::Settings::Set(MoPubInterstitialHandle::SETTING_SHOW_WATCHDOG_SECONDS, "30");
    auto network = Network(Units());
    network->Initialize();
    auto handle = network->GetAdHandle("Post");
    auto events = Make<EventRecorder>();
    events->Listen(*handle);
    handle->Load(0);
    Frames(1);
    // Set after the load has finished: the ad is there, but its show will get no answer.
    plugin->SetAnswer("unit-post", ScriptedAnswer::Silence);
    handle->Show();
    // At 29 seconds the limit of 30 is not reached; the further 2 bring it to 31, past the timer.
    Advance(29);
    EXPECT_EQ(handle->CurrentState(), AdHandleState::Showing);
    Advance(2);
    EXPECT_EQ(handle->CurrentState(), AdHandleState::Error);
    EXPECT_EQ(events->events, (std::vector<std::string>{"LoadSuccess", "ShowStart", "ShowFailure"}));
    // A late dismissal changes nothing.
    plugin->RaiseLater(plugin->onInterstitialDismissedEvent, "unit-post");
    Frames(1);
    // The watchdog took the listeners off before it failed the show, so the count stays at three.
    EXPECT_EQ(events->events.size(), 3u);
    EXPECT_EQ(MoPubInterstitialHandle::SHOW_WATCHDOG_SECONDS(), 30.0f);
    Tarsil::Core::Settings::Set(MoPubInterstitialHandle::SETTING_SHOW_WATCHDOG_SECONDS, "soon");
    // "soon" is no number, so the default applies.
    EXPECT_EQ(MoPubInterstitialHandle::SHOW_WATCHDOG_SECONDS(), 120.0f);
}

// The two cases fail at different points of GetAdHandle, which is why their log messages differ:
// the blank unit is known but has no id, while the unknown name matches no unit.
TEST_F(MoPubNetworkTest, AUnitWithoutAnIdOrAnUnknownNameGetsANullHandle) {
    auto network = Network({Make<AdUnitVO>("Blank", "", AdType::Interstitial),
                            Make<AdUnitVO>("Post", "unit-post", AdType::Interstitial)});
    network->Initialize();
    auto blank = network->GetAdHandle("Blank");
    EXPECT_NE(std::dynamic_pointer_cast<NullAdHandle>(blank), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("AdUnitVO has no ad unit id: Blank"));
    auto unknown = network->GetAdHandle("Nowhere");
    EXPECT_NE(std::dynamic_pointer_cast<NullAdHandle>(unknown), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("AdUnitVO not found for: Nowhere"));
    // Without the guard the blank unit would have taken another unit's load as its own.
    blank->Load(0);
    network->GetAdHandle("Post")->Load(0);
    Frames(2);
    EXPECT_EQ(blank->CurrentState(), AdHandleState::Error);
    // The one request belongs to "Post"; loading the null handle did not reach the plug-in.
    EXPECT_TRUE(plugin->CallsOf("requestInterstitialAd").size() == 1u);
}

// The usage example keeps no handle of its own: the network's entry is a used-up handle's last
// owner, and lets it go.
TEST_F(MoPubNetworkTest, AUsedUpHandleIsLetGoByTheNetwork) {
    auto network = Network(Units());
    network->Initialize();
    plugin->SetAnswer("unit-post", ScriptedAnswer::Failure);
    // The returned pointer is a temporary, so after this statement the network's map alone keeps
    // the handle alive.
    std::weak_ptr<IAdHandle> weak = network->GetAdHandle("Post");
    auto events = Make<EventRecorder>();
    events->Listen(*weak.lock());
    // The locked pointer holds the handle for the length of the call only.
    weak.lock()->Load(0);
    Frames(2);
    EXPECT_EQ(events->events, std::vector<std::string>{"LoadFailure"});
    // The load failure removed the map entry, and with it the last owner. A reference kept
    // elsewhere would show up here.
    EXPECT_TRUE(weak.expired());
}

// The unit ids have to be in the settings before Init, which reads them while it builds the units.
TEST_F(MoPubNetworkTest, TheUsageExampleLoadsItsInterstitialAndShowsIt) {
    Tarsil::Core::Settings::Set(Tarsil::Ads::Example::UsageExample::SETTING_PLACEMENT_ONE_ID, "sample-one");
    Tarsil::Core::Settings::Set(Tarsil::Ads::Example::UsageExample::SETTING_PLACEMENT_TWO_ID, "sample-two");
    auto example = Make<Tarsil::Ads::Example::UsageExample>();
    example->Init();
    ASSERT_EQ(plugin->CallsOf("requestInterstitialAd").size(), 1u);
    // The example's user has age "0" and two empty texts, and the keys are sent even so.
    EXPECT_EQ(plugin->CallsOf("requestInterstitialAd")[0].args[1], "m_age:0,m_gender:,seglist:");
    Frames(1);
    // Nothing in the test calls Show: the example does it itself when the load success arrives.
    EXPECT_EQ(plugin->CallsOf("showInterstitialAd").size(), 1u);
    // The example is not in the fixture's list, so the test disposes of it here.
    example->Dispose();
}

}  // namespace
