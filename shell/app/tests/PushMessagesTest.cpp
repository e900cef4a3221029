#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ads/promo/PromoUtil.h"
#include "engine/core/KeepAlive.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/net/Reachability.h"
#include "engine/testing/EngineTest.h"
#include "framework/core/Settings.h"
#include "platform/push/NativePushUtils.h"
#include "platform/push/NativePushUtilsStandIn.h"
#include "server/data/LocalUserVO.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/app/CheckForPromoKeysCommand.h"
#include "shell/app/HandlePushLoginCommand.h"
#include "shell/app/InitPushNotificationsCommand.h"
#include "shell/app/LoadLocalUserDataCommand.h"
#include "shell/app/LocalFileCipher.h"
#include "shell/app/PushNotificationManager.h"
#include "shell/app/tests/AttributionData.h"
#include "shell/context/AppContent.h"

namespace {

using namespace Vexlo::Lotto::Command;
using Platform::Push::NativePushUtils;
using Vexlo::Common::Promo::PromoUtil;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::SDK::PushNotificationManager;
using Vexlo::Testing::TrackingRecorder;

// The test and the code under test share this object, so what a test delivers here is what the
// manager reads.
std::shared_ptr<Platform::Push::NativePushUtilsStandIn> Native() {
    return NativePushUtils::StandIn();
}

// A native side that hands out the same payload again and again.
class RepeatingPushUtils : public Engine::Object, public Platform::Push::INativePushUtils {
public:
    // Never runs dry, so a reader that stops only at an empty payload would loop for ever. The
    // count for each key shows where the reader gave up.
    std::string GetLeanplumPushPayload(const std::string& key) override {
        ++reads[key];
        return "stuck-" + key;
    }
    // Deleting has no effect, so the same payload is there again at the next read.
    void DeleteLeanplumPushPayload() override {}
    void ClearNotifications() override {}
    std::map<std::string, size_t> reads;
};

class PushMessagesTest : public Engine::Testing::EngineTest {
protected:
    // The key and the data path are set before a test runs a command that reads or writes the
    // player file. The folder belongs to this test alone, which lets other tests check that no
    // file was written.
    void SetUp() override {
        EngineTest::SetUp();
        Tarsil::Core::Settings::Set(Vexlo::Lotto::App::LocalFileCipher::SETTING_LOCAL_FILE_KEY,
                                    "tst-Key-7Qm2Xw9");
        Engine::FileSystem::SetPersistentDataPath(dir.str() + "/data");
        tracking.emplace();
    }

    // Runs the engine until the command completes or the wall time is up; false means it did not
    // complete in time. The handler shares ownership of the flag, so a completion that comes after
    // the wait has ended still writes to live memory.
    template <typename T>
    bool Run(const std::shared_ptr<T>& command, double wallSeconds = 5.0) {
        auto done = std::make_shared<bool>(false);
        // Added before Execute, because a command with nothing to wait for completes inside
        // Execute.
        command->OnComplete().Add([done] { *done = true; });
        command->Execute();
        RunUntilNetwork([done] { return *done; }, wallSeconds);
        return *done;
    }
    // Puts the manager into AppContent and fills its queues, so payloads have to be delivered
    // before this call.
    void Boot() { ASSERT_TRUE(Run(Make<InitPushNotificationsCommand>())); }

    Engine::Testing::TempDir dir;
    // Empty until SetUp fills it, so recording starts only once the engine has been set up.
    std::optional<TrackingRecorder> tracking;
    // A copy in queue order, which can be compared with a plain vector.
    static std::vector<std::string> Queued() {
        return {PromoUtil::sz_PendingPromo.begin(), PromoUtil::sz_PendingPromo.end()};
    }
};

}  // namespace

TEST_F(PushMessagesTest, PayloadsComeOutInTheOrderTheNativeSideHandedThemOut) {
    Native()->DeliverPayload("promo", "first");
    Native()->DeliverPayload("promo", "second");
    Native()->DeliverPayload("other", "not asked for");
    auto manager = Make<PushNotificationManager>(true, std::vector<std::string>{"promo"});
    manager->RefreshNotifications();
    // The refresh has moved both payloads out of the native store. The manager was not built with
    // the key "other", so that payload stays where it was.
    EXPECT_EQ(Native()->StoredCount("promo"), 0u);
    EXPECT_EQ(Native()->StoredCount("other"), 1u);
    EXPECT_EQ(manager->GetNotifcationsForKey("promo"), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(manager->PeekForNotification("promo"), "first");
    EXPECT_EQ(manager->RemoveNotification("promo"), "first");
    EXPECT_TRUE(manager->HasNext("promo"));
    EXPECT_EQ(manager->RemoveNotification("promo"), "second");
    EXPECT_FALSE(manager->HasNext("promo"));
    // A queue that has run empty gives nullopt for the list, not an empty vector, while taking and
    // peeking give an empty string.
    EXPECT_EQ(manager->GetNotifcationsForKey("promo"), std::nullopt);
    EXPECT_EQ(manager->RemoveNotification("promo"), "");
    EXPECT_EQ(manager->PeekForNotification("promo"), "");
    // A key whose queue has run empty takes new payloads again.
    manager->AddPendingNotification("promo", "added");
    EXPECT_EQ(manager->PeekForNotification("promo"), "added");
    manager->Dispose();
}

TEST_F(PushMessagesTest, ClearingEmptiesTheQueuesTheNativeStoreAndTheNotificationArea) {
    Native()->DeliverPayload("promo", "a");
    Native()->DeliverPayload("promo", "b");
    auto manager = Make<PushNotificationManager>(true, std::vector<std::string>{"promo"});
    manager->RefreshNotifications();
    // No refresh follows, so only the native store holds this one. A clear that emptied just the
    // queue would leave it to turn up at the next refresh.
    Native()->DeliverPayload("promo", "arrived since");
    manager->ClearNotifications();
    EXPECT_FALSE(manager->HasNext("promo"));
    EXPECT_EQ(Native()->StoredCount("promo"), 0u);
    EXPECT_EQ(Native()->NotificationsShown(), 0);
    EXPECT_EQ(Native()->Calls().back(), "clearNotifications");
    manager->Dispose();
}

// With the flag false the calls made here answer as if the queue were empty, even after a payload
// was added by hand. The empty call list and the payload still in the store show that neither the
// refresh nor the clear went through to the native side.
TEST_F(PushMessagesTest, ADisabledManagerNeverCallsTheNativeSide) {
    Native()->DeliverPayload("promo", "waiting");
    auto manager = Make<PushNotificationManager>(false, std::vector<std::string>{"promo"});
    manager->RefreshNotifications();
    manager->AddPendingNotification("promo", "added");
    EXPECT_FALSE(manager->HasNext("promo"));
    EXPECT_EQ(manager->PeekForNotification("promo"), "");
    EXPECT_EQ(manager->RemoveNotification("promo"), "");
    EXPECT_EQ(manager->GetNotifcationsForKey("promo"), std::nullopt);
    manager->ClearNotifications();
    EXPECT_TRUE(Native()->Calls().empty());
    EXPECT_EQ(Native()->StoredCount("promo"), 1u);
    manager->Dispose();
}

// The refresh reads a key at most MAX_PAYLOADS_PER_KEY times, so a store that never empties costs
// a bounded number of reads. The limit holds for each key by itself: both keys reach it in the
// same refresh.
TEST_F(PushMessagesTest, ANativeSideThatRepeatsAPayloadCannotHoldTheRefreshForEver) {
    auto repeating = Make<RepeatingPushUtils>();
    NativePushUtils::SetCurrent(repeating);
    auto manager = Make<PushNotificationManager>(true, std::vector<std::string>{"promo", "other"});
    manager->RefreshNotifications();
    EXPECT_EQ(repeating->reads["promo"], PushNotificationManager::MAX_PAYLOADS_PER_KEY);
    EXPECT_EQ(repeating->reads["other"], PushNotificationManager::MAX_PAYLOADS_PER_KEY);
    // Equal payloads are queued again and not folded into one, so the queue is as long as the
    // number of reads.
    EXPECT_EQ(manager->GetNotifcationsForKey("promo")->size(), PushNotificationManager::MAX_PAYLOADS_PER_KEY);
    manager->Dispose();
}

TEST_F(PushMessagesTest, TheBootStepWaitsForTheNetworkThenQueuesWhatIsWaiting) {
    Native()->DeliverPayload("promo", "KEY-1");
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    bool completed = false;
    auto init = Make<InitPushNotificationsCommand>();
    init->OnComplete().Add([&] { completed = true; });
    init->Execute();
    Advance(4.9);
    EXPECT_FALSE(completed);
    // While the step waits there is no manager in AppContent, so code that runs this early meets
    // an empty pointer.
    EXPECT_FALSE(AppContent::Instance()->PushNotificationManager);
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Advance(0.2);
    ASSERT_TRUE(completed);
    const auto& manager = AppContent::Instance()->PushNotificationManager;
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->IsEnabled());
    // The payload is queued without a call to RefreshNotifications from the test: the refresh is
    // part of the step.
    EXPECT_EQ(manager->RemoveNotification("promo"), "KEY-1");
}

TEST_F(PushMessagesTest, PromoPayloadsAreConsumedInOrderWithOneSaveHoweverManyPlayersTheyName) {
    Vexlo::Testing::GiveAttributionData(R"({"af_status":"Non-organic","promo-key":"AF-KEY"})");
    // The first payload offers P1 and names G-1, the second is a bare key, the third names G-2,
    // the fourth repeats P1 and the fifth names G-3 without an e-mail. So P1 and PLAIN-KEY are
    // queued once each, G-1 and then G-2 become the pending player, and G-3 is passed over.
    for (const char* payload : {"?promo-key=P1&gmt=G-1&email=one@example.com", "PLAIN-KEY",
                                "gmt=G-2&emh=H-2&email=two@example.com", "promo-key=P1", "gmt=G-3"})
        Native()->DeliverPayload("promo", payload);
    Boot();
    // Drops what the boot logged, so the log checks below see only lines written from here on.
    Engine::Log::Clear();
    auto check = Make<CheckForPromoKeysCommand>();
    bool completed = false;
    check->OnComplete().Add([&] { completed = true; });
    // Counted right before Execute, so the difference is what the command itself keeps alive while
    // it waits.
    const size_t held = Engine::KeepAlive::Count();
    check->Execute();
    // The command, one player save and its disk write: a single save for two adopted players.
    EXPECT_EQ(Engine::KeepAlive::Count() - held, 3u);
    RunUntilNetwork([&] { return completed; });
    ASSERT_TRUE(completed);

    // The attribution key first and untracked; a payload with other parameters never goes on raw.
    EXPECT_EQ(Queued(), (std::vector<std::string>{"AF-KEY", "P1", "PLAIN-KEY"}));
    const auto& tracked = tracking->Deliveries();
    // The P1 of the fourth payload is neither queued nor tracked a second time.
    ASSERT_EQ(tracked.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(tracked[i], (TrackingRecorder::Delivery{"sdk_leanplum",
                                                          "PROMO_LAUNCH",
                                                          {{"Promo-Key", i == 0 ? "P1" : "PLAIN-KEY"},
                                                           {"Media-Source", ""},
                                                           {"Campaign ", ""},
                                                           {"UserState", "Unrecognized"}},
                                                          true}));
    auto app = AppContent::Instance();
    EXPECT_EQ(app->PendingLocalLoadUserData->GMT, "G-2");
    EXPECT_EQ(app->PendingLocalLoadUserData->Source, "push_notification");
    // The payloads that gave no key or no player have been taken from the queue as well.
    EXPECT_FALSE(app->PushNotificationManager->HasNext("promo"));
    for (const char* secret : {"G-1", "G-2", "one@example.com", "two@example.com", "H-2"})
        EXPECT_FALSE(Engine::Log::Contains(secret)) << secret;
    // The log may name the parameters of a payload, here those of the third, but not their values.
    EXPECT_TRUE(Engine::Log::Contains("parameters gmt, emh, email"));

    // What was saved is the last player named.
    app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
    // The pending player has just been replaced by an empty one, so what is found after this load
    // came from the file.
    ASSERT_TRUE(Run(Make<LoadLocalUserDataCommand>()));
    EXPECT_EQ(app->PendingLocalLoadUserData->GMT, "G-2");
    EXPECT_EQ(app->PendingLocalLoadUserData->EmailAddress, "two@example.com");
}

// G-SAVED is the pending player already, G-9 comes without an e-mail and KEY-ONLY is a bare key,
// so none of the three gives a player to save. The command then completes inside Execute, leaves
// the very same pending object in place and writes no file.
TEST_F(PushMessagesTest, WithoutANewPlayerNothingIsSavedAndItCompletesAtOnce) {
    auto saved = Make<Vexlo::Lotto::Data::LocalUserVO>();
    saved->GMT = "G-SAVED";
    AppContent::Instance()->PendingLocalLoadUserData = saved;
    for (const char* payload : {"?gmt=G-SAVED&email=same@example.com", "?gmt=G-9", "KEY-ONLY"})
        Native()->DeliverPayload("promo", payload);
    Boot();
    bool completed = false;
    auto check = Make<CheckForPromoKeysCommand>();
    check->OnComplete().Add([&] { completed = true; });
    check->Execute();
    EXPECT_TRUE(completed);
    EXPECT_EQ(AppContent::Instance()->PendingLocalLoadUserData, saved);
    EXPECT_FALSE(std::filesystem::exists(AppContent::Instance()->GetLocalUserDataFilePath()));
    // Offering a key does not depend on finding a player.
    EXPECT_EQ(Queued(), std::vector<std::string>{"KEY-ONLY"});

    // Without a manager there is nothing to walk.
    AppContent::Instance()->PushNotificationManager->Dispose();
    AppContent::Instance()->PushNotificationManager.reset();
    completed = false;
    auto again = Make<CheckForPromoKeysCommand>();
    again->OnComplete().Add([&] { completed = true; });
    // A missing manager does not hold the caller up: completion still comes inside Execute.
    again->Execute();
    EXPECT_TRUE(completed);
}

// The push sign-in looks at the oldest payload and leaves it queued: its key is offered, the player
// it names becomes the pending one, and nothing is saved.
TEST_F(PushMessagesTest, ThePushSignInReadsTheOldestPayloadWithoutTakingIt) {
    for (const char* payload : {"?promo-key=P1&gmt=G-1&email=one@example.com", "PLAIN-KEY"})
        Native()->DeliverPayload("promo", payload);
    Boot();
    auto app = AppContent::Instance();
    // Kept to compare pointers: adopting a player puts a new object in place of the old one and
    // does not fill in the old one.
    const auto before = app->PendingLocalLoadUserData;
    bool completed = false;
    auto login = Make<HandlePushLoginCommand>();
    login->OnComplete().Add([&] { completed = true; });
    login->Execute();
    EXPECT_TRUE(completed) << "no save to wait for";
    EXPECT_EQ(Queued(), std::vector<std::string>{"P1"});
    ASSERT_NE(app->PendingLocalLoadUserData, before);
    EXPECT_EQ(app->PendingLocalLoadUserData->GMT, "G-1");
    EXPECT_EQ(app->PendingLocalLoadUserData->EmailAddress, "one@example.com");
    // The sign-in marks the player as "local", where the promo-key command marks one from a
    // payload as "push_notification".
    EXPECT_EQ(app->PendingLocalLoadUserData->Source, "local");
    EXPECT_EQ(app->PushNotificationManager->PeekForNotification("promo"),
              "?promo-key=P1&gmt=G-1&email=one@example.com");
    EXPECT_FALSE(std::filesystem::exists(app->GetLocalUserDataFilePath()));

    // Again: the same player is no new one and the key is queued already.
    const auto adopted = app->PendingLocalLoadUserData;
    ASSERT_TRUE(Run(Make<HandlePushLoginCommand>()));
    EXPECT_EQ(app->PendingLocalLoadUserData, adopted);
    EXPECT_EQ(Queued(), std::vector<std::string>{"P1"});
}

// A handler is tied to the object it was added with. Once that object has gone the handler is no
// longer called, without having been removed by hand.
TEST_F(PushMessagesTest, TheStandInHandsOutTheRegistrationTokenToItsListeners) {
    auto listener = Make<Engine::Object>();
    std::vector<std::string> tokens;
    Native()->OnTokenReceived.Add(listener.get(),
                                  [&](Engine::Object*, const Platform::Push::PushTokenEventArgs& args) {
                                      tokens.push_back(args.token);
                                  });
    Native()->DeliverToken("TOKEN-1");
    // This was the last reference, so the owner dies here and TOKEN-2 finds no listener.
    listener.reset();
    Native()->DeliverToken("TOKEN-2");
    EXPECT_EQ(tokens, std::vector<std::string>{"TOKEN-1"});
}

// There are three outcomes: the value of promo-key when that parameter is present, the whole
// payload when it is a bare key, and nothing when it carries only other parameters. The last keeps
// an e-mail address or a hash from being passed on as a key.
TEST(PushPayloadPromoKeys, ThePromoKeyParameterWinsAndOtherParametersAreNeverAKey) {
    struct Case {
        const char* payload;
        // Nullopt means that there is no key, which is not the same as the empty value that
        // "promo-key=" gives.
        std::optional<std::string> key;
    };
    for (const Case& c : std::vector<Case>{{"SPRING-21", "SPRING-21"},
                                           {"?promo-key=K1&email=a@b.c", "K1"},
                                           {"promo-key=K2", "K2"},
                                           {"gmt=G&email=a@b.c", std::nullopt},
                                           {"https://x.example/launch?emh=H", std::nullopt},
                                           {"promo-key=", ""}}) {
        const auto params = CheckForPromoKeysCommand::PayloadParams(c.payload);
        EXPECT_EQ(CheckForPromoKeysCommand::PromoKeyOf(c.payload, params), c.key) << c.payload;
    }
}
