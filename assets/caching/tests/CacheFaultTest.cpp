#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "assets/caching/CachingConstants.h"
#include "assets/caching/tests/CacheTestSupport.h"
#include "framework/util/xxHashUtil.h"

using namespace CacheTesting;
using Engine::FileSystem;
using Tarsil::Caching::CachingConstants;
namespace fs = std::filesystem;

namespace {

class CacheFaultTest : public CacheTest {
protected:
    void InitGroup(const std::string& id) {
        cache->InitCacheGroup(id, CachingConstants::MAX_BYTES_UNLIMITED,
                              CachingConstants::EXPIRY_THIRTY_DAYS(), true);
    }
    size_t FilesUnder(const std::string& folder) const {
        size_t n = 0;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(folder, ec);
             !ec && it != fs::recursive_directory_iterator(); ++it)
            n += it->is_regular_file();
        return n;
    }
    std::vector<std::string> FileNamesUnder(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(folder))
            if (e.is_regular_file()) names.push_back(e.path().filename().string());
        return names;
    }
};

}  // namespace

// The cache root is a small tmpfs of its own; the process must be allowed to mount (root in CI).
TEST_F(CacheFaultTest, AFullDiskFailsTheSaveAndLosesNothing) {
    ScopedTmpfs disk(Root(), 256 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
    InitGroup("G");
    auto first = Save("G", "kept", BytesOf("kept bytes"));
    Await(first);
    ASSERT_TRUE(first->ok) << first->text;
    auto huge = std::make_shared<const Engine::Bytes>(512 * 1024, 1);
    auto replaced = Save("G", "kept", huge);
    auto fresh = Save("G", "fresh", huge);
    Settle();
    for (const auto& r : {replaced, fresh}) {
        EXPECT_FALSE(r->ok);
        EXPECT_EQ(r->code, CacheErrorEnum::EXCEPTION_RAISED);
        EXPECT_NE(r->text.find("No space left"), std::string::npos) << r->text;
    }
    // No half-written file, the new item is not listed, the old item is whole and still served.
    for (const auto& name : FileNamesUnder(Root()))
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
    EXPECT_FALSE(cache->GetCacheGroup("G")->ContainsItem("fresh"));
    EXPECT_EQ(cache->GetCacheGroup("G")->BytesTotal(), 10);
    const auto items = ReadIndex("G")["Items"];
    EXPECT_EQ(items.size(), 1u);
    EXPECT_EQ(items["kept"]["BytesTotal"], 10);
    auto load = Load("G", "kept", Tarsil::Util::xxHashUtil::xxHashToHexString(*BytesOf("kept bytes")));
    Await(load);
    ASSERT_TRUE(load->ok) << load->text;
    EXPECT_EQ(TextOf(load->bytes), "kept bytes");
}

TEST_F(CacheFaultTest, AReadOnlyDiskFailsSavesAndDeletesButKeepsItemsListed) {
    ScopedTmpfs disk(Root(), 1024 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
    InitGroup("G");
    Await(Save("G", "a", BytesOf("aaa")));
    ASSERT_TRUE(disk.RemountReadOnly());
    auto save = Save("G", "b", BytesOf("bbb"));
    auto del = Delete("G", "a");
    Settle();
    EXPECT_FALSE(save->ok);
    EXPECT_EQ(save->code, CacheErrorEnum::EXCEPTION_RAISED);
    EXPECT_FALSE(del->ok);
    EXPECT_EQ(del->code, CacheErrorEnum::EXCEPTION_RAISED);
    EXPECT_NE(del->text.find("Read-only"), std::string::npos) << del->text;
    // The file is still there, so the item stays listed and is still served.
    EXPECT_TRUE(cache->IsFileInCache("G", "a"));
    EXPECT_FALSE(cache->GetCacheGroup("G")->ContainsItem("b"));
    auto load = Load("G", "a", Tarsil::Util::xxHashUtil::xxHashToHexString(*BytesOf("aaa")));
    Await(load);
    EXPECT_TRUE(load->ok) << load->text;
}

// Without mounting: the data folder lies under a plain file, so no folder can be made there.
TEST_F(CacheFaultTest, AnUnwritableDataFolderFailsCleanly) {
    FileSystem::WriteAllText(dir.str() + "/file", "not a folder");
    FileSystem::SetPersistentDataPath(dir.str() + "/file/data");
    cache->Dispose();
    cache = Make<CacheManager>();
    InitGroup("G");
    auto r = Save("G", "a", BytesOf("a"));
    Await(r);
    EXPECT_FALSE(r->ok);
    EXPECT_EQ(r->code, CacheErrorEnum::EXCEPTION_RAISED);
    EXPECT_NE(r->text.find("file/data"), std::string::npos) << r->text;
    Settle();
    EXPECT_FALSE(cache->GetCacheGroup("G")->ContainsItem("a"));
    EXPECT_TRUE(Engine::Log::Contains("[Cache Manager] - Error Trying to save GroupVO to Disk with ID G"));
    auto load = Load("G", "a");
    Await(load);
    EXPECT_EQ(load->code, CacheErrorEnum::NOT_IN_CACHE_GROUP);
}

// A file that cannot be unlinked: another file bound over it (a mount point answers EBUSY).
namespace {
class ScopedBind {
public:
    ScopedBind(const std::string& source, const std::string& target) : m_Target(target) {
        m_Mounted = ::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) == 0;
    }
    ~ScopedBind() {
        if (m_Mounted) ::umount2(m_Target.c_str(), MNT_DETACH);
    }
    bool mounted() const { return m_Mounted; }

private:
    std::string m_Target;
    bool m_Mounted = false;
};
}  // namespace

TEST_F(CacheFaultTest, ADeleteBatchThatFailsHalfWayForgetsTheFilesItDidDelete) {
    InitGroup("G");
    const std::string hashA = Tarsil::Util::xxHashUtil::xxHashToHexString(*BytesOf("a"));
    const std::string hashB = Tarsil::Util::xxHashUtil::xxHashToHexString(*BytesOf("b"));
    Await(Save("G", "a", BytesOf("a")));
    Await(Save("G", "b", BytesOf("b")));
    const std::string pathA = cache->GetAbsolutePathToFileInCache("G", "a");
    FileSystem::WriteAllText(dir.str() + "/stand-in", "b");
    ScopedBind pinned(dir.str() + "/stand-in", cache->GetAbsolutePathToFileInCache("G", "b"));
    if (!pinned.mounted()) GTEST_SKIP() << "cannot bind-mount here";
    auto delA = Delete("G", "a");
    auto delB = Delete("G", "b");
    Settle();
    ASSERT_FALSE(delB->ok);
    ASSERT_FALSE(fs::exists(pathA));
    // What the batch deleted before it failed is no longer listed, so it cannot fail later loads.
    EXPECT_FALSE(cache->GetCacheGroup("G")->ContainsItem("a"));
    EXPECT_FALSE(ReadIndex("G")["Items"].contains("a"));
    auto loadA = Load("G", "a", hashA);
    auto loadB = Load("G", "b", hashB);
    Settle();
    EXPECT_EQ(loadA->code, CacheErrorEnum::NOT_IN_CACHE_GROUP);
    EXPECT_TRUE(loadB->ok) << loadB->text;
}

// A save batch stops at its first failing write. What it wrote before is cached, so those requests
// succeed; the rest fail with the failure's text. Every reply matches what the next run finds.
TEST_F(CacheFaultTest, ASaveBatchThatFailsPartWayAnswersEachItemByItsOwnFile) {
    struct Case {
        const char* name;
        int items;
        size_t itemBytes;
        const char* failure;  // in the text of the failing write
    };
    const Case cases[] = {{"a folder in the way of one file", 6, 100, "Is a directory"},
                          {"a full disk", 12, 7000, "No space left"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::TempDir caseDir;
        FileSystem::SetPersistentDataPath(caseDir.str());
        cache->Dispose();
        cache = Make<CacheManager>();
        const std::string root = caseDir.str() + "/TarsilCache";
        std::unique_ptr<ScopedTmpfs> disk;
        if (std::string(c.name) == "a full disk") {
            disk = std::make_unique<ScopedTmpfs>(root, 17 * 4096);  // room for eight items and the index
            if (!disk->mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
        }
        InitGroup("G");
        std::vector<std::string> ids, paths;
        for (int i = 0; i < c.items; ++i) {
            ids.push_back("item-" + std::to_string(i));
            paths.push_back(root + "/G/" + Tarsil::Caching::CacheGroupVO::FileNameForItem(ids.back()));
        }
        if (!disk) {
            // The batch writes in path order: the third file cannot replace the folder at its path.
            auto sorted = paths;
            std::sort(sorted.begin(), sorted.end());
            FileSystem::CreateDirectory(sorted[2] + "/in the way");
        }
        std::vector<std::shared_ptr<Reply>> replies;
        std::vector<std::string> hashes;
        for (int i = 0; i < c.items; ++i) {
            auto bytes = std::make_shared<const Engine::Bytes>(c.itemBytes, static_cast<uint8_t>(i));
            hashes.push_back(Tarsil::Util::xxHashUtil::xxHashToHexString(*bytes));
            replies.push_back(Save("G", ids[i], bytes));
        }
        Settle();
        int succeeded = 0, namedTheFailure = 0;
        for (int i = 0; i < c.items; ++i) {
            const auto& r = replies[i];
            ASSERT_EQ(r->calls, 1) << ids[i];
            EXPECT_EQ(cache->IsFileInCache("G", ids[i]), r->ok) << ids[i];
            if (r->ok) {
                ++succeeded;
                EXPECT_EQ(r->text, "") << ids[i];
            } else {
                EXPECT_EQ(r->code, CacheErrorEnum::EXCEPTION_RAISED) << ids[i];
                EXPECT_NE(r->text, "") << ids[i];
                namedTheFailure += r->text.find(c.failure) != std::string::npos;
                EXPECT_FALSE(cache->GetCacheGroup("G")->ContainsItem(ids[i])) << ids[i];
            }
        }
        EXPECT_GT(succeeded, 0);
        EXPECT_LT(succeeded, c.items);
        EXPECT_GT(namedTheFailure, 0);
        if (!disk) {
            EXPECT_EQ(succeeded, 2);
        }

        // The next run finds exactly the items whose save succeeded, and serves them.
        Restart();
        InitGroup("G");
        const auto listed = nlohmann::json::parse(FileSystem::ReadAllText(root + "/G.dat"))["Items"];
        std::vector<std::shared_ptr<Reply>> loads;
        for (int i = 0; i < c.items; ++i) {
            EXPECT_EQ(listed.contains(ids[i]), replies[i]->ok) << ids[i];
            loads.push_back(Load("G", ids[i], hashes[i]));
        }
        Settle();
        for (int i = 0; i < c.items; ++i) {
            EXPECT_EQ(loads[i]->ok, replies[i]->ok) << ids[i] << ": " << loads[i]->text;
            if (loads[i]->ok) {
                EXPECT_EQ(loads[i]->bytes->size(), c.itemBytes) << ids[i];
            }
        }
        cache->Dispose();
    }
}
