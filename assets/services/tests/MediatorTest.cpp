/*
 * Checks how a mediator passes a message to its registered clients and how a client turns a
 * message into an answer. The Listener class writes its name into a journal shared through the
 * fixture, so the order of delivery can be compared as a list. Add creates a client, keeps a
 * reference to it and registers it; the tests then distribute messages and read the journal. Other
 * tests change the client list during delivery, or call a client directly to check its handlers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/services/BaseMediator.h"
#include "assets/services/BaseMediatorClient.h"
#include "assets/services/MediatorConstants.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"

namespace {

using namespace Vexlo::Lotto::Mediator;
using ::testing::ElementsAre;

// A client that notes each message it hears in a shared journal and answers as told.
class Listener : public BaseMediatorClient {
public:
    Listener(std::string name, MediatorPriority priority, std::vector<std::string>& heard)
        : BaseMediatorClient(priority), m_Name(std::move(name)), m_Heard(heard) {}
    bool answer = false;
    std::function<void()> onHear;

    bool ReceiveMessage(const std::string& message, const MessageData& data) override {
        // The name goes in before onHear runs, so a client that unregisters itself in the callback
        // still counts as having heard the message.
        m_Heard.push_back(m_Name);
        if (onHear) onHear();
        // The base call stands first on purpose: with the operands swapped, a true answer would
        // short-circuit and the registered handlers would not run.
        return BaseMediatorClient::ReceiveMessage(message, data) || answer;
    }

private:
    std::string m_Name;
    // Held by reference, so the journal must outlive any message the listener receives.
    std::vector<std::string>& m_Heard;
};

class MediatorTest : public Engine::Testing::EngineTest {
protected:
    std::shared_ptr<Listener> Add(const std::string& name, MediatorPriority priority) {
        auto c = Make<Listener>(name, priority, heard);
        clients.push_back(c);
        mediator->Register(c);
        return c;
    }

    std::shared_ptr<BaseMediator> mediator = Make<BaseMediator>();
    std::vector<std::shared_ptr<Listener>> clients;
    std::vector<std::string> heard;
};

TEST_F(MediatorTest, DeliversHighestPriorityFirstAndNeverToTheSender) {
    // The clients are registered out of priority order, so the expected sequence cannot come from
    // the order of registration.
    auto d = Add("default", MediatorPriority::Default);
    auto v = Add("view", MediatorPriority::View);
    auto a = Add("app", MediatorPriority::AppContent);
    auto p = Add("prompt", MediatorPriority::Prompt);
    auto m = Add("path", MediatorPriority::PathManager);

    EXPECT_FALSE(mediator->DistributeMessage("PING", {}));
    EXPECT_THAT(heard, ElementsAre("prompt", "view", "path", "app", "default"));

    heard.clear();
    // The view is second in line and answers true. A walk that stopped at the first true answer
    // would leave path and default out of the journal, so this shows that the answers are combined
    // after everyone was asked.
    v->answer = true;
    EXPECT_TRUE(a->SendMessage(*mediator, "PING", std::string("data")));
    EXPECT_THAT(heard, ElementsAre("prompt", "view", "path", "default")) << "all are asked, the sender never";
    EXPECT_TRUE(
        Engine::Log::Contains("<color=#00FFFF>[KenoPathMediator] - DistributeMessage: PING, data</color>"));
}

TEST_F(MediatorTest, RegisteringTwiceKeepsTheListAndUnregisteredClientsHearNothing) {
    auto a = Add("a", MediatorPriority::View);
    auto b = Add("b", MediatorPriority::Default);
    // A repeated registration is logged and ignored rather than thrown; a second entry would make
    // the client hear each message twice.
    mediator->Register(a);
    EXPECT_EQ(mediator->ClientList().size(), 2u);
    EXPECT_TRUE(Engine::Log::Contains("Client has already been registered: "));
    mediator->Unregister(a.get());
    // Removing a client that is no longer registered must do nothing.
    mediator->Unregister(a.get());
    mediator->DistributeMessage("PING", {});
    EXPECT_THAT(heard, ElementsAre("b"));
}

// Mended: the walk is over the clients registered when the message went out, so a client leaving
// while it handles the message does not make the next one miss it.
TEST_F(MediatorTest, DistributionSurvivesClientsLeavingWhileItRuns) {
    struct Case {
        const char* name;
        bool removeSelf;  // else the first removes the third
        std::vector<std::string> expected;
    };
    for (const Case& k : {Case{"a client leaves while handling", true, {"first", "second", "third"}},
                          Case{"a client removes a later one", false, {"first", "second"}}}) {
        SCOPED_TRACE(k.name);
        // Each case needs a new mediator and an empty journal, or listeners and names from the
        // case before would appear in its result.
        mediator = Make<BaseMediator>();
        clients.clear();
        heard.clear();
        auto first = Add("first", MediatorPriority::Prompt);
        auto second = Add("second", MediatorPriority::View);
        auto third = Add("third", MediatorPriority::Default);
        auto* m = mediator.get();
        Listener* leaving = k.removeSelf ? first.get() : third.get();
        // Plain pointers are captured because a shared pointer to the first client, stored in that
        // client's own callback, would keep it alive forever.
        first->onHear = [m, leaving] { m->Unregister(leaving); };
        mediator->DistributeMessage("PING", {});
        // The two cases set different rules. A client that removes itself has already been heard,
        // and the rest still follow. A client removed before its turn is skipped, even though it
        // was registered when the message went out.
        EXPECT_EQ(heard, k.expected);
    }
}

TEST_F(MediatorTest, ClientsAnswerThroughTheirOneHandlerPerMessage) {
    std::vector<std::string> dummy;
    auto client = Make<Listener>("c", MediatorPriority::Default, dummy);
    EXPECT_FALSE(client->ReceiveMessage("NONE", {}));

    std::string got;
    // Override works whether or not a handler exists: here it sets the first one, and further down
    // it replaces it. AddMessageHandler refuses a message that already has one.
    client->OverrideMessageHandler("TEXT", [&](const MessageData& data) {
        got = std::any_cast<std::string>(data);
        return true;
    });
    EXPECT_TRUE(client->ReceiveMessage("TEXT", std::string("hello")));
    EXPECT_EQ(got, "hello");
    EXPECT_THROW(client->AddMessageHandler("TEXT", [](const MessageData&) { return false; }),
                 std::invalid_argument);
    client->OverrideMessageHandler("TEXT", [](const MessageData&) { return false; });
    EXPECT_FALSE(client->ReceiveMessage("TEXT", std::string("again")));
    EXPECT_TRUE(client->RemoveMessageHandler("TEXT"));
    EXPECT_FALSE(client->RemoveMessageHandler("TEXT"));

    client->AddMessageHandler("FAIL",
                              [](const MessageData&) -> bool { throw std::runtime_error("handler failed"); });
    mediator->Register(client);
    EXPECT_THROW(mediator->DistributeMessage("FAIL", {}), std::runtime_error)
        << "a failing handler reaches the sender";

    client->AddMessageHandler("KEPT", [](const MessageData&) { return true; });
    client->Dispose();
    EXPECT_FALSE(client->ReceiveMessage("KEPT", {})) << "disposal clears the handlers";
}

// Pins the texts as they are: the first three leave out LIVE, the countdown keeps it. Code that
// spelled a message out from its constant's name would use a different string for those three.
TEST(MediatorConstantsTest, ThreePreLiveDrawTextsDifferFromTheirNames) {
    using C = Vexlo::Lotto::Data::MediatorConstants;
    EXPECT_STREQ(C::NOTIFY_KENO_PRE_LIVE_DRAW_READY, "NOTIFY_KENO_PRE_DRAW_READY");
    EXPECT_STREQ(C::SHOW_KENO_PRE_LIVE_DRAW_NOTIFICATION, "SHOW_KENO_PRE_DRAW_NOTIFICATION");
    EXPECT_STREQ(C::SHOW_KENO_PRE_LIVE_DRAW_VIEW, "SHOW_KENO_PRE_DRAW_VIEW");
    EXPECT_STREQ(C::NOTIFY_KENO_PRE_LIVE_DRAW_COUNTDOWN, "NOTIFY_KENO_PRE_LIVE_DRAW_COUNTDOWN");
}

}  // namespace
