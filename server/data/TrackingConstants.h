/*
 * Keeps the fixed texts that tracking calls send, so that callers share one spelling of each. The
 * texts are compile-time constants, and only the two service lists are built at run time. An event
 * is put together from a service list, an event name and, where needed, parameter keys. Names
 * holding the marker are templates and must have it replaced before they are sent; the others are
 * complete as they stand.
 */
#pragma once

#include <string>
#include <vector>

namespace Vexlo::Lotto::Data {

// Tracking vocabulary: service keys, event parameters, user attributes and event names.
// "{TRACKING_NAME}" in an event name is filled by the code that raises the event.
class TrackingConstants {
public:
    // Deleted because every member is static, so an instance would hold nothing.
    TrackingConstants() = delete;

    // These keys are char arrays, so == between one and another char pointer compares addresses,
    // not text. Compare through std::string, as the lists below do by holding strings.
    static constexpr char SDK_LEANPLUM[] = "sdk_leanplum";
    static constexpr char SDK_APPS_FLYER[] = "sdk_appsflyer";
    // Neither list below contains this key, so a call that uses one of those lists does not name
    // this service.
    static constexpr char SDK_GOOGLE_ANALYTICS[] = "sdk_googleanalytics";
    // The services a tracking call goes to.
    static inline const std::vector<std::string> SDK_LOTTO_SET{SDK_LEANPLUM};
    // A superset of the list above: it adds the second service and keeps the first. The lists are
    // built during static initialization, so code that runs in another file's static initializers
    // should not count on them being filled.
    static inline const std::vector<std::string> SDK_LOTTO_AF_SET{SDK_LEANPLUM, SDK_APPS_FLYER};

    // Parameter keys are sent as written, including the hyphen in "Promo-Key" and the blank in
    // "Media Source". The text cannot be derived from the constant's name.
    static constexpr char PARAM_SOURCE[] = "Source";
    static constexpr char PARAM_ERROR[] = "Error";
    static constexpr char PARAM_PROMO_KEY[] = "Promo-Key";
    static constexpr char PARAM_MEDIA_SOURCE[] = "Media Source";
    static constexpr char PARAM_CAMPAIGN[] = "Campaign";
    // The marker to search for in the templates below. Its braces are part of the text, so the
    // whole of it has to be replaced: with the name "Keno", "Gameplay_{TRACKING_NAME}_Start"
    // becomes "Gameplay_Keno_Start".
    static constexpr char TOKEN_TRACKING_NAME[] = "{TRACKING_NAME}";
    // Attribute names mostly start with "U" followed by capitalized words, but not all do:
    // "USER_IS_FACEBOOK_CONNECTED" and "LAST_POWER_NUMBER" differ. Use the constants instead of
    // building a name from the pattern.
    static constexpr char ATTR_USER_FIRST_NAME[] = "UFirstName";
    static constexpr char ATTR_USER_CURRENT_SEGMENTS[] = "UCurrentSegments";
    static constexpr char ATTR_USER_VEXLO_REG_LEVEL[] = "UVEXLORegLevel";
    static constexpr char ATTR_USER_IS_FACEBOOK_CONNECTED[] = "USER_IS_FACEBOOK_CONNECTED";
    static constexpr char ATTR_USER_DAYS_RETURNED[] = "UDaysReturnedTomorrow";
    static constexpr char ATTR_USER_LAST_POWER_NUMBER[] = "LAST_POWER_NUMBER";
    static constexpr char ATTR_USER_TOKENS[] = "UCurrentTokens";
    static constexpr char ATTR_USER_CURRENT_VEXLO_LEVEL[] = "UCurrentVEXLOLevel";
    static constexpr char ATTR_USER_GMT[] = "UGMT";
    static constexpr char ATTR_USER_CITY[] = "UCity";
    static constexpr char ATTR_USER_STATE[] = "UState";
    static constexpr char ATTR_USER_AGE[] = "UAge";
    static constexpr char ATTR_USER_GENDER[] = "UGender";
    static constexpr char ATTR_USER_BIRTHDAY[] = "UBirthday";
    static constexpr char ATTR_USER_BIRTHMONTH[] = "UBirthmonth";
    static constexpr char ATTR_USER_LASTINITIAL[] = "ULastInitial";
    static constexpr char ATTR_USER_DAYS_RETURNED_TOMORROW[] = "UDaysReturnedTomorrow";
    static constexpr char ATTR_USER_SUBSCRIPTIONS[] = "USubscriptions";
    static constexpr char ATTR_USER_OAT[] = "UOAT";
    // A template: the tile's name goes at the end, so "MAINMENU_TILE_CLICK_" is the common prefix
    // of all tile clicks.
    static constexpr char MAINMENU_TILE_CLICK[] = "MAINMENU_TILE_CLICK_{TRACKING_NAME}";
    // Complete without a replacement. The text has an underscore between MAIN and MENU that the
    // other main menu events lack, so a search for "MAINMENU_" does not find it.
    static constexpr char MAINMENU_SCRATCH_CARDS[] = "MAIN_MENU_SCRATCH_CARDS";
    static constexpr char TILE_COMPLETE_EVENT[] = "TILE_COMPLETED_{TRACKING_NAME}";
    // The two result names are in mixed case, while the matching start event further down is
    // "GP_PMGAME_START". A case-sensitive search for "GP_PMGame" finds the results but not the
    // start.
    static constexpr char GP_PMGAME_RESULT_CASH[] = "GP_PMGame_Result_Cash";
    static constexpr char GP_PMGAME_RESULT_TOKENS[] = "GP_PMGame_Result_Tokens";
    // A fixed name shared by all games, unlike the template after it. A game whose tracking name
    // was "CatchAll" would expand that template to this same text, and the two could not be told
    // apart.
    static constexpr char LOTTO_GAMEPLAY_START_CATCHALL[] = "Gameplay_CatchAll_Start";
    static constexpr char LOTTO_GAMEPLAY_START[] = "Gameplay_{TRACKING_NAME}_Start";
    // Success and failure differ only in the ending, so both must be given the same tracking name
    // for one game's submissions to be compared.
    static constexpr char LOTTO_GAMEPLAY_SUBMIT_SUCCESS[] = "Gameplay_{TRACKING_NAME}_Submit_success";
    static constexpr char LOTTO_GAMEPLAY_SUBMIT_FAIL[] = "Gameplay_{TRACKING_NAME}_Submit_fail";
    static constexpr char LOTTO_GAMEPLAY_SWEEPS_ENTERED[] = "Gameplay_{TRACKING_NAME}_Sweeps_entered";
    static constexpr char REWARDED_POPUP_DISPLAYED[] = "RewardedPopup_Displayed";
    static constexpr char REWARDED_POPUP_YES[] = "RewardedPopup_Yes";
    static constexpr char REWARDED_POPUP_NO[] = "RewardedPopup_No";

    // From here to the end each text equals its constant's name and holds no marker, so these
    // names can be sent unchanged. Keep the two equal when adding an event, so that a name seen in
    // a report can be found here.
    static constexpr char TRACKING_MANAGER_INIT[] = "TRACKING_MANAGER_INIT";
    static constexpr char FACEBOOK_INIT[] = "FACEBOOK_INIT";
    static constexpr char GOOGLE_CONVERSION_INIT[] = "GOOGLE_CONVERSION_INIT";
    // Start-up events end in either "_INIT" or "_INITIALIZE". A search for "_INIT" finds both
    // groups, while "_INITIALIZE" misses the three above.
    static constexpr char APPSFLYER_INITIALIZE[] = "APPSFLYER_INITIALIZE";
    static constexpr char APPNEXUS_INITIALIZE[] = "APPNEXUS_INITIALIZE";
    static constexpr char LEANPLUM_INITIALIZE[] = "LEANPLUM_INITIALIZE";
    static constexpr char TRUSTE_INITIALIZE[] = "TRUSTE_INITIALIZE";
    static constexpr char MOPUB_INITIALIZE[] = "MOPUB_INITIALIZE";
    static constexpr char PROMO_LAUNCH[] = "PROMO_LAUNCH";
    static constexpr char PROMO_SUCCESS[] = "PROMO_SUCCESS";
    static constexpr char PROMO_FAIL[] = "PROMO_FAIL";
    static constexpr char AUTOLOGIN_SUCCESS[] = "AUTOLOGIN_SUCCESS";
    static constexpr char AUTOLOGIN_FAIL[] = "AUTOLOGIN_FAIL";
    static constexpr char ACTIVATE_OPEN[] = "ACTIVATE_OPEN";
    static constexpr char ACTIVATE_VEXLO_SIGN_IN_TAP[] = "ACTIVATE_VEXLO_SIGN_IN_TAP";
    static constexpr char ACTIVATE_VEXLO_REGISTER_TAP[] = "ACTIVATE_VEXLO_REGISTER_TAP";
    static constexpr char ACTIVATE_VEXLOACCOUNT_FORGOTPASSWORD[] = "ACTIVATE_VEXLOACCOUNT_FORGOTPASSWORD";
    static constexpr char ACTIVATE_REGISTER_MINIREG_SUCCESS[] = "ACTIVATE_REGISTER_MINIREG_SUCCESS";
    static constexpr char ACTIVATE_SIGN_IN_SUCCESS[] = "ACTIVATE_SIGN_IN_SUCCESS";
    static constexpr char CATCHALL_VEXLOACCOUNT[] = "CATCHALL_VEXLOACCOUNT";
    static constexpr char CATCHALL_FBACCOUNT[] = "CATCHALL_FBACCOUNT";
    static constexpr char CATCHALL_REDEEM[] = "CATCHALL_REDEEM";
    static constexpr char CATCHALL_WINCASH[] = "CATCHALL_WINCASH";
    static constexpr char CATCHALL_USERREGISTERED[] = "CATCHALL_USERREGISTERED";
    static constexpr char CATCHALL_BIGWIN_TOKENS[] = "CATCHALL_BIGWIN_TOKENS";
    static constexpr char CATCHALL_LOTTOCARDCOMPLETE[] = "CATCHALL_LOTTOCARDCOMPLETE";
    static constexpr char CATCHALL_SCRATCHCARDCOMPLETE[] = "CATCHALL_SCRATCHCARDCOMPLETE";
    static constexpr char TUTORIAL_START[] = "TUTORIAL_START";
    static constexpr char TUTORIAL_COMPLETE[] = "TUTORIAL_COMPLETE";
    static constexpr char DAILYBONUS_COLLECTED[] = "DAILYBONUS_COLLECTED";
    static constexpr char MAINMENU_OPEN[] = "MAINMENU_OPEN";
    static constexpr char MAINMENU_TOKEN_EXCHANGE[] = "MAINMENU_TOKEN_EXCHANGE";
    static constexpr char MAINMENU_REWARDS[] = "MAINMENU_REWARDS";
    static constexpr char MAINMENU_HAMBURGER_TAP[] = "MAINMENU_HAMBURGER_TAP";
    static constexpr char TIMED_SCRATCH_CARD_START[] = "TIMED_SCRATCH_CARD_START";
    static constexpr char TIMED_SCRATCH_CARD_COMPLETE[] = "TIMED_SCRATCH_CARD_COMPLETE";
    static constexpr char GP_PMGAME_START[] = "GP_PMGAME_START";
    static constexpr char KENO_GAME_COMPLETE[] = "KENO_GAME_COMPLETE";
    static constexpr char KENO_GAME_SUBMITFAIL[] = "KENO_GAME_SUBMITFAIL";
    static constexpr char KENO_SELECT_IWEGAME[] = "KENO_SELECT_IWEGAME";
    // Keno events are grouped by a second prefix, such as "KENO_IWE_" or "KENO_LIVEDRAW_", so that
    // a start can be matched with its own completion.
    static constexpr char KENO_IWE_START[] = "KENO_IWE_START";
    static constexpr char KENO_IWE_COMPLETE[] = "KENO_IWE_COMPLETE";
    static constexpr char KENO_LIVEDRAW_POPUP_DISPLAYED[] = "KENO_LIVEDRAW_POPUP_DISPLAYED";
    static constexpr char KENO_LIVEDRAW_POPUP_SELECT[] = "KENO_LIVEDRAW_POPUP_SELECT";
    static constexpr char KENO_LIVEDRAW_START[] = "KENO_LIVEDRAW_START";
    static constexpr char KENO_LIVEDRAW_COMPLETE[] = "KENO_LIVEDRAW_COMPLETE";
    static constexpr char KENO_LIVEDRAW_SKIP[] = "KENO_LIVEDRAW_SKIP";
    static constexpr char KENO_DID_I_WIN_OPEN[] = "KENO_DID_I_WIN_OPEN";
    static constexpr char KENO_TOKEN_LEADERBOARD[] = "KENO_TOKEN_LEADERBOARD";
    static constexpr char KENO_WINNERS[] = "KENO_WINNERS";
    static constexpr char KENO_WEEKLY_ENTRIES[] = "KENO_WEEKLY_ENTRIES";
    static constexpr char KENO_PREVIOUS_LIVE_DRAWINGS[] = "KENO_PREVIOUS_LIVE_DRAWINGS";
    static constexpr char KENO_TIMEWASTER_START[] = "KENO_TIMEWASTER_START";
    static constexpr char KENO_TIMEWASTER_SUBMITSCORE[] = "KENO_TIMEWASTER_SUBMITSCORE";
    static constexpr char KENO_TIMEWASTER_MORECOINS[] = "KENO_TIMEWASTER_MORECOINS";
    static constexpr char CATCHALL_AD_DISPLAYED[] = "CATCHALL_AD_DISPLAYED";
    // Video and interstitial ads each have their own start, complete and error names, which keeps
    // the two kinds of ad apart.
    static constexpr char MOPUB_VIDEO_COMPLETE[] = "MOPUB_VIDEO_COMPLETE";
    static constexpr char MOPUB_VIDEO_START[] = "MOPUB_VIDEO_START";
    static constexpr char MOPUB_VIDEO_ERROR[] = "MOPUB_VIDEO_ERROR";
    static constexpr char APPNEXUS_INTERSTITIAL_START[] = "APPNEXUS_INTERSTITIAL_START";
    static constexpr char APPNEXUS_INTERSTITIAL_COMPLETE[] = "APPNEXUS_INTERSTITIAL_COMPLETE";
    static constexpr char APPNEXUS_INTERSTITIAL_ERROR[] = "APPNEXUS_INTERSTITIAL_ERROR";
    static constexpr char DEEPLINKADSHOWN[] = "DEEPLINKADSHOWN";
    static constexpr char CRITICAL_ERROR[] = "CRITICAL_ERROR";
    static constexpr char NOINTERNET_SHOWN[] = "NOINTERNET_SHOWN";
    static constexpr char DEBUG_LOADING_COMPLETE[] = "DEBUG_LOADING_COMPLETE";
    static constexpr char DEBUG_LOADING_ERROR[] = "DEBUG_LOADING_ERROR";
    // The name carries no amount, so a progress value has to travel beside it, not inside it.
    static constexpr char DEBUG_LOADING_PROGRESS[] = "DEBUG_LOADING_PROGRESS";
    static constexpr char DEBUG_LOADING_START[] = "DEBUG_LOADING_START";
    static constexpr char DEBUG_LOADLOCALUSER[] = "DEBUG_LOADLOCALUSER";
    static constexpr char DEBUG_LOADMAINSCENE[] = "DEBUG_LOADMAINSCENE";
    static constexpr char DEBUG_LOTTOPATH_ERROR[] = "DEBUG_LOTTOPATH_ERROR";
    static constexpr char DEBUG_LOTTOPATHGAME_ERROR[] = "DEBUG_LOTTOPATHGAME_ERROR";
    static constexpr char DEBUG_CHECK_BUILD_NUMBERS[] = "DEBUG_CHECK_BUILD_NUMBERS";
    static constexpr char DEBUG_UNABLETOLOADUSERDATA[] = "DEBUG_UNABLETOLOADUSERDATA";
    static constexpr char SPG_GIFTEE_PLAY[] = "SPG_GIFTEE_PLAY";
    static constexpr char SGP_FB_SHARED[] = "SGP_FB_SHARED";
    static constexpr char SGP_TW_SHARED[] = "SGP_TW_SHARED";
    static constexpr char GIFT_PACK_LOBBY_OPEN[] = "GIFT_PACK_LOBBY_OPEN";
    static constexpr char APP_LOBBY_LOAD[] = "APP_LOBBY_LOAD";
};

}  // namespace Vexlo::Lotto::Data
