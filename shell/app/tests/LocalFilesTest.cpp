/*
 * Checks the commands that keep the player, the environment choice and the attribution record in
 * encrypted local files. The expected bytes come from the cipher library directly, so an error
 * shared by the app's Encrypt and Decrypt would still show. A test writes a file or fills the
 * pending player in AppContent, steps the runtime until the command completes, and then looks at
 * AppContent, the data folder, the log and the tracking events. These outlive a single command, so
 * loops wipe or clear the ones they check before each case. Some cases depend on the machine: one
 * needs a user other than root, another the right to mount a tmpfs.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <crypto++/blowfish.h>
#include <crypto++/modes.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "assets/caching/tests/CacheTestSupport.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"
#include "framework/core/Settings.h"
#include "framework/locale/LocaleManager.h"
#include "server/data/CopyConstants.h"
#include "server/data/EnvironmentVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/StoredAppsFlyerConversionDataVO.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/app/LoadLocalAppsFlyerDataCommand.h"
#include "shell/app/LoadLocalEnvironmentCommand.h"
#include "shell/app/LoadLocalUserDataCommand.h"
#include "shell/app/LocalFileCipher.h"
#include "shell/app/SaveLocalAppsFlyerDataCommand.h"
#include "shell/app/SaveLocalEnvironmentCommand.h"
#include "shell/app/SaveLocalUserDataCommand.h"
#include "shell/app/tests/AttributionData.h"
#include "shell/context/AppContent.h"

namespace {

using namespace Vexlo::Lotto::Command;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::App::LocalFileCipher;
namespace fs = std::filesystem;

// A key for the tests only; the app's own key is a deployment setting.
const std::string TEST_KEY = "tst-Key-7Qm2Xw9";

// Blowfish-CBC straight from the library, without the app's cipher helper: the reference the files
// are held to.
std::vector<uint8_t> ReferenceCBC(bool encrypt, const std::vector<uint8_t>& in, const std::string& key,
                                  const std::string& path) {
    const auto* k = reinterpret_cast<const CryptoPP::byte*>(key.data());
    // The cipher reads one block, 8 bytes, from here as its vector, so the path must be at least
    // that long; what follows in it has no effect.
    const auto* iv = reinterpret_cast<const CryptoPP::byte*>(path.data());
    // CBC without padding keeps the length, so the input must already be whole 8-byte blocks;
    // ReferenceFile() sees to that when it encrypts.
    std::vector<uint8_t> out(in.size());
    if (encrypt) {
        CryptoPP::CBC_Mode<CryptoPP::Blowfish>::Encryption e(k, key.size(), iv);
        e.ProcessData(out.data(), in.data(), in.size());
    } else {
        CryptoPP::CBC_Mode<CryptoPP::Blowfish>::Decryption d(k, key.size(), iv);
        d.ProcessData(out.data(), in.data(), in.size());
    }
    return out;
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Gives each test its own data folder and key, and the helpers to build, run and inspect local
// files.
class LocalFilesTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tarsil::Core::Settings::Set(LocalFileCipher::SETTING_LOCAL_FILE_KEY, TEST_KEY);
        Engine::FileSystem::SetPersistentDataPath(dir.str() + "/data");
        auto app = AppContent::Instance();
        // The manager has to exist before the next line fills it with the default texts. The
        // environment test later replaces one of them for its dialog.
        app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
        Vexlo::Lotto::Data::CopyConstants::InitDefaultCopy(app->LocaleManager);
        tracking.emplace();
    }

    // Runs the command to its end (disk jobs run on the pool); false when it never completes.
    template <typename T>
    bool Run(const std::shared_ptr<T>& command, double wallSeconds = 5.0) {
        // Shared with the callback, so a command that completes after the time limit does not
        // write to a dead local.
        auto done = std::make_shared<bool>(false);
        command->OnComplete().Add([done] { *done = true; });
        command->Execute();
        // Real time counts here because the disk jobs run on other threads. The steady clock keeps
        // the limit right even if the system time is changed.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!*done && std::chrono::steady_clock::now() < limit) {
            // Completion is waited for by stepping the runtime again and again, and the yield lets
            // the pool's threads run in between.
            Engine::Runtime::Step(0);
            std::this_thread::yield();
        }
        return *done;
    }

    std::string UserPath() const { return AppContent::Instance()->GetLocalUserDataFilePath(); }
    static void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
        Engine::Testing::WriteFile(path, bytes);
    }
    static std::vector<uint8_t> ReadFile(const std::string& path) {
        return Engine::FileSystem::ReadAllBytes(path);
    }
    // The file as the format writes it, built with the reference cipher.
    static std::vector<uint8_t> ReferenceFile(const std::string& text, const std::string& path,
                                              const std::string& key = TEST_KEY) {
        std::vector<uint8_t> plain = Bytes(text);
        // Adds one to eight zero bytes, never none: 13 becomes 13 + 8 - 5 = 16, and 16 becomes 24.
        // At least one zero therefore follows the text and marks its end.
        plain.resize(plain.size() + 8 - plain.size() % 8, 0);
        return ReferenceCBC(true, plain, key, path);
    }
    // Lists the direct entries of the data folder by name. They are sorted because a directory
    // iterator gives no fixed order, and the folder must exist, or the iterator throws.
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path() / "data"))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    Engine::Testing::TempDir dir;
    // Declared after the folder, so it is destroyed before the folder is.
    std::optional<Vexlo::Testing::TrackingRecorder> tracking;
};

}  // namespace

TEST_F(LocalFilesTest, TheFormatIsTheTextWithZeroPaddingUnderBlowfishCbcWithThePathAsVector) {
    const std::string path = UserPath();
    struct Case {
        size_t length;
        size_t fileSize;
    };
    // The sizes sit on both sides of a block boundary: 7 bytes still fit into 8 with one zero,
    // while 8 bytes need 16. The empty text gives a block of zeros.
    for (Case c : {Case{0, 8}, Case{13, 16}, Case{16, 24}, Case{7, 8}, Case{8, 16}}) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'x');
        const auto file = LocalFileCipher::Encrypt(text, path);
        ASSERT_EQ(file.size(), c.fileSize);
        EXPECT_EQ(file, ReferenceFile(text, path));
        // Both directions are checked: the reference must read what the app wrote, down to the
        // zeros after the text, and the app must read it back without them.
        std::vector<uint8_t> plain = ReferenceCBC(false, file, TEST_KEY, path);
        EXPECT_EQ(std::string(plain.begin(), plain.begin() + c.length), text);
        EXPECT_TRUE(std::all_of(plain.begin() + c.length, plain.end(), [](uint8_t b) { return b == 0; }));
        EXPECT_EQ(LocalFileCipher::Decrypt(file, path), text);
    }
    // The vector is the path's first 8 bytes: another data folder gives other bytes.
    EXPECT_NE(LocalFileCipher::Encrypt("{}", "/other/" + path), LocalFileCipher::Encrypt("{}", path));
}

TEST_F(LocalFilesTest, ThePlayerSavedIsThePlayerLoadedExceptItsSource) {
    auto app = AppContent::Instance();
    auto user = Make<Vexlo::Lotto::Data::LocalUserVO>();
    user->GMT = "G-77";
    user->EmailAddress = "player@example.com";
    user->IsMusicMuted = true;
    user->Source = "launch_url";
    app->PendingLocalLoadUserData = user;
    auto save = Make<SaveLocalUserDataCommand>();
    bool successful = false;
    // The result is read when the command reports completion. Capturing by reference works because
    // Run() below returns while these locals are still alive.
    save->OnComplete().Add([&] { successful = save->WasSuccessful; });
    ASSERT_TRUE(Run(save));
    EXPECT_TRUE(successful);

    const auto file = ReadFile(UserPath());
    ASSERT_EQ(file.size() % 8, 0u);
    const auto plain = ReferenceCBC(false, file, TEST_KEY, UserPath());
    const std::string text(plain.begin(), plain.end());
    // JSON text holds no raw zero byte, so the first one found is where the padding starts and its
    // index is the length of the JSON.
    const size_t json = text.find('\0');
    ASSERT_NE(json, std::string::npos);
    // Holds the padding to its rule from the real text: JSON of 20 bytes would have to give a file
    // of 20 + 8 - 4 = 24.
    EXPECT_EQ(file.size(), json + 8 - json % 8);
    // The record's GMT is stored under the name "UUID", so renaming the C++ member must not change
    // the key in the file.
    EXPECT_NE(text.find("\"UUID\":\"G-77\""), std::string::npos);
    // The source describes how this start got its player, so it is not written, and it is empty
    // after the load below.
    EXPECT_EQ(text.find("launch_url"), std::string::npos);

    // An empty record takes the saved one's place, so the fields below must have come from the
    // file.
    app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
    ASSERT_TRUE(Run(Make<LoadLocalUserDataCommand>()));
    EXPECT_EQ(app->PendingLocalLoadUserData->GMT, "G-77");
    EXPECT_EQ(app->PendingLocalLoadUserData->EmailAddress, "player@example.com");
    EXPECT_TRUE(app->PendingLocalLoadUserData->IsMusicMuted);
    EXPECT_EQ(app->PendingLocalLoadUserData->Source, "");
    // The list was not cleared after the save, so this also shows that saving sends no event.
    EXPECT_EQ(tracking->Events(), std::vector<std::string>{"DEBUG_LOADLOCALUSER"});
}

TEST_F(LocalFilesTest, ReadingIgnoresWhatFollowsTheJsonValue) {
    // The JSON is 14 bytes long and would normally take two zeros. With nine more it is 23, padded
    // to 24, so ten zeros follow the value and the reader must stop at its end.
    WriteFile(UserPath(), ReferenceFile(std::string(R"({"UUID":"G-5"})") + std::string(9, '\0'), UserPath()));
    ASSERT_TRUE(Run(Make<LoadLocalUserDataCommand>()));
    EXPECT_EQ(AppContent::Instance()->PendingLocalLoadUserData->GMT, "G-5");
    EXPECT_EQ(DataFiles().size(), 1u);  // readable: nothing kept aside
}

TEST_F(LocalFilesTest, AnUnreadablePlayerFileGivesAnEmptyRecordAndIsKeptAsideOnce) {
    const std::string path = UserPath();
    const std::string name = fs::path(path).filename().string();
    const std::string aside = name + LoadLocalUserDataCommand::UNREADABLE_SUFFIX;
    struct Case {
        const char* what;
        std::vector<uint8_t> file;  // empty: no file at all
        bool keptAside;
    };
    // The two good fields come before the one that fails, so a loader that filled the live record
    // as it read would leave the address and the id behind.
    const std::string halfGood =
        R"({"EmailAddress":"half@example.com","UUID":"G-9","FacebookFriendCount":"many"})";
    // The "x" at the end keeps the 60000 digits from being a number, so the error concerns a very
    // long value.
    const std::string longField =
        R"({"UUID":"G-9","FacebookFriendCount":")" + std::string(60000, '7') + "x\"}";
    // With another folder the key is right and the vector wrong, which under CBC garbles just the
    // first 8 bytes. Those are exactly {"UUID": here, so the JSON no longer parses although the
    // rest decrypts. The 13-byte file cannot be decrypted at all, as it is not a multiple of 8.
    const std::vector<Case> cases = {
        {"missing file", {}, false},
        {"another key", ReferenceFile(R"({"UUID":"G-1"})", path, "another-key-123"), true},
        {"another data folder", ReferenceFile(R"({"UUID":"G-1"})", "/elsewhere/" + path), true},
        {"not whole blocks", std::vector<uint8_t>(13, 0x41), true},
        {"fails part way", ReferenceFile(halfGood, path), true},
        // A failure whose text quotes a value of any length is still reported, and the file kept.
        {"a very long field", ReferenceFile(longField, path), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Also removes the copy kept aside by the case before, which would otherwise answer for
        // this one.
        fs::remove_all(dir.path() / "data");
        if (!c.file.empty()) WriteFile(path, c.file);
        tracking->Clear();
        Engine::Log::Clear();
        auto app = AppContent::Instance();
        auto stale = Make<Vexlo::Lotto::Data::LocalUserVO>();
        // A leftover player must not survive a failed load, nor a load that finds no file, so it
        // has to give way to an empty record in each case.
        stale->GMT = "STALE";
        app->PendingLocalLoadUserData = stale;
        ASSERT_TRUE(Run(Make<LoadLocalUserDataCommand>()));

        const auto& user = *app->PendingLocalLoadUserData;
        EXPECT_EQ(user.GMT, "");
        EXPECT_EQ(user.EmailAddress, "");
        EXPECT_EQ(user.FacebookFriendCount, 0);
        // The events are compared as a whole list, in order, so a second report of the same
        // failure would not pass as one.
        const bool unreadable = tracking->Events() ==
                                std::vector<std::string>{"DEBUG_LOADLOCALUSER", "DEBUG_UNABLETOLOADUSERDATA"};
        EXPECT_EQ(unreadable, c.keptAside);
        EXPECT_EQ(fs::exists(dir.path() / "data" / aside), c.keptAside);
        EXPECT_FALSE(Engine::Log::Contains("half@example.com"));
        // A run of 100 digits is enough to show that the long value was not copied into the log.
        EXPECT_FALSE(Engine::Log::Contains(std::string(100, '7')));
        if (!c.keptAside) continue;
        // The copy must match byte for byte, so that nothing of the unreadable file is lost when
        // the next save overwrites the original.
        EXPECT_EQ(ReadFile(dir.str() + "/data/" + aside), c.file);

        // The next save writes the player file and leaves the copy alone; a second unreadable
        // load replaces the copy rather than adding another.
        app->PendingLocalLoadUserData->GMT = "G-NEW";
        ASSERT_TRUE(Run(Make<SaveLocalUserDataCommand>()));
        EXPECT_EQ(ReadFile(dir.str() + "/data/" + aside), c.file);
        // Twelve bytes are not whole blocks, so this is unreadable again, and the different fill
        // byte tells the new copy from the old one.
        WriteFile(path, std::vector<uint8_t>(12, 0x42));
        ASSERT_TRUE(Run(Make<LoadLocalUserDataCommand>()));
        EXPECT_EQ(ReadFile(dir.str() + "/data/" + aside), std::vector<uint8_t>(12, 0x42));
        // Both names are there because this kind of failure copies the file and leaves the
        // original in place. The plain name sorts first as it is the beginning of the other.
        EXPECT_EQ(DataFiles(), (std::vector<std::string>{name, aside}));
    }
}

// Something at the player file's path that is not a readable file of its own is set aside whole with
// a warning that names the path; the start goes on as a first start, the player is saved, and the
// next start reads it without a word.
TEST_F(LocalFilesTest, WhatStandsWhereThePlayerFileBelongsIsSetAsideAndTheNextStartIsClean) {
    const std::string path = UserPath();
    const std::string aside = path + LoadLocalUserDataCommand::UNREADABLE_SUFFIX;
    struct Case {
        const char* what;
        std::function<void()> put;
        // The type expected at the aside path; it shows that the thing itself was moved, and not a
        // copy of what it leads to.
        fs::file_type asideType;
    };
    // Lies outside the data folder, so the wipe before each case leaves the targets of the links
    // alone.
    const std::string elsewhere = dir.str() + "/elsewhere";
    const std::vector<Case> cases = {
        {"a folder",
         [&] {
             fs::create_directories(path + "/inside");
             WriteFile(path + "/inside/f", Bytes("x"));
         },
         fs::file_type::directory},
        {"a link to a folder", [&] { fs::create_symlink(elsewhere, path); }, fs::file_type::symlink},
        {"a link to a player file",
         [&] {
             // Encrypted under the right key and with the player path as vector, so it would load
             // if the link were followed. The link itself is the reason to refuse it.
             WriteFile(elsewhere + "/player.dat", ReferenceFile(R"({"UUID":"G-LINKED"})", path));
             fs::create_symlink(elsewhere + "/player.dat", path);
         },
         fs::file_type::symlink},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, fs::file_type::fifo},
        {"a file it may not read",
         [&] {
             // The content is valid here as well, so the missing permission is the one thing that
             // stops the load.
             WriteFile(path, ReferenceFile(R"({"UUID":"G-LOCKED"})", path));
             fs::permissions(path, fs::perms::none);
         },
         fs::file_type::regular},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (::geteuid() == 0 && std::string(c.what) == "a file it may not read") continue;  // root reads it
        // remove_all deletes a link without following it. The folder is then made again because
        // creating a link or a FIFO does not create its parent.
        fs::remove_all(dir.path() / "data");
        fs::create_directories(dir.path() / "data");
        fs::create_directories(elsewhere);
        c.put();
        tracking->Clear();
        Engine::Log::Clear();
        auto app = AppContent::Instance();
        // Opening a FIFO for reading normally blocks until a writer comes, so this also needs the
        // load to recognise one beforehand; otherwise Run() would reach its limit and fail.
        ASSERT_TRUE(Run(Make<LoadLocalUserDataCommand>()));
        // From the second case on, the pending player still holds "G-NEW" from the round before,
        // so an empty GMT shows that the load replaced the record.
        EXPECT_EQ(app->PendingLocalLoadUserData->GMT, "");
        EXPECT_TRUE(Engine::Log::Contains(path)) << "no line names " << path;
        EXPECT_EQ(tracking->Events(),
                  (std::vector<std::string>{"DEBUG_LOADLOCALUSER", "DEBUG_UNABLETOLOADUSERDATA"}));
        // symlink_status does not follow links. The plain status would report the folder or file
        // behind a link and hide whether the link itself was moved.
        EXPECT_EQ(fs::symlink_status(aside).type(), c.asideType);

        app->PendingLocalLoadUserData->GMT = "G-NEW";
        auto save = Make<SaveLocalUserDataCommand>();
        bool saved = false;
        save->OnComplete().Add([&] { saved = save->WasSuccessful; });
        // Saving must work straight after the load, which requires the player's path to have been
        // freed.
        ASSERT_TRUE(Run(save));
        EXPECT_TRUE(saved);

        tracking->Clear();
        Engine::Log::Clear();
        app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
        ASSERT_TRUE(Run(Make<LoadLocalUserDataCommand>()));
        EXPECT_EQ(app->PendingLocalLoadUserData->GMT, "G-NEW");
        EXPECT_EQ(tracking->Events(), std::vector<std::string>{"DEBUG_LOADLOCALUSER"});
        // Any line above Info would mean that the thing set aside still troubles the second start.
        for (const auto& line : Engine::Log::Lines())
            EXPECT_EQ(line.level, Engine::LogLevel::Info) << line.text;
    }
    // What a link pointed at is not touched.
    EXPECT_EQ(fs::status(elsewhere + "/player.dat").type(), fs::file_type::regular);
}

// A field of any length, of any characters, makes a log line of a few hundred characters.
TEST_F(LocalFilesTest, AHostileFieldMakesALogLineOfAFewHundredCharacters) {
    const std::string path = UserPath();
    // Quote characters in the JSON text (escaped), as many apostrophes, as many digits.
    std::string quotes;
    // Each round adds a backslash and a quote, so the text grows to 400,000 characters and decodes
    // to 200,000 quotes. Escaping them again for a message would double the length once more, so a
    // limit must hold for the finished line.
    for (int i = 0; i < 200'000; ++i)
        quotes += "\\\"";
    for (const std::string& field : {quotes, std::string(200'000, '\''), std::string(200'000, '7') + "x"}) {
        fs::remove_all(dir.path() / "data");
        // The field is text where a number belongs, so each of the three fails to load and has its
        // value at hand for the error message.
        WriteFile(path, ReferenceFile(R"({"UUID":"G-9","FacebookFriendCount":")" + field + "\"}", path));
        Engine::Log::Clear();
        ASSERT_TRUE(Run(Make<LoadLocalUserDataCommand>()));
        bool reported = false;
        for (const auto& line : Engine::Log::Lines()) {
            // The 700 characters leave room for the path and the reason around a shortened value.
            // On failure just the first 200 are printed, to keep the test's own output short.
            EXPECT_LE(line.text.size(), 700u) << line.text.substr(0, 200);
            reported = reported || line.level == Engine::LogLevel::Error;
        }
        // Without this, a load that logged nothing would pass the length check.
        EXPECT_TRUE(reported);
    }
}

TEST_F(LocalFilesTest, AnUnsetKeyIsAClearErrorAndTheKeyNeverReachesTheLog) {
    Engine::Log::Clear();
    // A save with the key in use comes first, as that is when the key could slip into a message.
    ASSERT_TRUE(Run(Make<SaveLocalUserDataCommand>()));
    EXPECT_FALSE(Engine::Log::Contains(TEST_KEY));

    Tarsil::Core::Settings::Unset(LocalFileCipher::SETTING_LOCAL_FILE_KEY);
    // The list holds functions, not commands, so each command is made in its own round, after the
    // key has been unset.
    for (const auto& make : std::vector<std::function<std::shared_ptr<Tarsil::Command::AbstractCommand>()>>{
             [] { return Make<LoadLocalUserDataCommand>(); }, [] { return Make<SaveLocalUserDataCommand>(); },
             [] { return Make<LoadLocalAppsFlyerDataCommand>(); },
             [] { return Make<LoadLocalEnvironmentCommand>(); }}) {
        auto command = make();
        try {
            // Execute() is called directly, since the error must come out of this very call, on
            // the caller's thread, and not from a disk job later.
            command->Execute();
            ADD_FAILURE() << "no error without a key";
        } catch (const LocalFileCipher::KeyMissing& e) {
            // The message has to name the missing setting, so that whoever deploys the app knows
            // what to supply.
            EXPECT_NE(std::string(e.what()).find(LocalFileCipher::SETTING_LOCAL_FILE_KEY), std::string::npos);
        }
        // The command threw before it could complete, so the test ends its life itself.
        command->Dispose();
    }
}

TEST_F(LocalFilesTest, AFailedSaveIsReportedAndNotRetried) {
    // A regular file stands where a parent folder is needed, so the data folder cannot be created.
    // This fails for root as well, which a folder without write permission would not.
    WriteFile(dir.str() + "/blocker", Bytes("a file where the data folder should be"));
    Engine::FileSystem::SetPersistentDataPath(dir.str() + "/blocker/data");
    auto save = Make<SaveLocalUserDataCommand>();
    // Starts as true, so the false expected below has to come from the callback.
    bool successful = true;
    save->OnComplete().Add([&] { successful = save->WasSuccessful; });
    ASSERT_TRUE(Run(save));
    EXPECT_FALSE(successful);
}

TEST_F(LocalFilesTest, TheAttributionRecordIsWrittenOnlyWithAPayloadAndReadOnlyWhenItReads) {
    auto app = AppContent::Instance();
    const std::string path = app->GetLocalAppsFlyerFilePath();
    // No manager, then an empty payload: nothing is written.
    for (bool withManager : {false, true}) {
        if (withManager) Vexlo::Testing::GiveAttributionData(R"({"af_status":"Non-organic","encsso":""})");
        auto save = Make<SaveLocalAppsFlyerDataCommand>();
        ASSERT_TRUE(Run(save));
        EXPECT_FALSE(fs::exists(path));
    }
    Vexlo::Testing::GiveAttributionData(R"({"af_status":"Non-organic","encsso":"ENC-1"})");
    auto save = Make<SaveLocalAppsFlyerDataCommand>();
    bool successful = false;
    save->OnComplete().Add([&] { successful = save->WasSuccessful; });
    ASSERT_TRUE(Run(save));
    EXPECT_TRUE(successful);
    // The exact bytes show that the payload alone is stored: "af_status" was in the data given
    // above but is not in the file.
    EXPECT_EQ(ReadFile(path), ReferenceFile(R"({"ENCSSO":"ENC-1"})", path));

    ASSERT_TRUE(Run(Make<LoadLocalAppsFlyerDataCommand>()));
    EXPECT_EQ(app->StoredAppsFlyerConversionData->ENCSSO, "ENC-1");
    // An unreadable file leaves the record that was there.
    WriteFile(path, ReferenceFile("not json", path));
    ASSERT_TRUE(Run(Make<LoadLocalAppsFlyerDataCommand>()));
    // The key and the vector were right and the content was not JSON. Unlike a failed load of the
    // player, which leaves an empty record, this one keeps the record already in memory.
    EXPECT_EQ(app->StoredAppsFlyerConversionData->ENCSSO, "ENC-1");
}

TEST_F(LocalFilesTest, ASavedEnvironmentThatDiffersAsksWhichToUse) {
    auto app = AppContent::Instance();
    // A text with both placeholders, so the message checked below shows which address goes into
    // which place.
    app->LocaleManager->SetCopy(Vexlo::Lotto::Data::CopyConstants::CP_GE_ENV_CHANGE,
                                "Built for {cv_buildenv}, saved {cv_curenv}. Switch?");
    app->Environment = "http://current/";
    const std::string path = app->GetLocalEnvironmentFilePath();
    using Kind = AppContent::DialogRequest::Kind;

    // The same environment, and no file: nothing to ask.
    for (bool write : {true, false}) {
        if (write)
            WriteFile(path, ReferenceFile(R"({"Environment":"http://current/"})", path));
        else
            fs::remove(path);
        // With nothing to ask, the command must complete by itself. A dialog would leave it
        // waiting until Run() gave up.
        ASSERT_TRUE(Run(Make<LoadLocalEnvironmentCommand>()));
        EXPECT_TRUE(app->DialogRequests().empty());
    }

    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "YES" : "NO");
        app->Environment = "http://current/";
        WriteFile(path, ReferenceFile(R"({"Environment":"http://saved/"})", path));
        // The requests pile up over both rounds, so the new one is recognised by the count having
        // grown by one.
        const size_t before = app->DialogRequests().size();
        bool completed = false;
        auto load = Make<LoadLocalEnvironmentCommand>();
        load->OnComplete().Add([&] { completed = true; });
        // Run() does not fit here: the command stays open until the dialog is answered, and the
        // test has to act in between.
        load->Execute();
        RunUntilNetwork([&] { return app->DialogRequests().size() > before; }, 5);
        ASSERT_EQ(app->DialogRequests().size(), before + 1);
        const auto request = app->DialogRequests().back();
        EXPECT_EQ(request.kind, Kind::Generic);
        const auto& vo = *request.vo;
        EXPECT_EQ(vo.HeaderKey, "WARNING");
        // The first placeholder takes the environment the app is running with, the second the one
        // read from the file.
        EXPECT_EQ(vo.MessageKey, "Built for http://current/, saved http://saved/. Switch?");
        EXPECT_EQ(vo.ActionKeyOne, "Yes");
        EXPECT_EQ(vo.ActionKeyTwo, "No");
        EXPECT_FALSE(vo.ShouldShowActionBtnThree);
        EXPECT_TRUE(vo.AutoCloseActionBtnOne && vo.AutoCloseActionBtnTwo);
        // Showing the dialog is not the end; completion has to wait for one of the two callbacks,
        // called next.
        EXPECT_FALSE(completed);
        (yes ? vo.ActionCallbackOne : vo.ActionCallbackTwo)();
        RunUntilNetwork([&] { return completed; }, 5);
        EXPECT_TRUE(completed);
        // "Yes" takes over the saved environment and "No" keeps the current one.
        EXPECT_EQ(app->Environment, yes ? "http://saved/" : "http://current/");
        const std::string expected =
            yes ? R"({"Environment":"http://saved/"})" : R"({"Environment":"http://current/"})";
        // The file ends up with the chosen environment either way. After "No" it therefore matches
        // the current one, and by the first part of this test the next load has nothing to ask.
        EXPECT_EQ(ReadFile(path), ReferenceFile(expected, path));
    }
}

TEST_F(LocalFilesTest, SavingTheEnvironmentWithRestartRestartsInsteadOfCompleting) {
    auto app = AppContent::Instance();
    // The round without a restart goes first because the restart count is kept: 0 is expected
    // after it and 1 after the second.
    for (bool restart : {false, true}) {
        auto vo = Make<Vexlo::Lotto::Data::EnvironmentVO>();
        vo->Environment = "http://chosen/";
        auto save = Make<SaveLocalEnvironmentCommand>(vo, restart);
        bool completed = false, successful = false;
        save->OnComplete().Add([&] { completed = true; });
        save->Execute();
        // A restarting save does not report completion, so its disposal is the other sign that it
        // is over. Waiting for completion alone would use up the whole limit.
        RunUntilNetwork([&] { return completed || save->IsDisposed(); }, 5);
        // The test's own pointer keeps the command alive, so its result can still be read after it
        // was disposed.
        successful = save->WasSuccessful;
        EXPECT_TRUE(successful);
        EXPECT_EQ(completed, !restart);
        EXPECT_EQ(app->RestartCount(), restart ? 1 : 0);
    }
}

// A 20 GB (sparse) file where a local file belongs is never read: it is set aside whole with a warning
// that names it, the start goes on with an empty record, and the next save and load work as ever.
TEST_F(LocalFilesTest, AHugeLocalFileIsSetAsideUnreadAndTheStartGoesOn) {
    auto app = AppContent::Instance();
    struct Case {
        const char* what;
        std::string path;
        // Makes the command that reads this path, so the same checks run for all three kinds of
        // file.
        std::function<std::shared_ptr<Tarsil::Command::AbstractCommand>()> load;
    };
    const std::vector<Case> cases = {
        {"the player file", UserPath(), [] { return Make<LoadLocalUserDataCommand>(); }},
        {"the environment file", app->GetLocalEnvironmentFilePath(),
         [] { return Make<LoadLocalEnvironmentCommand>(); }},
        {"the attribution file", app->GetLocalAppsFlyerFilePath(),
         [] { return Make<LoadLocalAppsFlyerDataCommand>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir.path() / "data");
        // The wipe removed the data folder too, and open() below creates a file but not its
        // parents.
        fs::create_directories(fs::path(c.path).parent_path());
        {
            const int fd = ::open(c.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ASSERT_GE(fd, 0);
            // Sets the length without writing data, so the file takes almost no disk space. 20 <<
            // 30 is 21,474,836,480, too large for a 32-bit int, so the shift is done in off_t.
            ASSERT_EQ(::ftruncate(fd, off_t{20} << 30), 0);
            ::close(fd);
        }
        Engine::Log::Clear();
        app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
        // The time limit of Run() is part of the test, as reading and decrypting 20 GB would
        // hardly fit into five seconds.
        ASSERT_TRUE(Run(c.load()));
        EXPECT_TRUE(Engine::Log::Contains(c.path)) << "no warning names " << c.path;
        // The original is gone, so the file was moved; copying it, as is done for a small
        // unreadable player file, would mean reading all of it.
        EXPECT_FALSE(fs::exists(c.path));
        // The same suffix serves all three files, and the unchanged size shows that the file was
        // moved whole.
        EXPECT_EQ(fs::file_size(c.path + LoadLocalUserDataCommand::UNREADABLE_SUFFIX), uint64_t{20} << 30);
        EXPECT_EQ(app->PendingLocalLoadUserData->GMT, "");
    }
    // The player is saved and read back over what was set aside.
    app->PendingLocalLoadUserData->GMT = "G-AFTER";
    ASSERT_TRUE(Run(Make<SaveLocalUserDataCommand>()));
    // The record just saved is dropped from memory, so "G-AFTER" below must come from the file.
    app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
    ASSERT_TRUE(Run(Make<LoadLocalUserDataCommand>()));
    EXPECT_EQ(app->PendingLocalLoadUserData->GMT, "G-AFTER");
}

// Something put where the player file belongs during a run (a folder, with files in it) does not
// make the next save fail: the save sets it aside, as a start would, with a warning, and writes the
// player, whom the next start reads.
TEST_F(LocalFilesTest, AFolderPutWhereThePlayerFileBelongsDuringARunIsSetAsideByTheNextSave) {
    auto app = AppContent::Instance();
    const std::string path = UserPath();
    app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
    app->PendingLocalLoadUserData->GMT = "G-FIRST";
    ASSERT_TRUE(Run(Make<SaveLocalUserDataCommand>()));

    fs::remove(path);
    // Writing a file below the player's path makes that path a folder. As it is not empty, it
    // could not simply be removed or replaced by a file of the same name.
    WriteFile(path + "/inside/photo.jpg", Bytes("jpg"));
    Engine::Log::Clear();
    // A different value from the first save, so the final load cannot be satisfied by the earlier
    // player.
    app->PendingLocalLoadUserData->GMT = "G-REGISTERED";
    auto save = Make<SaveLocalUserDataCommand>();
    bool successful = false;
    save->OnComplete().Add([&] { successful = save->WasSuccessful; });
    ASSERT_TRUE(Run(save));
    EXPECT_TRUE(successful);
    // The warning gives the reason as well as the path, so the log tells what was found there.
    EXPECT_TRUE(Engine::Log::Contains(path + " is a folder")) << "no warning names " << path;
    EXPECT_TRUE(fs::is_regular_file(path));
    const std::string aside = path + LoadLocalUserDataCommand::UNREADABLE_SUFFIX;
    // The folder went aside with its contents, so nothing the user put there is lost.
    EXPECT_EQ(ReadFile(aside + "/inside/photo.jpg"), Bytes("jpg"));

    app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
    Engine::Log::Clear();
    ASSERT_TRUE(Run(Make<LoadLocalUserDataCommand>()));
    EXPECT_EQ(app->PendingLocalLoadUserData->GMT, "G-REGISTERED");
    // The next start must run without a warning, which shows that the save left nothing for it to
    // put right.
    for (const auto& line : Engine::Log::Lines())
        EXPECT_EQ(line.level, Engine::LogLevel::Info) << line.text;
}

// On a full disk a save that would write what the player file already holds counts as done, with a
// warning, and the file stays as it is; a save of anything else fails as before.
TEST_F(LocalFilesTest, ASaveOnAFullDiskOfWhatTheFileAlreadyHoldsCountsAsDone) {
    const std::string data = dir.str() + "/data";
    // Mounted over the data folder used by SetUp(), so the app's files land on a disk of 64 KiB.
    // The object must live to the end of the test, as the mount belongs to it.
    CacheTesting::ScopedTmpfs disk(data, 64 * 1024);
    // Mounting usually needs special rights, so the test is skipped and not failed where they are
    // missing.
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
    auto app = AppContent::Instance();
    app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
    app->PendingLocalLoadUserData->GMT = "G-SAVED";
    ASSERT_TRUE(Run(Make<SaveLocalUserDataCommand>()));
    // Taken while there is still room, as the bytes that both saves below must leave untouched.
    const auto saved = ReadFile(UserPath());
    {
        std::ofstream fill(data + "/fill", std::ios::binary);
        const std::vector<char> block(1024, 'f');
        // Each KiB is flushed because a buffered write would seem to succeed on a full disk. A
        // failed flush marks the stream as bad, the next write then yields false, and the loop
        // ends.
        while (fill.write(block.data(), static_cast<std::streamsize>(block.size())))
            fill.flush();
    }
    for (const std::string gmt : {"G-SAVED", "G-CHANGED"}) {
        SCOPED_TRACE(gmt);
        Engine::Log::Clear();
        app->PendingLocalLoadUserData->GMT = gmt;
        auto save = Make<SaveLocalUserDataCommand>();
        bool successful = false;
        save->OnComplete().Add([&] { successful = save->WasSuccessful; });
        ASSERT_TRUE(Run(save));
        // The unchanged player counts as saved although nothing can be written. The changed one
        // must fail, or the caller would believe that data was kept which is not on the disk.
        EXPECT_EQ(successful, gmt == "G-SAVED");
        EXPECT_EQ(Engine::Log::Contains("already holds the player"), gmt == "G-SAVED");
        // Holds for the failed save too: the old file must not be cut short or emptied before the
        // new content is safely written.
        EXPECT_EQ(ReadFile(UserPath()), saved);
    }
}
