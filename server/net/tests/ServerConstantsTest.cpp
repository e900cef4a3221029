#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "framework/core/Settings.h"
#include "framework/util/Blowfish.h"
#include "server/net/ServerConstants.h"

using Tarsil::Core::Settings;
using Vexlo::Lotto::Data::ServerConstants;

namespace {

class ServerConstantsTest : public Engine::Testing::EngineTest {};

TEST_F(ServerConstantsTest, BaseUrlsAreSettingsEndingInASlash) {
    const std::string local = ServerConstants::ENVIRONMENT_LOCAL();
    EXPECT_EQ(local.rfind("http://127.0.0.1:", 0), 0u) << "the local server is plain HTTP on loopback";
    for (const std::string& url :
         {ServerConstants::ENVIRONMENT_LOCAL(), ServerConstants::ENVIRONMENT_DEV(),
          ServerConstants::ENVIRONMENT_STAGE(), ServerConstants::ENVIRONMENT_QA(),
          ServerConstants::ENVIRONMENT_PROD(), ServerConstants::SLOT_SERVICE_ENV_QA(),
          ServerConstants::SLOT_SERVICE_ENV_STAGE(), ServerConstants::SLOT_SERVICE_ENV_PROD()}) {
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
    EXPECT_EQ(ServerConstants::SHARED_KEY_HEX(), "417A3039");
    Settings::Set(ServerConstants::SETTING_SHARED_KEY_HEX, "00FF");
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
        EXPECT_EQ(ServerConstants::RESPONSE_DECRYPT().Encrypt_ECB(block),
                  Blowfish::FromHexKey(hex).Encrypt_ECB(block))
            << step.setting << " = " << (step.value ? step.value : "none");
    }
    EXPECT_EQ(ServerConstants::APPSFLYER_DECRYPT().Encrypt_ECB(block),
              Blowfish::FromHexKey("456C73657768657265").Encrypt_ECB(block));
}

}  // namespace
