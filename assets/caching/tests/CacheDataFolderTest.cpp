#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/caching/CacheGroupVO.h"
#include "assets/caching/CachingConstants.h"
#include "assets/caching/tests/CacheTestSupport.h"
#include "engine/core/Log.h"
#include "engine/testing/TestAssets.h"

using namespace CacheTesting;
using Engine::FileSystem;
using Tarsil::Caching::CacheGroupVO;
using Tarsil::Caching::CachingConstants;
namespace fs = std::filesystem;

namespace {

constexpr const char* GROUP = "CG_UIImages";
constexpr off_t kHuge = off_t{20} << 30;  // 20 GB, sparse: it costs no disk

// Every file under a folder (not through links) with its bytes.
std::map<std::string, Engine::Bytes> Snapshot(const fs::path& folder) {
    std::map<std::string, Engine::Bytes> files;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it)
        if (it->symlink_status().type() == fs::file_type::regular)
            files[fs::relative(it->path(), folder).string()] = FileSystem::ReadAllBytes(it->path().string());
    return files;
}

void MakeSparse(const std::string& path, off_t size) {
    fs::create_directories(fs::path(path).parent_path());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

class CacheDataFolderTest : public CacheTest {
protected:
    void InitGroup() {
        cache->InitCacheGroup(GROUP, CachingConstants::MAX_BYTES_UNLIMITED, CachingConstants::EXPIRY_NONE(),
                              false);
    }
    std::string GroupFolder() const { return Root() + "/" + GROUP; }
    std::string ItemPath(const std::string& id) const {
        return GroupFolder() + "/" + CacheGroupVO::FileNameForItem(id);
    }
    // Saves an item and reads it back through a fresh load.
    void SaveAndLoadBack(const std::string& id, const std::string& text) {
        auto saved = Save(GROUP, id, BytesOf(text));
        Await(saved);
        ASSERT_TRUE(saved->ok) << saved->text;
        auto loaded = Load(GROUP, id);
        Await(loaded);
        ASSERT_TRUE(loaded->ok) << loaded->text;
        EXPECT_EQ(TextOf(loaded->bytes), text);
        Settle();
    }

    Engine::Testing::TempDir elsewhere;
};

}  // namespace

// A link where the cache's folder or a group's belongs (to a folder holding files of its own, to the
// folder the link lies in) is removed with a warning that names it; nothing it pointed at is deleted
// or changed, and the cache goes on in a real folder of its own.
TEST_F(CacheDataFolderTest, ALinkWhereACacheFolderBelongsIsSetAsideAndWhatItPointsAtIsLeftAlone) {
    struct Case {
        const char* what;
        std::string link;                  // where the link goes
        std::function<fs::path()> target;  // what it points at (made by the case)
        bool targetIsOutside;              // nothing may be added there either
    };
    const auto outside = [&] {
        const fs::path folder = elsewhere.path() / "disk";
        Engine::Testing::WriteFile((folder / "photo.jpg").string(), Engine::Bytes{'j', 'p', 'g'});
        Engine::Testing::WriteFile((folder / CacheGroupVO::FileNameForItem("a")).string(),
                                   Engine::Bytes{'h'});
        Engine::Testing::WriteFile((folder / "sub" / "letter.txt").string(), Engine::Bytes{'l'});
        Engine::Testing::WriteFile((folder / "sub" / CacheGroupVO::FileNameForItem("b")).string(),
                                   Engine::Bytes{'s'});
        Engine::Testing::WriteFile((folder / (std::string(GROUP) + ".dat")).string(), Engine::Bytes{'{'});
        return folder;
    };
    const std::vector<Case> cases = {
        {"the cache folder, to a folder elsewhere", Root(), outside, true},
        {"a group folder, to a folder elsewhere", GroupFolder(), outside, true},
        {"a group folder, to the cache folder", GroupFolder(),
         [&] {
             Engine::Testing::WriteFile(Root() + "/" + CacheGroupVO::FileNameForItem("c"),
                                        Engine::Bytes{'c'});
             return fs::path(Root());
         },
         false},
        {"the cache folder, to the data folder", Root(),
         [&] {
             Engine::Testing::WriteFile(dir.str() + "/LOCAL_LocalUserDataZ11.dat", Engine::Bytes{'p'});
             return dir.path();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cache->Dispose();
        cache.reset();
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        fs::remove_all(elsewhere.path() / "disk");
        fs::create_directories(Root());
        const fs::path target = c.target();
        fs::remove_all(c.link);
        // "." stands for the folder the link lies in.
        fs::create_symlink(target == fs::path(c.link).parent_path() ? fs::path(".") : target, c.link);
        const auto before = Snapshot(target);
        ASSERT_FALSE(before.empty());
        Engine::Log::Clear();

        cache = Make<CacheManager>();
        InitGroup();
        Settle();
        SaveAndLoadBack("fresh", "bytes of the fresh item");

        EXPECT_EQ(fs::symlink_status(c.link).type(), fs::file_type::directory);
        EXPECT_TRUE(Engine::Log::Contains(c.link + " is a link")) << "no warning names " << c.link;
        const auto after = Snapshot(target);
        for (const auto& [name, bytes] : before) {
            ASSERT_TRUE(after.count(name)) << name << " was deleted";
            EXPECT_EQ(after.at(name), bytes) << name << " was changed";
        }
        if (c.targetIsOutside) {
            EXPECT_EQ(after.size(), before.size()) << "the cache wrote beside them";
        }
        EXPECT_TRUE(fs::is_regular_file(ItemPath("fresh")));
    }
}

// In a group folder the cache deletes only files of its own form that the index does not list (and,
// when the group is deleted, its own files): a sub-folder and what it holds, and files of other
// names, stay.
TEST_F(CacheDataFolderTest, OnlyTheCachesOwnFilesAreDeletedFromAGroupFolder) {
    InitGroup();
    SaveAndLoadBack("kept", "the listed item");
    const std::string orphan = GroupFolder() + "/" + CacheGroupVO::FileNameForItem("orphan");
    Engine::Testing::WriteFile(orphan, Engine::Bytes{'o'});
    const std::map<std::string, Engine::Bytes> foreign = {
        {"notes.txt", {'n'}},
        {"keep/a.txt", {'a'}},
        {"keep/" + CacheGroupVO::FileNameForItem("x"), {'x'}},
        {"keep/deeper/" + CacheGroupVO::FileNameForItem("y"), {'y'}},
    };
    for (const auto& [name, bytes] : foreign)
        Engine::Testing::WriteFile(GroupFolder() + "/" + name, bytes);

    Restart();
    InitGroup();
    Settle();
    EXPECT_FALSE(fs::exists(orphan));
    auto loaded = Load(GROUP, "kept");
    Await(loaded);
    EXPECT_TRUE(loaded->ok) << loaded->text;
    for (const auto& [name, bytes] : foreign) {
        ASSERT_TRUE(fs::exists(GroupFolder() + "/" + name)) << name;
        EXPECT_EQ(FileSystem::ReadAllBytes(GroupFolder() + "/" + name), bytes) << name;
    }

    cache->DeleteCacheGroup(GROUP);
    Settle();
    EXPECT_FALSE(fs::exists(ItemPath("kept")));
    EXPECT_FALSE(fs::exists(Index(GROUP)));
    for (const auto& [name, bytes] : foreign)
        EXPECT_TRUE(fs::exists(GroupFolder() + "/" + name)) << name;
}

// A 20 GB file where an index or an item file belongs is never read: the index counts as absent and
// goes, with a warning that names it; the item is not served and its file goes; the cache works on.
TEST_F(CacheDataFolderTest, AHugeFileWhereAnIndexOrAnItemBelongsIsSetAsideUnread) {
    InitGroup();
    SaveAndLoadBack("small", "five!");
    Restart();
    MakeSparse(ItemPath("small"), kHuge);
    InitGroup();
    auto refused = Load(GROUP, "small");
    Await(refused);
    EXPECT_FALSE(refused->ok);
    EXPECT_EQ(refused->code, CacheErrorEnum::EXCEPTION_RAISED);
    Settle();
    EXPECT_FALSE(fs::exists(ItemPath("small")));
    EXPECT_TRUE(Engine::Log::Contains(ItemPath("small")));
    SaveAndLoadBack("small", "five!");

    Restart();
    MakeSparse(Index(GROUP), kHuge);
    Engine::Log::Clear();
    InitGroup();
    EXPECT_TRUE(Engine::Log::Contains(Index(GROUP))) << "no warning names the index";
    EXPECT_FALSE(fs::exists(Index(GROUP)) && fs::file_size(Index(GROUP)) > 1000000);
    Settle();
    SaveAndLoadBack("again", "the group works on");
    EXPECT_LT(fs::file_size(Index(GROUP)), 10000u);
    ASSERT_TRUE(ReadIndex(GROUP)["Items"].contains("again"));
}
