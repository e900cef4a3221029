/*
 * Runs a cache manager through whole sessions and compares three views of the result: the replies,
 * the group held in memory, and the JSON index and item files on disk. A group must be opened
 * before requests name it; requests then wait in a queue and are answered as frames are run. Await
 * runs until one reply has come, while Settle also lets follow-up work such as deletions and index
 * writes finish, so checks of the disk usually stand after it. Restart stands for the next run
 * over the same data folder. Some tests hold the asset manager's file system lock to keep a batch
 * from finishing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>

#include "assets/caching/CachingConstants.h"
#include "assets/caching/tests/CacheTestSupport.h"
#include "framework/util/xxHashUtil.h"

using namespace CacheTesting;
using Engine::FileSystem;
using Tarsil::Caching::CachingConstants;
namespace fs = std::filesystem;

namespace {

constexpr int64_t kUnlimited = CachingConstants::MAX_BYTES_UNLIMITED;

// Adds shortcuts for opening groups, for faking what an earlier run left on disk, and for catching
// the text of an exception.
class CacheManagerTest : public CacheTest {
protected:
    // The defaults give a group that neither checks hashes nor evicts by size, so a test sees
    // those effects only when it asks for them. The expiry is fixed at thirty days; tests that
    // need none call InitCacheGroup themselves.
    void InitGroup(const std::string& id, bool verify = false, int64_t maxBytes = kUnlimited) {
        cache->InitCacheGroup(id, maxBytes, CachingConstants::EXPIRY_THIRTY_DAYS(), verify);
    }
    // Writes an index by hand, with item files of the given sizes, as an earlier run would have left it.
    void WriteGroup(const std::string& group,
                    const std::vector<std::tuple<std::string, size_t, int64_t>>& items) {
        // The hash is written as null, as a group without verification stores it, so the tests
        // that use this helper open the group with verification off.
        nlohmann::json index = {{"Items", nlohmann::json::object()}};
        FileSystem::CreateDirectory(Root() + "/" + group);
        for (const auto& [id, size, expiry] : items) {
            // BytesTotal must equal the length of the file written below, since a file of another
            // length is refused on loading. A test that wants a wrong size edits the index
            // afterwards.
            index["Items"][id] = {
                {"ID", id}, {"MD5", nullptr}, {"BytesTotal", size}, {"UTCExpiryDate", expiry}};
            FileSystem::WriteAllText(
                Root() + "/" + group + "/" + Tarsil::Caching::CacheGroupVO::FileNameForItem(id),
                std::string(size, 'x'));
        }
        // The index lies beside the group's folder, not in it: group G has the folder G and the
        // index G.dat.
        FileSystem::WriteAllText(Index(group), index.dump());
    }
    // Turns a throw into a string that can be compared. Exceptions not derived from std::exception
    // pass through and fail the test.
    std::string ThrownText(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        // A plain text instead of a failure here lets the caller's EXPECT_EQ show both the
        // expected message and the fact that nothing was thrown.
        return "(nothing thrown)";
    }
};

}  // namespace

// Runs the same steps with and without verification, because the two kinds of group differ in what
// the index stores as MD5: the hash of the bytes, or null.
TEST_F(CacheManagerTest, FreshInstallWritesItemFileAndIndexOnTheFirstSave) {
    for (bool verify : {true, false}) {
        const std::string group = verify ? "Verified" : "Plain";
        InitGroup(group, verify);
        // Opening a group creates no folder; the first save has to do that itself.
        EXPECT_FALSE(fs::exists(Root() + "/" + group));
        auto bytes = BytesOf("hello bytes");
        auto r = Save(group, "a", bytes);
        EXPECT_EQ(r->calls, 0) << "answered inside the request";
        Await(r);
        EXPECT_TRUE(r->ok);
        EXPECT_EQ(r->text, "");
        // With false the hash is left out of the question. That matters in the verified group,
        // whose item has a hash that an absent one would not match.
        EXPECT_TRUE(cache->IsFileInCache(group, "a", false, std::nullopt));
        EXPECT_EQ(FileSystem::ReadAllBytes(cache->GetAbsolutePathToFileInCache(group, "a")), *bytes);

        const auto item = ReadIndex(group)["Items"]["a"];
        EXPECT_EQ(item["ID"], "a");
        // "hello bytes" is 5 + 1 + 5 = 11 bytes long.
        EXPECT_EQ(item["BytesTotal"], 11);
        if (verify)
            EXPECT_EQ(item["MD5"], Tarsil::Util::xxHashUtil::xxHashToHexString(*bytes));
        else
            EXPECT_TRUE(item["MD5"].is_null());
        const int64_t expiry = item["UTCExpiryDate"];
        // The expiry is stamped when the save is handled and the clock is read again here, so the
        // two cannot agree to the tick; a minute of slack covers the time between.
        EXPECT_NEAR(static_cast<double>(expiry - NowTicks()), 30.0 * kTicksPerDay, 60.0 * kTicksPerSecond);
    }
}

// Covers both directions of persistence: a saved item comes back with its hash and size, and a
// deleted one does not reappear from the index.
TEST_F(CacheManagerTest, WhatOneRunSavedTheNextRunLoads) {
    InitGroup("G", true);
    Await(Save("G", "img", BytesOf("persisted")));
    Await(Save("G", "gone", BytesOf("deleted before the restart")));
    Await(Delete("G", "gone"));
    Restart();
    InitGroup("G", true);
    EXPECT_FALSE(cache->IsFileInCache("G", "gone"));
    const std::string md5 = Tarsil::Util::xxHashUtil::xxHashToHexString(*BytesOf("persisted"));
    EXPECT_TRUE(cache->IsFileInCache("G", "img", true, md5));
    // Only "persisted" counts, with 9 bytes; the deleted item must have left the total stored for
    // the next run.
    EXPECT_EQ(cache->GetCacheGroup("G")->BytesTotal(), 9);
    auto r = Load("G", "img", md5);
    Await(r);
    ASSERT_TRUE(r->ok) << r->text;
    EXPECT_EQ(TextOf(r->bytes), "persisted");
}

// Callers may rely on the reply not running inside the request call, even when the answer is known
// at once. These refusals need no disk work, so a single frame is enough.
TEST_F(CacheManagerTest, RequestsThatCannotBeServedAnswerOneFrameLater) {
    InitGroup("G", true);
    Await(Save("G", "have", BytesOf("x")));
    struct Case {
        const char* name;
        // Held as a function so that the request is made inside the loop. Built with the table,
        // the requests would all be answered by the first frame and the later checks for zero
        // calls would fail.
        std::function<std::shared_ptr<Reply>()> request;
        CacheErrorEnum code;
    };
    // The stale hash comes last because a mismatch also has the item "have" deleted.
    const Case cases[] = {
        {"load of a missing item", [&] { return Load("G", "none"); }, CacheErrorEnum::NOT_IN_CACHE_GROUP},
        {"delete of a missing item", [&] { return Delete("G", "none"); }, CacheErrorEnum::NOT_IN_CACHE_GROUP},
        {"save of no bytes", [&] { return Save("G", "none", nullptr); }, CacheErrorEnum::FILE_HAS_NO_BYTES},
        {"save of zero bytes", [&] { return Save("G", "none", BytesOf("")); },
         CacheErrorEnum::FILE_HAS_NO_BYTES},
        {"load with a stale hash", [&] { return Load("G", "have", std::string("123")); },
         CacheErrorEnum::MD5_DOESNT_MATCH},
    };
    for (const auto& c : cases) {
        auto r = c.request();
        EXPECT_EQ(r->calls, 0) << c.name;
        Frames(1);
        EXPECT_EQ(r->calls, 1) << c.name;
        EXPECT_FALSE(r->ok) << c.name;
        EXPECT_EQ(r->code, c.code) << c.name;
        EXPECT_EQ(r->bytes, nullptr) << c.name;
        // The text names the item that was asked for, which is "have" in the mismatch case and
        // "none" in the others.
        EXPECT_EQ(r->text,
                  c.code == CacheErrorEnum::MD5_DOESNT_MATCH ? "Group: G Item: have" : "Group: G Item: none")
            << c.name;
    }
    // The two refused saves must not leave a record behind for an item that has no file.
    EXPECT_FALSE(cache->GetCacheGroup("G")->ContainsItem("none"));
}

// A wrong hash means the caller expects another version of the item, so the cached copy is of no
// more use and is dropped.
TEST_F(CacheManagerTest, AHashMismatchDeletesTheStaleItem) {
    InitGroup("G", true);
    Await(Save("G", "bundle", BytesOf("v1")));
    const std::string path = cache->GetAbsolutePathToFileInCache("G", "bundle");
    auto r = Load("G", "bundle", std::nullopt);  // none matches only none
    Await(r);
    EXPECT_EQ(r->code, CacheErrorEnum::MD5_DOESNT_MATCH);
    // The reply reports the mismatch, but the file and its record go in a deletion that may end
    // later, so the checks below need the queue to be empty.
    Settle();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(cache->GetCacheGroup("G")->ContainsItem("bundle"));
    EXPECT_FALSE(ReadIndex("G")["Items"].contains("bundle"));
}

// Naming an unknown group, or opening one twice, throws from the call itself, in contrast to a
// missing item in a known group, which is reported through the reply.
TEST_F(CacheManagerTest, MisuseFailsAtOnce) {
    InitGroup("G");
    EXPECT_EQ(ThrownText([&] { InitGroup("G"); }),
              "[Cache Manager] - There is already a Cache Group with the ID G");
    const std::string noGroup =
        "[Cache Manager] - No Cache Group with ID X exists. Did you call InitCacheGroup?";
    EXPECT_EQ(ThrownText([&] { Load("X", "a"); }), noGroup);
    EXPECT_EQ(ThrownText([&] { Save("X", "a", BytesOf("1")); }), noGroup);
    EXPECT_EQ(ThrownText([&] { Delete("X", "a"); }), noGroup);
    EXPECT_EQ(ThrownText([&] { cache->IsFileInCache("X", "a"); }), noGroup);
    EXPECT_EQ(ThrownText([&] { cache->DeleteCacheGroup("X"); }), noGroup);
    EXPECT_EQ(ThrownText([&] { cache->ValidateCacheGroup("X"); }), noGroup);
    // This one asks about a known group but returns a path directly, so it has no reply to carry
    // the error and throws for a missing item too.
    EXPECT_EQ(ThrownText([&] { cache->GetAbsolutePathToFileInCache("G", "a"); }),
              "[Cache Manager] - No Cache Item with ID a in Group G exists. Did you check IsFileInCache or "
              "save the file "
              "via SaveFileToCache first?");
    // The failed calls must throw before they queue anything; a request left behind would later
    // run for a group that does not exist.
    EXPECT_EQ(cache->PendingRequestCount(), 0u);
}

// The files hold 4 + 6 + 6 + 6 = 22 bytes and the limit is 12. Dropping the expired item leaves
// 18, dropping the one that expires soonest leaves 12, and eviction stops there because a total
// equal to the limit is allowed.
TEST_F(CacheManagerTest, StartUpEvictsExpiredItemsThenTheEarliestOverTheLimit) {
    const int64_t now = NowTicks();
    WriteGroup("G", {{"expired", 4, now - kTicksPerDay},
                     {"soonest", 6, now + 1 * kTicksPerDay},
                     {"later", 6, now + 2 * kTicksPerDay},
                     {"latest", 6, now + 3 * kTicksPerDay}});
    InitGroup("G", false, 12);
    auto group = cache->GetCacheGroup("G");
    EXPECT_EQ(group->BytesTotal(), 22);  // queued items count until their delete batch ends
    EXPECT_TRUE(group->ContainsItem("expired"));
    Frames(1);  // the delete batch starts on the next frame
    Settle();
    EXPECT_FALSE(group->ContainsItem("expired"));
    EXPECT_FALSE(group->ContainsItem("soonest"));
    EXPECT_TRUE(cache->IsFileInCache("G", "later"));
    EXPECT_TRUE(cache->IsFileInCache("G", "latest"));
    EXPECT_EQ(group->BytesTotal(), 12);
    // The evictions must reach the index as well, or the next run would list items whose files are
    // gone.
    const auto items = ReadIndex("G")["Items"];
    EXPECT_EQ(items.size(), 2u);
    EXPECT_TRUE(items.contains("later") && items.contains("latest"));
}

TEST_F(CacheManagerTest, LoadingSlidesTheExpiryAndNeverExpiringGroupsUseTheLargestDate) {
    // The item starts with one day left, so an expiry near thirty days afterwards can only come
    // from the load.
    WriteGroup("Sliding", {{"a", 3, NowTicks() + kTicksPerDay}});
    InitGroup("Sliding");
    Await(Load("Sliding", "a"));
    const int64_t slid = ReadIndex("Sliding")["Items"]["a"]["UTCExpiryDate"];
    EXPECT_NEAR(static_cast<double>(slid - NowTicks()), 30.0 * kTicksPerDay, 60.0 * kTicksPerSecond);

    // Without an expiry there is no date to slide: the record holds kMaxTicks before and after a
    // load.
    cache->InitCacheGroup("Forever", kUnlimited, CachingConstants::EXPIRY_NONE(), false);
    Await(Save("Forever", "b", BytesOf("b")));
    EXPECT_EQ(ReadIndex("Forever")["Items"]["b"]["UTCExpiryDate"], kMaxTicks);

    // A load that changes no record leaves the index alone: with the index gone, none is written.
    FileSystem::DeleteFile(Index("Forever"));
    auto r = Load("Forever", "b");
    Await(r);
    ASSERT_TRUE(r->ok) << r->text;
    EXPECT_FALSE(FileSystem::FileExists(Index("Forever")));
}

// Ids may come with separators, parent steps, drive letters or whole URLs. They serve as keys in
// the index, while the file name is derived from them and must stay one plain name inside the
// group's folder.
TEST_F(CacheManagerTest, ItemIdsNeverBecomePathsOfTheirOwn) {
    InitGroup("G");
    const std::string ids[] = {"../../escape", "a/b:c", "/etc/passwd", "..", "http://host/img.png?x=1&y=2",
                               "C:\\x"};
    for (const auto& id : ids)
        Save("G", id, BytesOf("data of " + id));
    Settle();
    std::set<std::string> files;
    // Walks the whole data folder and not just the cache's root, so that a file written beside the
    // root is found too. Its relative path would then begin with "..".
    for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
        if (!e.is_regular_file()) continue;
        const auto rel = fs::relative(e.path(), Root()).string();
        EXPECT_EQ(rel.rfind("..", 0), std::string::npos) << "outside the cache: " << e.path();
        files.insert(rel);
    }
    // Six ids give six files, and the index makes seven. Because the names are collected in a set,
    // two ids sharing one file would also show up here as a smaller count.
    EXPECT_EQ(files.size(), std::size(ids) + 1);  // the items and the index
    EXPECT_TRUE(files.count("G.dat"));
    for (const auto& id : ids) {
        const std::string path = cache->GetAbsolutePathToFileInCache("G", id);
        EXPECT_EQ(fs::path(path).parent_path(), fs::path(Root() + "/G")) << id;
        EXPECT_TRUE(ReadIndex("G")["Items"].contains(id)) << id;
        auto r = Load("G", id);
        Await(r);
        EXPECT_EQ(TextOf(r->bytes), "data of " + id);
    }
}

// All four requests are made before a frame runs, so they wait together. Were the kinds of request
// handled out of turn, the delete could remove the second save or the load could see the first
// bytes.
TEST_F(CacheManagerTest, RequestsOnOneItemRunInTheOrderTheyWereMade) {
    InitGroup("G");
    std::vector<std::string> order;
    auto note = [&order](const std::string& what) {
        // Takes any arguments, since save and delete callbacks share this one helper and only the
        // order of the calls matters.
        return [&order, what](auto&&...) { order.push_back(what); };
    };
    cache->SaveFileToCache("G", "k", BytesOf("first"), note("save first"));
    cache->DeleteFileFromCache("G", "k", note("delete"));
    cache->SaveFileToCache("G", "k", BytesOf("second"), note("save second"));
    auto load = Load("G", "k");
    Settle();
    EXPECT_EQ(order, (std::vector<std::string>{"save first", "delete", "save second"}));
    ASSERT_TRUE(load->ok) << load->text;
    EXPECT_EQ(TextOf(load->bytes), "second");
    EXPECT_TRUE(cache->IsFileInCache("G", "k"));
    // Only "second" is left, with 6 bytes; the first save's 5 must have been taken off again by
    // the delete.
    EXPECT_EQ(cache->GetCacheGroup("G")->BytesTotal(), 6);
}

// The eviction was decided about the old bytes. If it ran after the save, it would delete a fresh
// item that the caller has just been told is cached.
TEST_F(CacheManagerTest, AnEvictionNeverOvertakesANewerSave) {
    WriteGroup("G", {{"old", 3, NowTicks() - kTicksPerDay}});
    InitGroup("G");  // queues the expired item's deletion
    auto save = Save("G", "old", BytesOf("fresh"));
    Settle();
    EXPECT_TRUE(save->ok);
    EXPECT_TRUE(cache->IsFileInCache("G", "old"));
    auto r = Load("G", "old");
    Await(r);
    EXPECT_EQ(TextOf(r->bytes), "fresh");
    EXPECT_TRUE(ReadIndex("G")["Items"].contains("old"));
}

// Requests that share an item must not be merged into one reply: each caller gets an answer of its
// own, and for saves the later bytes win.
TEST_F(CacheManagerTest, TwoRequestsForOneItemInOneBatchAreBothAnswered) {
    InitGroup("G");
    auto s1 = Save("G", "x", BytesOf("one"));
    auto s2 = Save("G", "x", BytesOf("two"));
    Settle();
    EXPECT_TRUE(s1->ok && s2->ok);
    EXPECT_EQ(FileSystem::ReadAllText(cache->GetAbsolutePathToFileInCache("G", "x")), "two");
    auto l1 = Load("G", "x");
    auto l2 = Load("G", "x");
    // The loads were asked for first and must still find the file. The second delete succeeds
    // although the first has already removed it, because the item was listed when the request was
    // made.
    auto d1 = Delete("G", "x");
    auto d2 = Delete("G", "x");
    Settle();
    for (const auto& l : {l1, l2}) {
        EXPECT_EQ(l->calls, 1);
        EXPECT_TRUE(l->ok) << l->text;
        EXPECT_EQ(TextOf(l->bytes), "two");
    }
    for (const auto& d : {d1, d2})
        EXPECT_TRUE(d->calls == 1 && d->ok) << d->text;
}

// A callback may look at the cache at once, for example to decide on a new download, so the record
// must already be gone when it runs.
TEST_F(CacheManagerTest, ADeletedItemLeavesItsGroupBeforeItsReplyRuns) {
    InitGroup("G");
    Await(Save("G", "x", BytesOf("x")));
    // Starts as true so that a reply that never comes fails the test as well.
    bool inCacheDuringReply = true;
    cache->DeleteFileFromCache("G", "x", [&](bool, CacheErrorEnum, const std::string&) {
        inCacheDuringReply = cache->IsFileInCache("G", "x");
    });
    Settle();
    EXPECT_FALSE(inCacheDuringReply);
    EXPECT_EQ(cache->GetCacheGroup("G")->BytesTotal(), 0);
}

// Disposal owes an answer to each open request: one whose batch is already running and two that
// are still in the queue.
TEST_F(CacheManagerTest, DisposingAnswersWaitingAndRunningRequests) {
    InitGroup("G");
    Await(Save("G", "have", BytesOf("x")));
    Tarsil::AssetManagement::AssetManager::sz_FileSystemLock.lock();  // keeps the first batches running
    auto running = Load("G", "have");
    Frames(1);
    auto waiting = Load("G", "have");
    auto save = Save("G", "new", BytesOf("y"));
    // The lock is still held here by this same thread, so Dispose must answer without waiting for
    // the running batch; waiting would hang the test.
    cache->Dispose();
    Tarsil::AssetManagement::AssetManager::sz_FileSystemLock.unlock();
    for (const auto& r : {running, waiting, save}) {
        EXPECT_EQ(r->calls, 1);
        EXPECT_FALSE(r->ok);
        EXPECT_EQ(r->code, CacheErrorEnum::EXCEPTION_RAISED);
        EXPECT_NE(r->text.find("disposed"), std::string::npos) << r->text;
    }
    // The batch that was released goes on in the thread pool and ends after the disposal. Once the
    // pool is empty, two more frames give its completion the chance to run, and it must not answer
    // a second time.
    RunUntil([] { return Engine::ThreadPool::PendingCount() == 0; }, 1e6);
    Frames(2);
    for (const auto& r : {running, waiting, save})
        EXPECT_EQ(r->calls, 1);
    cache.reset();
}

// Checks what a load does when the file no longer agrees with its record. The size is compared
// before the hash, so a file cut from 1000 to 10 bytes gives the same error with and without
// verification.
TEST_F(CacheManagerTest, AnItemFileChangedBehindTheCacheIsNotServedAndGoes) {
    struct Case {
        const char* name;
        bool verify;
        Engine::Bytes onDisk;  // what the file holds by the time of the load
        CacheErrorEnum code;
    };
    const Case cases[] = {
        {"cut short", false, Engine::Bytes(10, 7), CacheErrorEnum::EXCEPTION_RAISED},
        {"cut short, verified", true, Engine::Bytes(10, 7), CacheErrorEnum::EXCEPTION_RAISED},
        // As a crash between a save batch's writes and its index write leaves it.
        {"other bytes of the listed size", true, Engine::Bytes(1000, 8), CacheErrorEnum::MD5_DOESNT_MATCH},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case has its own group, because the verify setting is fixed when a group is opened
        // and the same id cannot be opened twice.
        const std::string group = "G" + std::to_string(n++);
        InitGroup(group, c.verify);
        const auto saved = std::make_shared<const Engine::Bytes>(1000, 7);
        Await(Save(group, "big", saved));
        const std::string path = cache->GetAbsolutePathToFileInCache(group, "big");
        FileSystem::WriteAllBytes(path, c.onDisk);
        // Loads with the hash the cache itself has listed, so the request agrees with the record
        // and the refusal can only come from the file's contents.
        const auto hash = cache->GetCacheGroup(group)->GetItem("big")->MD5;
        EXPECT_EQ(hash.has_value(), c.verify) << c.name;
        auto r = Load(group, "big", hash);
        Await(r);
        EXPECT_FALSE(r->ok) << c.name;
        EXPECT_EQ(r->code, c.code) << c.name;
        EXPECT_EQ(r->bytes, nullptr) << c.name;
        Settle();
        EXPECT_FALSE(fs::exists(path)) << c.name;
        EXPECT_FALSE(cache->GetCacheGroup(group)->ContainsItem("big")) << c.name;
        EXPECT_FALSE(ReadIndex(group)["Items"].contains("big")) << c.name;
    }
}

// The index can promise a file that is gone. The first load finds that out on disk and fails; the
// record is then dropped, so the second load is refused without looking for the file.
TEST_F(CacheManagerTest, AListedItemWithoutItsFileFailsAloneAndIsForgotten) {
    InitGroup("G");
    Await(Save("G", "lost", BytesOf("l")));
    FileSystem::DeleteFile(cache->GetAbsolutePathToFileInCache("G", "lost"));
    auto r = Load("G", "lost");
    Await(r);
    EXPECT_EQ(r->code, CacheErrorEnum::EXCEPTION_RAISED);
    Settle();
    EXPECT_FALSE(cache->GetCacheGroup("G")->ContainsItem("lost"));
    auto again = Load("G", "lost");
    Await(again);
    EXPECT_EQ(again->code, CacheErrorEnum::NOT_IN_CACHE_GROUP);
}

// An index that cannot be understood must not stop the start. Without its records nothing vouches
// for the item files, so they are removed and the items are saved anew.
TEST_F(CacheManagerTest, AnUnreadableIndexCountsAsEmptyAndItsFilesAreRemoved) {
    struct Case {
        const char* name;
        std::string index;
    };
    // The three texts fail at different depths: the first is cut off and does not parse, the
    // second parses but is no object, and the third has the right shape with values of the wrong
    // types.
    const Case cases[] = {
        {"not JSON", "{\"Items\": {\"a\": {\"ID\": "},
        {"array", "[1,2,3]"},
        {"wrong types", R"({"Items":{"a":{"ID":"a","BytesTotal":"many","UTCExpiryDate":true}}})"}};
    int n = 0;
    for (const auto& c : cases) {
        const std::string group = "G" + std::to_string(n++);
        // Writes a good group first so that a real item file is there, then spoils the index
        // alone.
        WriteGroup(group, {{"a", 5, NowTicks() + kTicksPerDay}});
        FileSystem::WriteAllText(Index(group), c.index);
        FileSystem::CreateDirectory(Root() + "/" + group + "/old/sub");
        FileSystem::WriteAllText(Root() + "/" + group + "/old/sub/f", "legacy");
        FileSystem::WriteAllText(
            Root() + "/" + group + "/" + Tarsil::Caching::CacheGroupVO::FileNameForItem("x") + ".tmp-1-1",
            "left by a crash");
        Engine::Log::Clear();
        InitGroup(group);
        EXPECT_TRUE(Engine::Log::Contains(
            "[Cache Manager] - Error Trying to load GroupVO from Disk with ID " + group))
            << c.name;
        EXPECT_EQ(cache->GetCacheGroup(group)->Items().size(), 0u) << c.name;
        Settle();
        // The cache's own files go; a sub-folder and what it holds are not the cache's.
        size_t files = 0;
        // Three files lie under the folder before the start: the item "a", the temporary file and
        // old/sub/f. The expected count of 1 is the last of these.
        for (const auto& e : fs::recursive_directory_iterator(Root() + "/" + group))
            files += e.is_regular_file();
        EXPECT_EQ(files, 1u) << c.name;
        EXPECT_TRUE(fs::exists(Root() + "/" + group + "/old/sub/f")) << c.name;
        auto r = Save(group, "a", BytesOf("new"));
        Await(r);
        EXPECT_TRUE(r->ok) << c.name;
    }
}

// Something at an item's path (or the index's) that is not a readable file of its own is removed at
// the start, with a warning that names it, and the item is fetched again as on a first start; what a
// link points at is left alone. The start after that is clean.
TEST_F(CacheManagerTest, WhatStandsWhereAFileBelongsGoesAndTheNextStartIsClean) {
    FileSystem::CreateDirectory(dir.str() + "/elsewhere");
    // Serves as the target of the links below; it is read again after the loop to show that
    // removing a link did not reach through it.
    FileSystem::WriteAllText(dir.str() + "/elsewhere/precious", "not the cache's");
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> put;
    };
    const std::vector<Case> cases = {
        {"a folder",
         [](const std::string& path) {
             FileSystem::CreateDirectory(path + "/inside");
             FileSystem::WriteAllText(path + "/inside/f", "x");
         }},
        {"a link to a folder",
         [&](const std::string& path) { fs::create_symlink(dir.path() / "elsewhere", path); }},
        {"a link to a file",
         [&](const std::string& path) { fs::create_symlink(dir.path() / "elsewhere" / "precious", path); }},
        {"a dangling link", [](const std::string& path) { fs::create_symlink("/no/such/file", path); }},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a file it may not read",
         [](const std::string& path) {
             FileSystem::WriteAllText(path, "secret");
             fs::permissions(path, fs::perms::none);
         }},
    };
    // Permission bits do not stop the superuser from reading, so for root the last case would
    // present an ordinary readable file.
    const bool superUser = ::geteuid() == 0;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (superUser && std::string(c.name) == "a file it may not read") continue;  // root reads it
        const std::string group = "G" + std::to_string(n++);
        InitGroup(group, true);
        Await(Save(group, "bundle", BytesOf("first copy")));
        // A second item in the same group shows that clearing one path leaves its neighbours
        // listed and loadable.
        Await(Save(group, "other", BytesOf("untouched")));
        const std::string path = cache->GetAbsolutePathToFileInCache(group, "bundle");
        // The swap is made between two runs, after the old cache is gone, so the new one meets the
        // odd entry while it opens the group.
        Restart();
        fs::remove(path);
        c.put(path);

        Engine::Log::Clear();
        InitGroup(group, true);
        EXPECT_TRUE(Engine::Log::Contains(path)) << "no warning names " << path;
        // No Settle stands before these checks: the path must be cleared by the time
        // InitCacheGroup returns, so that callers see at once that the item has to be fetched.
        EXPECT_FALSE(cache->IsFileInCache(group, "bundle"));
        // fs::exists would not do here, as it follows links and would report a dangling one as
        // absent while it still lies there.
        EXPECT_EQ(FileSystem::KindOf(path), FileSystem::EntryKind::None);
        const std::string md5 = Tarsil::Util::xxHashUtil::xxHashToHexString(*BytesOf("fresh copy"));
        auto save = Save(group, "bundle", BytesOf("fresh copy"));
        Await(save);
        ASSERT_TRUE(save->ok) << save->text;
        auto load = Load(group, "other", Tarsil::Util::xxHashUtil::xxHashToHexString(*BytesOf("untouched")));
        Await(load);
        EXPECT_TRUE(load->ok) << load->text;

        Restart();
        Engine::Log::Clear();
        InitGroup(group, true);
        // Any warning fails the test, not just one about this path: the first start must have put
        // everything right.
        for (const auto& line : Engine::Log::Lines())
            EXPECT_NE(line.level, Engine::LogLevel::Warning) << line.text;
        auto again = Load(group, "bundle", md5);
        Await(again);
        ASSERT_TRUE(again->ok) << again->text;
        EXPECT_EQ(TextOf(again->bytes), "fresh copy");
    }
    EXPECT_EQ(FileSystem::ReadAllText(dir.str() + "/elsewhere/precious"), "not the cache's");

    // A folder where the index belongs goes too, and the group's files are kept from then on.
    InitGroup("Indexed", true);
    Await(Save("Indexed", "a", BytesOf("a")));
    Restart();
    // The index file has to go first, since a folder cannot be created at a path that a file
    // holds.
    FileSystem::DeleteFile(Index("Indexed"));
    FileSystem::CreateDirectory(Index("Indexed") + "/sub");
    Engine::Log::Clear();
    InitGroup("Indexed", true);
    EXPECT_TRUE(Engine::Log::Contains(Index("Indexed")));
    Await(Save("Indexed", "b", BytesOf("b")));
    EXPECT_TRUE(ReadIndex("Indexed")["Items"].contains("b"));

    // A file where the cache's folder or a group's folder belongs goes as well.
    for (const std::string& folder : {Root(), Root() + "/Foldered"}) {
        SCOPED_TRACE(folder);
        // The fresh cache is needed in the second round too, where "Foldered" has already been
        // opened and opening it again would throw.
        Restart();
        fs::remove_all(folder);
        // In the first round this is the data folder and in the second the cache's root; either
        // must exist before a file can be written in it.
        FileSystem::CreateDirectory(fs::path(folder).parent_path().string());
        FileSystem::WriteAllText(folder, "a file");
        Engine::Log::Clear();
        InitGroup("Foldered", true);
        EXPECT_TRUE(Engine::Log::Contains(folder + " is a file"));
        auto save = Save("Foldered", "c", BytesOf("c"));
        Await(save);
        EXPECT_TRUE(save->ok) << save->text;
    }
}

// The group leaves the manager at once, while its files go in work that runs later. A load still
// waiting at that moment is answered as if the item were not cached.
TEST_F(CacheManagerTest, DeletingAGroupEmptiesItsFolderAndRemovesItsIndex) {
    InitGroup("G");
    Await(Save("G", "a", BytesOf("a")));
    auto pending = Load("G", "a");
    cache->DeleteCacheGroup("G");
    EXPECT_FALSE(cache->HasCacheGroup("G"));
    Settle();
    EXPECT_EQ(pending->code, CacheErrorEnum::NOT_IN_CACHE_GROUP);
    EXPECT_FALSE(fs::exists(Index("G")));
    // The folder itself stays and only its contents go.
    EXPECT_TRUE(fs::is_directory(Root() + "/G"));
    EXPECT_TRUE(fs::is_empty(Root() + "/G"));
    // The id is free again after the deletion, and with the index gone the new group starts empty.
    InitGroup("G");
    EXPECT_EQ(cache->GetCacheGroup("G")->Items().size(), 0u);
}

// Queues 3000 requests at a time to show that large numbers are all answered and survive a
// restart.
TEST_F(CacheManagerTest, ThousandsOfItemsInOneGroup) {
    InitGroup("Many", true);
    constexpr int kItems = 3000;
    std::vector<std::shared_ptr<Reply>> saves;
    for (int i = 0; i < kItems; ++i)
        saves.push_back(Save("Many", "item-" + std::to_string(i), BytesOf("v" + std::to_string(i))));
    Settle();
    for (const auto& s : saves)
        ASSERT_TRUE(s->ok) << s->text;
    // The loads must rely on what reached the disk, not on records still in memory.
    Restart();
    cache->InitCacheGroup("Many", kUnlimited, CachingConstants::EXPIRY_THIRTY_DAYS(), true);
    EXPECT_EQ(cache->GetCacheGroup("Many")->Items().size(), static_cast<size_t>(kItems));
    std::vector<std::shared_ptr<Reply>> loads;
    for (int i = 0; i < kItems; ++i) {
        const std::string v = "v" + std::to_string(i);
        // Each item has its own text and therefore its own hash, so files or records swapped
        // between items would be noticed.
        loads.push_back(Load("Many", "item-" + std::to_string(i),
                             Tarsil::Util::xxHashUtil::xxHashToHexString(*BytesOf(v))));
    }
    Settle();
    for (int i = 0; i < kItems; ++i) {
        ASSERT_TRUE(loads[i]->ok) << loads[i]->text;
        ASSERT_EQ(TextOf(loads[i]->bytes), "v" + std::to_string(i));
    }
}

// Opens the groups side by side in one manager. An id that stood in the table twice would make
// InitCacheGroup throw.
TEST_F(CacheManagerTest, TheAppsGroupsCanAllBeCreatedWithTheirLimits) {
    struct Group {
        const char* id;
        int64_t maxBytes;
        Tarsil::System::TimeSpan expiry;
    };
    const auto none = CachingConstants::EXPIRY_NONE();
    const auto path = CachingConstants::EXPIRY_PATH_GAME_ASSETS();
    const Group groups[] = {
        {CachingConstants::CACHE_GROUP_UI_IMAGES, 10485760, none},
        {CachingConstants::CACHE_GROUP_CONTESTS, CachingConstants::MAX_BYTES_CONTESTS,
         CachingConstants::EXPIRY_THIRTY_DAYS()},
        {CachingConstants::CACHE_GROUP_KENO_SLOT_MACHINES, CachingConstants::MAX_BYTES_KENO_GAMES, none},
        {CachingConstants::CACHE_GROUP_LOTTO_DS, 10485760, none},
        {CachingConstants::CACHE_GROUP_SCRATCH_CARDS_BINGO, CachingConstants::MAX_BYTES_SCRATCH_CARD_BINGO,
         path},
        {CachingConstants::CACHE_GROUP_KENO_CARDS, CachingConstants::MAX_BYTES_KENO_CARD, path},
        {CachingConstants::CACHE_GROUP_LOTTO_CARDS, CachingConstants::MAX_BYTES_LOTTO_CARD, path},
        {CachingConstants::CACHE_GROUP_POWER_BALL, CachingConstants::MAX_BYTES_POWER_BALL, path},
        {CachingConstants::CACHE_GROUP_SCRATCH_CARDS_DUZ_UDU_DIRA,
         CachingConstants::MAX_BYTES_SCRATCH_CARD_DUZ_UDU_DIRA, path},
        {CachingConstants::CACHE_GROUP_SLOT_MACHINES, CachingConstants::MAX_BYTES_SLOT_MACHINE, path},
        {CachingConstants::CACHE_GROUP_SCRATCH_CARDS_TIC_TAC_TOE,
         CachingConstants::MAX_BYTES_SCRATCH_CARD_TIC_TAC_TOE, path},
        {CachingConstants::CACHE_GROUP_KENO_SCRATCH_CARDS, CachingConstants::MAX_BYTES_KENO_GAMES, path},
        {CachingConstants::CACHE_GROUP_SCRATCH_CARDS_CROSSWORD_CASH,
         CachingConstants::MAX_BYTES_SCRATCH_CARD_CROSSWORD_CASH, path},
        {CachingConstants::CACHE_GROUP_SCRATCH_CARDS, CachingConstants::MAX_BYTES_SCRATCH_CARD, path},
        {CachingConstants::CACHE_GROUP_GIFT_PACK_LOBBY, CachingConstants::MAX_BYTES_GIFT_PACK_LOBBY, path},
    };
    for (const auto& g : groups)
        cache->InitCacheGroup(g.id, g.maxBytes, g.expiry, false);
    // Reads the settings back after the last group has been opened, so a later group that
    // disturbed an earlier one would be caught.
    for (const auto& g : groups) {
        auto group = cache->GetCacheGroup(g.id);
        ASSERT_TRUE(group) << g.id;
        EXPECT_EQ(group->MaxBytesTotal, g.maxBytes) << g.id;
        EXPECT_FALSE(group->ExpectsMD5Verification) << g.id;
    }
    // The asset manager's own cache holds the bundle group, verifying hashes.
    auto bundles =
        Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->GetCacheGroup("CG_AssetBundles");
    ASSERT_TRUE(bundles);
    EXPECT_TRUE(bundles->ExpectsMD5Verification);
    EXPECT_EQ(bundles->MaxBytesTotal, kUnlimited);
}

// The total goes from 5 + 3 = 8 to 5 + 8 = 13. Adding the new size without taking off the old one
// would give 16.
TEST_F(CacheManagerTest, ReplacingAnItemChangesTheTotalByTheDifference) {
    InitGroup("G", true);
    Await(Save("G", "other", BytesOf("12345")));
    Await(Save("G", "x", BytesOf("abc")));
    // Copied out as a string now, because the next save rewrites the index.
    const std::string firstHash = ReadIndex("G")["Items"]["x"]["MD5"];
    Await(Save("G", "x", BytesOf("abcdefgh")));
    EXPECT_EQ(cache->GetCacheGroup("G")->BytesTotal(), 13);
    const auto item = ReadIndex("G")["Items"]["x"];
    EXPECT_EQ(item["BytesTotal"], 8);
    EXPECT_NE(item["MD5"], firstHash);
    EXPECT_EQ(item["MD5"], Tarsil::Util::xxHashUtil::xxHashToHexString(*BytesOf("abcdefgh")));
}

// The thread that runs the frames must not wait for the disk. With the lock held, sixty frames
// pass and the save stays unanswered; it ends normally once the lock is free.
TEST_F(CacheManagerTest, FramesGoOnWhileTheDiskIsBusy) {
    InitGroup("G");
    Tarsil::AssetManagement::AssetManager::sz_FileSystemLock.lock();  // another job holds the disk
    auto r = Save("G", "x", BytesOf("x"));
    Frames(60);
    EXPECT_EQ(r->calls, 0);
    Tarsil::AssetManagement::AssetManager::sz_FileSystemLock.unlock();
    Await(r);
    EXPECT_TRUE(r->ok);
}

// Two sizes of the largest int64_t cannot be added without signed overflow, which is undefined in
// C++, and a wrapped negative total would look as if it were below the limit.
TEST_F(CacheManagerTest, AnIndexWithImpossibleSizesIsReadWithoutOverflow) {
    // Sizes no file can have, as a damaged index may hold them: the group total must stay a true sum.
    WriteGroup("G", {{"a", 3, NowTicks() + kTicksPerDay}, {"b", 3, NowTicks() + kTicksPerDay}});
    auto index = ReadIndex("G");
    for (const char* id : {"a", "b"})
        index["Items"][id]["BytesTotal"] = std::numeric_limits<int64_t>::max();
    FileSystem::WriteAllText(Index("G"), index.dump());
    // A limit of 1000 is given so that the total is really compared with something; the real files
    // hold 3 bytes each.
    InitGroup("G", false, 1000);
    Settle();
    auto group = cache->GetCacheGroup("G");
    EXPECT_EQ(group->Items().size(), 0u);
    EXPECT_EQ(group->BytesTotal(), 0);
    EXPECT_TRUE(fs::is_empty(Root() + "/G"));
    // A save afterwards shows that the total starts again from a true zero: "new" adds 3 bytes and
    // nothing else remains.
    Await(Save("G", "c", BytesOf("new")));
    EXPECT_EQ(group->BytesTotal(), 3);
}

// A record may change only together with its file. If queuing a save already changed the record in
// memory, any index write in between would put the new hash on disk too early.
TEST_F(CacheManagerTest, TheIndexDescribesTheFileOnDiskWhileANewerSaveWaits) {
    InitGroup("G", true);
    Await(Save("G", "x", BytesOf("one1")));
    const std::string path = cache->GetAbsolutePathToFileInCache("G", "x");
    const std::string oldHash = Tarsil::Util::xxHashUtil::xxHashToHexString(*BytesOf("one1"));
    // The load's batch ends, and writes the index, before the save queued behind it has run: a crash
    // then must not leave an index that vouches for the new bytes beside the old file.
    nlohmann::json indexDuringLoad;
    std::string fileDuringLoad;
    cache->LoadFileFromCache(
        "G", "x",
        [&](bool, SharedBytes, CacheErrorEnum, const std::string&) {
            // Read inside the reply, the one moment when the load's batch has ended and the
            // waiting save has not yet replaced the file.
            indexDuringLoad = ReadIndex("G")["Items"]["x"];
            fileDuringLoad = FileSystem::ReadAllText(path);
        },
        oldHash);
    // The new bytes have the same length as the old, so after a crash the size alone could not
    // tell the two apart; only the hash would.
    auto save = Save("G", "x", BytesOf("two2"));
    Settle();
    ASSERT_TRUE(save->ok) << save->text;
    // Guards the test itself: had the save already run, the comparison below would say nothing
    // about the waiting state.
    ASSERT_EQ(fileDuringLoad, "one1");
    EXPECT_EQ(indexDuringLoad["MD5"], oldHash);
    EXPECT_EQ(indexDuringLoad["BytesTotal"], 4);
    EXPECT_EQ(ReadIndex("G")["Items"]["x"]["MD5"],
              Tarsil::Util::xxHashUtil::xxHashToHexString(*BytesOf("two2")));
}

TEST_F(CacheManagerTest, TemporaryFilesOfACrashedRunGoEvenWhenItHadOurProcessId) {
    // Process ids come round again (a container starts the app with the same one each time), so a
    // crashed run's temporary file may carry this process's id.
    WriteGroup("G", {{"a", 3, NowTicks() + kTicksPerDay}});
    // The name begins with that of a listed item's file and differs only in its ending, so the
    // clean-up has to remove this file and still keep the item.
    const std::string stale = Root() + "/G/" + Tarsil::Caching::CacheGroupVO::FileNameForItem("a") + ".tmp-" +
                              std::to_string(::getpid()) + "-0";
    FileSystem::WriteAllText(stale, "half written");
    InitGroup("G");
    Settle();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(cache->IsFileInCache("G", "a"));
}

// A temporary index lies in the cache's root beside the real one, so clearing the group's folder
// does not reach it. Opening the group must remove it by name, without touching those of other
// groups.
TEST_F(CacheManagerTest, AnIndexWriteLeftHalfDoneByACrashedRunGoes) {
    WriteGroup("G", {{"a", 3, NowTicks() + kTicksPerDay}});
    const std::string stale = Index("G") + ".tmp-1-1";
    const std::string otherGroups = Index("Other") + ".tmp-1-1";
    FileSystem::WriteAllText(stale, "{\"Items\":");
    FileSystem::WriteAllText(otherGroups, "{\"Items\":");
    InitGroup("G");
    Settle();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(otherGroups));  // belongs to a group this run has not opened
    EXPECT_TRUE(cache->IsFileInCache("G", "a"));
    EXPECT_TRUE(ReadIndex("G")["Items"].contains("a"));
}

// The group was known before the disposal, so these calls do not throw. They follow the usual
// rule: no reply inside the call, then exactly one failure when frames run.
TEST_F(CacheManagerTest, ARequestToADisposedCacheIsAnsweredWithAFailure) {
    InitGroup("G");
    Await(Save("G", "have", BytesOf("x")));
    cache->Dispose();
    const std::shared_ptr<Reply> replies[] = {Load("G", "have"), Save("G", "new", BytesOf("y")),
                                              Delete("G", "have")};
    for (const auto& r : replies)
        EXPECT_EQ(r->calls, 0);
    Frames(2);
    for (const auto& r : replies) {
        EXPECT_EQ(r->calls, 1);
        EXPECT_FALSE(r->ok);
        EXPECT_EQ(r->code, CacheErrorEnum::EXCEPTION_RAISED);
    }
    cache.reset();
}

// A cache whose last owner lets go without disposing it must never be called again: neither by the
// next frame's tick nor by the completion of a batch that was still running.
TEST_F(CacheManagerTest, ACacheReleasedWithoutDisposalIsNeverCalledBack) {
    struct Case {
        const char* name;
        bool batchRunning;
    };
    for (const Case& c : {Case{"request waiting", false}, Case{"batch running", true}}) {
        // The second round opens "G" again on the new cache made at the end of the first, so the
        // id is free.
        InitGroup("G");
        auto save = Save("G", "x", BytesOf("x"));
        if (c.batchRunning) {
            // Holding the lock keeps the batch unfinished while the last reference is dropped.
            Tarsil::AssetManagement::AssetManager::sz_FileSystemLock.lock();
            Frames(1);  // the save batch starts and waits for the disk
        }
        std::weak_ptr<CacheManager> released = cache;
        cache.reset();
        // The pointer expires at once only if neither the frame tick nor the running batch keeps a
        // strong reference; one that did would prolong the cache's life past its owner.
        EXPECT_TRUE(released.expired()) << c.name;
        // Released only after the cache is gone, so the batch is certain to finish without the
        // object that started it.
        if (c.batchRunning) Tarsil::AssetManagement::AssetManager::sz_FileSystemLock.unlock();
        RunUntil([] { return Engine::ThreadPool::PendingCount() == 0; }, 1e6);
        Frames(3);
        // Unlike Dispose, which answers open requests with a failure, letting go of the cache
        // drops them without a reply.
        EXPECT_EQ(save->calls, 0) << c.name;
        // Gives the next round, and the end of the test, a cache again in place of the released
        // one.
        cache = Make<CacheManager>();
    }
}
