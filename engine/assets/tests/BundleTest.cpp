/*
 * These tests pack small zip archives, open them as asset bundles from a file or from memory, and
 * check what loading gives: progress per frame, object identity, lifetimes after unloading and
 * refused sizes. Two more tests write loose files under a temporary root and load them through
 * Resources. The archives with false sizes or uncompressed entries come from the byte-level
 * helpers further down, which patch a finished archive or write one field by field.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AsyncLoading.h"
#include "engine/assets/PrefabLoadError.h"
#include "engine/assets/Resources.h"
#include "engine/assets/tests/TestComponents.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"

using Engine::Testing::BytesOf;

namespace {

class BundleTest : public Engine::Testing::EngineTest {
protected:
    // Packs the entries into a file of the test's own temporary folder and returns its path. The
    // opening test expects the default name, without its extension, as the bundle's name.
    std::string WriteBundle(const std::map<std::string, std::vector<uint8_t>>& entries,
                            const std::string& name = "LibraryA_Package2X_ANDROID.bundle") {
        const std::string path = dir.str() + "/" + name;
        Engine::Testing::WriteFile(path, Engine::Testing::ZipArchive(entries));
        return path;
    }
    Engine::Testing::TempDir dir;
};

// Big.txt has 10000 bytes so that a chosen byte budget gives round progress values, and the prefab
// names Dot.png so that loading it brings a sprite along.
const std::map<std::string, std::vector<uint8_t>> kEntries = {
    {"Big.txt", std::vector<uint8_t>(10000, 'x')},
    {"Dot.png", Engine::Testing::SolidPng(3, 3, 0x112233FF)},
    {"View_TProc.prefab", BytesOf(R"({"name": "View_TProc", "components": [{"type": "Engine.UI.Image",
        "fields": {"sprite": "Dot.png"}}]})")}};

}  // namespace

TEST_F(BundleTest, OpensAFileOverFramesWithRisingProgress) {
    const std::string path = WriteBundle(kEntries);
    // The archive is packed a second time just for its length, as WriteBundle returns no more than
    // the path.
    const size_t size = Engine::Testing::ZipArchive(kEntries).size();
    // Rounding up makes the read end in the fourth frame. For 1003 bytes the budget is 251 and
    // four reads cover 1004, while 1003 / 4 = 250 would leave 3 bytes for a fifth.
    Engine::AsyncLoading::SetBytesPerFrame(size / 4 + 1);
    auto request = Engine::AssetBundle::LoadFromFileAsync(path);
    std::vector<float> seen;
    int frames = 0;
    // The limit of 20 turns a request that never ends into a failed test instead of a hang.
    while (!request->isDone() && frames < 20) {
        Frames(1);
        ++frames;
        // Progress is noted while the request is still open, so four frames give three samples and
        // the final 1 is checked on its own.
        if (!request->isDone()) seen.push_back(request->progress());
    }
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(frames, 4);
    ASSERT_EQ(seen.size(), 3u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_GT(seen[i], 0.0f);
        EXPECT_LT(seen[i], 1.0f);
        if (i) {
            EXPECT_GT(seen[i], seen[i - 1]);
        }
    }
    EXPECT_FLOAT_EQ(request->progress(), 1.0f);
    auto bundle = request->assetBundle();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name(), "LibraryA_Package2X_ANDROID");
    EXPECT_TRUE(bundle->Contains("View_TProc.prefab"));
}

TEST_F(BundleTest, AMissingOrBrokenFileOpensToNone) {
    auto missing = Engine::AssetBundle::LoadFromFileAsync(dir.str() + "/none.bundle");
    Engine::Testing::WriteFile(dir.str() + "/junk.bundle", BytesOf("not a zip"));
    auto junk = Engine::AssetBundle::LoadFromFileAsync(dir.str() + "/junk.bundle");
    // One frame ends both requests. A failed open shows as a finished request without a bundle,
    // not as an exception, so callers have to test assetBundle() as well as isDone().
    Frames(1);
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->assetBundle(), nullptr);
    EXPECT_TRUE(junk->isDone());
    EXPECT_EQ(junk->assetBundle(), nullptr);
}

TEST_F(BundleTest, AssetsLoadByNameOnceSyncAndAsync) {
    auto bundle = Engine::AssetBundle::LoadFromFile(WriteBundle(kEntries));
    ASSERT_TRUE(bundle);
    auto text = bundle->LoadAsset<Engine::TextAsset>("Big.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->bytes().size(), 10000u);
    // Pointer equality shows that the second load returns the object made by the first.
    EXPECT_EQ(bundle->LoadAsset<Engine::TextAsset>("Big.txt"), text);
    // The name exists and is already loaded, but as a text: asking for another type gives none.
    EXPECT_EQ(bundle->LoadAsset<Engine::Sprite>("Big.txt"), nullptr);
    EXPECT_EQ(bundle->LoadAsset("Nothing.png"), nullptr);

    // 4000 of 10000 bytes per frame gives 0.4, then 0.8, and the third frame reads the last 2000.
    Engine::AsyncLoading::SetBytesPerFrame(4000);
    auto request = bundle->LoadAssetAsync<Engine::TextAsset>("Big.txt");
    Frames(1);
    EXPECT_FALSE(request->isDone());
    EXPECT_FLOAT_EQ(request->progress(), 0.4f);
    Frames(1);
    EXPECT_FLOAT_EQ(request->progress(), 0.8f);
    Frames(1);
    EXPECT_TRUE(request->isDone());
    // The text was loaded before the request began. The request still takes its three frames, yet
    // ends with that same object and not a second copy.
    EXPECT_EQ(request->asset(), text);

    auto none = bundle->LoadAssetAsync<Engine::Prefab>("Gone.prefab");
    Frames(1);
    EXPECT_TRUE(none->isDone());
    EXPECT_EQ(none->asset(), nullptr);
}

TEST_F(BundleTest, UnloadingWithOrWithoutTheLoadedObjects) {
    auto path = WriteBundle(kEntries);
    auto bundle = Engine::AssetBundle::LoadFromFile(path);
    auto prefab = bundle->LoadAsset<Engine::Prefab>("View_TProc.prefab");
    auto instance = prefab->Instantiate();
    auto sprite = instance->GetComponent<Engine::UI::Image>()->sprite();
    ASSERT_TRUE(Engine::IsAlive(sprite));
    // Unload(false) takes the names and further loads away from the bundle but leaves what it has
    // already loaded alive, so the prefab can still make instances with their sprite.
    bundle->Unload(false);
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());
    EXPECT_EQ(bundle->LoadAsset("Dot.png"), nullptr);
    EXPECT_TRUE(Engine::IsAlive(sprite));
    EXPECT_TRUE(prefab->Instantiate());

    // Opening the same file again makes new objects: the first bundle's sprite, though still
    // alive, isn't reused.
    auto again = Engine::AssetBundle::LoadFromFile(path);
    auto prefab2 = again->LoadAsset<Engine::Prefab>("View_TProc.prefab");
    auto sprite2 = prefab2->Instantiate()->GetComponent<Engine::UI::Image>()->sprite();
    EXPECT_NE(sprite2, sprite);
    // Unload(true) also destroys the loaded objects. The shared pointers here still hold their
    // memory, so they can be passed to IsAlive, and using the dead prefab throws std::logic_error.
    again->Unload(true);
    EXPECT_FALSE(Engine::IsAlive(sprite2));
    EXPECT_FALSE(Engine::IsAlive(prefab2));
    EXPECT_THROW(prefab2->Instantiate(), std::logic_error);
    // The first bundle's sprite is untouched, since it belongs to another opening of the file.
    EXPECT_TRUE(Engine::IsAlive(sprite));
}

TEST_F(BundleTest, BuiltInResourcesLoadByPathWithOrWithoutExtension) {
    Engine::Resources::SetRootPath(dir.str() + "/Resources");
    Engine::Testing::WriteFile(dir.str() + "/Resources/InitialAssetLibraries/ANDROID/TIAssetManagerVO.txt",
                               BytesOf("{\"InitialAssetLibraries\": []}"));
    Engine::Testing::WriteFile(dir.str() + "/Resources/Lib/Dot.png",
                               Engine::Testing::SolidPng(2, 2, 0xFFFFFFFF));
    Engine::Testing::WriteFile(dir.str() + "/Resources/Lib/View_TProc.prefab",
                               BytesOf(R"({"name": "View_TProc", "components": [{"type": "Engine.UI.Image",
                                   "fields": {"sprite": "Lib/Dot"}}]})"));
    auto text = Engine::Resources::Load<Engine::TextAsset>("InitialAssetLibraries/ANDROID/TIAssetManagerVO");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "{\"InitialAssetLibraries\": []}");
    // Both spellings of the path lead to one object, so what was loaded isn't kept under the
    // spelling used to ask for it.
    EXPECT_EQ(
        Engine::Resources::Load<Engine::TextAsset>("InitialAssetLibraries/ANDROID/TIAssetManagerVO.txt"),
        text);
    EXPECT_EQ(Engine::Resources::Load("Nope/Nothing"), nullptr);
    EXPECT_EQ(Engine::Resources::Load("../outside"), nullptr);

    auto prefab = Engine::Resources::Load<Engine::Prefab>("Lib/View_TProc");
    ASSERT_TRUE(prefab);
    auto sprite = prefab->Instantiate()->GetComponent<Engine::UI::Image>()->sprite();
    ASSERT_TRUE(sprite);
    // The prefab named its sprite as "Lib/Dot"; the full file name gives the very object it was
    // bound to.
    EXPECT_EQ(sprite, Engine::Resources::Load<Engine::Sprite>("Lib/Dot.png"));

    auto request = Engine::Resources::LoadAsync<Engine::Prefab>("Lib/View_TProc.prefab");
    Frames(1);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->asset(), prefab);

    // Releasing what nothing holds: the text goes, the prefab (held here) and its sprite stay.
    std::weak_ptr<Engine::TextAsset> weakText = text;
    // This drops the test's own handle to the text, so the weak pointer can expire once the engine
    // releases its handle too.
    text.reset();
    request.reset();
    Engine::Resources::UnloadUnusedAssets();
    EXPECT_TRUE(weakText.expired());
    // Getting the same pointer back shows that the sprite stayed loaded and wasn't read anew.
    EXPECT_EQ(Engine::Resources::Load<Engine::Sprite>("Lib/Dot"), sprite);
}

// A path without its extension is found among its folder's files, as they are now: a folder left
// unchanged for a while is listed once, and each later change to it shows.
TEST_F(BundleTest, BuiltInResourcesFollowTheirFoldersChanges) {
    namespace fs = std::filesystem;
    const std::string root = dir.str() + "/Resources";
    Engine::Resources::SetRootPath(root);
    const auto age = [&] {
        // Setting the folder's time an hour back makes it look long unchanged without waiting. A
        // later change to its files moves the time to the present again.
        fs::last_write_time(root + "/Lib", fs::file_time_type::clock::now() - std::chrono::hours(1));
    };
    Engine::Testing::WriteFile(root + "/Lib/A.txt", BytesOf("a"));
    age();
    // One change to the folder and the lookup expected after it; an empty found means that no file
    // has that path.
    struct Step {
        const char* name;
        std::function<void()> change;
        const char* path;
        std::string found;
    };
    // The order matters, as each step works on the folder the previous ones left: B.txt has to be
    // added before it can be renamed to C.txt.
    const Step steps[] = {
        {"listed", [] {}, "Lib/A", root + "/Lib/A.txt"},
        {"again, unchanged", [] {}, "Lib/A", root + "/Lib/A.txt"},
        {"a file added", [&] { Engine::Testing::WriteFile(root + "/Lib/B.txt", BytesOf("b")); }, "Lib/B",
         root + "/Lib/B.txt"},
        {"settled again", age, "Lib/B", root + "/Lib/B.txt"},
        {"a file removed", [&] { fs::remove(root + "/Lib/A.txt"); }, "Lib/A", ""},
        {"a file renamed",
         [&] {
             // The removal just before has renewed the folder's time. Ageing it again lets the
             // rename be the one recent change.
             age();
             fs::rename(root + "/Lib/B.txt", root + "/Lib/C.txt");
         },
         "Lib/C", root + "/Lib/C.txt"},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(Engine::Resources::FindFile(step.path), step.found) << step.name;
    }
    // The old name has to be gone too, not just the new one found.
    EXPECT_EQ(Engine::Resources::FindFile("Lib/B"), "");
}

namespace {

// Reads four bytes, lowest first: 50 4b 03 04 gives 0x04034b50. The top byte is widened before its
// shift, because a value of 0x80 or more would otherwise reach the sign bit of an int. The caller
// makes sure that at + 3 is inside the vector.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// The reverse of Read32, overwriting four bytes in place; the vector doesn't grow.
void Write32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The archive with every entry's declared uncompressed size (local header and central directory,
// so that they still agree) replaced.
std::vector<uint8_t> DeclaringSize(std::vector<uint8_t> zip, uint32_t size) {
    // A central directory record has 46 fixed bytes, so this bound keeps both writes inside the
    // archive. The shorter local headers are still all reached, as the directory follows them.
    for (size_t at = 0; at + 46 <= zip.size(); ++at) {
        const uint32_t sig = Read32(zip, at);
        // The uncompressed size lies 22 bytes into a local header and 24 into a directory record,
        // which has one more two-byte field before it. The compressed size, four bytes earlier,
        // stays as it was.
        if (sig == 0x04034b50) Write32(zip, at + 22, size);
        if (sig == 0x02014b50) Write32(zip, at + 24, size);
    }
    return zip;
}

// The archive with every entry stored, not compressed (method 0), as the packer may write small files.
std::vector<uint8_t> StoredArchive(const std::string& name, const std::vector<uint8_t>& bytes);

}  // namespace

// An entry's declared size is held against the bundle's cap and against what its compressed bytes
// can expand to before anything is allocated; a prefab so refused throws, another asset is none.
TEST_F(BundleTest, AnEntryLargerThanItsDataOrTheCapIsRefusedBeforeItIsRead) {
    const auto prefabBytes = kEntries.at("View_TProc.prefab");
    const auto plain = Engine::Testing::ZipArchive({{"View_TProc.prefab", prefabBytes},
                                                    {"Dot.png", kEntries.at("Dot.png")},
                                                    {"Small.txt", BytesOf("hi")}});
    // The first case declares 4u << 20 = 4194304 bytes for all three entries, even for the two
    // bytes of Small.txt. The second leaves the archive alone and lowers the cap to 64, which the
    // prefab's document exceeds and Small.txt doesn't.
    struct Case {
        const char* what;
        std::vector<uint8_t> zip;
        uint64_t cap;  // 0: the default
    };
    // The 4 GB case comes last: a refusal missed before it stops the test rather than allocate.
    const std::vector<Case> cases = {
        {"declares more than its deflated bytes can hold, under the cap", DeclaringSize(plain, 4u << 20), 0},
        {"a real entry over a lower cap", plain, 64},
        {"declares 4 GB in a small archive", DeclaringSize(plain, 0xFFFFFFF0u), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Opening succeeds even with false sizes; the refusal comes when an entry is loaded.
        auto bundle = Engine::AssetBundle::LoadFromMemory(c.zip);
        ASSERT_TRUE(bundle);
        if (c.cap) bundle->SetMaxEntryBytes(c.cap);
        bool refused = false;
        try {
            bundle->LoadAsset<Engine::Prefab>("View_TProc.prefab");
        } catch (const Engine::PrefabLoadError& e) {
            refused = true;
            EXPECT_EQ(e.document(), "View_TProc.prefab");
        }
        ASSERT_TRUE(refused) << "the prefab was not refused";
        // With the default cap it's the declared sizes that were changed, and those of all
        // entries, so the small text is refused as well: it gives none and leaves a line in the
        // log.
        if (c.cap == 0) {
            EXPECT_EQ(bundle->LoadAsset<Engine::TextAsset>("Small.txt"), nullptr);
            EXPECT_TRUE(Engine::Log::Contains("refused Small.txt"));
        } else {
            // Under the cap, the small one still loads.
            auto small = bundle->LoadAsset<Engine::TextAsset>("Small.txt");
            ASSERT_TRUE(small);
            EXPECT_EQ(small->text(), "hi");
        }
        // The same refusal doesn't throw from a request: it finishes with no asset.
        auto async = bundle->LoadAssetAsync<Engine::Prefab>("View_TProc.prefab");
        Frames(1);
        EXPECT_TRUE(async->isDone());
        EXPECT_EQ(async->asset(), nullptr);
    }
    // The same archive as written loads under the default cap.
    auto bundle = Engine::AssetBundle::LoadFromMemory(plain);
    EXPECT_TRUE(bundle->LoadAsset<Engine::Prefab>("View_TProc.prefab"));
}

// A real deflate bomb: 8 MB of zeros in a few kilobytes, ratio within what deflate allows, stopped by
// the cap; a stored entry that declares more than it holds is refused too.
TEST_F(BundleTest, ADeflateBombStopsAtTheCap) {
    const std::vector<uint8_t> zeros(8u << 20, 0);
    const auto bomb = Engine::Testing::ZipArchive({{"Bomb.txt", zeros}});
    // Below 65536 bytes for 8388608 zeros means a ratio above 128 to 1, so the archive really is
    // small against its content.
    ASSERT_LT(bomb.size(), 64u * 1024);
    auto bundle = Engine::AssetBundle::LoadFromMemory(bomb);
    ASSERT_TRUE(bundle);
    bundle->SetMaxEntryBytes(1u << 20);
    EXPECT_EQ(bundle->LoadAsset<Engine::TextAsset>("Bomb.txt"), nullptr);
    // Raising the cap on the same bundle lets the entry load, so an earlier refusal isn't
    // remembered.
    bundle->SetMaxEntryBytes(16u << 20);
    auto text = bundle->LoadAsset<Engine::TextAsset>("Bomb.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->bytes().size(), zeros.size());

    // The entry holds 6 bytes and declares 600.
    auto stored =
        Engine::AssetBundle::LoadFromMemory(DeclaringSize(StoredArchive("S.txt", BytesOf("stored")), 600));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->LoadAsset<Engine::TextAsset>("S.txt"), nullptr);
    // The same archive with its true size loads, which shows that the false size caused the
    // refusal above and not the handmade layout.
    auto honest = Engine::AssetBundle::LoadFromMemory(StoredArchive("S.txt", BytesOf("stored")));
    ASSERT_TRUE(honest);
    auto s = honest->LoadAsset<Engine::TextAsset>("S.txt");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->text(), "stored");
}

namespace {

// The CRC-32 that zip headers carry, computed bit by bit without a table. It starts from all ones
// and is inverted at the end, so empty input gives 0.
uint32_t Crc32(const std::vector<uint8_t>& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t b : bytes) {
        crc ^= b;
        // 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the constant is
        // mixed in without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Appends the low 16 bits, low byte first: 0x21 becomes 21 00. Higher bits of v are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// The low half goes first, which gives the byte order that Read32 expects.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Writes an archive of one entry: local header, name, data, directory record, name again and end
// record. The fields have no padding between them, so their order and widths are the format
// itself.
std::vector<uint8_t> StoredArchive(const std::string& name, const std::vector<uint8_t>& bytes) {
    const uint32_t crc = Crc32(bytes);
    const auto size = static_cast<uint32_t>(bytes.size());
    std::vector<uint8_t> z;
    Put32(z, 0x04034b50);
    for (uint32_t v : {20u, 0u, 0u, 0u, 0x21u})
        Put16(z, v);  // version, flags, stored, time, date
    Put32(z, crc);
    // Compressed and uncompressed size are equal, as the data is stored as it is.
    Put32(z, size);
    Put32(z, size);
    Put16(z, static_cast<uint32_t>(name.size()));
    Put16(z, 0);
    z.insert(z.end(), name.begin(), name.end());
    z.insert(z.end(), bytes.begin(), bytes.end());
    // The directory's offset, needed in the end record. For "S.txt" holding "stored" it is 30 + 5
    // + 6 = 41.
    const auto directory = static_cast<uint32_t>(z.size());
    Put32(z, 0x02014b50);
    for (uint32_t v : {20u, 20u, 0u, 0u, 0u, 0x21u})
        Put16(z, v);
    Put32(z, crc);
    Put32(z, size);
    Put32(z, size);
    for (uint32_t v : {static_cast<uint32_t>(name.size()), 0u, 0u, 0u, 0u})
        Put16(z, v);
    Put32(z, 0);  // external attributes
    Put32(z, 0);  // the local header's offset
    z.insert(z.end(), name.begin(), name.end());
    // Taken before the end record is added, which doesn't count towards the directory: 46 + 5 = 51
    // bytes for "S.txt".
    const auto directorySize = static_cast<uint32_t>(z.size()) - directory;
    Put32(z, 0x06054b50);
    // Two disk numbers of 0, then the entry count, once for this disk and once in total.
    for (uint32_t v : {0u, 0u, 1u, 1u})
        Put16(z, v);
    Put32(z, directorySize);
    Put32(z, directory);
    Put16(z, 0);
    return z;
}

}  // namespace
