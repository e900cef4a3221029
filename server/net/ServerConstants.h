#pragma once

#include <cstdint>
#include <string>

namespace Tarsil::Security::Crypto {
class Blowfish;
}

namespace Vexlo::Lotto::Data {

// Constants of the game-server protocol. Base URLs and shared keys are deployment settings (see
// Tarsil::Core::Settings): the keys have no built-in value and come from the settings file or the
// environment; the base URLs default to the addresses below.
class ServerConstants {
public:
    static constexpr const char* STATUS_OK = "ok";
    static constexpr const char* STATUS_BAD = "bad";
    static constexpr const char* SERVER_VERSION = "1.5";
    static constexpr const char* ASSET_BUNDLE_MANIFEST_VERSION = "3.4.2";

    static constexpr int32_t ERROR_CODE_NONE = 0;
    static constexpr int32_t ERROR_CODE_JSON_PARSE = -1;
    static constexpr int32_t ERROR_CODE_LOGOUT_REQUIRED = 207;
    static constexpr int32_t LOTTO_MAINTENANCE_ERROR = 102;
    static constexpr int32_t KENO_MAINTENANCE_ERROR = 104;
    static constexpr int32_t MINIPATH_IWE_ERROR = 105;
    static const int32_t KENO_CHEATING_ERROR;
    static constexpr int32_t ALREADY_PLAYED_ERROR = 309;
    static constexpr int32_t IWE_ERROR = 310;
    static constexpr int32_t LIVE_DRAWING_ERROR = 312;
    static constexpr int32_t KENO_DUPLICATE_NUMBERS_PLAYED = 315;
    static constexpr int32_t IL_20_USER_RECOGNIZED = 203;
    static constexpr int32_t IL_20_EMAIL_ACCOUNT_EXISTS = 204;
    static constexpr int32_t IL_20_SILVER_EMAIL_ACCOUNT_EXISTS = 205;
    static constexpr int32_t IL_20_AUTH_TICKET = 206;
    static constexpr int32_t IL_20_ACCOUNT_SUGGESTION = -8192;
    static constexpr int32_t IL_20_EMAIL_ACCOUNT_EXISTS_20 = -8193;
    static constexpr int32_t IL_20_ACCOUNT_MERGE = -8194;

    static constexpr const char* IL_EMAIL_ACCOUNT_EXISTS = "emailAccountExists";
    static constexpr const char* IL_SILVER_EMAIL_ACCOUNT_EXISTS = "silverEmailAccountExists";
    static constexpr const char* IL_INVALID_EMAIL = "invalidEmail";
    static constexpr const char* IM_NO_GAMES_SCHEDULED = "pathGameSchedule";
    static constexpr const char* IM_LOTTO_CARD_GAME_ERROR = "pathGame";
    static constexpr const char* IM_LOTTO_CARD_GAME_NO_INFO = "pathGameLottoCard";
    static constexpr const char* IM_AUTO_LOGIN = "autoLogin";
    static constexpr const char* IG_TICKET_IDS = "ticketIDs";

    static constexpr int32_t ACCOUNT_TYPE_VEXLO = 0;
    static constexpr int32_t ACCOUNT_TYPE_FACEBOOK = 1;
    static constexpr int32_t ACCOUNT_TYPE_GUEST = 2;
    static constexpr int32_t USER_TYPE_GUEST = 0;
    static constexpr int32_t USER_TYPE_GOLD = 1;
    static constexpr int32_t USER_TYPE_SILVER = 2;
    static constexpr int32_t USER_TYPE_MINIREG = 3;
    static constexpr int32_t USER_TYPE_FB_ONLY = 4;

    static constexpr const char* WEBVIEW_PARAM_APP_INFO = "appinfo";
    static constexpr const char* MOCK_RESPONSE_KENO_LIVE_DRAW_ERROR =
        "{\"errorCode\": 312,\"errorDescription\": \"Keno Drawing is live. No more entries allowed.\"}";

    // Game-server base URLs per environment, each ending in "/".
    static std::string ENVIRONMENT_LOCAL();
    static std::string ENVIRONMENT_DEV();
    static std::string ENVIRONMENT_STAGE();
    static std::string ENVIRONMENT_QA();
    static std::string ENVIRONMENT_PROD();
    // Slots-service base URLs per environment, each ending in "/".
    static std::string SLOT_SERVICE_ENV_QA();
    static std::string SLOT_SERVICE_ENV_STAGE();
    static std::string SLOT_SERVICE_ENV_PROD();

    // The game server's shared key (15 ASCII letters and digits) and the same key in hexadecimal;
    // the hexadecimal form defaults to the hex spelling of the plain one. Empty when not configured.
    static std::string SHARED_KEY();
    static std::string SHARED_KEY_HEX();
    static std::string SHARED_APPSFLYER_KEY();
    static std::string SHARED_APPSFLYER_KEY_HEX();

    // Blowfish keyed with the bytes that SHARED_KEY_HEX (resp. SHARED_APPSFLYER_KEY_HEX) spells, made
    // again when the setting changes. A missing or malformed key throws std::invalid_argument.
    static const Tarsil::Security::Crypto::Blowfish& RESPONSE_DECRYPT();
    static const Tarsil::Security::Crypto::Blowfish& APPSFLYER_DECRYPT();

    // The setting names behind the functions above.
    static constexpr const char* SETTING_ENVIRONMENT_LOCAL = "ServerConstants.ENVIRONMENT_LOCAL";
    static constexpr const char* SETTING_ENVIRONMENT_DEV = "ServerConstants.ENVIRONMENT_DEV";
    static constexpr const char* SETTING_ENVIRONMENT_STAGE = "ServerConstants.ENVIRONMENT_STAGE";
    static constexpr const char* SETTING_ENVIRONMENT_QA = "ServerConstants.ENVIRONMENT_QA";
    static constexpr const char* SETTING_ENVIRONMENT_PROD = "ServerConstants.ENVIRONMENT_PROD";
    static constexpr const char* SETTING_SLOT_SERVICE_ENV_QA = "ServerConstants.SLOT_SERVICE_ENV_QA";
    static constexpr const char* SETTING_SLOT_SERVICE_ENV_STAGE = "ServerConstants.SLOT_SERVICE_ENV_STAGE";
    static constexpr const char* SETTING_SLOT_SERVICE_ENV_PROD = "ServerConstants.SLOT_SERVICE_ENV_PROD";
    static constexpr const char* SETTING_SHARED_KEY = "ServerConstants.SHARED_KEY";
    static constexpr const char* SETTING_SHARED_KEY_HEX = "ServerConstants.SHARED_KEY_HEX";
    static constexpr const char* SETTING_SHARED_APPSFLYER_KEY = "ServerConstants.SHARED_APPSFLYER_KEY";
    static constexpr const char* SETTING_SHARED_APPSFLYER_KEY_HEX =
        "ServerConstants.SHARED_APPSFLYER_KEY_HEX";

    static constexpr const char* API_1_0 = "api/1.0/";
    static constexpr const char* API_1_1 = "api/1.1/";
    static constexpr const char* API_2_0 = "api/2.0/";
    static constexpr const char* URL_KENO_BASE_PATH = "api/1.0/keno/";
    static constexpr const char* URL_LOTTO_BASE_PATH = "api/1.0/lotto/";
    static constexpr const char* URL_GIFTPACK_BASE_PATH = "api/1.0/sgp/";
    static constexpr const char* URL_LOAD_SETTINGS = "api/1.0/app/config";
    static constexpr const char* URL_LOAD_GUEST_USER = "api/1.0/auth/load-guest-user";
    static constexpr const char* URL_LOAD_FACEBOOK_USER = "api/1.0/auth/load-facebook-user";
    static constexpr const char* URL_LOAD_EMAIL_USER = "api/1.0/auth/load-email-user";
    static constexpr const char* URL_LOAD_TOKEN_BALANCE = "api/1.0/auth/load-token-balance";
    static constexpr const char* URL_CONNECT_FACEBOOK = "api/1.0/auth/facebook-connect";
    static constexpr const char* URL_LOAD_BONUS_SCRATCH_GAME = "api/1.0/user/play-bonus-scratch-card";
    static constexpr const char* URL_CLAIM_DAILY_BONUS = "api/1.0/user/claim-daily-bonus";
    static constexpr const char* URL_GET_AD_PLACEMENT = "api/2.0/user/get-ad-placements";
    static constexpr const char* URL_CHECK_KENO_PATH = "api/1.0/keno/check-path";
    static constexpr const char* URL_LOAD_KENO_PATH = "api/1.0/keno/load-path";
    static constexpr const char* URL_PLAY_KENO_CARD = "api/1.0/keno/play-card";
    static constexpr const char* URL_PLAY_KENO_PATH_BONUS_GAME = "api/1.0/keno/play-bonus-game";
    static constexpr const char* URL_COMPLETE_KENO_MINI_PATH = "api/1.0/keno/complete-mini-path";
    static constexpr const char* URL_LOAD_KENO_DRAWING = "api/1.0/keno/load-drawing";
    static constexpr const char* URL_LOAD_PREVIOUS_KENO_DRAWINGS = "api/1.0/keno/load-previous-drawings";
    static constexpr const char* URL_LOAD_KENO_DID_I_WIN = "api/1.0/keno/load-did-i-win";
    static constexpr const char* URL_LOAD_PREVIOUS_KENO_DID_I_WINS = "api/1.0/keno/load-previous-did-i-wins";
    static constexpr const char* URL_LOAD_KENO_RECENT_WINNERS = "api/1.0/keno/get-winners";
    static constexpr const char* URL_LOAD_KENO_WEEKLY_ENTRIES = "api/1.0/keno/get-weekly-entries";
    static constexpr const char* URL_LOAD_KENO_LEADERBOARD = "api/1.0/keno/get-daily-leaderboad";
    static constexpr const char* URL_SPIN_SLOT_MACHINE = "api/1.0/slots/spin-machine";
    static constexpr const char* URL_GET_SLOT_MACHINE = "api/1.0/slots/get-machine";
    static constexpr const char* URL_SLOT_MACHINE_MORE_COINS = "api/1.0/slots/get-coins";
    static constexpr const char* URL_COMPLETE_SLOT_MACHINE = "api/1.0/slots/finish-machine";
    static constexpr const char* URL_SUBMIT_CASUAL_SLOT_MACHINE = "api/1.0/slots/submit-machine";
    static constexpr const char* URL_SLOT_PAYTABLE = "api/1.0/paytable-data";
    static constexpr const char* URL_CHECK_POWER_PRIZE_LOTTO_RESULTS =
        "api/1.1/lotto/show-power-prize-lotto-results";
    static constexpr const char* URL_CHECK_NON_POWER_PRIZE_LOTTO_RESULTS =
        "api/1.1/lotto/show-non-power-prize-lotto-results";
    static constexpr const char* URL_DS_CHECK_LOTTO_PATH = "api/2.0/lotto/check-lotto-path";
    static constexpr const char* URL_DS_LOAD_LOTTO_PATH = "api/2.0/lotto/load-lotto-path";
    static constexpr const char* URL_DS_PLAY_LOTTO_CARD = "api/2.0/lotto/play-lotto-card";
    static constexpr const char* URL_DS_PLAY_TILE = "api/2.0/lotto/play-tile";
    static constexpr const char* URL_APP_LOBBY_TILE_LOAD_PATH = "api/2.0/lotto/load-tile";
    static constexpr const char* URL_CLOSE_PARTIAL_WINS = "api/2.0/lotto/close-partial-wins";
    static constexpr const char* URL_CHECK_MY_NUMBERS = "api/2.0/lotto/check-my-numbers";
    static constexpr const char* URL_CHECK_MY_NUMBERS_ENTRIES = "api/2.0/lotto/check-my-numbers-tile";
    static constexpr const char* URL_LOAD_APP_LOBBY_CONTENT = "api/2.0/lotto/load-lobby";
    static constexpr const char* URL_LOAD_APP_LOBBY_LAYOUT = "api/2.0/lotto/load-lobby-layout";
    static constexpr const char* URL_LOTTO_WINNERS = "api/2.0/lotto/get-winners";
    static constexpr const char* URL_SET_VIP_ALERT_SHOWN = "api/2.0/vip/alert-shown";
    static constexpr const char* URL_REWARDED_AD_SUBMIT_WATCHED = "api/2.0/user/submit-rewarded-ad";
    static constexpr const char* URL_SET_PASSWORD = "api/2.0/auth/set-password";
    static constexpr const char* URL_SHARED_GIFT_PACK = "api/2.0/user/share-link";
    static constexpr const char* URL_DEBUG_LOG_ERROR = "debug/log-error";
    static constexpr const char* URL_REDEEM_FACEBOOK_BONUS = "redeemFacebookBonus";
    static constexpr const char* URL_REDEEM_VEXLO_BONUS = "redeemVexloBonus";
    static constexpr const char* URL_AD_NETWORK_HEARTBEAT = "adnetwork/heartbeat";
    static constexpr const char* URL_SET_TUTORIAL_FLAG = "settutorialflag";
    static constexpr const char* URL_MINI_REG_LOGIN = "mini-register";
    static constexpr const char* URL_VALIDATE_AUTH_TICKET = "validate-auth-ticket";
    static constexpr const char* URL_VEXLO_PRISMOL_LOGIN = "login";
    static constexpr const char* URL_VEXLO_PRISMOL_REGISTER = "register";
    static constexpr const char* URL_VEXLO_PRISMOL_FORGOT_PASSWORD = "forgot-password";
    static constexpr const char* URL_VEXLO_MY_ACCOUNT = "my-account";
};

}  // namespace Vexlo::Lotto::Data
