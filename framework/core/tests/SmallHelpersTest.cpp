#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Clipboard.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/core/CopyThings.h"
#include "framework/core/Janitor.h"
#include "framework/core/LaunchURLUtil.h"
#include "framework/core/Subscriber.h"
#include "framework/core/TAbstractDisposable.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidBridgeStandIn.h"

using Tarsil::DeepLink::LaunchURLUtil;
using Tarsil::Util::Janitor;
using Tarsil::Util::Subscriber;

namespace {
class HelpersTest : public Engine::Testing::EngineTest {};

struct Listener : Engine::Object {
    int calls = 0;
    std::vector<std::string>* order = nullptr;
    std::string name;
    // Counts over all listeners, so it can still be read after a listener is gone.
    static inline int s_Calls = 0;
    void OnIssue() {
        ++calls;
        ++s_Calls;
        if (order) order->push_back(name);
    }
};

class Thing : public Tarsil::Core::TAbstractDisposable {};
}  // namespace

TEST_F(HelpersTest, ShuffleKeepsTheElementsAndReachesEveryOrder) {
    std::vector<int> empty, one{5};
    CollectionExtensions::Shuffle(empty);
    CollectionExtensions::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{5});

    std::set<std::vector<int>> seen;
    // Three elements have 3! = 6 orders. With 600 shuffles, a fair one has practically no chance
    // of missing an order.
    for (int i = 0; i < 600; ++i) {
        std::vector<int> v{1, 2, 3};
        CollectionExtensions::Shuffle(v);
        auto sorted = v;
        std::sort(sorted.begin(), sorted.end());
        // The result must be a permutation, with no element lost or doubled.
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);  // a shuffle that never picks the last slot would miss some orders
}

TEST_F(HelpersTest, ShuffleFollowsTheEngineSeed) {
    auto shuffled = [](uint32_t seed) {
        Engine::Random::Seed(seed);
        std::vector<int> v(20);
        for (int i = 0; i < 20; ++i)
            v[static_cast<size_t>(i)] = i;
        CollectionExtensions::Shuffle(v);
        return v;
    };
    EXPECT_EQ(shuffled(5), shuffled(5));
    // Guards against a shuffle that ignores the seed and always gives the same order.
    EXPECT_NE(shuffled(5), shuffled(6));
}

TEST_F(HelpersTest, InsertAtRandomNeverAppendsAfterTheLastElement) {
    std::set<size_t> positions;
    for (int i = 0; i < 300; ++i) {
        std::vector<uint64_t> v{10, 20, 30};
        CollectionExtensions::InsertAtRandom(v, uint64_t{99});
        ASSERT_EQ(v.size(), 4u);
        positions.insert(static_cast<size_t>(std::find(v.begin(), v.end(), 99u) - v.begin()));
    }
    // The new element lands before one of the three existing ones, at index 0, 1 or 2. Index 3
    // would mean it was appended.
    EXPECT_EQ(positions, (std::set<size_t>{0, 1, 2}));
    std::vector<int> empty;
    // An empty list has no element to insert before, so the value simply becomes the only one.
    CollectionExtensions::InsertAtRandom(empty, 7);
    EXPECT_EQ(empty, std::vector<int>{7});
}

TEST_F(HelpersTest, GetAndRemoveAtRandomDrawFromTheListAndFailWhenEmpty) {
    std::vector<std::shared_ptr<Thing>> things{Make<Thing>(), Make<Thing>(), Make<Thing>()};
    // Keeps its own pointers to the things, for comparison after the list has been emptied.
    const auto copy = things;
    auto got = CollectionExtensions::GetAtRandom(things);
    EXPECT_NE(std::find(copy.begin(), copy.end(), got), copy.end());
    std::set<std::shared_ptr<Thing>> removed;
    while (!things.empty())
        removed.insert(CollectionExtensions::RemoveAtRandom(things));
    // Three removals produced three different things, so none was drawn twice.
    EXPECT_EQ(removed, std::set<std::shared_ptr<Thing>>(copy.begin(), copy.end()));
    EXPECT_THROW(CollectionExtensions::GetAtRandom(things), std::out_of_range);
    EXPECT_THROW(CollectionExtensions::RemoveAtRandom(things), std::out_of_range);
}

TEST_F(HelpersTest, SubscriberCallsInOrderAndCountsDuplicates) {
    std::vector<std::string> order;
    auto a = Make<Listener>(), b = Make<Listener>();
    a->order = b->order = &order;
    a->name = "a";
    b->name = "b";
    auto subs = Subscriber::Instance();
    EXPECT_EQ(subs, Subscriber::Instance());
    subs->Subscribe("AppLobbyRefresh", a, &Listener::OnIssue);
    subs->Subscribe("AppLobbyRefresh", b, &Listener::OnIssue);
    // The same object and method a second time makes a second entry, which is called separately.
    subs->Subscribe("AppLobbyRefresh", a, &Listener::OnIssue);
    subs->Issue("AppLobbyRefresh");
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a"}));
    order.clear();
    subs->Unsubscribe("AppLobbyRefresh", a, &Listener::OnIssue);  // the first of the two goes
    subs->Issue("AppLobbyRefresh");
    // Removing the later entry of the two would have left a before b.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
    subs->Issue("AppLobbyEnable");  // no subscriptions: nothing happens
    subs->Unsubscribe("AppLobbyEnable", a, &Listener::OnIssue);
}

TEST_F(HelpersTest, SubscriberIssueRunsTheSnapshotAndForgetsEmptiedKeys) {
    auto subs = Subscriber::Instance();
    int first = 0, added = 0, lambda = 0;
    // Zero means not subscribed yet, so the first handler adds the late one only once.
    Engine::ListenerToken late = 0;
    subs->Subscribe("K", [&] {
        ++first;
        if (!late) late = subs->Subscribe("K", [&] { ++added; });
    });
    const auto token = subs->Subscribe("K", [&] { ++lambda; });
    // Calling an empty std::function would throw, so Issue has to pass over it.
    subs->Subscribe("K", std::function<void()>{});  // an empty entry is skipped
    subs->Issue("K");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 0);  // added during the issue: not called this time
    EXPECT_EQ(lambda, 1);
    subs->Issue("K");
    EXPECT_EQ(added, 1);
    EXPECT_EQ(lambda, 2);
    subs->Unsubscribe("K", token);
    subs->Issue("K");
    EXPECT_EQ(lambda, 2);
    // Three issues have run in total. The removed handler stopped at two, while the first one was
    // not affected by the removal.
    EXPECT_EQ(first, 3);

    auto gone = Make<Listener>();
    subs->Subscribe("UnlockProgressComplete_tile", gone, &Listener::OnIssue);
    subs->Unsubscribe("UnlockProgressComplete_tile", gone, &Listener::OnIssue);
    subs->Issue("UnlockProgressComplete_tile");
    EXPECT_EQ(gone->calls, 0);
    int before = Listener::s_Calls;
    // The subscription does not keep its object alive, so the reset below really destroys the
    // listener.
    subs->Subscribe("X", gone, &Listener::OnIssue);
    gone.reset();
    subs->Issue("X");  // its object is gone: skipped, not called
    // The object's own counter went with it, so the static one is compared.
    EXPECT_EQ(Listener::s_Calls, before);
}

TEST_F(HelpersTest, EngineResetClearsSubscriptionsFakedUrlAndBridge) {
    int calls = 0;
    Subscriber::Instance()->Subscribe("DEBUG AUTO LEVEL", [&] { ++calls; });
    LaunchURLUtil::OverrideWithFakedLaunchURL("vexlo://fake");
    auto bridge = Make<Platform::Android::AndroidBridgeStandIn>();
    bridge->SetStaticStringAnswer(LaunchURLUtil::MAIN_ACTIVITY_CLASS, LaunchURLUtil::GET_LAUNCH_URL_METHOD,
                                  "x://y");
    Platform::Android::AndroidBridge::SetCurrent(bridge);
    // The local pointer keeps the bridge alive, so its record of calls can still be read after the
    // reset.
    Engine::Runtime::Reset();
    Subscriber::Instance()->Issue("DEBUG AUTO LEVEL");
    EXPECT_EQ(calls, 0);
    // An empty result shows that both the faked URL and the bridge's prepared answer are out of
    // reach.
    EXPECT_EQ(LaunchURLUtil::GetLaunchURL(), std::nullopt);
    EXPECT_TRUE(bridge->Calls().empty());
}

TEST_F(HelpersTest, LaunchUrlComesFromTheMainActivityUnlessFaked) {
    auto bridge = Make<Platform::Android::AndroidBridgeStandIn>();
    Platform::Android::AndroidBridge::SetCurrent(bridge);
    // No answer is prepared yet. The call is still recorded, which makes the next one the second,
    // at index 1.
    EXPECT_EQ(LaunchURLUtil::GetLaunchURL(), std::nullopt);
    bridge->SetStaticStringAnswer("com.vexlo.lotto.QuibboMainActivity", "getLaunchURL", "vexlo://open?gmt=1");
    EXPECT_EQ(LaunchURLUtil::GetLaunchURL(), "vexlo://open?gmt=1");
    ASSERT_EQ(bridge->Calls().size(), 2u);
    EXPECT_EQ(bridge->Calls()[1].className, "com.vexlo.lotto.QuibboMainActivity");
    EXPECT_EQ(bridge->Calls()[1].methodName, "getLaunchURL");

    LaunchURLUtil::OverrideWithFakedLaunchURL("vexlo://fake?promo-key=P&gmt=G-FAKED");
    EXPECT_EQ(LaunchURLUtil::GetLaunchURL(), "vexlo://fake?promo-key=P&gmt=G-FAKED");
    EXPECT_EQ(bridge->Calls().size(), 2u);  // Android not asked
    // The query can name the player: it stays out of the log.
    EXPECT_TRUE(
        Engine::Log::Contains("<color=#FFA500>[LAUNCH URL UTIL] - WARNING - Returning Faked Launch URL "
                              "vexlo://fake</color>"));
    EXPECT_FALSE(Engine::Log::Contains("G-FAKED"));
    LaunchURLUtil::ClearFakedLaunchURL();
    // The real URL is back once the fake is cleared, so the fake only covered it.
    EXPECT_EQ(LaunchURLUtil::GetLaunchURL(), "vexlo://open?gmt=1");
}

// A launch URL with a field or a whole over the bounds of a link is none, with a warning that names
// no part of its query; one at the bounds is taken.
TEST_F(HelpersTest, ALaunchUrlOverTheBoundsIsNone) {
    auto bridge = Make<Platform::Android::AndroidBridgeStandIn>();
    Platform::Android::AndroidBridge::SetCurrent(bridge);
    const std::string atTheBound = "vexlo://open?promo-key=P&gmt=" + std::string(2048, 'G');
    std::string manyFields = "vexlo://open?promo-key=P";
    // Each field has 2003 characters and stays within the field bound, so only the whole is too
    // long. The loop goes from 24 characters to 18051 in nine passes.
    while (manyFields.size() <= 16384)
        manyFields += "&k=" + std::string(2000, 'v');
    struct Case {
        std::string url;
        bool taken;
    };
    // One value of exactly 2048 characters is taken. The next three cases are one character over
    // in a value, a field name and the host.
    const Case cases[] = {
        {atTheBound, true},
        {"vexlo://open?promo-key=P&gmt=" + std::string(2049, 'G'), false},
        {"vexlo://open?promo-key=P&" + std::string(2049, 'k') + "=1", false},
        {"vexlo://" + std::string(2049, 'o') + "?promo-key=P", false},
        {manyFields, false},
    };
    for (const Case& c : cases) {
        // Names the case by its length, since the URLs are far too long to print.
        SCOPED_TRACE(c.url.size());
        // A faked URL has to meet the same bounds as one from Android.
        for (const bool faked : {false, true}) {
            // Without this, a warning from the previous pass would satisfy or break the checks
            // below.
            Engine::Log::Clear();
            if (faked)
                LaunchURLUtil::OverrideWithFakedLaunchURL(c.url);
            else
                bridge->SetStaticStringAnswer(LaunchURLUtil::MAIN_ACTIVITY_CLASS,
                                              LaunchURLUtil::GET_LAUNCH_URL_METHOD, c.url);
            EXPECT_EQ(LaunchURLUtil::GetLaunchURL(),
                      c.taken ? std::optional<std::string>(c.url) : std::nullopt);
            EXPECT_EQ(Engine::Log::Contains("Launch URL refused"), !c.taken);
            // The long values consist of this letter, so finding a run of it would mean that part
            // of a query was logged.
            EXPECT_FALSE(Engine::Log::Contains("GGGG"));
            LaunchURLUtil::ClearFakedLaunchURL();
        }
    }
}

TEST_F(HelpersTest, JanitorDisposesOnlyWhatIsThere) {
    auto thing = Make<Thing>();
    Janitor::SafeDispose(thing);
    EXPECT_TRUE(thing->IsDisposed());
    Janitor::SafeDispose(std::shared_ptr<Thing>());
    // The cast gives the null a pointer type, so that the raw pointer form is tried as well as the
    // shared one.
    Janitor::SafeDispose(static_cast<Tarsil::Core::IDisposable*>(nullptr));
}

TEST_F(HelpersTest, CopyThingsPutsItsTextOnTheClipboardWhenItBegins) {
    Engine::SceneObject::Create("clip")->AddComponent<CopyThings>();
    // Adding the component copies nothing yet. That happens in its first frame.
    EXPECT_EQ(Engine::Clipboard::systemCopyBuffer(), "");
    Frames(1);
    EXPECT_EQ(Engine::Clipboard::systemCopyBuffer(), "text you want to clip");
}
