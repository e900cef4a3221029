/*
 * Runs the ads controller against scripted networks and checks which handles it gives out and
 * which events it passes on. The fixture builds a fresh controller with a recorder already
 * attached; a test then registers networks, asks for a handle, loads it and ends the load through
 * the scripted handle. The recorder's strings show both the order of the events and the handle
 * they came from. The list of initialized networks is static, so it is shared between tests and
 * has to be emptied before each one. The last two tests leave the controller aside and check the
 * network base and the null keyword provider directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/framework/AdNetwork.h"
#include "ads/framework/AdNetworkVO.h"
#include "ads/framework/AdUnitVO.h"
#include "ads/framework/AdWaterfallVO.h"
#include "ads/framework/AdsController.h"
#include "ads/framework/NullAdHandle.h"
#include "ads/framework/NullAdNetwork.h"
#include "ads/framework/NullAdUnitVO.h"
#include "ads/framework/NullKewordProvider.h"
#include "ads/framework/WaterfallHandle.h"
#include "ads/framework/tests/ScriptedAdHandle.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"

namespace {

using AdTesting::EventRecorder;
using AdTesting::ScriptedAdHandle;
using AdTesting::ScriptedNetwork;
using Tarsil::Ads::Controller::AdControllerEventArgs;
using Tarsil::Ads::Controller::AdsController;
using Tarsil::Ads::Data::AdNetworkVO;
using Tarsil::Ads::Data::AdType;
using Tarsil::Ads::Data::AdUnitVO;
using Tarsil::Ads::Data::AdWaterfallVO;
using Tarsil::Ads::Handle::AdHandleState;
using Tarsil::Ads::Handle::IAdHandle;
using Tarsil::Ads::Handle::NullAdHandle;
using Tarsil::Ads::Handle::WaterfallHandle;
using Tarsil::Ads::Network::AdNetwork;
using Tarsil::Ads::Network::NullAdNetwork;

// Records the controller's seven events as "Event network unit".
struct ControllerRecorder : Engine::Object {
    std::vector<std::string> events;
    // The stored callbacks hold a raw this, so the recorder must live as long as the controller
    // can raise events. The fixture keeps it as a member until after TearDown has disposed the
    // controller.
    void Listen(AdsController& c) {
        auto add = [&](AdsController::AdEvent& event, const std::string& name) {
            // The name is captured by copy because the callback runs long after the argument
            // string and the add lambda are gone.
            event.Add(this, [this, name](Engine::Object*, const AdControllerEventArgs& a) {
                events.push_back(name + " " + a.NetworkName + " " + a.AdUnitName);
            });
        };
        add(c.OnAdLoadSuccess, "LoadSuccess");
        add(c.OnAdLoadFailure, "LoadFailure");
        add(c.OnAdShowStart, "ShowStart");
        add(c.OnAdShowSuccess, "ShowSuccess");
        add(c.OnAdShowFailure, "ShowFailure");
        add(c.OnAdExpire, "Expire");
        add(c.OnAdTimeout, "Timeout");
    }
};

// Gives each network an id that differs from the placement name, e.g. "id-mopub" for "mopub" under
// "PostRoll", so a test can tell which of the two a network was asked for. With no networks the
// placement gets the type Null.
std::shared_ptr<AdWaterfallVO> Placement(const std::string& name, const std::vector<std::string>& networks) {
    AdWaterfallVO::NetworkList list;
    for (const auto& n : networks)
        list.push_back(Make<AdNetworkVO>(n, "id-" + n));
    return Make<AdWaterfallVO>(name, list, networks.empty() ? AdType::Null : AdType::Interstitial);
}

// Counts whole-line matches only, so a longer line that merely contains the text does not raise
// the count.
size_t CountLines(const std::string& text) {
    size_t n = 0;
    for (const auto& line : Engine::Log::Lines())
        if (line.text == text) ++n;
    return n;
}

class AdsControllerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is static and outlives a test; without this, names from an earlier test would
        // break the exact comparisons below.
        ScriptedNetwork::initialized.clear();
        controller = Make<AdsController>();
        recorder = Make<ControllerRecorder>();
        // Attached before a test can ask for a handle, so no relayed event is missed.
        recorder->Listen(*controller);
    }
    void TearDown() override {
        controller->Dispose();
        controller.reset();
        EngineTest::TearDown();
    }
    std::shared_ptr<AdsController> controller;
    std::shared_ptr<ControllerRecorder> recorder;
};

TEST_F(AdsControllerTest, AMissingNetworkIsLoggedOnceAndAnsweredByANullNetwork) {
    controller->AddNetwork(Make<ScriptedNetwork>("mopub"));
    controller->Initialize();
    auto first = controller->GetWaterfallHandle(Placement("PostRoll", {"mopub", "vungle"}));
    auto second = controller->GetAdHandle("vungle", "PostRoll");
    EXPECT_EQ(CountLines("No network found with key: 'vungle'"), 1u);
    // FindNetwork returns a null network here only because the key was requested before; for a key
    // nobody asked for it returns nullptr, as the test without networks checks.
    auto null = std::dynamic_pointer_cast<NullAdNetwork>(controller->FindNetwork("vungle"));
    ASSERT_NE(null, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<NullAdHandle>(second), nullptr);
    // The missing network still takes its place in the queue: one scripted handle plus one null
    // handle makes two.
    ASSERT_EQ(first->QueuedHandleCount(), 2u);
    EXPECT_EQ(ScriptedNetwork::initialized, std::vector<std::string>{"mopub"});
    // The null network answers every request with a new handle that fails one frame after loading.
    auto a = null->GetAdHandle("x");
    auto b = null->GetAdHandle("x");
    EXPECT_NE(a, b);
    a->Load(0);
    Frames(1);
    EXPECT_EQ(a->CurrentState(), AdHandleState::Error);
    // The second handle was not loaded, so it stays Idle: the two share no state.
    EXPECT_EQ(b->CurrentState(), AdHandleState::Idle);
}

TEST_F(AdsControllerTest, ASecondNetworkUnderAKeyIsRefusedAndTheFirstKept) {
    auto first = Make<ScriptedNetwork>("mopub");
    controller->AddNetwork(first);
    EXPECT_THROW(controller->AddNetwork(Make<ScriptedNetwork>("mopub")), std::invalid_argument);
    // The throw must leave the registered network untouched, so the key still leads to the first
    // object.
    EXPECT_EQ(controller->FindNetwork("mopub"), first);
    controller->AddNetwork(Make<ScriptedNetwork>("appnexus"));
    controller->Initialize();
    // Networks are initialized in the order they were added, and "mopub" appears once, which shows
    // that the refused network was not kept on the side.
    EXPECT_EQ(ScriptedNetwork::initialized, (std::vector<std::string>{"mopub", "appnexus"}));
}

TEST_F(AdsControllerTest, InitializeWithoutNetworksDoesNothing) {
    controller->Initialize();
    EXPECT_EQ(controller->FindNetwork("mopub"), nullptr);
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(AdsControllerTest, AWaterfallOverNoNetworksFailsAtOnce) {
    auto waterfall = controller->GetWaterfallHandle(Placement("Missing", {}));
    EXPECT_EQ(waterfall->NetworkKey(), "waterfall");
    // The three-second time-out plays no part: with no child to try, the load fails inside this
    // call, before a frame or any time has passed.
    waterfall->Load(3);
    EXPECT_EQ(waterfall->CurrentState(), AdHandleState::Error);
    EXPECT_EQ(recorder->events, std::vector<std::string>{"LoadFailure waterfall WaterfallHandle_AdUnitName"});
}

// The controller subscribes its relays before it hands the handle out, so they come ahead of
// anything the caller adds later. Code that hears of a load from the controller therefore hears of
// it before the handle's own listeners.
TEST_F(AdsControllerTest, RelaysRunBeforeTheCallersHandlersAndOnlyForTheWaterfall) {
    auto mopub = Make<ScriptedNetwork>("mopub");
    auto appnexus = Make<ScriptedNetwork>("appnexus");
    controller->AddNetwork(mopub);
    controller->AddNetwork(appnexus);
    auto waterfall = controller->GetWaterfallHandle(Placement("PostRoll", {"appnexus", "mopub"}));
    EXPECT_EQ(waterfall->NetworkKey(), "waterfall|appnexus|mopub");
    ASSERT_EQ(appnexus->handles.size(), 1u);
    EXPECT_EQ(appnexus->handles[0]->AdUnitName(), "PostRoll")
        << "asked by the placement name, not the unit id";
    waterfall->OnLoadSuccess().Add([&] { recorder->events.push_back("caller"); });
    waterfall->Load(0);
    // This failure moves the waterfall on to mopub and must not show up as an event: the expected
    // list has no "LoadFailure appnexus PostRoll", since a child inside a waterfall is not relayed
    // on its own.
    appnexus->handles[0]->FinishLoad(false);
    mopub->handles[0]->FinishLoad(true);
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"LoadSuccess waterfall|appnexus|mopub WaterfallHandle_AdUnitName",
                                        "caller"}));
    // One network's handle is relayed with its own key and unit.
    auto single = controller->GetAdHandle("mopub", "PlacementOne");
    single->Load(0);
    // The newest handle has to be picked with back(), because handles[0] is the waterfall's child
    // from earlier in the test.
    mopub->handles.back()->FinishLoad(false);
    EXPECT_EQ(recorder->events.back(), "LoadFailure mopub PlacementOne");
}

TEST_F(AdsControllerTest, DisposingTheControllerDisposesItsNetworks) {
    auto mopub = Make<ScriptedNetwork>("mopub");
    controller->AddNetwork(mopub);
    controller->GetAdHandle("missing", "x");
    auto null = std::dynamic_pointer_cast<NullAdNetwork>(controller->FindNetwork("missing"));
    // TearDown disposes the controller again after this, so Dispose has to accept a second call.
    controller->Dispose();
    EXPECT_TRUE(mopub->IsDisposed());
    EXPECT_TRUE(null->IsDisposed());
    EXPECT_EQ(controller->FindNetwork("mopub"), nullptr);
}

// --- Network base --------------------------------------------------------------------------------

TEST_F(AdsControllerTest, UnitsAreFoundByTheirExactNameFirstListedFirst) {
    auto one = Make<AdUnitVO>("PostRoll", "first", AdType::Interstitial);
    auto two = Make<AdUnitVO>("PostRoll", "second", AdType::Interstitial);
    auto none = Make<AdUnitVO>("Other", "x", AdType::Null);
    auto network = Make<ScriptedNetwork>("mopub", AdNetwork::AdUnitList{one, two, none});
    EXPECT_EQ(network->GetAdUnitByName("PostRoll"), one);
    // "postroll" differs from a listed unit only in case and must still count as unknown. The
    // answer is a null unit that carries the requested name with an empty id, so callers get an
    // object and not a null pointer.
    for (const char* name : {"postroll", "Missing"}) {
        auto unit = network->GetAdUnitByName(name);
        EXPECT_NE(std::dynamic_pointer_cast<Tarsil::Ads::Data::NullAdUnitVO>(unit), nullptr) << name;
        EXPECT_EQ(unit->Name(), name);
        EXPECT_EQ(unit->AdUnitId(), "");
        EXPECT_EQ(unit->Type(), AdType::Null);
    }
    // The units are two Interstitial and one Null, so none calls for rewarded video; a single
    // Rewarded unit is enough to turn the answer to true below.
    EXPECT_FALSE(network->GetIsRewardedVideoRequired());
    EXPECT_FALSE(Make<ScriptedNetwork>("empty")->GetIsRewardedVideoRequired());
    auto rewarded =
        Make<ScriptedNetwork>("r", AdNetwork::AdUnitList{Make<AdUnitVO>("Video", "v", AdType::Rewarded)});
    EXPECT_TRUE(rewarded->GetIsRewardedVideoRequired());
    EXPECT_EQ(network->ToString(), "[ScriptedNetwork] NetworkKey='mopub'");
    network->Dispose();
    EXPECT_TRUE(network->AdUnits().empty());
}

TEST_F(AdsControllerTest, TheNullKeywordProviderAnswersAnEmptyMapBeforeItReturns) {
    Tarsil::Ads::Network::NullKewordProvider provider;
    bool called = false;
    // Starts at a value that is not the expected one, so the zero below can only have come from
    // the callback.
    size_t size = 99;
    provider.GetKeywords([&](const Tarsil::Ads::Network::KeywordMap& keywords) {
        called = true;
        size = keywords.size();
    });
    // Checked without running a frame, so the callback must have run inside GetKeywords. That is
    // also why it may capture locals by reference.
    EXPECT_TRUE(called);
    EXPECT_EQ(size, 0u);
    provider.GetKeywords(nullptr);  // no callback: nothing to call
}

}  // namespace
