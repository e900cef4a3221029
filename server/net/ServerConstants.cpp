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
// The cipher of a shared key, made again only when the key's settings change. The settings are
// watched on every call (they may change at any time); the key is spelled in hex only when it is new.
class CachedCipher {
public:
    CachedCipher(const char* hexName, const char* keyName) : m_HexSetting(hexName), m_KeySetting(keyName) {}

    const Tarsil::Security::Crypto::Blowfish& Get() {
        static const std::string none;
        const std::optional<std::string>& hex = m_HexSetting.Value();
        // The plain key counts only while no hex key is set.
        const std::optional<std::string>* key = hex ? nullptr : &m_KeySetting.Value();
        const std::string& plain = key && *key ? **key : none;
        if (!m_Cipher || hex != m_Hex || plain != m_Key) {
            m_Cipher.reset();
            m_Cipher.emplace(Tarsil::Security::Crypto::Blowfish::FromHexKey(hex ? *hex : Hex(plain)));
            m_Hex = hex;
            m_Key = plain;
        }
        return *m_Cipher;
    }

private:
    Settings::Watch m_HexSetting, m_KeySetting;
    std::optional<std::string> m_Hex;
    std::string m_Key;
    std::optional<Tarsil::Security::Crypto::Blowfish> m_Cipher;
};
}  // namespace

const Tarsil::Security::Crypto::Blowfish& ServerConstants::RESPONSE_DECRYPT() {
    static CachedCipher c(SETTING_SHARED_KEY_HEX, SETTING_SHARED_KEY);
    return c.Get();
}

const Tarsil::Security::Crypto::Blowfish& ServerConstants::APPSFLYER_DECRYPT() {
    static CachedCipher c(SETTING_SHARED_APPSFLYER_KEY_HEX, SETTING_SHARED_APPSFLYER_KEY);
    return c.Get();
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
    if (auto hex = Settings::Find(SETTING_SHARED_KEY_HEX)) return std::move(*hex);
    return Hex(SHARED_KEY());
}
std::string ServerConstants::SHARED_APPSFLYER_KEY() {
    return Settings::Get(SETTING_SHARED_APPSFLYER_KEY, "");
}
std::string ServerConstants::SHARED_APPSFLYER_KEY_HEX() {
    if (auto hex = Settings::Find(SETTING_SHARED_APPSFLYER_KEY_HEX)) return std::move(*hex);
    return Hex(SHARED_APPSFLYER_KEY());
}

}  // namespace Vexlo::Lotto::Data
