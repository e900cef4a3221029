#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/appnexus/AbstractAppNexusBridge.h"
#include "ads/appnexus/AndroidAppNexusBridge.h"
#include "ads/appnexus/AppNexusAdHandle.h"
#include "ads/appnexus/AppNexusAdNetwork.h"
#include "ads/appnexus/AppNexusEventListener.h"
#include "ads/appnexus/NullAppNexusBridge.h"
#include "ads/framework/AdUnitVO.h"
#include "ads/framework/NullAdHandle.h"
#include "ads/framework/tests/ScriptedAdHandle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidBridgeStandIn.h"
#include "platform/android/AppNexusSDKStandIn.h"
#include "platform/device/ScriptedAnswer.h"

namespace {

using AdTesting::EventRecorder;
using Platform::ScriptedAnswer;
using Platform::Android::AndroidBridgeStandIn;
using Platform::Android::AppNexusSDKStandIn;
using Tarsil::Ads::Data::AdType;
using Tarsil::Ads::Data::AdUnitVO;
using Tarsil::Ads::Handle::AdHandleState;
using Tarsil::Ads::Handle::NullAdHandle;
using Tarsil::Ads::Network::IKeywordProvider;
using Tarsil::Ads::Network::KeywordMap;
using Tarsil::Ads::NetworkAppNexus::AbstractAppNexusBridge;
using Tarsil::Ads::NetworkAppNexus::AppNexusAdNetwork;
using Tarsil::Ads::NetworkAppNexus::AppNexusEventArgs;
using Tarsil::Ads::NetworkAppNexus::AppNexusEventListener;
using Tarsil::Ads::NetworkAppNexus::KeywordDictionary;
using Tarsil::Ads::NetworkAppNexus::NullAppNexusBridge;

// Keeps each keyword request's callback until the test answers it.
class HeldKeywordProvider : public IKeywordProvider {
public:
    void GetKeywords(const std::function<void(const KeywordMap&)>& completeHandler) override {
        pending.push_back(completeHandler);
    }
    // Answers the oldest request first. At least one must be pending, because front() on an empty
    // vector is undefined.
    void Answer(const std::string& sweeps) {
        KeywordMap map;
        map.Add("age", std::string("n/a"));
        map.Add("sweeps", sweeps);
        auto callback = pending.front();
        // The request is taken off the list before its callback runs, so a callback that asks for
        // keywords again can append to the list without disturbing this one.
        pending.erase(pending.begin());
        callback(map);
    }
    std::vector<std::function<void(const KeywordMap&)>> pending;
};

// Counts the bridge's three events.
struct BridgeEvents : Engine::Object {
    // One entry per event in order of arrival, such as "ready p" or "error p", so a single
    // comparison checks kind, placement and order.
    std::vector<std::string> seen;
    void Listen(AbstractAppNexusBridge& bridge) {
        bridge.OnAdReady.Add(this, [this](Engine::Object*, const AppNexusEventArgs& a) {
            seen.push_back("ready " + a.PlacementName);
        });
        bridge.OnAdError.Add(this, [this](Engine::Object*, const AppNexusEventArgs& a) {
            seen.push_back("error " + a.PlacementName);
        });
        bridge.OnAdFinished.Add(this, [this](Engine::Object*, const AppNexusEventArgs& a) {
            seen.push_back("finished " + a.PlacementName);
        });
    }
};

// Counts lines, not occurrences: a line that holds the fragment twice adds one.
size_t CountLines(const std::string& fragment) {
    size_t n = 0;
    for (const auto& line : Engine::Log::Lines())
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

class AppNexusTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        device = std::dynamic_pointer_cast<AndroidBridgeStandIn>(Platform::Android::AndroidBridge::Current());
        ASSERT_TRUE(device);
        provider = std::make_shared<HeldKeywordProvider>();
    }
    void TearDown() override {
        // Networks go before the engine is torn down. One that a test has already disposed of is
        // disposed of again here, so Dispose has to bear a second call.
        for (auto& n : networks)
            n->Dispose();
        networks.clear();
        device.reset();
        EngineTest::TearDown();
    }
    // All networks of a test share one provider, so provider->pending adds up the requests of all
    // of them.
    std::shared_ptr<AppNexusAdNetwork> Network(AppNexusAdNetwork::AdUnitList units = Units()) {
        auto network = Make<AppNexusAdNetwork>("appnexus", std::move(units), provider);
        networks.push_back(network);
        return network;
    }
    static AppNexusAdNetwork::AdUnitList Units() {
        return {Make<AdUnitVO>("interstitial_post", "an-post", AdType::Interstitial),
                Make<AdUnitVO>("AppNexusTestUnit", "1234567", AdType::Interstitial)};
    }
    AppNexusSDKStandIn& SDK() { return device->AppNexusSDK(); }

    std::shared_ptr<AndroidBridgeStandIn> device;
    std::shared_ptr<HeldKeywordProvider> provider;
    std::vector<std::shared_ptr<AppNexusAdNetwork>> networks;
};

// Checks the path from the listener to the bridge's events, and that the listener's scene object
// is still found, with the same component, after another scene has loaded.
TEST_F(AppNexusTest, TheListenerOutlivesSceneLoadsAndTurnsMessagesIntoTheBridgesEvents) {
    auto network = Network();
    network->Initialize();
    auto bridge = network->Bridge();
    ASSERT_TRUE(bridge);
    auto events = Make<BridgeEvents>();
    Engine::SceneManager::Register("Elsewhere", [] {});
    Engine::SceneManager::LoadSceneAsync("Elsewhere");
    Frames(2);
    auto object = Engine::SceneObject::Find(AbstractAppNexusBridge::LISTENER_OBJECT_NAME);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetComponent<AppNexusEventListener>(), bridge->Listener());

    // Nobody waits: the listener's line says its bridge listens, the bridge's that nobody does.
    bridge->Listener()->DidReceiveAd("interstitial_post");
    // The listener's line comes first because Raise logs before it invokes the event; the bridge's
    // handler then adds the last line.
    const auto lines = Engine::Log::Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2].text, "interstitial_post DidReceiveAd > True");
    EXPECT_EQ(lines.back().text, "HandleOnDidReceiveAd > False");

    events->Listen(*bridge);
    // All nine names are accepted, but only the first four lead to a bridge event: both failures
    // become "error", DidCloseAd becomes "finished" and DidReceiveAd becomes "ready". The other
    // five just write their lines.
    for (const char* method :
         {"RequestFailed", "FailedToDisplayAd", "DidCloseAd", "DidReceiveAd", "AdWasClicked", "AdWillClose",
          "AdWillPresent", "AdDidPresent", "AdWillLeaveApplication"})
        EXPECT_TRUE(bridge->Listener()->ReceiveNativeMessage(method, "p")) << method;
    EXPECT_FALSE(bridge->Listener()->ReceiveNativeMessage("Unknown", "p"));
    EXPECT_EQ(events->seen, (std::vector<std::string>{"error p", "error p", "finished p", "ready p"}));
    EXPECT_TRUE(Engine::Log::Contains("p AdWillLeaveApplication"));
}

TEST_F(AppNexusTest, KeywordsGoOutOnlyWithAPlacementNameAndADictionary) {
    auto bridge = Make<Tarsil::Ads::NetworkAppNexus::AndroidAppNexusBridge>();
    bridge->Init();
    KeywordDictionary keywords;
    keywords.Add("age", "n/a");
    keywords.Add("sweeps", "1");
    bridge->AddCustomKeywords("", &keywords);
    bridge->AddCustomKeywords("p", nullptr);
    KeywordDictionary none;
    bridge->AddCustomKeywords("p", &none);
    EXPECT_TRUE(SDK().Keywords().empty());
    bridge->AddCustomKeywords("p", &keywords);
    EXPECT_EQ(SDK().Keywords(), (std::vector<std::string>{"p age=n/a", "p sweeps=1"}));
    EXPECT_TRUE(Engine::Log::Contains("AddCustomKeyword: placementName='p', key='sweeps', value='1'"));
    bridge->Dispose();
    // The listener's object belongs to the bridge's lifetime: it survives a scene load but not the
    // bridge's Dispose.
    EXPECT_FALSE(Engine::SceneObject::Find(AbstractAppNexusBridge::LISTENER_OBJECT_NAME));
}

// Registration is tied to the process, not to a network object, so a second network must work
// without repeating it.
TEST_F(AppNexusTest, PlacementsAreRegisteredOncePerProcessAndLaterNetworksShareTheBridge) {
    auto first = Network();
    first->Initialize();
    const auto calls = device->CallsTo(AppNexusSDKStandIn::CLASS_NAME);
    // One call for each of the two units in Units(), in their order.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].methodName, "anBridgeAddPlacement");
    EXPECT_TRUE(calls[0].withActivity);
    EXPECT_EQ(calls[0].args, (std::vector<std::optional<std::string>>{"interstitial_post", "an-post",
                                                                      "AppNexus Event Listener"}));
    EXPECT_EQ(calls[1].args[0], "AppNexusTestUnit");
    EXPECT_EQ(CountLines("[AppNexusAdNetwork] Initialize"), 1u);
    EXPECT_EQ(CountLines("AddPlacement: placementName='AppNexusTestUnit', placementId='1234567'"), 1u);

    // After the app's restart in the same process: no registration, no line, the same listener.
    first->Dispose();
    auto second = Network();
    second->Initialize();
    // The count is still two, the first network's calls; a repeated registration would make it
    // four.
    EXPECT_EQ(device->CallsTo(AppNexusSDKStandIn::CLASS_NAME).size(), 2u);
    EXPECT_EQ(CountLines("[AppNexusAdNetwork] Initialize"), 1u);
    EXPECT_EQ(second->Bridge(), first->Bridge());
    // Keywords, unlike placements, are asked for by each network: one request from the first
    // Initialize and one from the second, neither answered yet.
    EXPECT_EQ(provider->pending.size(), 2u);
    // The plug-in still answers the one listener object, and the new network's handle hears it.
    auto handle = second->GetAdHandle("interstitial_post");
    handle->Load(5);
    Frames(1);
    EXPECT_EQ(handle->CurrentState(), AdHandleState::LoadComplete);
    handle->Show();
    Frames(1);
    EXPECT_EQ(handle->CurrentState(), AdHandleState::ShowComplete);
}

TEST_F(AppNexusTest, HandlesKeepTheKeywordsTheyWereMadeWithAndEachShowRefreshesThem) {
    auto network = Network();
    network->Initialize();
    auto early = network->GetAdHandle("interstitial_post");
    // The answer comes after the early handle was made, so that handle's load sends no keywords
    // even though the network now has them.
    provider->Answer("1");
    early->Load(5);
    EXPECT_TRUE(SDK().Keywords().empty()) << "made before the first delivery";
    Frames(1);
    early->Show();
    Frames(1);
    ASSERT_EQ(early->CurrentState(), AdHandleState::ShowComplete);
    // Initialize left one request, Answer removed it, and the finished show added this one.
    EXPECT_EQ(provider->pending.size(), 1u) << "the finished show asks again";

    // Made before the new answer: the previous keywords.
    auto later = network->GetAdHandle("AppNexusTestUnit");
    provider->Answer("0");
    later->Load(5);
    // The value is still "1" although "0" has just been delivered, because the handle was made
    // between the two answers.
    EXPECT_EQ(SDK().Keywords(),
              (std::vector<std::string>{"AppNexusTestUnit age=n/a", "AppNexusTestUnit sweeps=1"}));
    Frames(1);
    // A failed show refreshes them too.
    SDK().SetAnswer("AppNexusTestUnit", ScriptedAnswer::Failure);
    later->Show();
    Frames(1);
    EXPECT_EQ(later->CurrentState(), AdHandleState::Error);
    // The second Answer had emptied the list, so this one request comes from the failed show.
    EXPECT_EQ(provider->pending.size(), 1u);
}

// Takes handles through a failed request, a failed show, an error after loading and a time-out,
// then checks which messages a waiting handle accepts.
TEST_F(AppNexusTest, ErrorsEndEveryStageAndLateOrForeignMessagesChangeNothing) {
    auto network = Network();
    network->Initialize();
    auto bridge = network->Bridge();
    // A failed request.
    SDK().SetAnswer("interstitial_post", ScriptedAnswer::Failure);
    auto failed = network->GetAdHandle("interstitial_post");
    failed->Load(5);
    Frames(1);
    EXPECT_EQ(failed->CurrentState(), AdHandleState::Error);

    // A display failure during the show ends it as failed; after a load, an error expires the ad.
    SDK().SetAnswer("interstitial_post", ScriptedAnswer::Success);
    auto showing = network->GetAdHandle("interstitial_post");
    auto events = Make<EventRecorder>();
    events->Listen(*showing);
    showing->Load(5);
    Frames(1);
    // The answer is switched between load and show, so the load succeeds and only the show fails.
    SDK().SetAnswer("interstitial_post", ScriptedAnswer::Failure);
    showing->Show();
    Frames(1);
    EXPECT_EQ(showing->CurrentState(), AdHandleState::Error);
    EXPECT_EQ(events->events, (std::vector<std::string>{"LoadSuccess", "ShowStart", "ShowFailure"}));
    SDK().SetAnswer("interstitial_post", ScriptedAnswer::Success);
    auto loaded = network->GetAdHandle("interstitial_post");
    loaded->Load(5);
    Frames(1);
    bridge->Listener()->RequestFailed("interstitial_post");
    EXPECT_EQ(loaded->CurrentState(), AdHandleState::Error);

    // Silence: the load times out, and a late ready message changes nothing.
    SDK().SetAnswer("AppNexusTestUnit", ScriptedAnswer::Silence);
    auto silent = network->GetAdHandle("AppNexusTestUnit");
    silent->Load(2);
    // Half a second past the two-second limit given to Load.
    Advance(2.5);
    EXPECT_EQ(silent->CurrentState(), AdHandleState::Timeout);
    bridge->Listener()->DidReceiveAd("AppNexusTestUnit");
    EXPECT_EQ(silent->CurrentState(), AdHandleState::Timeout);

    // Another placement's message does not reach a handle; one whose name contains its name does.
    auto other = network->GetAdHandle("interstitial_post");
    SDK().SetAnswer("interstitial_post", ScriptedAnswer::Silence);
    other->Load(0);
    bridge->Listener()->DidReceiveAd("AppNexusTestUnit");
    EXPECT_EQ(other->CurrentState(), AdHandleState::Loading);
    bridge->Listener()->DidReceiveAd("interstitial_post_b");
    EXPECT_EQ(other->CurrentState(), AdHandleState::LoadComplete);
}

// Separates two cases: an empty name gets a handle that never reaches the plug-in, while a name
// that is merely not configured does reach it.
TEST_F(AppNexusTest, ARequestWithoutAPlacementNameGetsANullHandle) {
    auto network = Network();
    network->Initialize();
    auto blank = network->GetAdHandle("");
    EXPECT_NE(std::dynamic_pointer_cast<NullAdHandle>(blank), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("[AppNexusAdNetwork] No placement name"));
    // Without the guard it would take another placement's load as its own.
    blank->Load(0);
    // Messages are matched by whether their name contains the handle's, and every name contains
    // the empty string. This load's ready message would thus have completed the blank handle too.
    network->GetAdHandle("interstitial_post")->Load(0);
    Frames(2);
    EXPECT_EQ(blank->CurrentState(), AdHandleState::Error);
    // A name the configuration lacks still asks the plug-in, which refuses it.
    auto unknown = network->GetAdHandle("Nowhere");
    unknown->Load(0);
    Frames(1);
    EXPECT_EQ(SDK().Requests().back(), "Nowhere");
    EXPECT_EQ(unknown->CurrentState(), AdHandleState::Error);
}

// Follows the single slot through a show replacing a load, a load replacing a load, and a disposal
// with a call pending.
TEST_F(AppNexusTest, TheNullBridgeKeepsOnePendingCompletion) {
    auto bridge = Make<NullAppNexusBridge>();
    bridge->Init();
    auto events = Make<BridgeEvents>();
    events->Listen(*bridge);
    bridge->InternalRequestAd("a");
    Advance(2);
    bridge->ShowAd("a");  // replaces the pending load
    Advance(4);
    // Six seconds have passed since the request, longer than a load takes, as "ready c" below
    // arrives within 5.5. An empty list therefore shows that the load was cancelled, not just
    // late; the show, four seconds old, is still pending.
    EXPECT_TRUE(events->seen.empty());
    Advance(1.5);
    EXPECT_EQ(events->seen, std::vector<std::string>{"finished a"});
    bridge->InternalRequestAd("b");
    bridge->InternalRequestAd("c");
    Advance(5.5);
    // No "ready b": the request for "c" took its place before any time had passed.
    EXPECT_EQ(events->seen, (std::vector<std::string>{"finished a", "ready c"}));
    bridge->InternalRequestAd("d");
    bridge->Dispose();
    Advance(6);
    // Six seconds would have been enough for "d" to load, so an unchanged count shows that Dispose
    // cancelled it.
    EXPECT_EQ(events->seen.size(), 2u);
}

}  // namespace
