/*
 * Drives a waterfall handle over scripted children and checks how it moves from one network to the
 * next. A test builds the waterfall, starts it with Load or Show, then answers for the children
 * one by one with FinishLoad and FinishShow, letting time pass where a time-out matters. The
 * recorder listens to the waterfall alone, so its list shows what a caller would see while
 * children fail and are replaced behind it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/framework/AdNetworkVO.h"
#include "ads/framework/AdWaterfallVO.h"
#include "ads/framework/RewardedVideoDataVO.h"
#include "ads/framework/WaterfallHandle.h"
#include "ads/framework/tests/ScriptedAdHandle.h"
#include "engine/testing/EngineTest.h"

namespace {

using AdTesting::EventRecorder;
using AdTesting::ScriptedAdHandle;
using Tarsil::Ads::Data::AdNetworkVO;
using Tarsil::Ads::Data::AdType;
using Tarsil::Ads::Data::AdWaterfallVO;
using Tarsil::Ads::Handle::AdHandleState;
using Tarsil::Ads::Handle::WaterfallHandle;

class WaterfallHandleTest : public Engine::Testing::EngineTest {
protected:
    // A waterfall over n scripted children, with a recorder on the waterfall.
    void Build(int n) {
        // The network list is left empty and the children are added by hand, so the queue holds
        // exactly the scripted handles, in index order.
        waterfall = Make<WaterfallHandle>(
            Make<AdWaterfallVO>("PostRoll", AdWaterfallVO::NetworkList{}, AdType::Interstitial));
        for (int i = 0; i < n; ++i) {
            children.push_back(Make<ScriptedAdHandle>("net" + std::to_string(i), "PostRoll"));
            waterfall->AddHandle(children.back());
        }
        recorder = Make<EventRecorder>();
        recorder->Listen(*waterfall);
    }
    std::shared_ptr<WaterfallHandle> waterfall;
    // The tests keep their own pointers to the children, so they can still make one answer after
    // the waterfall has moved past it.
    std::vector<std::shared_ptr<ScriptedAdHandle>> children;
    std::shared_ptr<EventRecorder> recorder;
};

TEST_F(WaterfallHandleTest, TheKeyListsTheNetworksInOrder) {
    // The key is made of network names only; the ids "a" and "m" do not appear in it.
    EXPECT_EQ(WaterfallHandle::GenerateNetworkKey(
                  {Make<AdNetworkVO>("appnexus", "a"), Make<AdNetworkVO>("mopub", "m")}),
              "waterfall|appnexus|mopub");
    EXPECT_EQ(WaterfallHandle::GenerateNetworkKey({}), "waterfall");
    Build(0);
    EXPECT_EQ(waterfall->AdUnitName(), "WaterfallHandle_AdUnitName");
    // A reward object is there even before anything was loaded, so callers can read its type
    // without a null check.
    EXPECT_EQ(waterfall->Reward()->Type(), "no_reward");
}

TEST_F(WaterfallHandleTest, ItFallsThroughFailedLoadsToTheFirstChildThatLoads) {
    Build(3);
    waterfall->Load(0);
    EXPECT_EQ(children[0]->loads, 1);
    EXPECT_EQ(children[1]->loads, 0);
    children[0]->FinishLoad(false);
    children[1]->FinishLoad(false);
    EXPECT_EQ(children[2]->loads, 1);
    // Two failures have passed without an event; the waterfall stays Loading as long as a child is
    // left to answer.
    EXPECT_EQ(waterfall->CurrentState(), AdHandleState::Loading);
    children[2]->FinishLoad(true);
    EXPECT_EQ(recorder->events, std::vector<std::string>{"LoadSuccess"});
    EXPECT_EQ(waterfall->CurrentState(), AdHandleState::LoadComplete);
    // A child leaves the queue when it is tried, so after the third nothing is queued and that
    // child is the current handle.
    EXPECT_EQ(waterfall->QueuedHandleCount(), 0u);
    EXPECT_EQ(waterfall->CurrentAdHandle(), children[2]);
}

TEST_F(WaterfallHandleTest, AllChildrenFailingFailsTheLoadAfterTheLast) {
    Build(2);
    waterfall->Load(0);
    children[0]->FinishLoad(false);
    EXPECT_TRUE(recorder->events.empty());
    children[1]->FinishLoad(false);
    EXPECT_EQ(recorder->events, std::vector<std::string>{"LoadFailure"});
    EXPECT_EQ(waterfall->CurrentState(), AdHandleState::Error);
}

TEST_F(WaterfallHandleTest, AFailedShowIsReplacedByTheNextNetwork) {
    Build(2);
    // With auto show on, the first successful load goes straight on to the show without a call to
    // Show.
    waterfall->SetAutoShow(true);
    waterfall->Load(0);
    children[0]->FinishLoad(true);  // shown at once
    EXPECT_EQ(children[0]->shows, 1);
    EXPECT_EQ(waterfall->CurrentState(), AdHandleState::Showing);
    children[0]->FinishShow(false);
    EXPECT_EQ(waterfall->CurrentState(), AdHandleState::Showing) << "stays while the next one loads";
    EXPECT_EQ(children[1]->loads, 1);
    children[1]->FinishLoad(true);
    EXPECT_EQ(children[1]->shows, 1);
    children[1]->FinishShow(true);
    // The caller sees one load and one show although two children took part: the first child's
    // failed show and the second child's load and start are kept inside the waterfall.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"LoadSuccess", "ShowStart", "ShowSuccess"}));
    EXPECT_EQ(waterfall->CurrentState(), AdHandleState::ShowComplete);
    // Children of the show only: their load events no longer reach the waterfall.
    children[0]->FinishLoad(false);
    EXPECT_EQ(recorder->events.size(), 3u);
}

TEST_F(WaterfallHandleTest, AnAlreadyLoadedChildCompletesTheLoadInsideLoad) {
    Build(2);
    children[0]->loadAtOnce = true;
    // The child is loaded before the waterfall starts, so the waterfall finds it in LoadComplete
    // and has no answer to wait for.
    children[0]->Load(0);
    ASSERT_EQ(children[0]->CurrentState(), AdHandleState::LoadComplete);
    waterfall->Load(5);
    EXPECT_EQ(waterfall->CurrentState(), AdHandleState::LoadComplete);
    // The load ends inside Load, before the time-out would be started. A five-second timer set
    // after that point would run against a waterfall that is already loaded, so it is skipped.
    EXPECT_TRUE(Engine::Log::Contains("[WaterfallHandle] StartTimeout: (Skipped already loaded)"));
    EXPECT_EQ(children[1]->loads, 0);
}

TEST_F(WaterfallHandleTest, ALateChildAnswerAfterTheTimeOutChangesNothing) {
    Build(2);
    waterfall->Load(3);
    Advance(3.5);
    EXPECT_EQ(waterfall->CurrentState(), AdHandleState::Timeout);
    EXPECT_EQ(recorder->events, std::vector<std::string>{"Timeout"});
    // Before the time-out a failure would start the second child and a success would complete the
    // load; now both answers must be ignored.
    children[0]->FinishLoad(false);
    children[0]->FinishLoad(true);
    EXPECT_EQ(children[1]->loads, 0) << "no child is tried after the time-out";
    EXPECT_EQ(waterfall->CurrentState(), AdHandleState::Timeout);
    EXPECT_EQ(recorder->events.size(), 1u);
}

// A replacement network that never answers after a failed show ends the show as failed once the
// fall-through time-out has passed; without it the waterfall would stay Showing for good.
TEST_F(WaterfallHandleTest, ASilentReplacementEndsTheShowAfterTheFallThroughTimeOut) {
    Build(3);
    waterfall->SetFallThroughTimeoutSeconds(2);
    // Show without an earlier Load: the waterfall loads by itself and shows the first child that
    // succeeds.
    waterfall->Show();
    children[0]->FinishLoad(true);
    children[0]->FinishShow(false);
    ASSERT_EQ(children[1]->loads, 1);
    // The time-out of 2 seconds counts from the failed show: at 1.9 the waterfall is still
    // Showing, and the next step brings it to 2.1 and ends it.
    Advance(1.9);
    EXPECT_EQ(waterfall->CurrentState(), AdHandleState::Showing);
    Advance(0.2);
    EXPECT_EQ(waterfall->CurrentState(), AdHandleState::Error);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"LoadSuccess", "ShowStart", "ShowFailure"}));
    children[1]->FinishLoad(true);
    EXPECT_EQ(children[1]->shows, 0) << "detached from the silent child";
    // The third child is still untried, yet the time-out ends the show and does not move on to it.
    EXPECT_EQ(children[2]->loads, 0);
    EXPECT_EQ(recorder->events.size(), 3u);
}

TEST_F(WaterfallHandleTest, AReplacementThatLoadsInTimeIsShown) {
    Build(2);
    waterfall->SetFallThroughTimeoutSeconds(2);
    waterfall->Show();
    children[0]->FinishLoad(true);
    children[0]->FinishShow(false);
    Advance(1);
    children[1]->FinishLoad(true);
    // Six seconds have now passed since the failed show, well over the limit of 2, so the
    // replacement's load must have stopped the timer; otherwise a running ad would be reported as
    // failed.
    Advance(5);
    EXPECT_EQ(waterfall->CurrentState(), AdHandleState::Showing) << "the replacement's show is its own";
    children[1]->FinishShow(true);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"LoadSuccess", "ShowStart", "ShowSuccess"}));
}

TEST_F(WaterfallHandleTest, ALastFailedShowFailsTheWaterfall) {
    Build(1);
    waterfall->Show();
    children[0]->FinishLoad(true);
    children[0]->FinishShow(false);
    // With no child left the show fails at once, with no fall-through time-out to wait for.
    EXPECT_EQ(waterfall->CurrentState(), AdHandleState::Error);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"LoadSuccess", "ShowStart", "ShowFailure"}));
}

}  // namespace
