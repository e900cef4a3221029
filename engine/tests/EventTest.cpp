#include <gtest/gtest.h>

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
    e.Add(a.get(), &Listener::Plain);
    e.Invoke(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"lambda", "a", "a!"}));

    log.clear();
    EXPECT_TRUE(e.Remove(a, &Listener::On));
    EXPECT_FALSE(e.Remove(a, &Listener::On));
    EXPECT_TRUE(e.Remove(t));
    e.Invoke(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a!"}));
}

TEST(Event, RaiseWorksOnSnapshot) {
    std::vector<int> log;
    Event<int> e;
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
    EXPECT_TRUE(e.HasListeners());
    e.Clear();
    EXPECT_FALSE(e.HasListeners());
}
