#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "framework/android/AndroidOSPermissionEventListener.h"
#include "framework/android/AndroidOSPermissionsManager.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidBridgeStandIn.h"
#include "platform/android/AndroidPermissionsStandIn.h"
#include "platform/device/RuntimePlatform.h"

namespace {

using Platform::OperatingSystem;
using Platform::RuntimePlatform;
using Platform::Android::AndroidBridgeStandIn;
using Tarsil::Android::Permissions::AndroidOSPermissionEventListener;
using Tarsil::Android::Permissions::AndroidOSPermissionsEventArgs;
using Tarsil::Android::Permissions::AndroidOSPermissionsManager;
using Tarsil::Android::Permissions::AndroidPermission;
using Permissions = std::vector<AndroidPermission>;

constexpr char CAMERA[] = "android.permission.CAMERA";
constexpr char CONTACTS[] = "android.permission.READ_CONTACTS";

TEST(AndroidPermissionAnswerTest, TheAnswerTextGivesOneRecordPerWellFormedPiece) {
    struct Case {
        std::string text;
        Permissions expected;
    };
    // The cases cover flags in mixed letter case, a text without pieces and malformed pieces
    // beside good ones. In "&&a|false|true&" the empty pieces around the separators drop out and
    // only the record for a remains.
    const std::vector<Case> cases{
        {"android.permission.CAMERA|true|false&android.permission.READ_CONTACTS|False|True",
         {{CAMERA, true, false}, {CONTACTS, false, true}}},
        {"", {}},
        {"a|TRUE|FALSE", {{"a", true, false}}},
        // Too few or too many parts, or a flag that is no boolean: that piece alone is skipped.
        {"a|true&b|true|false|x&c|false|false", {{"c", false, false}}},
        {"a|yes|no&b|true|true", {{"b", true, true}}},
        {"&&a|false|true&", {{"a", false, true}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AndroidOSPermissionEventListener::GetPermissionsFromData(c.text), c.expected) << c.text;
}

class AndroidPermissionsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bridge = Make<AndroidBridgeStandIn>();
        Platform::Android::AndroidBridge::SetCurrent(bridge);
    }
    void TearDown() override {
        // The manager goes while the engine fixture is still up, since disposing of it also takes
        // down its listener component. A test may have disposed of it already or never made one.
        if (manager) manager->Dispose();
        manager.reset();
        bridge.reset();
        EngineTest::TearDown();
    }

    void CreateManager(OperatingSystem os) {
        // The platform has to be set before Create, which reads it, and it stays in force for the
        // later check and request calls.
        RuntimePlatform::SetCurrent({os, false});
        manager = AndroidOSPermissionsManager::Create();
        manager->OnCheckPermissionsResult.Add(
            [this](Engine::Object* sender, const AndroidOSPermissionsEventArgs& a) {
                EXPECT_EQ(sender, manager.get());
                checks.push_back(a.Permissions);
            });
        manager->OnRequestPermissionsResult.Add(
            [this](Engine::Object*, const AndroidOSPermissionsEventArgs& a) {
                requests.push_back(a.Permissions);
            });
    }

    std::shared_ptr<AndroidBridgeStandIn> bridge;
    std::shared_ptr<AndroidOSPermissionsManager> manager;
    std::vector<Permissions> checks;
    std::vector<Permissions> requests;
};

TEST_F(AndroidPermissionsTest, OffAndroidEveryPermissionIsGrantedBeforeTheCallReturns) {
    CreateManager(OperatingSystem::Other);
    manager->RequestPermissions({CAMERA, CONTACTS});
    // The outer list has one entry because both permissions come in a single answer. No frame has
    // run yet, which shows that the event was raised inside the call.
    EXPECT_EQ(requests, (std::vector<Permissions>{{{CAMERA, true, false}, {CONTACTS, true, false}}}));
    manager->CheckPermissions({CONTACTS});
    EXPECT_EQ(checks, (std::vector<Permissions>{{{CONTACTS, true, false}}}));
    EXPECT_TRUE(bridge->Calls().empty());
}

TEST_F(AndroidPermissionsTest, OnAndroidTheBridgeAnswersThroughTheListenerObject) {
    CreateManager(OperatingSystem::Android);
    bridge->Permissions().SetPermission(CAMERA, true, false);
    // Sets what the player will answer when asked for the contacts permission; the check below is
    // not affected by it and reports the permission as not granted, without rationale.
    bridge->Permissions().SetRequestAnswer(CONTACTS, false);

    manager->CheckPermissions({CAMERA, CONTACTS});
    ASSERT_EQ(bridge->Calls().size(), 1u);
    EXPECT_EQ(bridge->Calls()[0],
              (AndroidBridgeStandIn::Call{AndroidOSPermissionsManager::JAVA_CLASS_NAME,
                                          "CheckPermissions",
                                          {"android.permission.CAMERA&android.permission.READ_CONTACTS",
                                           "[Android OS Permissions Listener]"},
                                          true}));
    // The call has gone out but its answer waits for the next frame, so the manager must report
    // itself as pending in between.
    EXPECT_TRUE(checks.empty());
    EXPECT_TRUE(manager->IsPending());
    Frames(1);
    EXPECT_EQ(checks, (std::vector<Permissions>{{{CAMERA, true, false}, {CONTACTS, false, false}}}));
    EXPECT_FALSE(manager->IsPending());

    manager->RequestPermissions({CONTACTS});
    Frames(1);
    // After the refusal the record is not granted and now asks for a rationale, unlike the record
    // from the check before.
    EXPECT_EQ(requests, (std::vector<Permissions>{{{CONTACTS, false, true}}}));
}

TEST_F(AndroidPermissionsTest, ASilentBridgeLeavesTheCallPendingAndDisposalRemovesTheListener) {
    CreateManager(OperatingSystem::Android);
    bridge->Permissions().SetSilent(true);
    manager->CheckPermissions({CAMERA});
    // Several frames pass to show that the pending state has no timeout: only an answer or
    // disposal ends it.
    Frames(3);
    EXPECT_TRUE(checks.empty());
    EXPECT_TRUE(manager->IsPending());

    manager->Dispose();
    Frames(1);
    // The object was marked to survive scene loads, so it goes away only because the manager's
    // disposal takes it down.
    EXPECT_EQ(Engine::SceneObject::Find(AndroidOSPermissionsManager::LISTENER_OBJECT_NAME), nullptr);
}

}  // namespace
