/*
 * Checks the rules an Event keeps for its listeners: the order they run in, how they are removed,
 * and what happens when the list changes or an owner dies. The listeners write to a log or list
 * local to the test, and comparing it with the expected entries shows both who ran and in which
 * order. An event does not keep a listener's owner alive between raises, but does hold it during a
 * call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"

using Engine::Event;
using Engine::EventArgs;
using Engine::Object;

namespace {
struct Listener : Object {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void On(Object*, const EventArgs&) { log->push_back(name); }
    void Plain() { log->push_back(name + "!"); }
};
}  // namespace

TEST(Event, ListenersRunInOrderAddedAndRemoveByIdentity) {
    std::vector<std::string> log;
    Event<> e;
    auto a = Make<Listener>();
    a->log = &log;
    a->name = "a";
    auto t = e.Add([&] { log.push_back("lambda"); });
    e.Add(a, &Listener::On);
    // The same object may listen twice with different methods. A raw pointer is accepted because a
    // shared_ptr already owns the object.
    e.Add(a.get(), &Listener::Plain);
    e.Invoke(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"lambda", "a", "a!"}));

    log.clear();
    // Object and method together name the listener, so Plain stays; a second removal finds nothing
    // and returns false.
    EXPECT_TRUE(e.Remove(a, &Listener::On));
    EXPECT_FALSE(e.Remove(a, &Listener::On));
    EXPECT_TRUE(e.Remove(t));
    e.Invoke(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a!"}));
}

TEST(Event, RaiseWorksOnSnapshot) {
    std::vector<int> log;
    Event<int> e;
    // Declared ahead of the first listener, which captures it by reference and reads it only when
    // raised, after the token has been assigned.
    Engine::ListenerToken second = 0;
    e.Add([&](Object*, const int& v) {
        log.push_back(v);
        e.Remove(second);                                               // still runs in this raise
        e.Add([&](Object*, const int& x) { log.push_back(100 + x); });  // runs from next raise
    });
    second = e.Add([&](Object*, const int& v) { log.push_back(-v); });
    e.Invoke(nullptr, 1);
    EXPECT_EQ(log, (std::vector<int>{1, -1}));
    log.clear();
    // The first listener logs 2, the one added in the first raise logs 102. The listener it adds
    // now waits again, and -2 is absent because the removal has taken effect.
    e.Invoke(nullptr, 2);
    EXPECT_EQ(log, (std::vector<int>{2, 102}));
}

TEST(Event, ListenerWhoseObjectIsGoneIsSkipped) {
    std::vector<std::string> log;
    Event<> e;
    {
        auto a = Make<Listener>();
        a->log = &log;
        a->name = "gone";
        e.Add(a, &Listener::On);
    }
    e.Invoke(nullptr);
    EXPECT_TRUE(log.empty());
    // The raise skips the dead entry but leaves it in the list, so the event still counts as
    // having listeners until it is cleared.
    EXPECT_TRUE(e.HasListeners());
    e.Clear();
    EXPECT_FALSE(e.HasListeners());
}

namespace {
// Listens from its constructor, before any shared_ptr owns it.
struct ListensTooEarly : Object {
    explicit ListensTooEarly(Event<>& e) { e.Add(this, &ListensTooEarly::On); }
    void On() {}
};

struct Owner : Object {
    std::shared_ptr<Owner>* lastOwner = nullptr;
    int calls = 0;
    std::string name = "owner";
};
}  // namespace

TEST(Event, AnObjectNotYetSharedOwnedCannotListen) {
    Event<> e;
    EXPECT_THROW(Make<ListensTooEarly>(e), std::logic_error);
    EXPECT_FALSE(e.HasListeners());
    e.Invoke(nullptr);  // nothing dangles
    // Lives on the stack and never gets a shared_ptr, so its lifetime cannot be followed; both Add
    // and Bound throw.
    Owner unowned;
    EXPECT_THROW(e.Add(&unowned, [] {}), std::logic_error);
    EXPECT_THROW(Engine::Bound(&unowned, [] {}), std::logic_error);
}

TEST(Event, ALambdaBoundToAnOwnerIsSkippedOnceTheOwnerIsGone) {
    Event<int> e;
    std::vector<int> seen;
    auto owner = Make<Owner>();
    // Captures a raw pointer on purpose: a captured shared_ptr would keep the owner alive, and the
    // second raise would still reach it.
    e.Add(owner, [&seen, o = owner.get()](Object*, const int& v) {
        ++o->calls;
        seen.push_back(v);
    });
    e.Invoke(nullptr, 1);
    owner.reset();
    e.Invoke(nullptr, 2);
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST(Event, TheOwnerIsHeldForTheWholeCall) {
    Event<> e;
    auto owner = Make<Owner>();
    owner->lastOwner = &owner;
    std::string read;
    // The listener lets go of the last owner, then still uses its object: held, not freed.
    e.Add(owner, [&read, o = owner.get()] {
        o->lastOwner->reset();
        read = o->name;
    });
    // The temporary owner dies at the end of this statement, so calling the bound function later
    // must do nothing.
    auto later = Engine::Bound(Make<Owner>(), [] { FAIL() << "its owner was already gone"; });
    e.Invoke(nullptr);
    later();
    EXPECT_EQ(read, "owner");
    EXPECT_EQ(owner, nullptr);
}

TEST(Event, ListenersOfGoneObjectsAreDroppedWhenTheListChanges) {
    Event<> e;
    std::vector<std::shared_ptr<Owner>> owners;
    for (int i = 0; i < 100; ++i)
        e.Add(owners.emplace_back(Make<Owner>()), [] {});
    EXPECT_EQ(e.Count(), 100u);
    owners.clear();
    auto kept = Make<Owner>();
    // Adding one listener clears out the 100 dead ones, so the count is 1 and not 101.
    e.Add(kept, [] {});
    EXPECT_EQ(e.Count(), 1u);
}

namespace {
// Runs an action when the last listener holding it lets go.
struct OnRelease {
    std::function<void()> action;
    ~OnRelease() { action(); }
};
}  // namespace

// Removing a listener lets go of what it holds; that may change the same event again. Outside a
// raise the list changes in place, and it must be whole when that happens.
TEST(Event, ReleasingARemovedListenerMayChangeTheSameEvent) {
    Event<> e;
    std::vector<std::string> log;
    Engine::ListenerToken second = 0;
    auto release = std::make_shared<OnRelease>();
    release->action = [&] {
        log.push_back("released");
        EXPECT_TRUE(e.Remove(second));
        e.Add([&] { log.push_back("added on release"); });
    };
    // Moving the pointer in makes the listener its only holder. If the test kept a copy, removing
    // the listener would not run the action.
    const auto first = e.Add([&log, hold = std::move(release)] { log.push_back("first"); });
    second = e.Add([&] { log.push_back("second"); });
    e.Add([&] { log.push_back("third"); });
    e.Invoke(nullptr);
    // Drops the last hold on the release object, so its action runs inside this call, removing the
    // second listener and adding another.
    EXPECT_TRUE(e.Remove(first));
    e.Invoke(nullptr);
    EXPECT_EQ(
        log, (std::vector<std::string>{"first", "second", "third", "released", "third", "added on release"}));
}

// A raise inside a raise holds the list too: changes made in either wait for the next raise.
TEST(Event, ChangesDuringNestedRaisesTakeEffectAfterThem) {
    Event<int> e;
    std::vector<int> log;
    Engine::ListenerToken last = 0;
    // Raise 0 logs 0 and raises 1 inside itself, which logs 1 and removes the last listener. That
    // one still runs in both raises, logging -11 and then -10. Raise 2 finds it gone and reaches
    // the listener added at depth 0, which logs 102.
    e.Add([&](Object*, const int& depth) {
        log.push_back(depth);
        if (depth == 0) {
            e.Invoke(nullptr, 1);
            e.Add([&](Object*, const int& d) { log.push_back(100 + d); });
        } else {
            e.Remove(last);
        }
    });
    last = e.Add([&](Object*, const int& d) { log.push_back(-d - 10); });
    e.Invoke(nullptr, 0);
    EXPECT_EQ(log, (std::vector<int>{0, 1, -11, -10}));
    log.clear();
    e.Invoke(nullptr, 2);
    EXPECT_EQ(log, (std::vector<int>{2, 102}));
}
