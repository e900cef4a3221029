#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/tests/RunProcess.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"

// Runs of the app, as a player starts it, over a data folder that something hostile stood in: each
// run reaches the lobby, and the run after it finds nothing more to clear.

namespace {

namespace fs = std::filesystem;
using Vexlo::Run::Testing::RunProcess;

constexpr double kBound = 120;

class HostileDataFolderRunTest : public ::testing::Test {
protected:
    std::string Folder() const { return (data.path() / "player").string(); }
    fs::path Bundles() const { return fs::path(Folder()) / "TarsilCache" / "CG_AssetBundles"; }

    // One run to the lobby; its output.
    std::string RunToLobby() {
        RunProcess run(
            {"--until", "lobby", "--clock", "fast", "--time-limit", "120", "--data-dir", Folder()});
        run.CloseInput();
        EXPECT_EQ(run.WaitForExit(kBound * 2), 0) << run.Output();
        EXPECT_EQ(run.Output().find("FATAL ERROR"), std::string::npos) << run.Output();
        EXPECT_EQ(run.Output().find("HandleOnLibraryError"), std::string::npos) << run.Output();
        EXPECT_NE(run.Output().find("reached lobby"), std::string::npos) << run.Output();
        return run.Output();
    }
    std::string PlayerFile() const {
        for (const auto& e : fs::directory_iterator(Folder()))
            if (e.path().filename().string().find("LocalUserData") != std::string::npos &&
                e.path().extension() == ".dat")
                return e.path().string();
        return "";
    }
    static void MakeSparse(const std::string& path) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0) << path;
        ASSERT_EQ(::ftruncate(fd, off_t{20} << 30), 0);
        ::close(fd);
    }

    Engine::Testing::TempDir data;
};

std::map<std::string, Engine::Bytes> Snapshot(const fs::path& folder) {
    std::map<std::string, Engine::Bytes> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            files[fs::relative(e.path(), folder).string()] =
                Engine::FileSystem::ReadAllBytes(e.path().string());
    return files;
}

}  // namespace

// The cache folder, then the bundle folder, linked to a folder elsewhere that holds files of the
// player's: the links go with a warning, those files stay as they were, and nothing is written there.
TEST_F(HostileDataFolderRunTest, ALinkedCacheFolderLeavesTheFilesItPointsAtAlone) {
    RunToLobby();
    const fs::path elsewhere = data.path() / "other-disk";
    Engine::Testing::WriteFile((elsewhere / "holiday.jpg").string(), Engine::Bytes(3000, 'j'));
    Engine::Testing::WriteFile((elsewhere / "albums" / "2023" / "beach.png").string(),
                               Engine::Bytes(500, 'p'));
    const auto before = Snapshot(elsewhere);
    for (const fs::path& link : {fs::path(Folder()) / "TarsilCache", Bundles()}) {
        SCOPED_TRACE(link.string());
        fs::remove_all(link);
        fs::create_symlink(elsewhere, link);
        const std::string output = RunToLobby();
        EXPECT_NE(output.find(link.string() + " is a link"), std::string::npos) << output;
        EXPECT_EQ(Snapshot(elsewhere), before);
        EXPECT_EQ(fs::symlink_status(link).type(), fs::file_type::directory);
        EXPECT_EQ(RunToLobby().find("is a link"), std::string::npos);
    }
}

// A 20 GB (sparse) file where the player file or the bundle index belongs is set aside unread with a
// warning that names it, and the start goes on.
TEST_F(HostileDataFolderRunTest, AHugePlayerFileOrBundleIndexIsSetAsideAndTheStartGoesOn) {
    RunToLobby();
    const std::string player = PlayerFile();
    ASSERT_FALSE(player.empty());
    const std::string index = (fs::path(Folder()) / "TarsilCache" / "CG_AssetBundles.dat").string();
    ASSERT_TRUE(fs::is_regular_file(index));
    MakeSparse(player);
    MakeSparse(index);
    const std::string output = RunToLobby();
    EXPECT_NE(output.find(player), std::string::npos) << output;
    EXPECT_NE(output.find(index), std::string::npos) << output;
    EXPECT_LT(fs::file_size(player), 1u << 20);
    EXPECT_LT(fs::file_size(index), 1u << 20);
    const std::string next = RunToLobby();
    EXPECT_EQ(next.find(player + " is"), std::string::npos) << next;
    EXPECT_EQ(next.find(index), std::string::npos) << next;
}

// A bundle cache that cannot be written (a folder where each bundle file belongs, which the cache
// never deletes): every start downloads the bundles, opens them from memory and reaches the lobby.
TEST_F(HostileDataFolderRunTest, ABundleCacheThatCannotBeWrittenStillReachesTheLobby) {
    RunToLobby();
    fs::remove(fs::path(Folder()) / "TarsilCache" / "CG_AssetBundles.dat");
    std::vector<fs::path> bundles;
    for (const auto& e : fs::directory_iterator(Bundles()))
        bundles.push_back(e.path());
    ASSERT_GE(bundles.size(), 8u);
    for (const auto& b : bundles) {
        fs::remove(b);
        Engine::Testing::WriteFile((b / "kept.txt").string(), Engine::Bytes{'k'});
    }
    for (int run = 0; run < 2; ++run) {
        const std::string output = RunToLobby();
        size_t named = 0;
        for (const auto& b : bundles)
            named += output.find("Could not store " + b.string()) != std::string::npos;
        EXPECT_GE(named, 1u) << output;
        EXPECT_NE(output.find("kept in memory"), std::string::npos) << output;
    }
    for (const auto& b : bundles)
        EXPECT_TRUE(fs::is_regular_file(b / "kept.txt")) << b;
}
