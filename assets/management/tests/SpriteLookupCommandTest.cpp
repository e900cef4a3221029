/*
 * Packs a small library on the spot, loads it, and runs the two card commands against it to see
 * which lookup prefabs each one picks. The keys differ by one underscore after the library name:
 * LibraryCardBG_TUSpriteLookup.prefab against LibraryCard_BG_TUSpriteLookup.prefab. All four
 * prefabs exist, so a command using the wrong spelling would still find something; the sprite name
 * inside each lookup gives the mistake away.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/caching/LoadLottoCardSpriteAtlasLookupCommand.h"
#include "assets/caching/LoadScratchCardSpriteAtlasLookupCommand.h"
#include "assets/management/SpriteAtlasLookup.h"
#include "assets/management/tests/AssetLibraryTestSupport.h"
#include "tools/packer/BundlePacker.h"

using namespace AssetLibraryTesting;
using Tarsil::UGUI::AssetManagement::SpriteAtlasLookup;
using Vexlo::Lotto::Command::AbstractSpriteAtlasLookupCommand;
using Vexlo::Lotto::Command::LoadLottoCardSpriteAtlasLookupCommand;
using Vexlo::Lotto::Command::LoadScratchCardSpriteAtlasLookupCommand;

namespace {

// LibraryCard holds both spellings of the two lookups, each with one sprite named after the file.
class SpriteLookupCommandTest : public AssetLibraryTest {
protected:
    // The order matters: the files must be written before Pack reads them, and packed before the
    // handle can download and load the result.
    void SetUp() override {
        AssetLibraryTest::SetUp();
        const std::string lib = dir.str() + "/gamedata/libraries/LibraryCard";
        Write(lib + "/library.json", R"({"Packages": {"PackageCommon": {"Type": 1, "Version": 1}}})");
        for (const std::string name :
             {"BG_TUSpriteLookup", "UI_TUSpriteLookup", "_BG_TUSpriteLookup", "_UI_TUSpriteLookup"}) {
            Engine::Testing::WriteFile(lib + "/PackageCommon/" + name + ".png",
                                       Engine::Testing::SolidPng(1, 1, 0xFFFFFFFF));
            // Keys and values pair by index, so each prefab maps its own short name to the image
            // of that name, for example "_UI_TUSpriteLookup" to "_UI_TUSpriteLookup.png".
            Write(lib + "/PackageCommon/LibraryCard" + name + ".prefab",
                  R"({"name": "LibraryCard)" + name +
                      R"(", "components": [{"type": "Tarsil.UGUI.AssetManagement.SpriteAtlasLookup",
                      "fields": {"m_SpriteLookup": {"m_Keys": [")" +
                      name + R"("], "m_Values": [")" + name + R"(.png"]}}}]})");
        }
        Vexlo::Tools::BundlePacker::Pack({dir.str() + "/gamedata", dir.str() + "/out", "ANDROID"});
        manager = Manager();
        handle = LibraryHandle::Create("Cards", std::vector<std::string>{"LibraryCard"});
        // A fatal failure in SetUp keeps the test body from running, so the commands never meet a
        // library that is not loaded.
        ASSERT_TRUE(Download(handle));
        ASSERT_TRUE(Load(handle));
    }
    // The handle and then the manager are let go before the base fixture takes down what they were
    // built on.
    void TearDown() override {
        handle.reset();
        manager.reset();
        AssetLibraryTest::TearDown();
    }

    std::shared_ptr<AssetManager> manager;
    std::shared_ptr<LibraryHandle> handle;
};

}  // namespace

TEST_F(SpriteLookupCommandTest, TheLottoAndScratchCardCommandsSpellTheLookupKeysTheirOwnWay) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<AbstractSpriteAtlasLookupCommand>(std::shared_ptr<LibraryVO>)> make;
        // Serves twice: as the sprite name expected in the lookup and as the middle part of its
        // asset key.
        const char* bg;
        const char* ui;
    };
    const std::vector<Case> cases = {
        {"lotto", [](auto vo) { return Make<LoadLottoCardSpriteAtlasLookupCommand>(vo); },
         "BG_TUSpriteLookup", "UI_TUSpriteLookup"},
        {"scratch", [](auto vo) { return Make<LoadScratchCardSpriteAtlasLookupCommand>(vo); },
         "_BG_TUSpriteLookup", "_UI_TUSpriteLookup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto command = c.make(manager->GetLibraryVO("LibraryCard"));
        // A count and not a flag, so that completing twice would fail too.
        int completions = 0;
        command->OnComplete().Add([&] { ++completions; });
        command->Execute();
        // No frame has run since Execute: with the library already in memory, the command finishes
        // within the call.
        EXPECT_EQ(completions, 1);
        ASSERT_TRUE(command->BGLookup());
        ASSERT_TRUE(command->UILookup());
        EXPECT_TRUE(command->BGLookup()->HasSpriteByName(c.bg));
        EXPECT_TRUE(command->UILookup()->HasSpriteByName(c.ui));
        // The command hands out the manager's shared copy, not an instance of its own.
        EXPECT_EQ(command->BGLookup(), manager->GetManagedComponent<SpriteAtlasLookup>(
                                           std::string("LibraryCard") + c.bg + ".prefab"));
        // Kept until its creator lets it go.
        Frames(1, 0);
        EXPECT_TRUE(command->BGLookup());
        command->Dispose();
    }
}
