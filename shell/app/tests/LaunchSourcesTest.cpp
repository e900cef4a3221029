/*
 * Checks how two launch sources, an encrypted sign-on payload in the attribution data and a launch
 * link, become the pending player held by the AppContent singleton. Each payload is encoded here
 * with the cipher library itself, so the command's decoding is held to an independent encoder. A
 * test places a pending player and a payload or link, runs the command until it completes, then
 * compares AppContent, the log, the tracking deliveries and the promo queue. Settings and
 * AppContent carry over from one loop round to the next, so the loops put them back first.
 */
#include <gtest/gtest.h>

#include <crypto++/base64.h>
#include <crypto++/blowfish.h>
#include <crypto++/filters.h>
#include <crypto++/modes.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/promo/PromoUtil.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "framework/core/LaunchURLUtil.h"
#include "framework/core/Settings.h"
#include "server/data/LocalUserVO.h"
#include "server/data/StoredAppsFlyerConversionDataVO.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/app/HandleAppsFlyerENCSSOCommand.h"
#include "shell/app/HandleLaunchURLLoginCommand.h"
#include "shell/app/LoadLocalUserDataCommand.h"
#include "shell/app/LocalFileCipher.h"
#include "shell/app/tests/AttributionData.h"
#include "shell/context/AppContent.h"

namespace {

using namespace Vexlo::Lotto::Command;
using Vexlo::Common::Promo::PromoUtil;
using Vexlo::Lotto::AppContent;
using Vexlo::Testing::TrackingRecorder;

// Keys for the tests only (21 bytes, as the deployment's); the app's are settings.
const std::string PAYLOAD_KEY = "tst-21-byte-key-9QzXw";
// As long as PAYLOAD_KEY and different in its last five bytes, so a payload under it fails for the
// key's value and not for its length.
const std::string OTHER_KEY = "tst-21-byte-key-0AbCd";

// Strips every trailing "=", so "QUI=" becomes "QUI". The test for empty comes first because
// back() on an empty string is undefined.
std::string Unpadded(std::string text) {
    while (!text.empty() && text.back() == '=')
        text.pop_back();
    return text;
}

std::string ReferenceBase64(const std::string& bytes) {
    std::string out;
    // Passing true pumps all the input through within the constructor, so out is complete when
    // this statement ends. The false turns off line breaks, and each filter owns the one attached
    // to it, so nothing is deleted here.
    CryptoPP::StringSource(bytes, true, new CryptoPP::Base64Encoder(new CryptoPP::StringSink(out), false));
    return out;
}

// The sign-on payload as the attribution side builds it, straight from the cipher library: the text
// zero-padded to whole blocks, Blowfish-ECB, then Base64 twice, each without its "=" padding.
std::string Payload(const std::string& text, const std::string& key = PAYLOAD_KEY) {
    std::string plain = text;
    // Rounds up to a multiple of 8: a text of 29 bytes gives (29 + 7) / 8 * 8 = 32, three of them
    // zero. A text that already fills its blocks gets no padding, unlike the local files, which
    // then take a whole extra block.
    plain.resize((plain.size() + 7) / 8 * 8, '\0');
    std::string cipher(plain.size(), '\0');
    CryptoPP::ECB_Mode<CryptoPP::Blowfish>::Encryption e(reinterpret_cast<const CryptoPP::byte*>(key.data()),
                                                         key.size());
    e.ProcessData(reinterpret_cast<CryptoPP::byte*>(cipher.data()),
                  reinterpret_cast<const CryptoPP::byte*>(plain.data()), plain.size());
    // The inner padding has to go before the outer pass, or it would be encoded as data. 32 cipher
    // bytes give 44 characters, 43 without "=", and those give 60 characters, 58 without "==".
    return Unpadded(ReferenceBase64(Unpadded(ReferenceBase64(cipher))));
}

class LaunchSourcesTest : public Engine::Testing::EngineTest {
protected:
    // The base set-up runs first. The data path points into this test's own temporary folder, and
    // the player kept at the end gives Pending() something to dereference.
    void SetUp() override {
        EngineTest::SetUp();
        Tarsil::Core::Settings::Set(Vexlo::Lotto::App::LocalFileCipher::SETTING_LOCAL_FILE_KEY,
                                    "tst-Key-7Qm2Xw9");
        Tarsil::Core::Settings::Set(HandleAppsFlyerENCSSOCommand::SETTING_PAYLOAD_KEY, PAYLOAD_KEY);
        Engine::FileSystem::SetPersistentDataPath(dir.str() + "/data");
        tracking.emplace();
        Keep(Make<Vexlo::Lotto::Data::LocalUserVO>());
    }

    template <typename T>
    bool Run(const std::shared_ptr<T>& command) {
        // The flag is shared with the callback, so it stays valid even if the command completes
        // after this method has given up. The callback is added before Execute() so that a command
        // completing at once is noticed too.
        auto done = std::make_shared<bool>(false);
        command->OnComplete().Add([done] { *done = true; });
        command->Execute();
        RunUntilNetwork([done] { return *done; }, 5);
        return *done;
    }
    // The pending player the app starts from.
    static std::shared_ptr<Vexlo::Lotto::Data::LocalUserVO> Keep(
        std::shared_ptr<Vexlo::Lotto::Data::LocalUserVO> user) {
        AppContent::Instance()->PendingLocalLoadUserData = user;
        return user;
    }
    static const Vexlo::Lotto::Data::LocalUserVO& Pending() {
        return *AppContent::Instance()->PendingLocalLoadUserData;
    }
    // The payload goes into the JSON unescaped, so it must hold no quotes or backslashes; Base64
    // text has neither.
    static void GivePayload(const std::string& payload) {
        Vexlo::Testing::GiveAttributionData(R"({"af_status":"Non-organic","encsso":")" + payload + R"("})");
    }
    static void ExpectLogFree(const std::vector<std::string>& secrets) {
        for (const auto& secret : secrets)
            EXPECT_FALSE(Engine::Log::Contains(secret)) << secret;
    }

    Engine::Testing::TempDir dir;
    // Optional because it is built in SetUp(), after the base's set-up, and not together with the
    // fixture.
    std::optional<TrackingRecorder> tracking;
};

}  // namespace

TEST_F(LaunchSourcesTest, ASignOnPayloadNamingAPlayerBecomesThePendingPlayer) {
    struct Case {
        const char* text;
        std::string gmt, email, hash;
    };
    for (const Case& c : std::vector<Case>{
             {"gmt=G-AF&email=af@example.com", "G-AF", "af@example.com", ""},
             // Zero bytes after the text, "?" first, the short names, a hash, a pair without "=".
             {"?e=G-2&em=two@example.com&emh=H-2&flag", "G-2", "two@example.com", "H-2"},
             {"gmt=G-3&emh=H%403", "G-3", "", "H%403"},
         }) {
        SCOPED_TRACE(c.text);
        auto before = Keep(Make<Vexlo::Lotto::Data::LocalUserVO>());
        before->GMT = "G-3";  // a changed payload counts even for the same player
        GivePayload(Payload(c.text));
        Engine::Log::Clear();
        ASSERT_TRUE(Run(Make<HandleAppsFlyerENCSSOCommand>()));
        // Compares pointers: the command must put a new record in place, not edit the one it
        // found.
        EXPECT_NE(AppContent::Instance()->PendingLocalLoadUserData, before);
        EXPECT_EQ(Pending().GMT, c.gmt);
        EXPECT_EQ(Pending().EmailAddress, c.email);
        // The hash is taken as it stands: "H%403" does not become "H@3". That case also shows that
        // a hash without an e-mail is enough to name a player.
        EXPECT_EQ(Pending().EmailHash(), c.hash);
        EXPECT_EQ(Pending().Source, "apps_flyer");
        ExpectLogFree({c.gmt, "af@example.com", "two@example.com", "H-2"});
    }
}

TEST_F(LaunchSourcesTest, APayloadThatIsNotNewDoesNotDecodeOrNamesNoWholePlayerChangesNothing) {
    // A payload that would name a whole player if it were new, so its equality with the saved one
    // is what must stop it.
    const std::string handled = Payload("gmt=G-OLD&email=old@example.com");
    struct Case {
        const char* name;
        std::string payload;
        const char* logged;  // a line the log must hold, or none
        bool keySet = true;
    };
    // The broken inner Base64 is encoded once from plain text, so the outer pass succeeds and the
    // second one meets the "!".
    const std::vector<Case> cases = {
        {"the saved payload", handled, nullptr},
        {"no payload", "", nullptr},
        {"broken outer Base64", "*not*base64*", "error base64 decoding string"},
        {"broken inner Base64", Unpadded(ReferenceBase64("inner text is no Base64!")),
         "error base64 decoding string"},
        {"no key set", Payload("gmt=G-1&email=one@example.com"), "no payload key is set", false},
        {"another key", Payload("gmt=G-1&email=one@example.com", OTHER_KEY), nullptr},
        {"no e-mail or hash", Payload("gmt=G-1"), nullptr},
        {"an empty e-mail", Payload("gmt=G-1&email="), nullptr},
        {"an empty gmt", Payload("gmt=&email=one@example.com"), nullptr},
        {"no gmt", Payload("email=one@example.com&emh=H-1"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting outlives a round, so it is set again each time; otherwise the cases after
        // "no key set" would run without a key too.
        if (c.keySet)
            Tarsil::Core::Settings::Set(HandleAppsFlyerENCSSOCommand::SETTING_PAYLOAD_KEY, PAYLOAD_KEY);
        else
            Tarsil::Core::Settings::Unset(HandleAppsFlyerENCSSOCommand::SETTING_PAYLOAD_KEY);
        auto saved = Make<Vexlo::Lotto::Data::StoredAppsFlyerConversionDataVO>();
        saved->ENCSSO = handled;
        AppContent::Instance()->StoredAppsFlyerConversionData = saved;
        auto before = Keep(Make<Vexlo::Lotto::Data::LocalUserVO>());
        before->GMT = "G-KEPT";
        GivePayload(c.payload);
        Engine::Log::Clear();
        // Every case, failures included, must still complete, as the start waits on nothing but
        // completion here.
        ASSERT_TRUE(Run(Make<HandleAppsFlyerENCSSOCommand>()));
        // The pointer shows that the record was not replaced, and the GMT below that it was not
        // edited in place.
        EXPECT_EQ(AppContent::Instance()->PendingLocalLoadUserData, before);
        EXPECT_EQ(Pending().GMT, "G-KEPT");
        // A null here demands no particular line; it does not say that the log is empty.
        if (c.logged) {
            EXPECT_TRUE(Engine::Log::Contains(c.logged));
        }
        ExpectLogFree({"G-1", "one@example.com", PAYLOAD_KEY});
    }
}

TEST(SignOnPayloadDecoding, PaddingIsOptionalAndPairsSplitAsTheirPatternSays) {
    // 10 characters take two "=", 12 none.
    EXPECT_EQ(HandleAppsFlyerENCSSOCommand::Base64Decode("QUJDREVGRw"), "ABCDEFG");
    EXPECT_EQ(HandleAppsFlyerENCSSOCommand::Base64Decode("QUJDREVGR0hJ"), "ABCDEFGHI");
    // Three characters carry 18 bits: two bytes, with the last two bits dropped. The byte form
    // must keep the leading zero byte.
    EXPECT_EQ(HandleAppsFlyerENCSSOCommand::Base64DecodeBytes("AAE"), (std::vector<uint8_t>{0, 1}));
    // One character outside the alphabet voids the whole result; the part before it is not
    // returned.
    EXPECT_EQ(HandleAppsFlyerENCSSOCommand::Base64Decode("QU*D"), std::nullopt);
    // The leading "?" is dropped, a pair splits at its first "=", "%2B" is left undecoded, a name
    // without "=" gets an empty value, and the first of two equal names wins.
    EXPECT_EQ(HandleAppsFlyerENCSSOCommand::ParsePairs("?gmt=G%2B1&flag&email=a=b&gmt=second"),
              (std::map<std::string, std::string>{{"gmt", "G%2B1"}, {"flag", ""}, {"email", "a=b"}}));
}

TEST_F(LaunchSourcesTest, ALaunchLinkQueuesItsPromoKeyOnceAndSavesThePlayerItNames) {
    Tarsil::DeepLink::LaunchURLUtil::OverrideWithFakedLaunchURL(
        "lotto://open/promo?promo-key=SPRING&gmt=G-LINK&email=link@example.com");
    Engine::Log::Clear();
    ASSERT_TRUE(Run(Make<HandleLaunchURLLoginCommand>()));
    EXPECT_EQ(Pending().GMT, "G-LINK");
    EXPECT_EQ(Pending().EmailAddress, "link@example.com");
    EXPECT_EQ(Pending().Source, "launch_url");
    EXPECT_EQ(std::vector<std::string>(PromoUtil::sz_PendingPromo.begin(), PromoUtil::sz_PendingPromo.end()),
              std::vector<std::string>{"SPRING"});
    // The whole list is compared, so a second delivery would fail too. Names match exactly,
    // including the space that ends "Campaign ".
    EXPECT_EQ(tracking->Deliveries(),
              (std::vector<TrackingRecorder::Delivery>{{"sdk_leanplum",
                                                        "PROMO_LAUNCH",
                                                        {{"Promo-Key", "SPRING"},
                                                         {"Media-Source", ""},
                                                         {"Campaign ", ""},
                                                         {"UserState", "Unrecognized"}},
                                                        true}}));
    // The line lists the parameter names in sorted order, not in the link's order, and leaves out
    // their values.
    EXPECT_TRUE(Engine::Log::Contains("Launch URL is lotto://open/promo (parameters email, gmt, promo-key)"));
    ExpectLogFree({"G-LINK", "link@example.com"});

    // The same link again (a resume): the key is pending and the player is the pending one.
    auto kept = AppContent::Instance()->PendingLocalLoadUserData;
    ASSERT_TRUE(Run(Make<HandleLaunchURLLoginCommand>()));
    EXPECT_EQ(tracking->Deliveries().size(), 1u);
    EXPECT_EQ(PromoUtil::sz_PendingPromo.size(), 1u);
    // The same pointer as before, so naming the pending player again does not even swap in an
    // equal record.
    EXPECT_EQ(AppContent::Instance()->PendingLocalLoadUserData, kept);

    // What was saved is that player.
    Keep(Make<Vexlo::Lotto::Data::LocalUserVO>());
    // The pending player was emptied just above, so the values below can come from nowhere but the
    // file.
    ASSERT_TRUE(Run(Make<LoadLocalUserDataCommand>()));
    EXPECT_EQ(Pending().GMT, "G-LINK");
    EXPECT_EQ(Pending().EmailAddress, "link@example.com");
}

TEST_F(LaunchSourcesTest, WithoutALaunchLinkThereIsNoPlayerNoKeyAndNoSave) {
    auto before = AppContent::Instance()->PendingLocalLoadUserData;
    ASSERT_TRUE(Run(Make<HandleLaunchURLLoginCommand>()));
    EXPECT_EQ(AppContent::Instance()->PendingLocalLoadUserData, before);
    EXPECT_TRUE(PromoUtil::sz_PendingPromo.empty());
    EXPECT_TRUE(tracking->Deliveries().empty());
    // The data folder lies in a fresh temporary folder, so a file here could only have been
    // written during this test.
    EXPECT_FALSE(std::filesystem::exists(AppContent::Instance()->GetLocalUserDataFilePath()));
}
