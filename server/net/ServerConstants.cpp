#include "server/net/ServerConstants.h"

#include <optional>

#include "framework/core/Settings.h"
#include "framework/util/Blowfish.h"

namespace Vexlo::Lotto::Data {

using Tarsil::Core::Settings;

const int32_t ServerConstants::KENO_CHEATING_ERROR = 106;

namespace {
std::string Hex(const std::string& text) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 2);
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 0xF];
    }
    return out;
}
struct CachedCipher {
    std::string hexKey;
    std::optional<Tarsil::Security::Crypto::Blowfish> cipher;

    const Tarsil::Security::Crypto::Blowfish& For(const std::string& hex) {
        if (!cipher || hexKey != hex) {
            cipher.reset();
            cipher.emplace(Tarsil::Security::Crypto::Blowfish::FromHexKey(hex));
            hexKey = hex;
        }
        return *cipher;
    }
};
}  // namespace

const Tarsil::Security::Crypto::Blowfish& ServerConstants::RESPONSE_DECRYPT() {
    static CachedCipher c;
    return c.For(SHARED_KEY_HEX());
}

const Tarsil::Security::Crypto::Blowfish& ServerConstants::APPSFLYER_DECRYPT() {
    static CachedCipher c;
    return c.For(SHARED_APPSFLYER_KEY_HEX());
}

std::string ServerConstants::ENVIRONMENT_LOCAL() {
    return Settings::Get(SETTING_ENVIRONMENT_LOCAL, "http://127.0.0.1:8642/");
}
std::string ServerConstants::ENVIRONMENT_DEV() {
    return Settings::Get(SETTING_ENVIRONMENT_DEV, "https://api-dev.vexlo.example/");
}
std::string ServerConstants::ENVIRONMENT_STAGE() {
    return Settings::Get(SETTING_ENVIRONMENT_STAGE, "https://api-stage.vexlo.example/");
}
std::string ServerConstants::ENVIRONMENT_QA() {
    return Settings::Get(SETTING_ENVIRONMENT_QA, "https://api-qa.vexlo.example/");
}
std::string ServerConstants::ENVIRONMENT_PROD() {
    return Settings::Get(SETTING_ENVIRONMENT_PROD, "https://api.vexlo.example/");
}
std::string ServerConstants::SLOT_SERVICE_ENV_QA() {
    return Settings::Get(SETTING_SLOT_SERVICE_ENV_QA, "https://slots-qa.vexlo.example/");
}
std::string ServerConstants::SLOT_SERVICE_ENV_STAGE() {
    return Settings::Get(SETTING_SLOT_SERVICE_ENV_STAGE, "https://slots-stage.vexlo.example/");
}
std::string ServerConstants::SLOT_SERVICE_ENV_PROD() {
    return Settings::Get(SETTING_SLOT_SERVICE_ENV_PROD, "https://slots.vexlo.example/");
}

std::string ServerConstants::SHARED_KEY() {
    return Settings::Get(SETTING_SHARED_KEY, "");
}
std::string ServerConstants::SHARED_KEY_HEX() {
    return Settings::Get(SETTING_SHARED_KEY_HEX, Hex(SHARED_KEY()));
}
std::string ServerConstants::SHARED_APPSFLYER_KEY() {
    return Settings::Get(SETTING_SHARED_APPSFLYER_KEY, "");
}
std::string ServerConstants::SHARED_APPSFLYER_KEY_HEX() {
    return Settings::Get(SETTING_SHARED_APPSFLYER_KEY_HEX, Hex(SHARED_APPSFLYER_KEY()));
}

}  // namespace Vexlo::Lotto::Data
