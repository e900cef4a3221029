/*
 * Checks the server's settings: base URLs, the shared keys in plain and hex form, and the ciphers
 * made from them. A hex key that is set wins; otherwise the hex form is derived from the plain
 * key, and with neither there is no cipher. Ciphers are kept between calls, so the later tests
 * change the key's source step by step and compare the encryption of one fixed block with that of
 * a cipher built directly from the expected hex.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "framework/core/Settings.h"
#include "framework/util/Blowfish.h"
#include "server/net/ServerConstants.h"

using Tarsil::Core::Settings;
using Vexlo::Lotto::Data::ServerConstants;

namespace {

// The tests expect to start without any key configured, so settings made by one must not be left
// for the next.
class ServerConstantsTest : public Engine::Testing::EngineTest {};

TEST_F(ServerConstantsTest, BaseUrlsAreSettingsEndingInASlash) {
    const std::string local = ServerConstants::ENVIRONMENT_LOCAL();
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // "begins with".
    EXPECT_EQ(local.rfind("http://127.0.0.1:", 0), 0u) << "the local server is plain HTTP on loopback";
    for (const std::string& url :
         {ServerConstants::ENVIRONMENT_LOCAL(), ServerConstants::ENVIRONMENT_DEV(),
          ServerConstants::ENVIRONMENT_STAGE(), ServerConstants::ENVIRONMENT_QA(),
          ServerConstants::ENVIRONMENT_PROD(), ServerConstants::SLOT_SERVICE_ENV_QA(),
          ServerConstants::SLOT_SERVICE_ENV_STAGE(), ServerConstants::SLOT_SERVICE_ENV_PROD()}) {
        // An ASSERT rather than an EXPECT, because back() on an empty string is undefined.
        ASSERT_FALSE(url.empty());
        EXPECT_EQ(url.back(), '/') << url;
    }
    for (const std::string& url : {ServerConstants::ENVIRONMENT_DEV(), ServerConstants::ENVIRONMENT_PROD()})
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;

    Settings::Set(ServerConstants::SETTING_ENVIRONMENT_PROD, "https://elsewhere.test/");
    EXPECT_EQ(ServerConstants::ENVIRONMENT_PROD(), "https://elsewhere.test/");
}

TEST_F(ServerConstantsTest, KeysHaveNoBuiltInValueAndTheHexFormFollowsThePlainOne) {
    EXPECT_EQ(ServerConstants::SHARED_KEY(), "");
    EXPECT_EQ(ServerConstants::SHARED_KEY_HEX(), "");
    Settings::Set(ServerConstants::SETTING_SHARED_KEY, "Az09");
    // Two upper-case hex digits for each character: A is 41, z is 7A, 0 is 30 and 9 is 39.
    EXPECT_EQ(ServerConstants::SHARED_KEY_HEX(), "417A3039");
    Settings::Set(ServerConstants::SETTING_SHARED_KEY_HEX, "00FF");
    // The plain key "Az09" is still set, but an explicit hex key takes precedence and nothing is
    // derived.
    EXPECT_EQ(ServerConstants::SHARED_KEY_HEX(), "00FF");
    Settings::Set(ServerConstants::SETTING_SHARED_APPSFLYER_KEY, "k!");
    EXPECT_EQ(ServerConstants::SHARED_APPSFLYER_KEY_HEX(), "6B21");
}

TEST_F(ServerConstantsTest, ResponseCipherFollowsTheKeySetting) {
    EXPECT_THROW(ServerConstants::RESPONSE_DECRYPT(), std::invalid_argument) << "no key configured";
    const std::vector<uint8_t> block = {1, 2, 3, 4, 5, 6, 7, 8};
    Settings::Set(ServerConstants::SETTING_SHARED_KEY, "FirstKey1234567");
    const auto first = ServerConstants::RESPONSE_DECRYPT().Encrypt_ECB(block);
    EXPECT_EQ(
        first,
        Tarsil::Security::Crypto::Blowfish::FromHexKey(ServerConstants::SHARED_KEY_HEX()).Encrypt_ECB(block));
    // Changing the setting must be enough; the cipher kept for the first key may not be returned
    // again.
    Settings::Set(ServerConstants::SETTING_SHARED_KEY, "OtherKey7654321");
    EXPECT_NE(ServerConstants::RESPONSE_DECRYPT().Encrypt_ECB(block), first);
}

// The cipher is kept between calls: each change of either setting, and going back to an earlier
// key, must give the cipher of the key then in force.
TEST_F(ServerConstantsTest, KeptCiphersFollowEveryChangeOfEitherKeySetting) {
    using Blowfish = Tarsil::Security::Crypto::Blowfish;
    const std::vector<uint8_t> block = {8, 7, 6, 5, 4, 3, 2, 1};
    struct Step {
        const char* setting;
        const char* value;  // none: the setting is removed
        const char* hexInForce;
    };
    // The steps build on one another, so their order matters. The third changes the plain key
    // while a hex key hides it, so the key in force stays; the fifth removes the hex key, and that
    // plain key appears as 4967... The two neighbouring hex keys differ in their last byte only,
    // 99 against 9A, and must still give different ciphers. The last step sets the other shared
    // key, which must not disturb this one.
    const Step steps[] = {
        {ServerConstants::SETTING_SHARED_KEY, "FirstKey1234567", "46697273744B657931323334353637"},
        {ServerConstants::SETTING_SHARED_KEY_HEX, "00112233445566778899", "00112233445566778899"},
        {ServerConstants::SETTING_SHARED_KEY, "IgnoredWhileHex", "00112233445566778899"},
        {ServerConstants::SETTING_SHARED_KEY_HEX, "0011223344556677889A", "0011223344556677889A"},
        {ServerConstants::SETTING_SHARED_KEY_HEX, nullptr, "49676E6F7265645768696C65486578"},
        {ServerConstants::SETTING_SHARED_KEY, "FirstKey1234567", "46697273744B657931323334353637"},
        {ServerConstants::SETTING_SHARED_APPSFLYER_KEY, "Elsewhere", "46697273744B657931323334353637"},
    };
    for (const Step& step : steps) {
        if (step.value)
            Settings::Set(step.setting, step.value);
        else
            Settings::Unset(step.setting);
        const std::string hex = step.hexInForce;
        EXPECT_EQ(ServerConstants::SHARED_KEY_HEX(), hex)
            << step.setting << " = " << (step.value ? step.value : "none");
        // The expected cipher is made anew from the hex text, so it cannot share a mistake with
        // the kept one.
        EXPECT_EQ(ServerConstants::RESPONSE_DECRYPT().Encrypt_ECB(block),
                  Blowfish::FromHexKey(hex).Encrypt_ECB(block))
            << step.setting << " = " << (step.value ? step.value : "none");
    }
    // The last step above set this key to "Elsewhere": E is 45, l is 6C, s is 73, and so on.
    EXPECT_EQ(ServerConstants::APPSFLYER_DECRYPT().Encrypt_ECB(block),
              Blowfish::FromHexKey("456C73657768657265").Encrypt_ECB(block));
}

// The next decipher uses the key in force, wherever it comes from: the environment (read on every
// call, as it changes unannounced), the settings file, or nothing once the settings are cleared.
TEST_F(ServerConstantsTest, KeptCipherFollowsTheEnvironmentTheFileAndClearing) {
    using Blowfish = Tarsil::Security::Crypto::Blowfish;
    const std::vector<uint8_t> block = {3, 1, 4, 1, 5, 9, 2, 6};
    // Asks Settings for the variable's name, so that the test changes the very one that the lookup
    // reads.
    const std::string hexName = Settings::EnvironmentName(ServerConstants::SETTING_SHARED_KEY_HEX);
    Engine::Testing::TempDir dir;
    const std::string file = (dir.path() / "keys.json").string();
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before a later step loads it.
    std::ofstream(file) << R"({"ServerConstants.SHARED_KEY_HEX": "0F0E0D0C0B0A"})";
    struct Step {
        const char* name;
        std::function<void()> change;
        const char* hexInForce;  // none: no key, the cipher cannot be made
    };
    // Shows which source wins: a hex key that is set goes before the environment, and the
    // environment before the plain key. After the set key is removed, B1B2... is back, so it was
    // hidden and not lost. The file's hex key likewise goes before the plain key, and clearing
    // drops both.
    const Step steps[] = {
        {"plain key set", [] { Settings::Set(ServerConstants::SETTING_SHARED_KEY, "PlainKey1234567"); },
         "506C61696E4B657931323334353637"},
        {"hex key in the environment", [&] { setenv(hexName.c_str(), "A1A2A3A4A5A6", 1); }, "A1A2A3A4A5A6"},
        {"environment changed", [&] { setenv(hexName.c_str(), "B1B2B3B4B5B6", 1); }, "B1B2B3B4B5B6"},
        {"hex key set over it", [] { Settings::Set(ServerConstants::SETTING_SHARED_KEY_HEX, "C1C2C3C4"); },
         "C1C2C3C4"},
        {"hex key unset", [] { Settings::Unset(ServerConstants::SETTING_SHARED_KEY_HEX); }, "B1B2B3B4B5B6"},
        {"environment removed", [&] { unsetenv(hexName.c_str()); }, "506C61696E4B657931323334353637"},
        {"file with a hex key", [&] { ASSERT_TRUE(Settings::LoadFile(file)); }, "0F0E0D0C0B0A"},
        {"cleared", [] { Settings::Clear(); }, nullptr},
        {"plain key again", [] { Settings::Set(ServerConstants::SETTING_SHARED_KEY, "PlainKey1234567"); },
         "506C61696E4B657931323334353637"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        if (!step.hexInForce) {
            // A cipher kept from an earlier step must not be handed out once no key is in force.
            EXPECT_THROW(ServerConstants::RESPONSE_DECRYPT(), std::invalid_argument);
            continue;
        }
        EXPECT_EQ(ServerConstants::RESPONSE_DECRYPT().Encrypt_ECB(block),
                  Blowfish::FromHexKey(step.hexInForce).Encrypt_ECB(block));
    }
    // The environment belongs to the process and outlives the test, so the variable is removed
    // here whatever the steps have left.
    unsetenv(hexName.c_str());
}

}  // namespace
