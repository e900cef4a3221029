/*
 * Checks how the tracking manager routes events to the services registered under its keys, and how
 * the email stripper replaces texts that hold an at sign. Both recording services write to one
 * log, so the order of its entries is the order of delivery across services. Each service also
 * changes the table it receives, which reveals whether its writes leak into another service's
 * table or the caller's. The stripper tests call its forms directly and need no manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "framework/core/TAbstractDisposable.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/EmailStripper.h"
#include "server/tracking/TrackingManager.h"

namespace {

using Tarsil::Data::OrderedMap;
using Tarsil::Data::Value;
using Vexlo::Common::SDK::EmailStripper;
using Vexlo::Common::Tracking::ITrackableSDK;
using Vexlo::Common::Tracking::TrackingManager;
using Vexlo::Common::Tracking::TrackingParams;
using Vexlo::Lotto::Data::TrackingConstants;

struct Delivery {
    std::string service;
    std::string event;
    // The very object the service was given: later writes show up in it, and its address tells
    // whether two services shared a table.
    std::shared_ptr<TrackingParams> params;
    // What the table held when it arrived, before the service changed it.
    std::optional<TrackingParams> seen;
};

// A service that records what reaches it and, like the marketing service, writes into the table
// it is given.
class RecordingService : public Tarsil::Core::TAbstractDisposable, public ITrackableSDK {
public:
    // Keeps a reference to the log, which must therefore outlive the service.
    RecordingService(std::string name, std::vector<Delivery>& log) : m_Name(std::move(name)), m_Log(log) {}

    void TrackEvent(const std::string& _event, const std::shared_ptr<TrackingParams>& _params) override {
        m_Log.push_back(
            {m_Name, _event, _params, _params ? std::optional<TrackingParams>(*_params) : std::nullopt});
        if (_params) {
            _params->Set("Platform", Value("Test"));
            // A key that names its writer, so a leak into another table can be traced to the
            // service that caused it.
            _params->Set("Added by " + m_Name, Value(1));
            if (_params->ContainsKey("Mail")) _params->Set("Mail", Value("[Value Removed]"));
        }
    }
    std::string ToString() const override { return "Tests.RecordingService"; }

private:
    std::string m_Name;
    std::vector<Delivery>& m_Log;
};

class TrackingManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = Make<TrackingManager>();
        marketing = Make<RecordingService>("marketing", log);
        attribution = Make<RecordingService>("attribution", log);
        // Only these two keys are registered; tests use a further key to see what happens when no
        // service stands behind it.
        manager->RegisterTrackableSDK(TrackingConstants::SDK_LEANPLUM, marketing);
        manager->RegisterTrackableSDK(TrackingConstants::SDK_APPS_FLYER, attribution);
    }
    void TearDown() override {
        // Also disposes the registered services. One test has done this already, so a second call
        // must do no harm.
        manager->Dispose();
        manager.reset();
        marketing.reset();
        attribution.reset();
        EngineTest::TearDown();
    }

    // Flattens the log to entries such as "marketing:MAINMENU_OPEN", so one comparison covers
    // service, event and order.
    std::vector<std::string> Services() const {
        std::vector<std::string> out;
        for (const auto& d : log)
            out.push_back(d.service + ":" + d.event);
        return out;
    }

    // Declared before the services that refer to it; members are destroyed in reverse order, so
    // the log goes after them.
    std::vector<Delivery> log;
    std::shared_ptr<TrackingManager> manager;
    std::shared_ptr<RecordingService> marketing;
    std::shared_ptr<RecordingService> attribution;
};

TEST_F(TrackingManagerTest, TheShortFormSendsANamedEventToTheMarketingServiceOnly) {
    // An event without a name is dropped silently.
    manager->TrackEvent("");
    EXPECT_TRUE(log.empty());

    manager->TrackEvent("MAINMENU_OPEN");
    ASSERT_EQ(Services(), (std::vector<std::string>{"marketing:MAINMENU_OPEN"}));
    // A missing table is passed on as null, not replaced by an empty one, so services have to cope
    // with null.
    EXPECT_EQ(log[0].params, nullptr);
}

TEST_F(TrackingManagerTest, ASetDeliversInItsOrderToTheRegisteredKeysOnly) {
    // The set decides the order, not the registration: attribution comes first although it was
    // registered second. The key in the middle has no service and is passed over without an error.
    manager->TrackEvent("APP_LOBBY_LOAD", nullptr,
                        {TrackingConstants::SDK_APPS_FLYER, TrackingConstants::SDK_GOOGLE_ANALYTICS,
                         TrackingConstants::SDK_LEANPLUM});
    EXPECT_EQ(Services(),
              (std::vector<std::string>{"attribution:APP_LOBBY_LOAD", "marketing:APP_LOBBY_LOAD"}));

    log.clear();
    // An empty set means no service at all; it does not fall back to the marketing service.
    manager->TrackEvent("AUTOLOGIN_SUCCESS", nullptr, {});
    EXPECT_TRUE(log.empty());
}

TEST_F(TrackingManagerTest, AnEventBeforeTheAttributionServiceRegistersReachesOnlyTheMarketingService) {
    auto early = Make<TrackingManager>();
    early->RegisterTrackableSDK(TrackingConstants::SDK_LEANPLUM, marketing);
    // The set names both services, but this manager knows only one of them, so the event goes out
    // once.
    early->TrackEvent("APPSFLYER_INITIALIZE", nullptr, TrackingConstants::SDK_LOTTO_AF_SET);
    EXPECT_EQ(Services(), (std::vector<std::string>{"marketing:APPSFLYER_INITIALIZE"}));
}

TEST_F(TrackingManagerTest, ASecondRegistrationOfAKeyThrowsAndKeepsTheFirst) {
    auto other = Make<RecordingService>("other", log);
    try {
        manager->RegisterTrackableSDK(TrackingConstants::SDK_LEANPLUM, other);
        // Reached only if nothing was thrown; without it the test would pass when the second
        // registration is accepted.
        FAIL() << "a second registration must throw";
    } catch (const std::exception& e) {
        EXPECT_STREQ(
            e.what(),
            "[Tracking Manager] - ERROR - Tried to add ITrackable SDK Tests.RecordingService with key "
            "sdk_leanplum but there is already one.");
    }
    // The rejected service must not have replaced the first: the event still goes to marketing and
    // not to "other".
    manager->TrackEvent("MAINMENU_OPEN");
    EXPECT_EQ(Services(), (std::vector<std::string>{"marketing:MAINMENU_OPEN"}));
}

TEST_F(TrackingManagerTest, EachServiceOfASetGetsATableOfItsOwn) {
    auto params = std::make_shared<TrackingParams>();
    params->Set("Mail", Value("someone@example.test"));
    params->Set("Count", Value(3));

    manager->TrackEvent("APP_LOBBY_LOAD", params, TrackingConstants::SDK_LOTTO_AF_SET);

    ASSERT_EQ(log.size(), 2u);
    // The second service sees the caller's values, not what the first one wrote.
    ASSERT_TRUE(log[1].seen.has_value());
    // Two entries, Mail and Count. Had the table been shared, the first service's writes would
    // have made it four, with Platform and "Added by marketing", and Mail would already be
    // replaced.
    EXPECT_EQ(log[1].seen->Count(), 2u);
    EXPECT_EQ(*log[1].seen->Find("Mail"), Value("someone@example.test"));
    EXPECT_FALSE(log[1].seen->ContainsKey("Added by marketing"));
    EXPECT_NE(log[0].params, log[1].params);
    // And the caller's table is as it was.
    EXPECT_EQ(params->Count(), 2u);
    EXPECT_EQ(*params->Find("Mail"), Value("someone@example.test"));
}

TEST_F(TrackingManagerTest, DisposalDisposesEveryRegisteredService) {
    // Registration hands over the duty to dispose: the services end with the manager, even though
    // the test still holds them.
    manager->Dispose();
    EXPECT_TRUE(marketing->IsDisposed());
    EXPECT_TRUE(attribution->IsDisposed());
    // Tracking after disposal is harmless and reaches no service.
    manager->TrackEvent("MAINMENU_OPEN");
    EXPECT_TRUE(log.empty());
}

class EmailStripperTest : public Engine::Testing::EngineTest {};

TEST_F(EmailStripperTest, TheTextFormReplacesAnythingHoldingAnAt) {
    struct Case {
        std::optional<std::string> in;
        std::string out;
    };
    // The rule is just the presence of an at sign, with no check for a valid address, so "@" alone
    // is replaced. A missing text comes back as an empty one.
    for (const Case& c : std::vector<Case>{{"player@example.test", "[Value Removed]"},
                                           {"@", "[Value Removed]"},
                                           {"no address here", "no address here"},
                                           {"", ""},
                                           {std::nullopt, ""}}) {
        EXPECT_EQ(EmailStripper::Strip(c.in), c.out) << c.in.value_or("<none>");
    }
    EXPECT_TRUE(EmailStripper::IsEmail("a@b"));
    EXPECT_FALSE(EmailStripper::IsEmail("ab"));
}

TEST_F(EmailStripperTest, TheTextMapFormReplacesInPlaceAndLogsOnlyTheKey) {
    OrderedMap<std::string, std::string> table;
    table.Set("Who", "player@example.test");
    table.Set("What", "tile");
    table.Set("Also", "x@y");

    EmailStripper::Strip(table);

    EXPECT_EQ(table.At("Who"), "[Value Removed]");
    EXPECT_EQ(table.At("What"), "tile");
    EXPECT_EQ(table.At("Also"), "[Value Removed]");
    // The log names the key, which is enough to find where the address came from without writing
    // the address itself.
    EXPECT_TRUE(Engine::Log::Contains("Possible Email Detected: Who"));
    EXPECT_TRUE(Engine::Log::Contains("Possible Email Detected: Also"));
    EXPECT_FALSE(Engine::Log::Contains("player@example.test"));
}

TEST_F(EmailStripperTest, TheValueMapFormLooksOnlyAtTexts) {
    TrackingParams table;
    table.Set("Mail", Value("player@example.test"));
    // Non-text values must keep both type and content, and an empty value must stay empty instead
    // of turning into a text.
    table.Set("Amount", Value(uint64_t{5}));
    table.Set("Nothing", Value());

    EmailStripper::Strip(table);

    EXPECT_EQ(*table.Find("Mail"), Value("[Value Removed]"));
    EXPECT_EQ(*table.Find("Amount"), Value(uint64_t{5}));
    EXPECT_TRUE(table.Find("Nothing")->IsNone());
}

}  // namespace
