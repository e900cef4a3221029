#include <gtest/gtest.h>

#include <string>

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

}  // namespace
