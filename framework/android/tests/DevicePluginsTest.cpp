#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "framework/android/BuildNumberPlugin.h"
#include "framework/android/DeviceIDPlugin.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidBridgeStandIn.h"

using Platform::Android::AndroidBridge;
using Platform::Android::AndroidBridgeStandIn;
using Tarsil::Plugins::BuildNumberPlugin;
using Tarsil::Plugins::DeviceIDPlugin;

namespace {

struct CompareCase {
    const char* current;
    const char* reference;
    int expected;
};

// GoogleTest finds this overload through the argument's type and uses it to show the case in its
// output instead of raw bytes.
void PrintTo(const CompareCase& c, std::ostream* os) {
    *os << c.current << " vs " << c.reference;
}

class CompareBuildNumbersTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareBuildNumbersTest, ComparesComponentsAsNumbers) {
    const auto& c = GetParam();
    EXPECT_EQ(BuildNumberPlugin::CompareBuildNumbers(c.current, c.reference), c.expected)
        << c.current << " vs " << c.reference;
}

// The pairs include ones where text order would mislead: "3.10" sorts before "3.9" as text but is
// the newer build, and "10.0" is newer than "9.99". Others differ only in length, with and without
// a trailing zero.
INSTANTIATE_TEST_SUITE_P(Cases, CompareBuildNumbersTest,
                         ::testing::Values(CompareCase{"3.10", "3.9", 1}, CompareCase{"3.9", "3.10", -1},
                                           CompareCase{"3.9.0", "3.9", 0}, CompareCase{"3.9", "3.9.0", 0},
                                           CompareCase{"2.1", "2.1", 0}, CompareCase{"2.1.1", "2.1", 1},
                                           CompareCase{"2", "2.0.1", -1}, CompareCase{"10.0", "9.99", 1},
                                           CompareCase{"1.2.3", "1.3", -1}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "3.10" against "3.9" becomes "3_10_vs_3_9". Names must
                             // also differ from case to case.
                             std::string name =
                                 std::string(info.param.current) + "_vs_" + info.param.reference;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// The device's Java side, installed fresh for each test.
std::shared_ptr<AndroidBridgeStandIn> InstallBridge() {
    auto bridge = Make<AndroidBridgeStandIn>();
    AndroidBridge::SetCurrent(bridge);
    return bridge;
}

// An answer of nullopt makes the device stay silent, which is different from answering with an
// empty text.
void SetDeviceAnswer(AndroidBridgeStandIn& bridge, std::optional<std::string> answer) {
    bridge.SetStaticStringAnswer(AndroidBridgeStandIn::DEVICE_ID_CLASS,
                                 AndroidBridgeStandIn::DEVICE_ID_METHOD, std::move(answer));
}

class DevicePluginsTest : public Engine::Testing::EngineTest {};

TEST_F(DevicePluginsTest, BuildNumberComesFromTheUtilityClass) {
    auto bridge = InstallBridge();
    bridge->SetStaticStringAnswer("com.tarsil.utils.BuildNumberUtil", "getBuildNumber", "4.12.7");
    EXPECT_EQ(BuildNumberPlugin::GetBuildNumber(), "4.12.7");
    ASSERT_EQ(bridge->Calls().size(), 1u);
    EXPECT_EQ(bridge->Calls()[0].className, "com.tarsil.utils.BuildNumberUtil");
    EXPECT_EQ(bridge->Calls()[0].methodName, "getBuildNumber");
}

// One device answer with what the callback should get for it: the success flag and the id.
struct DeviceIdCase {
    std::string answer;
    bool success;
    std::string id;
};

void PrintTo(const DeviceIdCase& c, std::ostream* os) {
    *os << (c.answer.empty() ? std::string("empty answer") : "answer " + c.answer);
}

// Needs the engine fixture for scene objects and frames as well as a parameter, so it joins the
// two bases instead of using TestWithParam.
class DeviceIDAnswerTest : public Engine::Testing::EngineTest,
                           public ::testing::WithParamInterface<DeviceIdCase> {};

TEST_P(DeviceIDAnswerTest, AnswerReachesTheCallbackAndTheRequestCleansUp) {
    const auto& c = GetParam();
    auto bridge = InstallBridge();
    SetDeviceAnswer(*bridge, c.answer);
    std::vector<std::pair<bool, std::string>> answers;
    DeviceIDPlugin::GetDeviceID([&](bool ok, const std::string& id) { answers.emplace_back(ok, id); });

    // While the request runs, its object must exist under the name that was given to the Java
    // side, or the message would have no receiver.
    ASSERT_NE(Engine::SceneObject::Find(DeviceIDPlugin::CALLBACK_OBJECT_NAME), nullptr);
    EXPECT_TRUE(answers.empty()) << "the answer comes later, not inside the request";
    auto calls = bridge->Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].className, "com.tarsil.utils.DeviceIDUtil");
    EXPECT_EQ(calls[0].methodName, "getDeviceID");
    // The Java side gets the receiver's object name and the method name; the second must match the
    // name that the callback component accepts.
    EXPECT_EQ(calls[0].args, (std::vector<std::optional<std::string>>{"TUDeviceIDCallbackObject",
                                                                      "HandleDeviceIDAcquired"}));

    Frames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, c.success);
    EXPECT_EQ(answers[0].second, c.id);
    // HandleDeviceIDAcquired releases the object whether the answer was a success or not, so this
    // holds for every case.
    EXPECT_EQ(Engine::SceneObject::Find(DeviceIDPlugin::CALLBACK_OBJECT_NAME), nullptr);
}

// Both the disabled marker and an empty answer reach the callback as a failure with "DISABLED" as
// the id; other text is passed through unchanged as a success.
INSTANTIATE_TEST_SUITE_P(Answers, DeviceIDAnswerTest,
                         ::testing::Values(DeviceIdCase{"DISABLED", false, "DISABLED"},
                                           DeviceIdCase{"", false, "DISABLED"},
                                           DeviceIdCase{"a1b2c3d4", true, "a1b2c3d4"}),
                         [](const auto& info) {
                             // A test name may not be empty, so the empty answer needs a name of
                             // its own.
                             return info.param.answer.empty() ? std::string("EmptyAnswer")
                                                              : info.param.answer;
                         });

TEST_F(DevicePluginsTest, SilentDeviceNeverCallsBackAndKeepsTheObject) {
    auto bridge = InstallBridge();
    SetDeviceAnswer(*bridge, std::nullopt);
    int calls = 0;
    DeviceIDPlugin::GetDeviceID([&](bool, const std::string&) { ++calls; });
    Frames(10);
    // The plugin has no timeout, so the object stays until an answer comes or another request
    // replaces it.
    EXPECT_EQ(calls, 0);
    EXPECT_NE(Engine::SceneObject::Find(DeviceIDPlugin::CALLBACK_OBJECT_NAME), nullptr);
}

// The first request gets no answer, so its object is still there when the second starts. The
// second removes it and creates a new one under the same name, and the answer "dev-42" then goes
// to the second callback alone.
TEST_F(DevicePluginsTest, SecondRequestReplacesTheFirst) {
    auto bridge = InstallBridge();
    SetDeviceAnswer(*bridge, std::nullopt);
    int first = 0;
    DeviceIDPlugin::GetDeviceID([&](bool, const std::string&) { ++first; });
    SetDeviceAnswer(*bridge, "dev-42");
    std::string second;
    DeviceIDPlugin::GetDeviceID([&](bool, const std::string& id) { second = id; });
    Frames(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, "dev-42");
    EXPECT_EQ(Engine::SceneObject::Find(DeviceIDPlugin::CALLBACK_OBJECT_NAME), nullptr);
}

}  // namespace
