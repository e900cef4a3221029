/*
 * Checks where a setting's value comes from: an override wins over the environment, the
 * environment over a loaded file, and a file over the caller's default. Find gives an empty
 * optional when no source has the key, Get puts the default in its place, and Watch remembers a
 * key's value but must keep agreeing with Find. Files are written to a temporary directory, while
 * environment variables belong to the whole process and have to be removed again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/testing/EngineTest.h"
#include "framework/core/Settings.h"

using Tarsil::Core::Settings;

namespace {
class SettingsTest : public Engine::Testing::EngineTest {
protected:
    // Runs even when a failed ASSERT leaves the test early, so a variable set there cannot change
    // the results of later tests.
    void TearDown() override {
        unsetenv("VEXLO_SERVERCONSTANTS_SHARED_KEY");
        EngineTest::TearDown();
    }
};

void Write(const std::filesystem::path& p, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // LoadFile reads it.
    std::ofstream(p) << text;
}
}  // namespace

TEST_F(SettingsTest, OverridesBeatEnvironmentBeatFileBeatDefault) {
    Engine::Testing::TempDir dir;
    Write(dir.path() / "s.json", R"({"ServerConstants.SHARED_KEY": "fromfile", "Other": "x"})");
    const std::string key = "ServerConstants.SHARED_KEY";
    EXPECT_EQ(Settings::Get(key, "default"), "default");
    ASSERT_TRUE(Settings::LoadFile((dir.path() / "s.json").string()));
    EXPECT_EQ(Settings::Get(key, "default"), "fromfile");
    // The name is a prefix plus the key, with letters in upper case and the dot turned into an
    // underscore.
    EXPECT_EQ(Settings::EnvironmentName(key), "VEXLO_SERVERCONSTANTS_SHARED_KEY");
    setenv("VEXLO_SERVERCONSTANTS_SHARED_KEY", "fromenv", 1);
    EXPECT_EQ(Settings::Get(key, "default"), "fromenv");
    Settings::Set(key, "fromtest");
    EXPECT_EQ(Settings::Get(key, "default"), "fromtest");
    Settings::Unset(key);
    // Removing the override uncovers the next source in line, the environment, and not the file.
    EXPECT_EQ(Settings::Get(key, "default"), "fromenv");
}

TEST_F(SettingsTest, BadFilesAreRefusedAndKeepWhatWasLoaded) {
    Engine::Testing::TempDir dir;
    Write(dir.path() / "good.json", R"({"A": "1"})");
    // This file and the next two are valid JSON of the wrong shape: a list at the top, an object
    // as a value, a boolean as a value. The last one is cut off, and missing.json is never
    // written.
    Write(dir.path() / "list.json", R"(["A"])");
    Write(dir.path() / "object.json", R"({"A": {"B": 2}})");
    Write(dir.path() / "flag.json", R"({"A": true})");
    Write(dir.path() / "broken.json", R"({"A": )");
    ASSERT_TRUE(Settings::LoadFile((dir.path() / "good.json").string()));
    for (const char* bad : {"list.json", "object.json", "flag.json", "broken.json", "missing.json"}) {
        std::string error;
        EXPECT_FALSE(Settings::LoadFile((dir.path() / bad).string(), &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        // Three of the bad files name the same key, so a partly applied load would show up here.
        EXPECT_EQ(Settings::Get("A", "none"), "1") << bad;
    }
}

// A setting that is a number may be written as a JSON number; it reads as its text.
TEST_F(SettingsTest, NumbersMayBeWrittenAsJSONNumbers) {
    Engine::Testing::TempDir dir;
    Write(dir.path() / "numbers.json", R"({"Whole": 1048576, "Negative": -3, "Part": 0.25, "Text": "7"})");
    std::string error;
    ASSERT_TRUE(Settings::LoadFile((dir.path() / "numbers.json").string(), &error)) << error;
    // The text must be plain digits, with no exponent or decimal part added to a whole number.
    EXPECT_EQ(Settings::Get("Whole", ""), "1048576");
    EXPECT_EQ(Settings::Get("Negative", ""), "-3");
    EXPECT_EQ(Settings::Get("Part", ""), "0.25");
    EXPECT_EQ(Settings::Get("Text", ""), "7");
}

// Names are built on the stack up to a length and on the heap beyond it; both must read the same
// variable, and a changed environment is seen at once.
TEST_F(SettingsTest, TheEnvironmentIsReadForShortAndLongKeysAlike) {
    // The resulting names are 9, 127, 132 and 406 characters long.
    const std::string keys[] = {"a.b", std::string(121, 'k'), std::string(122, 'k') + ".x-y",
                                std::string(400, 'z')};
    for (const std::string& key : keys) {
        const std::string name = Settings::EnvironmentName(key);
        // Six is the length of the prefix. Each character of the key gives exactly one in the
        // name, including the dot and the dash in the third key.
        ASSERT_EQ(name.size(), key.size() + 6) << key;
        EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"), std::string::npos) << name;
        EXPECT_FALSE(Settings::Find(key)) << key;
        setenv(name.c_str(), "first", 1);
        EXPECT_EQ(Settings::Get(key, "default"), "first") << key;
        // A second value for the same name catches a lookup that kept the first one.
        setenv(name.c_str(), "second", 1);
        EXPECT_EQ(Settings::Get(key, "default"), "second") << key;
        unsetenv(name.c_str());
        EXPECT_EQ(Settings::Get(key, "default"), "default") << key;
    }
}

// A watched setting is looked up again only when the settings change or the environment does: after
// every kind of change it must give what Find gives.
TEST_F(SettingsTest, AWatchedSettingFollowsEveryChange) {
    Engine::Testing::TempDir dir;
    Write(dir.path() / "a.json", R"({"ServerConstants.SHARED_KEY": "file-a"})");
    Write(dir.path() / "b.json", R"({"ServerConstants.SHARED_KEY": "file-b"})");
    Write(dir.path() / "other.json", R"({"Other": "x"})");
    const std::string key = "ServerConstants.SHARED_KEY";
    const char* env = "VEXLO_SERVERCONSTANTS_SHARED_KEY";
    // One change and the value expected after it. The steps build on each other, so their order
    // matters.
    struct Step {
        const char* name;
        std::function<void()> change;
        std::optional<std::string> value;
    };
    // Some steps pin down less obvious rules. Loading a file without the key keeps the value of
    // the earlier file, so loads add up. An empty environment variable counts as set and gives an
    // empty text. Clear leaves the environment alone, and only when the variable is removed
    // afterwards does it show that the file values went too.
    const Step steps[] = {
        {"nothing set", [] {}, std::nullopt},
        {"file loaded", [&] { Settings::LoadFile((dir.path() / "a.json").string()); }, "file-a"},
        {"another file", [&] { Settings::LoadFile((dir.path() / "b.json").string()); }, "file-b"},
        {"a file of other keys", [&] { Settings::LoadFile((dir.path() / "other.json").string()); }, "file-b"},
        {"environment set", [&] { setenv(env, "env-1", 1); }, "env-1"},
        {"environment changed", [&] { setenv(env, "env-2", 1); }, "env-2"},
        {"environment emptied", [&] { setenv(env, "", 1); }, ""},
        {"override", [&] { Settings::Set(key, "set-1"); }, "set-1"},
        {"environment changed under an override", [&] { setenv(env, "env-3", 1); }, "set-1"},
        {"override changed", [&] { Settings::Set(key, "set-2"); }, "set-2"},
        {"another key overridden", [] { Settings::Set("Other", "y"); }, "set-2"},
        {"override removed", [&] { Settings::Unset(key); }, "env-3"},
        {"environment removed", [&] { unsetenv(env); }, "file-b"},
        {"environment set again", [&] { setenv(env, "env-4", 1); }, "env-4"},
        {"cleared", [] { Settings::Clear(); }, "env-4"},
        {"environment removed after clearing", [&] { unsetenv(env); }, std::nullopt},
        {"override after clearing", [&] { Settings::Set(key, "set-3"); }, "set-3"},
    };
    // Made once, before the first change, so that a value remembered from an earlier step would be
    // noticed.
    Settings::Watch watch(key);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(Settings::Find(key), step.value);
        EXPECT_EQ(watch.Value(), step.value);
        // Nothing changed since the first read, so this one checks the remembered value.
        EXPECT_EQ(watch.Value(), step.value) << "read twice";
    }
}
