/*
 * Gives the program one place for the names under which copy is stored and looked up. A caller
 * passes a CP_ constant to the locale manager to get a text and uses the CV_ names as entries of a
 * replacement table for the placeholders in that text. InitDefaultCopy puts the default English
 * texts into the manager's default locale, so it has to run before code relies on them. The keys
 * fall into two groups, with and without a default text, and a few constants have a name that
 * differs from the key they hold.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "framework/locale/StringContextualizer.h"

namespace Tarsil::Locale {
// A declaration is enough, since this header mentions the manager only inside a shared_ptr
// reference; code that calls the manager needs its full header.
class LocaleManager;
}

namespace Vexlo::Lotto::Data {

// Names of every copy key and placeholder, the default English copy, and the player-name
// replacement table. Each copy-key constant holds the key itself, which is what the locale
// manager and the server's copy use.
class CopyConstants {
public:
    // The class is a named scope for static members and is never instantiated.
    CopyConstants() = delete;

    // One default text: the key and its text.
    using DefaultCopyEntry = std::pair<std::string_view, std::string_view>;
    // Part of the type of the table, so it has to change together with the entries. An initializer
    // list with more pairs than this does not compile, while a shorter one leaves pairs of empty
    // views at the end, which would then count as entries too. The number counts table rows and
    // not constants: a key listed twice takes two rows.
    static constexpr std::size_t DEFAULT_COPY_COUNT = 620;

    // Stores every default text into the given locale manager's default locale, in table order;
    // a key listed twice keeps its later text. Throws std::invalid_argument without a manager.
    static void InitDefaultCopy(const std::shared_ptr<Tarsil::Locale::LocaleManager>& localeManager);

    // A new replacement table with the single entry cv_name -> value.
    static Tarsil::Util::StringContextualizer::LookupTable ReplaceName(const std::string& value);

    // The default texts in the order InitDefaultCopy applies them; the help-site and maker-site
    // links hold {help_site_url} and {maker_site_url}, filled from the deployment settings.
    static const std::array<DefaultCopyEntry, DEFAULT_COPY_COUNT>& DefaultCopy();

    // Copy keys with a default text.
    static constexpr char CP_KENO_DRAW_EXPIRE_HDR[] = "CP_KENO_DRAW_EXPIRE_HDR";
    // Parts of one prompt are told apart by their suffix. This group uses HDR, BDY and BTN, the
    // next one uses HEADER, MESSAGE and BTN, so a search for one spelling does not find every
    // header or body.
    static constexpr char CP_KENO_DRAW_EXPIRE_BDY[] = "CP_KENO_DRAW_EXPIRE_BDY";
    static constexpr char CP_KENO_DRAW_EXPIRE_BTN[] = "CP_KENO_DRAW_EXPIRE_BTN";
    // Like the other constants this is a char array, not a string object. Comparing two of them
    // with == compares addresses; wrap one in a string or string_view to compare the text.
    static constexpr char CP_GLOBAL_AD_FAILURE_BTN[] = "CP_GLOBAL_AD_FAILURE_BTN";
    static constexpr char CP_GLOBAL_AD_FAILURE_HEADER[] = "CP_GLOBAL_AD_FAILURE_HEADER";
    static constexpr char CP_GLOBAL_AD_FAILURE_MESSAGE[] = "CP_GLOBAL_AD_FAILURE_MESSAGE";
    // The three scratch card keys of the main menu differ by their ends, and UNLOCK_DESC and
    // UNLOCKED_DESC are only two letters apart. Both are valid keys, so a mix-up compiles and
    // shows the wrong state.
    static constexpr char CP_MAIN_MENU_SCRATCH_CARD_AMOUNT[] = "CP_MAIN_MENU_SCRATCH_CARD_AMOUNT";
    static constexpr char CP_MAIN_MENU_SCRATCH_CARD_UNLOCK_DESC[] = "CP_MAIN_MENU_SCRATCH_CARD_UNLOCK_DESC";
    static constexpr char CP_MAIN_MENU_SCRATCH_CARD_UNLOCKED_DESC[] =
        "CP_MAIN_MENU_SCRATCH_CARD_UNLOCKED_DESC";
    static constexpr char CP_MAIN_MENU_KENO_LIVE_DRAW_UNDERWAY_MESSAGE[] =
        "CP_MAIN_MENU_KENO_LIVE_DRAW_UNDERWAY_MESSAGE";
    // Tokens and cash have a key each instead of one text with a placeholder, so the two wordings
    // can be changed apart from each other.
    static constexpr char CP_MAIN_MENU_KENO_BANNER_TOKENS[] = "CP_MAIN_MENU_KENO_BANNER_TOKENS";
    static constexpr char CP_MAIN_MENU_KENO_BANNER_CASH[] = "CP_MAIN_MENU_KENO_BANNER_CASH";
    // The token form ends in TOKEN here but in TOKENS in the banner pair above, so the ending
    // cannot be built by a common rule.
    static constexpr char CP_KENO_CARDS_HEADER_LBL_TOKEN[] = "CP_KENO_CARDS_HEADER_LBL_TOKEN";
    static constexpr char CP_KENO_CARDS_HEADER_LBL_CASH[] = "CP_KENO_CARDS_HEADER_LBL_CASH";
    // Header, message and button of one group, with the button written out as BUTTON where its
    // neighbours use BTN.
    static constexpr char CP_LOGIN_NEED_RESTART_HEADER[] = "CP_LOGIN_NEED_RESTART_HEADER";
    static constexpr char CP_LOGIN_NEED_RESTART_MESSAGE[] = "CP_LOGIN_NEED_RESTART_MESSAGE";
    static constexpr char CP_LOGIN_NEED_RESTART_BUTTON[] = "CP_LOGIN_NEED_RESTART_BUTTON";
    static constexpr char CP_LOGIN_DESCRIPTION[] = "CP_LOGIN_DESCRIPTION";
    static constexpr char CP_LOGIN_FACEBOOK_BTN[] = "CP_LOGIN_FACEBOOK_BTN";
    static constexpr char CP_LOGIN_VEXLOACC_BTN[] = "CP_LOGIN_VEXLOACC_BTN";
    // The LP part is a prefix shared by the submission and already-played keys that follow; the KP
    // keys much further down are separate ones with their own texts.
    static constexpr char CP_LP_ENTRY_CONFIRMATION[] = "CP_LP_ENTRY_CONFIRMATION";
    static constexpr char CP_LP_SUBMISSION_CARDS[] = "CP_LP_SUBMISSION_CARDS";
    static constexpr char CP_LP_SUBMISSION_POWERMATCH[] = "CP_LP_SUBMISSION_POWERMATCH";
    static constexpr char CP_LP_SUBMISSION_SCRATCH[] = "CP_LP_SUBMISSION_SCRATCH";
    // Header, body and button belong together. When one of them gets a new key, the other two
    // still point to the old group in the server's copy.
    static constexpr char CP_LP_AFTER_REGISTER_ALREADY_PLAYED_HEADER[] =
        "CP_LP_AFTER_REGISTER_ALREADY_PLAYED_HEADER";
    static constexpr char CP_LP_AFTER_REGISTER_ALREADY_PLAYED_BODY[] =
        "CP_LP_AFTER_REGISTER_ALREADY_PLAYED_BODY";
    static constexpr char CP_LP_AFTER_REGISTER_ALREADY_PLAYED_BTN[] =
        "CP_LP_AFTER_REGISTER_ALREADY_PLAYED_BTN";
    // The mixed case is part of the key, and the constant repeats it exactly. Changing the case to
    // match the upper-case neighbours would make it a different key.
    static constexpr char CP_404ErrorHeader[] = "CP_404ErrorHeader";
    static constexpr char CP_404ErrorBody[] = "CP_404ErrorBody";
    // The header and body of this group have default texts, while the CP_ErrorCloseBtn and
    // CP_ErrorRestartBtn keys are declared in the group without them.
    static constexpr char CP_ErrorServerMaintenanceHeader[] = "CP_ErrorServerMaintenanceHeader";
    static constexpr char CP_ErrorServerMaintenanceBody[] = "CP_ErrorServerMaintenanceBody";
    static constexpr char CP_ERROR_LOGOUT_REQUIRED_HEADER[] = "CP_ERROR_LOGOUT_REQUIRED_HEADER";
    static constexpr char CP_ERROR_LOGOUT_REQUIRED_BODY[] = "CP_ERROR_LOGOUT_REQUIRED_BODY";
    // This key and the next give the name of a game type. The caller looks up one of them and
    // enters the result in the replacement table under CP_KENO_MAINTENANCE_GAME_TYPE, the
    // placeholder declared after the copy keys.
    static constexpr char CP_KENO_MAINTENANCE_LOTTO_GAME_TYPE[] = "CP_KENO_MAINTENANCE_LOTTO_GAME_TYPE";
    static constexpr char CP_KENO_MAINTENANCE_KENO_GAME_TYPE[] = "CP_KENO_MAINTENANCE_KENO_GAME_TYPE";
    // The lotto and keno buttons are two whole keys, so the game name in the button does not
    // depend on the game type placeholder.
    static constexpr char CP_KENO_MAINTENANCE_PLAY_LOTTO_BTN[] = "CP_KENO_MAINTENANCE_PLAY_LOTTO_BTN";
    static constexpr char CP_KENO_MAINTENANCE_PLAY_KENO_BTN[] = "CP_KENO_MAINTENANCE_PLAY_KENO_BTN";
    static constexpr char CP_KENO_MAINTENANCE_HEADER[] = "CP_KENO_MAINTENANCE_HEADER";
    static constexpr char CP_KENO_MAINTENANCE_MESSAGE[] = "CP_KENO_MAINTENANCE_MESSAGE";
    // The key is "CP_KenoDIWNoGamesAvailable" and not the name of the constant. Look for the key
    // text, not the constant, when searching the server's copy.
    static constexpr char CP_KENO_DIW_NoGamesAvailable[] = "CP_KenoDIWNoGamesAvailable";
    // Two placeholders near the end of the class have this key as the beginning of their text,
    // followed by Date and Time. They are names to be filled in, not further copy keys.
    static constexpr char CP_KenoDIWWinningNumbersTitle[] = "CP_KenoDIWWinningNumbersTitle";
    // The four keys of the keno close confirmation have default texts. The lotto cards have four
    // keys with the same endings, but those are in the group without defaults and show as the key
    // until the server's copy has them.
    static constexpr char CP_KenoCardsCloseConfirmationHeader[] = "CP_KenoCardsCloseConfirmationHeader";
    static constexpr char CP_KenoCardsCloseConfirmationBody[] = "CP_KenoCardsCloseConfirmationBody";
    static constexpr char CP_KenoCardsCloseConfirmationYesBtn[] = "CP_KenoCardsCloseConfirmationYesBtn";
    static constexpr char CP_KenoCardsCloseConfirmationNoBtn[] = "CP_KenoCardsCloseConfirmationNoBtn";
    // The prefix CP_PREVIOUS_LIVE_DRAWING_ covers the keys down to the token drawings button. The
    // CP_LIVE_DRAWING_ keys after them are a separate group, although their text is contained in
    // the end of the longer prefix.
    static constexpr char CP_PREVIOUS_LIVE_DRAWING_HEADER[] = "CP_PREVIOUS_LIVE_DRAWING_HEADER";
    static constexpr char CP_PREVIOUS_LIVE_DRAWING_SUB_HEADER[] = "CP_PREVIOUS_LIVE_DRAWING_SUB_HEADER";
    static constexpr char CP_PREVIOUS_LIVE_DRAWING_SELECT_DRAWING[] =
        "CP_PREVIOUS_LIVE_DRAWING_SELECT_DRAWING";
    static constexpr char CP_PREVIOUS_LIVE_DRAWING_BANNER_TITLE[] = "CP_PREVIOUS_LIVE_DRAWING_BANNER_TITLE";
    // Title and message for the case without wins form a pair; the plain banner title above is a
    // different key.
    static constexpr char CP_PREVIOUS_LIVE_DRAWING_NO_WINS_TITLE[] = "CP_PREVIOUS_LIVE_DRAWING_NO_WINS_TITLE";
    static constexpr char CP_PREVIOUS_LIVE_DRAWING_NO_WINS_MESSAGE[] =
        "CP_PREVIOUS_LIVE_DRAWING_NO_WINS_MESSAGE";
    // PLAYED and NOT_PLAYED are two keys, so a caller chooses by state and does not assemble the
    // text from a shared part.
    static constexpr char CP_PREVIOUS_LIVE_DRAWING_PLAYED_BTN[] = "CP_PREVIOUS_LIVE_DRAWING_PLAYED_BTN";
    static constexpr char CP_PREVIOUS_LIVE_DRAWING_NOT_PLAYED_BTN[] =
        "CP_PREVIOUS_LIVE_DRAWING_NOT_PLAYED_BTN";
    // Cash and token drawings have a button each, with the plural DRAWINGS in both keys.
    static constexpr char CP_PREVIOUS_LIVE_DRAWING_CASH_DRAWINGS_BTN[] =
        "CP_PREVIOUS_LIVE_DRAWING_CASH_DRAWINGS_BTN";
    static constexpr char CP_PREVIOUS_LIVE_DRAWING_TOKEN_DRAWINGS_BTN[] =
        "CP_PREVIOUS_LIVE_DRAWING_TOKEN_DRAWINGS_BTN";
    static constexpr char CP_LIVE_DRAWING_LEAVE[] = "CP_LIVE_DRAWING_LEAVE";
    // The short cash and token keys belong to the live drawing group and are not the button keys
    // of the previous drawings above.
    static constexpr char CP_LIVE_DRAWING_CASH[] = "CP_LIVE_DRAWING_CASH";
    static constexpr char CP_LIVE_DRAWING_TOKEN[] = "CP_LIVE_DRAWING_TOKEN";
    static constexpr char CP_LIVE_DRAWING_BANNER_TITLE[] = "CP_LIVE_DRAWING_BANNER_TITLE";
    // CP_KENO_LIVE_DRAW_ERROR_HEADER, declared at the end of this group, holds the same key. A new
    // text for the reward header therefore changes the header of the keno live-draw error prompts
    // too.
    static constexpr char CP_LIVE_DRAWING_REWARD_HEADER[] = "CP_LIVE_DRAWING_REWARD_HEADER";
    // Header and message of the help; the button with the same prefix is declared further down,
    // after the reward error keys.
    static constexpr char CP_LOTTO_CARDS_HELP_HEADER[] = "CP_LOTTO_CARDS_HELP_HEADER";
    static constexpr char CP_LOTTO_CARDS_HELP_MESSAGE[] = "CP_LOTTO_CARDS_HELP_MESSAGE";
    // The mini path keys cover header, subheader and footer, then the labels for the state and for
    // the time left.
    static constexpr char CP_MINI_PATH_HEADER[] = "CP_MINI_PATH_HEADER";
    static constexpr char CP_MINI_PATH_SUBHEADER[] = "CP_MINI_PATH_SUBHEADER";
    static constexpr char CP_MINI_PATH_FOOTER[] = "CP_MINI_PATH_FOOTER";
    static constexpr char CP_MINI_PATH_PLAYED_LBL[] = "CP_MINI_PATH_PLAYED_LBL";
    static constexpr char CP_MINI_PATH_PLAY_NOW_LBL[] = "CP_MINI_PATH_PLAY_NOW_LBL";
    static constexpr char CP_MINI_PATH_TIME_LEFT_LBL[] = "CP_MINI_PATH_TIME_LEFT_LBL";
    // The units of the time left have keys of their own, apart from the label for the time. The
    // pre-live draw screen has a second pair, so a new wording for minutes or seconds has to be
    // made in both places.
    static constexpr char CP_MINI_PATH_MINS_LBL[] = "CP_MINI_PATH_MINS_LBL";
    static constexpr char CP_MINI_PATH_SECS_LBL[] = "CP_MINI_PATH_SECS_LBL";
    static constexpr char CP_PRELIVE_DRAW_HEADER[] = "CP_PRELIVE_DRAW_HEADER";
    static constexpr char CP_PRELIVE_DRAW_SUBHEADER[] = "CP_PRELIVE_DRAW_SUBHEADER";
    // KEEP_PLAYING_HEADER is the beginning of the next key, which adds TIME. They are two texts,
    // and the shorter one does not stand in for the longer one when that is missing.
    static constexpr char CP_PRELIVE_DRAW_KEEP_PLAYING_HEADER[] = "CP_PRELIVE_DRAW_KEEP_PLAYING_HEADER";
    static constexpr char CP_PRELIVE_DRAW_KEEP_PLAYING_HEADER_TIME[] =
        "CP_PRELIVE_DRAW_KEEP_PLAYING_HEADER_TIME";
    // The timer has keys for its header, the time left and the two units, all under the same TIMER
    // prefix.
    static constexpr char CP_PRELIVE_DRAW_TIMER_HEADER[] = "CP_PRELIVE_DRAW_TIMER_HEADER";
    static constexpr char CP_PRELIVE_DRAW_TIMER_TIME_LEFT[] = "CP_PRELIVE_DRAW_TIMER_TIME_LEFT";
    static constexpr char CP_PRELIVE_DRAW_TIMER_MINS[] = "CP_PRELIVE_DRAW_TIMER_MINS";
    static constexpr char CP_PRELIVE_DRAW_TIMER_SECS[] = "CP_PRELIVE_DRAW_TIMER_SECS";
    static constexpr char CP_PRELIVE_DRAW_OR[] = "CP_PRELIVE_DRAW_OR";
    // Cash and token bars are two keys with one ending, so adding another kind of prize needs a
    // new key rather than a new placeholder value.
    static constexpr char CP_PRELIVE_DRAW_CASH_BAR[] = "CP_PRELIVE_DRAW_CASH_BAR";
    static constexpr char CP_PRELIVE_DRAW_TOKEN_BAR[] = "CP_PRELIVE_DRAW_TOKEN_BAR";
    // Header, body, sub body and button of the daily rewards on the main menu. The amounts
    // themselves are numbers in the configuration and not part of these keys.
    static constexpr char CP_MAIN_MENU_DAILY_REWARDS_HEADER[] = "CP_MAIN_MENU_DAILY_REWARDS_HEADER";
    static constexpr char CP_MAIN_MENU_DAILY_REWARDS_BODY[] = "CP_MAIN_MENU_DAILY_REWARDS_BODY";
    static constexpr char CP_MAIN_MENU_DAILY_REWARDS_SUB_BODY[] = "CP_MAIN_MENU_DAILY_REWARDS_SUB_BODY";
    static constexpr char CP_MAIN_MENU_DAILY_REWARDS_BUTTON[] = "CP_MAIN_MENU_DAILY_REWARDS_BUTTON";
    static constexpr char CP_MAIN_MENU_LOTTO_GAME_PLAY[] = "CP_MAIN_MENU_LOTTO_GAME_PLAY";
    // The token and the cash error have a header, message and submessage each, while the three
    // buttons after them carry no prize kind and serve as shared keys. A new button text therefore
    // reaches both kinds of error.
    static constexpr char CP_REWARD_ERROR_TOKENS_HEADER[] = "CP_REWARD_ERROR_TOKENS_HEADER";
    static constexpr char CP_REWARD_ERROR_TOKENS_MESSAGE[] = "CP_REWARD_ERROR_TOKENS_MESSAGE";
    static constexpr char CP_REWARD_ERROR_TOKENS_SUBMESSAGE[] = "CP_REWARD_ERROR_TOKENS_SUBMESSAGE";
    static constexpr char CP_REWARD_ERROR_CASH_HEADER[] = "CP_REWARD_ERROR_CASH_HEADER";
    static constexpr char CP_REWARD_ERROR_CASH_MESSAGE[] = "CP_REWARD_ERROR_CASH_MESSAGE";
    static constexpr char CP_REWARD_ERROR_CASH_SUBMESSAGE[] = "CP_REWARD_ERROR_CASH_SUBMESSAGE";
    static constexpr char CP_REWARD_ERROR_BUTTON_CLAIM[] = "CP_REWARD_ERROR_BUTTON_CLAIM";
    static constexpr char CP_REWARD_ERROR_BUTTON_CONTINUE[] = "CP_REWARD_ERROR_BUTTON_CONTINUE";
    static constexpr char CP_REWARD_ERROR_BUTTON_OKAY[] = "CP_REWARD_ERROR_BUTTON_OKAY";
    // Completes the help header and message declared before the mini path keys.
    static constexpr char CP_LOTTO_CARDS_HELP_BUTTON[] = "CP_LOTTO_CARDS_HELP_BUTTON";
    // The tutorial keys of the lotto cards begin here and go on in a second block after the keno
    // path registration keys. Changing the tutorial copy means checking both blocks.
    static constexpr char CP_LOTTO_CARDS_TUTORIAL_WELCOME_MESSAGE[] =
        "CP_LOTTO_CARDS_TUTORIAL_WELCOME_MESSAGE";
    // The only key of this first tutorial block that names a button; the others end in MESSAGE.
    static constexpr char CP_LOTTO_CARDS_TUTORIAL_WELCOME_BUTTON_BEGIN[] =
        "CP_LOTTO_CARDS_TUTORIAL_WELCOME_BUTTON_BEGIN";
    static constexpr char CP_LOTTO_CARDS_TUTORIAL_JACKPOT_MESSAGE[] =
        "CP_LOTTO_CARDS_TUTORIAL_JACKPOT_MESSAGE";
    static constexpr char CP_LOTTO_CARDS_TUTORIAL_QUICK_PICK_MESSAGE[] =
        "CP_LOTTO_CARDS_TUTORIAL_QUICK_PICK_MESSAGE";
    static constexpr char CP_LOTTO_CARDS_TUTORIAL_CONTINUE_MESSAGE[] =
        "CP_LOTTO_CARDS_TUTORIAL_CONTINUE_MESSAGE";
    static constexpr char CP_LOTTO_CARDS_TUTORIAL_POWER_NUMBER_MESSAGE[] =
        "CP_LOTTO_CARDS_TUTORIAL_POWER_NUMBER_MESSAGE";
    static constexpr char CP_LOTTO_CARDS_TUTORIAL_SUBMIT_MESSAGE[] = "CP_LOTTO_CARDS_TUTORIAL_SUBMIT_MESSAGE";
    // Belongs to the cash error keys above by its prefix, but it has no token counterpart: the
    // token error has a message and a submessage and no autoclaim text.
    static constexpr char CP_REWARD_ERROR_CASH_AUTOCLAIM_MESSAGE[] = "CP_REWARD_ERROR_CASH_AUTOCLAIM_MESSAGE";
    // The digits after CP_ are part of the key in this and the following groups. A key without
    // them is a different key, even if the rest of the name is equal.
    static constexpr char CP_20_PW_PROCESSING_HEADER[] = "CP_20_PW_PROCESSING_HEADER";
    static constexpr char CP_20_PW_PROCESSING_SUB_HEADER[] = "CP_20_PW_PROCESSING_SUB_HEADER";
    static constexpr char CP_20_PW_PROCESSING_BODY[] = "CP_20_PW_PROCESSING_BODY";
    static constexpr char CP_20_PW_TODAY_BODY[] = "CP_20_PW_TODAY_BODY";
    static constexpr char CP_20_PW_TODAY_BTN[] = "CP_20_PW_TODAY_BTN";
    // Power prize, mega prize and cards have separate keys under the MATCHED prefix, so each
    // result can have a wording of its own.
    static constexpr char CP_20_PW_MATCHED_POWER_PRIZE[] = "CP_20_PW_MATCHED_POWER_PRIZE";
    static constexpr char CP_20_PW_MATCHED_MEGA_PRIZE[] = "CP_20_PW_MATCHED_MEGA_PRIZE";
    static constexpr char CP_20_PW_MATCHED_CARDS[] = "CP_20_PW_MATCHED_CARDS";
    // ABOVE_HEADER, HEADER and BELOW_HEADER name three positions around one header and are three
    // separate texts.
    static constexpr char CP_20_PRELOADER_ABOVE_HEADER[] = "CP_20_PRELOADER_ABOVE_HEADER";
    static constexpr char CP_20_PRELOADER_HEADER[] = "CP_20_PRELOADER_HEADER";
    static constexpr char CP_20_PRELOADER_BELOW_HEADER[] = "CP_20_PRELOADER_BELOW_HEADER";
    // The second loading key adds INDEFINITE to the first. Use the whole key, since a search by
    // prefix finds both.
    static constexpr char CP_20_PRELOADER_LOADING[] = "CP_20_PRELOADER_LOADING";
    static constexpr char CP_20_PRELOADER_LOADING_INDEFINITE[] = "CP_20_PRELOADER_LOADING_INDEFINITE";
    // The email keys of this group go on further down with CP_20_CONFIRM_LBL, CP_20_CONFIRM_EMAIL
    // and CP_20_EMAILMISMATCH.
    static constexpr char CP_20_EMAIL_FIELD_DEF[] = "CP_20_EMAIL_FIELD_DEF";
    static constexpr char CP_20_EMAIL_CONFIRMATION_BODY[] = "CP_20_EMAIL_CONFIRMATION_BODY";
    static constexpr char CP_20_EMAIL_PLACEHOLDER_LBL[] = "CP_20_EMAIL_PLACEHOLDER_LBL";
    static constexpr char CP_20_DAILY_TOKEN_BONUS_MESSAGE[] = "CP_20_DAILY_TOKEN_BONUS_MESSAGE";
    // The variants do not have the same parts: 2X and TOKENS have a header and a message, VIP has
    // a sub header as well. Code that builds the view from a variant has to handle the missing sub
    // header.
    static constexpr char CP_20_GREAT_JOB_HEADER_2X[] = "CP_20_GREAT_JOB_HEADER_2X";
    static constexpr char CP_20_GREAT_JOB_MESSAGE_2X[] = "CP_20_GREAT_JOB_MESSAGE_2X";
    static constexpr char CP_20_GREAT_JOB_HEADER_VIP[] = "CP_20_GREAT_JOB_HEADER_VIP";
    static constexpr char CP_20_GREAT_JOB_SUB_HEADER_VIP[] = "CP_20_GREAT_JOB_SUB_HEADER_VIP";
    static constexpr char CP_20_GREAT_JOB_MESSAGE_VIP[] = "CP_20_GREAT_JOB_MESSAGE_VIP";
    static constexpr char CP_20_GREAT_JOB_HEADER_TOKENS[] = "CP_20_GREAT_JOB_HEADER_TOKENS";
    static constexpr char CP_20_GREAT_JOB_MESSAGE_TOKENS[] = "CP_20_GREAT_JOB_MESSAGE_TOKENS";
    // One disclaimer without a variant in its name, next to the three variants above.
    static constexpr char CP_20_GREAT_JOB_DISCLAIMER[] = "CP_20_GREAT_JOB_DISCLAIMER";
    static constexpr char CP_GE_HEADER[] = "CP_GE_HEADER";
    static constexpr char CP_GE_MESSAGE[] = "CP_GE_MESSAGE";
    // A close button without the GE part, placed among the GE keys. Its name is general, so a new
    // text reaches every place that uses it.
    static constexpr char CP_CLOSE_BTN[] = "CP_CLOSE_BTN";
    static constexpr char CP_GE_OOPS[] = "CP_GE_OOPS";
    static constexpr char CP_GE_PASS_REC[] = "CP_GE_PASS_REC";
    // The array ends with a zero character: "CP_GE_OK" has 8 letters and sizeof gives 9. Take the
    // length from a string_view or strlen, not from sizeof.
    static constexpr char CP_GE_OK[] = "CP_GE_OK";
    // Three separate keys; the first has no number, so a number counted from 1 cannot simply be
    // appended to get it.
    static constexpr char CP_GE_ARE_YOU_SURE[] = "CP_GE_ARE_YOU_SURE";
    static constexpr char CP_GE_ARE_YOU_SURE2[] = "CP_GE_ARE_YOU_SURE2";
    static constexpr char CP_GE_ARE_YOU_SURE3[] = "CP_GE_ARE_YOU_SURE3";
    static constexpr char CP_GE_FACEBOOK_DC[] = "CP_GE_FACEBOOK_DC";
    static constexpr char CP_GE_YES[] = "CP_GE_YES";
    static constexpr char CP_GE_NO[] = "CP_GE_NO";
    static constexpr char CP_GE_LOGOUTERROR[] = "CP_GE_LOGOUTERROR";
    // In these update keys the bare key and the one with BODY form a pair, once for REQ and once
    // for AVL. The short CP_GE_UPDATE is the beginning of all four but is a text of its own.
    static constexpr char CP_GE_UPDATE_REQ[] = "CP_GE_UPDATE_REQ";
    static constexpr char CP_GE_UPDATE_REQ_BODY[] = "CP_GE_UPDATE_REQ_BODY";
    static constexpr char CP_GE_UPDATE[] = "CP_GE_UPDATE";
    static constexpr char CP_GE_UPDATE_AVL[] = "CP_GE_UPDATE_AVL";
    static constexpr char CP_GE_UPDATE_AVL_BODY[] = "CP_GE_UPDATE_AVL_BODY";
    static constexpr char CP_GE_NO_THANKS[] = "CP_GE_NO_THANKS";
    static constexpr char CP_GE_WARNING[] = "CP_GE_WARNING";
    static constexpr char CP_GE_ENV_CHANGE[] = "CP_GE_ENV_CHANGE";
    // The whole action is written as one word inside the key, so a search for FACEBOOK_ with an
    // underscore finds a different set of keys.
    static constexpr char CP_GE_DCVEXLOFROMFACEBOOK_HEADER[] = "CP_GE_DCVEXLOFROMFACEBOOK_HEADER";
    static constexpr char CP_GE_DCVEXLOFROMFACEBOOK_BODY[] = "CP_GE_DCVEXLOFROMFACEBOOK_BODY";
    // One header and one button serve two bodies: the plain one and the one for a bet that is too
    // high.
    static constexpr char CP_GE_INSUF_COINS_HEADER[] = "CP_GE_INSUF_COINS_HEADER";
    static constexpr char CP_GE_INSUF_COINS_BODY[] = "CP_GE_INSUF_COINS_BODY";
    static constexpr char CP_GE_INSUF_COINS_BET_TOO_HIGH_BODY[] = "CP_GE_INSUF_COINS_BET_TOO_HIGH_BODY";
    static constexpr char CP_GE_INSUF_COINS_BTN[] = "CP_GE_INSUF_COINS_BTN";
    // This group has a subheader between header and body, unlike the guest mode group after it.
    static constexpr char CP_GE_NEEDINFO_HEADER[] = "CP_GE_NEEDINFO_HEADER";
    static constexpr char CP_GE_NEEDINFO_SUBHEADER[] = "CP_GE_NEEDINFO_SUBHEADER";
    static constexpr char CP_GE_NEEDINFO_BODY[] = "CP_GE_NEEDINFO_BODY";
    static constexpr char CP_GE_GUESTMODE_HEADER[] = "CP_GE_GUESTMODE_HEADER";
    static constexpr char CP_GE_GUESTMODE_BODY[] = "CP_GE_GUESTMODE_BODY";
    // Continue and cancel carry no screen name beyond the GE prefix. CP_CONTINUE_BTN further down
    // is another key, so changing one continue text leaves the other alone.
    static constexpr char CP_GE_CONTINUE[] = "CP_GE_CONTINUE";
    static constexpr char CP_GE_CANCEL[] = "CP_GE_CANCEL";
    // REG_COMP has a header and a body, and the RED keys a few lines below are a second pair with
    // their own texts. The longer key does not take over the text of the shorter one.
    static constexpr char CP_GE_VEXLO_REG_COMP_HEADER[] = "CP_GE_VEXLO_REG_COMP_HEADER";
    static constexpr char CP_GE_VEXLO_REG_COMP_BODY[] = "CP_GE_VEXLO_REG_COMP_BODY";
    static constexpr char CP_GE_VEXLO_LOGIN_HEADER[] = "CP_GE_VEXLO_LOGIN_HEADER";
    static constexpr char CP_GE_VEXLO_LOGIN_BODY[] = "CP_GE_VEXLO_LOGIN_BODY";
    static constexpr char CP_GE_VEXLO_SIGNIN[] = "CP_GE_VEXLO_SIGNIN";
    static constexpr char CP_GE_VEXLO_REGISTER[] = "CP_GE_VEXLO_REGISTER";
    static constexpr char CP_GE_VEXLO_REG_COMP_RED_HEADER[] = "CP_GE_VEXLO_REG_COMP_RED_HEADER";
    static constexpr char CP_GE_VEXLO_REG_COMP_RED_BODY[] = "CP_GE_VEXLO_REG_COMP_RED_BODY";
    // INV_EMAIL and INV_INF are single messages without a header of their own in this group.
    static constexpr char CP_GE_VEXLO_INV_EMAIL[] = "CP_GE_VEXLO_INV_EMAIL";
    static constexpr char CP_GE_VEXLO_INV_INF[] = "CP_GE_VEXLO_INV_INF";
    static constexpr char CP_GE_VEXLO_MERGED_HEADER[] = "CP_GE_VEXLO_MERGED_HEADER";
    static constexpr char CP_GE_VEXLO_MERGED_BODY[] = "CP_GE_VEXLO_MERGED_BODY";
    static constexpr char CP_GE_VEXLO_REG_FAIL[] = "CP_GE_VEXLO_REG_FAIL";
    // A general key that is not tied to the registration failure above it.
    static constexpr char CP_GE_SORRY[] = "CP_GE_SORRY";
    static constexpr char CP_GE_FB_UNV_EMAIL[] = "CP_GE_FB_UNV_EMAIL";
    static constexpr char CP_GE_FB_ALERT_HEADER[] = "CP_GE_FB_ALERT_HEADER";
    static constexpr char CP_GE_FB_MM[] = "CP_GE_FB_MM";
    // Has the ERROR prefix and no GE part although it is placed among the GE keys, so a search for
    // the GE prefix misses it.
    static constexpr char CP_ERROR_CONTACT_SUPPORT[] = "CP_ERROR_CONTACT_SUPPORT";
    static constexpr char CP_GE_FB_UNA_SIGNIN[] = "CP_GE_FB_UNA_SIGNIN";
    static constexpr char CP_GE_VEXLO_ACC_FOUND_HEADER[] = "CP_GE_VEXLO_ACC_FOUND_HEADER";
    // Two pairs that look alike: FB_VEXLO_ALREADY_LINKED and VEXLO_ACC_ALREADY_LINKED, each
    // followed by a form ending in PASS. Take care with the order of the words, as a wrong choice
    // still compiles.
    static constexpr char CP_GE_FB_VEXLO_ALREADY_LINKED[] = "CP_GE_FB_VEXLO_ALREADY_LINKED";
    static constexpr char CP_GE_FB_VEXLO_ALREADY_LINKED_PASS[] = "CP_GE_FB_VEXLO_ALREADY_LINKED_PASS";
    static constexpr char CP_GE_VEXLO_ACC_ALREADY_LINKED[] = "CP_GE_VEXLO_ACC_ALREADY_LINKED";
    static constexpr char CP_GE_VEXLO_ACC_ALREADY_LINKED_PASS[] = "CP_GE_VEXLO_ACC_ALREADY_LINKED_PASS";
    static constexpr char CP_GE_FB_INV_ID[] = "CP_GE_FB_INV_ID";
    static constexpr char CP_GE_LOGIN_AUTH[] = "CP_GE_LOGIN_AUTH";
    // The FE keys share one header, and the rest are messages for the separate failures.
    static constexpr char CP_FE_HEADER[] = "CP_FE_HEADER";
    static constexpr char CP_FE_UNABLE_TO_SAVE[] = "CP_FE_UNABLE_TO_SAVE";
    static constexpr char CP_FE_UNABLE_TO_LOGIN[] = "CP_FE_UNABLE_TO_LOGIN";
    static constexpr char CP_FE_UNABLE_TO_LOGOUT[] = "CP_FE_UNABLE_TO_LOGOUT";
    static constexpr char CP_FE_UNABLE_TO_SYNC[] = "CP_FE_UNABLE_TO_SYNC";
    static constexpr char CP_FE_OUT_OF_SYNC[] = "CP_FE_OUT_OF_SYNC";
    // One of several maintenance texts: the mixed-case server error group, the keno group and the
    // CP_MAITENANCE_ group have keys of their own.
    static constexpr char CP_FE_SERVER_MAINT[] = "CP_FE_SERVER_MAINT";
    static constexpr char CP_FE_UNABLE_TO_LOAD_ASSETS[] = "CP_FE_UNABLE_TO_LOAD_ASSETS";
    static constexpr char CP_FE_SOMETHING[] = "CP_FE_SOMETHING";
    static constexpr char CP_FE_UNABLE_TO_CONNECT[] = "CP_FE_UNABLE_TO_CONNECT";
    static constexpr char CP_FE_UNABLE_TO_LOAD_USERDATA[] = "CP_FE_UNABLE_TO_LOAD_USERDATA";
    // Back to the GE prefix after the FE group, with a header and message pair.
    static constexpr char CP_GE_NI_HEADER[] = "CP_GE_NI_HEADER";
    static constexpr char CP_GE_NI_MESSAGE[] = "CP_GE_NI_MESSAGE";
    // Cash and token drawings again have a key each. Most keys of this group hold their own name,
    // but CP_KENO_DIW_MATCHED, declared much later, holds a key that begins with CP_LIVEDRAW_.
    static constexpr char CP_KENO_DIW_CASH_DRAWING[] = "CP_KENO_DIW_CASH_DRAWING";
    static constexpr char CP_KENO_DIW_TOKEN_DRAWING[] = "CP_KENO_DIW_TOKEN_DRAWING";
    // CP_DIW_ and the check-my-numbers group have similar keys, among them another DID_NOT_PLAY.
    // They are independent, so a changed wording does not carry over.
    static constexpr char CP_KENO_DIW_DID_NOT_PLAY[] = "CP_KENO_DIW_DID_NOT_PLAY";
    static constexpr char CP_KENO_DIW_TO_BE_DRAWN[] = "CP_KENO_DIW_TO_BE_DRAWN";
    static constexpr char CP_KENO_DIW_FAILED[] = "CP_KENO_DIW_FAILED";
    static constexpr char CP_KENO_DIW_CHOOSE_DRAWING[] = "CP_KENO_DIW_CHOOSE_DRAWING";
    static constexpr char CP_KENO_DIW_YOUR_PICKS_LBL[] = "CP_KENO_DIW_YOUR_PICKS_LBL";
    static constexpr char CP_KENO_DIW_AWARD_LBL[] = "CP_KENO_DIW_AWARD_LBL";
    // Header and body of the information text, written HDR and BDY like the draw expiry keys at
    // the top.
    static constexpr char CP_KENO_DIW_INFO_HDR[] = "CP_KENO_DIW_INFO_HDR";
    static constexpr char CP_KENO_DIW_INFO_BDY[] = "CP_KENO_DIW_INFO_BDY";
    // Message and button of the error prompt. Its header constant is declared at the end of this
    // group because it reuses the live drawing reward header, and a variant of message and button
    // follows after the alert keys.
    static constexpr char CP_KENO_LIVE_DRAW_ERROR_MESSAGE[] = "CP_KENO_LIVE_DRAW_ERROR_MESSAGE";
    static constexpr char CP_KENO_LIVE_DRAW_ERROR_BUTTON[] = "CP_KENO_LIVE_DRAW_ERROR_BUTTON";
    // The steps count from 1 to 4. An index counted from 0 needs one added, so index 0 belongs to
    // STEP_1 and index 3 to STEP_4; a fifth step needs a new constant and a new default text.
    static constexpr char CP_KENO_TUTORIAL_STEP_1[] = "CP_KENO_TUTORIAL_STEP_1";
    static constexpr char CP_KENO_TUTORIAL_STEP_2[] = "CP_KENO_TUTORIAL_STEP_2";
    static constexpr char CP_KENO_TUTORIAL_STEP_3[] = "CP_KENO_TUTORIAL_STEP_3";
    static constexpr char CP_KENO_TUTORIAL_STEP_4[] = "CP_KENO_TUTORIAL_STEP_4";
    // Header, message and button for duplicate numbers; the prompt shares no text with the
    // live-draw errors below.
    static constexpr char CP_KENO_DUPLICATE_NUMBERS_ERROR_HEADER[] = "CP_KENO_DUPLICATE_NUMBERS_ERROR_HEADER";
    static constexpr char CP_KENO_DUPLICATE_NUMBERS_ERROR_MESSAGE[] =
        "CP_KENO_DUPLICATE_NUMBERS_ERROR_MESSAGE";
    static constexpr char CP_KENO_DUPLICATE_NUMBERS_ERROR_BUTTON[] = "CP_KENO_DUPLICATE_NUMBERS_ERROR_BUTTON";
    // This error offers two buttons, LETS_GO and LOBBY, where the duplicate numbers prompt has
    // one.
    static constexpr char CP_KENO_SUBMIT_ON_LIVE_DRAW_ERROR_HEADER[] =
        "CP_KENO_SUBMIT_ON_LIVE_DRAW_ERROR_HEADER";
    static constexpr char CP_KENO_SUBMIT_ON_LIVE_DRAW_ERROR_MESSAGE[] =
        "CP_KENO_SUBMIT_ON_LIVE_DRAW_ERROR_MESSAGE";
    static constexpr char CP_KENO_SUBMIT_ON_LIVE_DRAW_ERROR_LETS_GO_BUTTON[] =
        "CP_KENO_SUBMIT_ON_LIVE_DRAW_ERROR_LETS_GO_BUTTON";
    static constexpr char CP_KENO_SUBMIT_ON_LIVE_DRAW_ERROR_LOBBY_BUTTON[] =
        "CP_KENO_SUBMIT_ON_LIVE_DRAW_ERROR_LOBBY_BUTTON";
    // SOON and NOW are two messages under one alert header, and LETSGO and DISMISS are its two
    // buttons. LETSGO is written as one word here and as LETS_GO in the submit error above.
    static constexpr char CP_KENO_ALERT_HEADER[] = "CP_KENO_ALERT_HEADER";
    static constexpr char CP_KENO_ALERT_SOON[] = "CP_KENO_ALERT_SOON";
    static constexpr char CP_KENO_ALERT_NOW[] = "CP_KENO_ALERT_NOW";
    static constexpr char CP_KENO_ALERT_LETSGO[] = "CP_KENO_ALERT_LETSGO";
    static constexpr char CP_KENO_ALERT_DISMISS[] = "CP_KENO_ALERT_DISMISS";
    // A variant of CP_KENO_LIVE_DRAW_ERROR_MESSAGE with the reason added at the end; the lobby
    // button after it is the matching variant of the error button.
    static constexpr char CP_KENO_LIVE_DRAW_ERROR_MESSAGE_NO_CARDS_PLAYED[] =
        "CP_KENO_LIVE_DRAW_ERROR_MESSAGE_NO_CARDS_PLAYED";
    static constexpr char CP_KENO_LIVE_DRAW_ERROR_BUTTON_LOBBY[] = "CP_KENO_LIVE_DRAW_ERROR_BUTTON_LOBBY";
    // Header, subheader and body of the keno winner text; no button key has this prefix.
    static constexpr char CP_KENO_WINNER_HEADER[] = "CP_KENO_WINNER_HEADER";
    static constexpr char CP_KENO_WINNER_SUBHEADER[] = "CP_KENO_WINNER_SUBHEADER";
    static constexpr char CP_KENO_WINNER_BODY[] = "CP_KENO_WINNER_BODY";
    static constexpr char CP_KENO_PATH_REGISTRATION_REGISTER_BTN[] = "CP_KENO_PATH_REGISTRATION_REGISTER_BTN";
    // Upper, middle and lower message and the footer name positions on the registration view. They
    // are separate texts, so a sentence that runs over two of them has to be changed in both.
    static constexpr char CP_KENO_PATH_REGISTRATION_UPPER_MESSAGE[] =
        "CP_KENO_PATH_REGISTRATION_UPPER_MESSAGE";
    static constexpr char CP_KENO_PATH_REGISTRATION_MIDDLE_MESSAGE[] =
        "CP_KENO_PATH_REGISTRATION_MIDDLE_MESSAGE";
    static constexpr char CP_KENO_PATH_REGISTRATION_LOWER_MESSAGE[] =
        "CP_KENO_PATH_REGISTRATION_LOWER_MESSAGE";
    static constexpr char CP_KENO_PATH_REGISTRATION_FOOTER_MESSAGE[] =
        "CP_KENO_PATH_REGISTRATION_FOOTER_MESSAGE";
    // The second block of the lotto card tutorial keys starts here; the first ends with the submit
    // message.
    static constexpr char CP_LOTTO_CARDS_TUTORIAL_PLAY_ALL_MESSAGE[] =
        "CP_LOTTO_CARDS_TUTORIAL_PLAY_ALL_MESSAGE";
    // The general tutorial header, message and button, next to the messages above that name a
    // single step.
    static constexpr char CP_LOTTO_CARDS_TUTORIAL_HEADER[] = "CP_LOTTO_CARDS_TUTORIAL_HEADER";
    static constexpr char CP_LOTTO_CARDS_TUTORIAL_MESSAGE[] = "CP_LOTTO_CARDS_TUTORIAL_MESSAGE";
    static constexpr char CP_LOTTO_CARDS_TUTORIAL_BUTTON_OKAY[] = "CP_LOTTO_CARDS_TUTORIAL_BUTTON_OKAY";
    // Next and submit are the buttons of the lotto cards. CP_SUBMIT_BTN further down is a general
    // key and does not change together with this one.
    static constexpr char CP_LOTTO_CARDS_NEXT[] = "CP_LOTTO_CARDS_NEXT";
    static constexpr char CP_LOTTO_CARDS_SUBMIT[] = "CP_LOTTO_CARDS_SUBMIT";
    static constexpr char CP_LOTTO_CARDS_BANNER_HEADER_STEP1[] = "CP_LOTTO_CARDS_BANNER_HEADER_STEP1";
    static constexpr char CP_LOTTO_CARDS_BANNER_MESSAGE_STEP1[] = "CP_LOTTO_CARDS_BANNER_MESSAGE_STEP1";
    // In STEP_STEP1 the first STEP names the part of the banner, beside HEADER and MESSAGE, and
    // STEP1 names the page. Both pages have the same three parts.
    static constexpr char CP_LOTTO_CARDS_BANNER_STEP_STEP1[] = "CP_LOTTO_CARDS_BANNER_STEP_STEP1";
    static constexpr char CP_LOTTO_CARDS_BANNER_HEADER_STEP2[] = "CP_LOTTO_CARDS_BANNER_HEADER_STEP2";
    static constexpr char CP_LOTTO_CARDS_BANNER_MESSAGE_STEP2[] = "CP_LOTTO_CARDS_BANNER_MESSAGE_STEP2";
    static constexpr char CP_LOTTO_CARDS_BANNER_STEP_STEP2[] = "CP_LOTTO_CARDS_BANNER_STEP_STEP2";
    // The spelling UNAVALABLE is the same in the constant and in the key, and the text is found
    // under these exact letters. The button of this group is declared much later, after the
    // partial win keys.
    static constexpr char CP_LOTTO_PATH_UNAVALABLE_HDR[] = "CP_LOTTO_PATH_UNAVALABLE_HDR";
    static constexpr char CP_LOTTO_PATH_UNAVALABLE_BDY[] = "CP_LOTTO_PATH_UNAVALABLE_BDY";
    // Four buttons for the instant win view, told apart by their action. The CLAIM_CODE key of the
    // same prefix comes at the end of the group.
    static constexpr char CP_INSTANT_WIN_CONTINUE_BTN[] = "CP_INSTANT_WIN_CONTINUE_BTN";
    static constexpr char CP_INSTANT_WIN_CLOSE_BTN[] = "CP_INSTANT_WIN_CLOSE_BTN";
    static constexpr char CP_INSTANT_WIN_BACKHOME_BTN[] = "CP_INSTANT_WIN_BACKHOME_BTN";
    static constexpr char CP_INSTANT_WIN_PLAYAGAIN_BTN[] = "CP_INSTANT_WIN_PLAYAGAIN_BTN";
    // Three headers for tokens, cash and both together. A win with both kinds has a text of its
    // own and is not made by joining the other two.
    static constexpr char CP_INSTANT_WIN_HEADER_MESSAGE_TOKENS[] = "CP_INSTANT_WIN_HEADER_MESSAGE_TOKENS";
    static constexpr char CP_INSTANT_WIN_HEADER_MESSAGE_CASH[] = "CP_INSTANT_WIN_HEADER_MESSAGE_CASH";
    static constexpr char CP_INSTANT_WIN_HEADER_MESSAGE_CASH_AND_TOKENS[] =
        "CP_INSTANT_WIN_HEADER_MESSAGE_CASH_AND_TOKENS";
    static constexpr char CP_INSTANT_WIN_SUBHEADER_MESSAGE[] = "CP_INSTANT_WIN_SUBHEADER_MESSAGE";
    // The earned messages exist for tokens and for cash but not for both together, unlike the
    // headers.
    static constexpr char CP_INSTANT_WIN_TOKENS_EARNED_MESSAGE[] = "CP_INSTANT_WIN_TOKENS_EARNED_MESSAGE";
    static constexpr char CP_INSTANT_WIN_CASH_EARNED_MESSAGE[] = "CP_INSTANT_WIN_CASH_EARNED_MESSAGE";
    // The underscore at the end belongs to the key. Without it the name would be a key that is not
    // declared here.
    static constexpr char CP_INSTANT_WIN_FOOTER_MESSAGE_[] = "CP_INSTANT_WIN_FOOTER_MESSAGE_";
    static constexpr char CP_INSTANT_WIN_CLAIM_CODE[] = "CP_INSTANT_WIN_CLAIM_CODE";
    // These keys are spelled MAITENANCE in both the constant and the text, while the keno group is
    // spelled MAINTENANCE. A search for one spelling finds only part of the maintenance copy.
    static constexpr char CP_MAITENANCE_HEADER_MESSAGE[] = "CP_MAITENANCE_HEADER_MESSAGE";
    static constexpr char CP_MAITENANCE_SUB_HEADER_MESSAGE[] = "CP_MAITENANCE_SUB_HEADER_MESSAGE";
    static constexpr char CP_MAITENANCE_FOOTER_MESSAGE[] = "CP_MAITENANCE_FOOTER_MESSAGE";
    // The menu entries begin here. Which entries are switched on is a matter of the
    // "HamburgerMenuItems" setting, while these keys give only the names of texts.
    static constexpr char CP_APP_MENU_HOME[] = "CP_APP_MENU_HOME";
    static constexpr char CP_APP_MENU_LOTTO_DID_I_WIN[] = "CP_APP_MENU_LOTTO_DID_I_WIN";
    static constexpr char CP_APP_MENU_LOTTO_WINNERS[] = "CP_APP_MENU_LOTTO_WINNERS";
    static constexpr char CP_APP_MENU_KENO_WINNERS[] = "CP_APP_MENU_KENO_WINNERS";
    static constexpr char CP_APP_MENU_KENO_DID_I_WIN[] = "CP_APP_MENU_KENO_DID_I_WIN";
    // The key is spelled WEEKY. It is matched by its letters, so the constant and the server's
    // copy have to keep the same spelling.
    static constexpr char CP_APP_MENU_KENO_WEEKY_ENTRIES[] = "CP_APP_MENU_KENO_WEEKY_ENTRIES";
    static constexpr char CP_APP_MENU_KENO_TOKEN_LEADERBOARD[] = "CP_APP_MENU_KENO_TOKEN_LEADERBOARD";
    static constexpr char CP_APP_MENU_KENO_PREVIOUS_LIVE_DRAWINGS[] =
        "CP_APP_MENU_KENO_PREVIOUS_LIVE_DRAWINGS";
    static constexpr char CP_APP_MENU_VIEW_VEXLO_ACCOUNT[] = "CP_APP_MENU_VIEW_VEXLO_ACCOUNT";
    static constexpr char CP_APP_MENU_SUPPORT[] = "CP_APP_MENU_SUPPORT";
    static constexpr char CP_APP_MENU_SETTINGS[] = "CP_APP_MENU_SETTINGS";
    // From here the prefix is CP_APP_ without MENU, down to sign in; the redeem key after them has
    // the MENU part again.
    static constexpr char CP_APP_MUSIC[] = "CP_APP_MUSIC";
    static constexpr char CP_APP_SFX[] = "CP_APP_SFX";
    static constexpr char CP_APP_PRIVACY_POLICY[] = "CP_APP_PRIVACY_POLICY";
    static constexpr char CP_APP_TERMS_OF_SERVICE[] = "CP_APP_TERMS_OF_SERVICE";
    static constexpr char CP_APP_AD_PREFERENCES[] = "CP_APP_AD_PREFERENCES";
    // Connecting and disconnecting have a key each, so the label follows the state by choosing
    // another key.
    static constexpr char CP_APP_CONNECT_WITH_FACEBOOK[] = "CP_APP_CONNECT_WITH_FACEBOOK";
    static constexpr char CP_APP_DISCONNECT_FROM_FACEBOOK[] = "CP_APP_DISCONNECT_FROM_FACEBOOK";
    static constexpr char CP_APP_CONNECT_WITH_VEXLO_ACCOUNT[] = "CP_APP_CONNECT_WITH_VEXLO_ACCOUNT";
    static constexpr char CP_APP_SIGN_OUT[] = "CP_APP_SIGN_OUT";
    static constexpr char CP_APP_SIGN_IN[] = "CP_APP_SIGN_IN";
    static constexpr char CP_APP_MENU_REDEEM_TOKENS[] = "CP_APP_MENU_REDEEM_TOKENS";
    // The welcome message has an upper and a lower part. The lower part also has a NAME form,
    // while the upper part has none, so choosing the form with a name changes one of the two
    // lines.
    static constexpr char CP_APP_LOBBY_WELCOME_MESSAGE_UPPER[] = "CP_APP_LOBBY_WELCOME_MESSAGE_UPPER";
    static constexpr char CP_APP_LOBBY_WELCOME_MESSAGE_LOWER[] = "CP_APP_LOBBY_WELCOME_MESSAGE_LOWER";
    static constexpr char CP_APP_LOBBY_WELCOME_MESSAGE_NAME_LOWER[] =
        "CP_APP_LOBBY_WELCOME_MESSAGE_NAME_LOWER";
    static constexpr char CP_APP_TILE_COMPLETED[] = "CP_APP_TILE_COMPLETED";
    // LOCKED and UNLOCKED are contained in one another, so compare the whole key and do not test
    // whether it ends in LOCKED.
    static constexpr char CP_APP_LOBBY_INTERACTIVE_TILE_PROGRESS_LOCKED[] =
        "CP_APP_LOBBY_INTERACTIVE_TILE_PROGRESS_LOCKED";
    static constexpr char CP_APP_LOBBY_INTERACTIVE_TILE_PROGRESS_UNLOCKED[] =
        "CP_APP_LOBBY_INTERACTIVE_TILE_PROGRESS_UNLOCKED";
    // The confirmation has a header, a message and two buttons written as BUTTON_YES and
    // BUTTON_NO, whereas the mixed-case confirmations end in YesBtn and NoBtn.
    static constexpr char CP_APP_LOBBY_PLAY_KENO_CONFIRM_HEADER[] = "CP_APP_LOBBY_PLAY_KENO_CONFIRM_HEADER";
    static constexpr char CP_APP_LOBBY_PLAY_KENO_CONFIRM_MESSAGE[] = "CP_APP_LOBBY_PLAY_KENO_CONFIRM_MESSAGE";
    static constexpr char CP_APP_LOBBY_PLAY_KENO_CONFIRM_BUTTON_YES[] =
        "CP_APP_LOBBY_PLAY_KENO_CONFIRM_BUTTON_YES";
    static constexpr char CP_APP_LOBBY_PLAY_KENO_CONFIRM_BUTTON_NO[] =
        "CP_APP_LOBBY_PLAY_KENO_CONFIRM_BUTTON_NO";
    // The check-my-numbers keys are arranged by page: MENU, RESULTS, MATCH_KEY and HELP come
    // first, and the labels without a page name follow after them.
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_MENU_TITLE[] = "CP_20_VIEW_CHECK_MY_NUMBERS_MENU_TITLE";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_MENU_GREETING[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_MENU_GREETING";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_MENU_INSTRUCTION[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_MENU_INSTRUCTION";
    // The buttons of this group end in BUTTON_LABEL, another ending besides BTN and BUTTON, so a
    // search for buttons has to cover all three.
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_MENU_LOBBY_BUTTON_LABEL[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_MENU_LOBBY_BUTTON_LABEL";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_RESULTS_TITLE[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_RESULTS_TITLE";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_RESULTS_SUBHEADER[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_RESULTS_SUBHEADER";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_RESULTS_BACK_BUTTON_LABEL[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_RESULTS_BACK_BUTTON_LABEL";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_MATCH_KEY_TITLE[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_MATCH_KEY_TITLE";
    // The subtitle has a plain form and forms for the multiplier and for PICK4. There is no key
    // that joins the last two, and the plain key is the beginning of both.
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_MATCH_KEY_SUBTITLE[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_MATCH_KEY_SUBTITLE";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_MATCH_KEY_SUBTITLE_MULTIPLIER[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_MATCH_KEY_SUBTITLE_MULTIPLIER";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_MATCH_KEY_SUBTITLE_PICK4[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_MATCH_KEY_SUBTITLE_PICK4";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_HELP_TITLE[] = "CP_20_VIEW_CHECK_MY_NUMBERS_HELP_TITLE";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_HELP_SUBHEADER[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_HELP_SUBHEADER";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_HELP_BODY[] = "CP_20_VIEW_CHECK_MY_NUMBERS_HELP_BODY";
    // DRAWN_ON and DRAWNING_ON are two keys that differ by three letters. Both are declared, so a
    // typing slip between them compiles.
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_DRAWN_ON[] = "CP_20_VIEW_CHECK_MY_NUMBERS_DRAWN_ON";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_DRAWNING_ON[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_DRAWNING_ON";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_PICKED_NUMBERS[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_PICKED_NUMBERS";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_POWER_NUMBER[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_POWER_NUMBER";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_MULTIPLIER[] = "CP_20_VIEW_CHECK_MY_NUMBERS_MULTIPLIER";
    // Award, tokens and cash are single labels here; the keys with TOKEN_AWARD and CASH_PAYOUT
    // below are columns of their own kind.
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_AWARD[] = "CP_20_VIEW_CHECK_MY_NUMBERS_AWARD";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_TOKENS[] = "CP_20_VIEW_CHECK_MY_NUMBERS_TOKENS";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_CASH[] = "CP_20_VIEW_CHECK_MY_NUMBERS_CASH";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_LOTTO_CARD[] = "CP_20_VIEW_CHECK_MY_NUMBERS_LOTTO_CARD";
    // The three lines for tokens are MATCH, AWARD and BONUS. Cash has PAYOUT in place of AWARD,
    // and the multiplier has MATCH and PAYOUT but no BONUS. A key for one kind therefore cannot be
    // made from another by exchanging the first word.
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_TOKEN_MATCH[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_TOKEN_MATCH";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_TOKEN_AWARD[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_TOKEN_AWARD";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_TOKEN_BONUS[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_TOKEN_BONUS";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_CASH_MATCH[] = "CP_20_VIEW_CHECK_MY_NUMBERS_CASH_MATCH";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_CASH_PAYOUT[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_CASH_PAYOUT";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_CASH_BONUS[] = "CP_20_VIEW_CHECK_MY_NUMBERS_CASH_BONUS";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_MULTIPLIER_MATCH[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_MULTIPLIER_MATCH";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_MULTIPLIER_PAYOUT[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_MULTIPLIER_PAYOUT";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_PICK[] = "CP_20_VIEW_CHECK_MY_NUMBERS_PICK";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_JACKPOT[] = "CP_20_VIEW_CHECK_MY_NUMBERS_JACKPOT";
    // The legal texts are numbered with two digits, 01 and 02, unlike the tutorial steps. Building
    // the key from a plain 1 would give a name that is not declared.
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_LEGAL_01[] = "CP_20_VIEW_CHECK_MY_NUMBERS_LEGAL_01";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_LEGAL_02[] = "CP_20_VIEW_CHECK_MY_NUMBERS_LEGAL_02";
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_DID_NOT_PLAY[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_DID_NOT_PLAY";
    // A third legal text, for the multiplier in the match key, named by its use instead of a
    // number.
    static constexpr char CP_20_VIEW_CHECK_MY_NUMBERS_LEGAL_MATCH_KEY_MULTIPLIER[] =
        "CP_20_VIEW_CHECK_MY_NUMBERS_LEGAL_MATCH_KEY_MULTIPLIER";
    // The partial win keys have no button of their own; the help link is a separate key, so its
    // label can change without the chat message.
    static constexpr char CP_PARTIAL_WIN_GREAT_JOB[] = "CP_PARTIAL_WIN_GREAT_JOB";
    static constexpr char CP_PARTIAL_WIN_TODAY_HEADER[] = "CP_PARTIAL_WIN_TODAY_HEADER";
    static constexpr char CP_PARTIAL_WIN_CHAT_BUBBLE_MESSAGE[] = "CP_PARTIAL_WIN_CHAT_BUBBLE_MESSAGE";
    static constexpr char CP_PARTIAL_WIN_CHAT_BUBBLE_HELP_LINK[] = "CP_PARTIAL_WIN_CHAT_BUBBLE_HELP_LINK";
    // Completes the header and body of the unavailable lotto path declared before the instant win
    // keys.
    static constexpr char CP_LOTTO_PATH_UNAVALABLE_BTN[] = "CP_LOTTO_PATH_UNAVALABLE_BTN";
    // The footer of the registration modal. Its body and button are the mixed-case keys
    // CP_LottoPathRegistrationPushModalBody and CP_LottoPathRegistrationPushModalBtn much further
    // down, so a search for the upper-case prefix finds the footer alone.
    static constexpr char CP_LOTTO_PATH_REGISTRATION_PUSH_MODAL_FOOTER[] =
        "CP_LOTTO_PATH_REGISTRATION_PUSH_MODAL_FOOTER";
    static constexpr char CP_LOTTO_DS_VICTORY_MODAL_HEADER[] = "CP_LOTTO_DS_VICTORY_MODAL_HEADER";
    static constexpr char CP_LOTTO_DS_VICTORY_MODAL_SUBHEADER[] = "CP_LOTTO_DS_VICTORY_MODAL_SUBHEADER";
    // The message has a plain and a KENO form. The word KENO stands before MESSAGE, so the plain
    // key is not a prefix of the other one.
    static constexpr char CP_LOTTO_DS_VICTORY_MODAL_POWER_NUMBER_MESSAGE[] =
        "CP_LOTTO_DS_VICTORY_MODAL_POWER_NUMBER_MESSAGE";
    static constexpr char CP_LOTTO_DS_VICTORY_MODAL_POWER_NUMBER_KENO_MESSAGE[] =
        "CP_LOTTO_DS_VICTORY_MODAL_POWER_NUMBER_KENO_MESSAGE";
    static constexpr char CP_LOTTO_DS_VICTORY_MODAL_PLAY_NOW[] = "CP_LOTTO_DS_VICTORY_MODAL_PLAY_NOW";
    // Progress and completion are two texts; the second key begins with the first.
    static constexpr char CP_LOTTO_DS_POWER_NUMBER_PROGRESS[] = "CP_LOTTO_DS_POWER_NUMBER_PROGRESS";
    static constexpr char CP_LOTTO_DS_POWER_NUMBER_PROGRESS_COMPLETE[] =
        "CP_LOTTO_DS_POWER_NUMBER_PROGRESS_COMPLETE";
    // The promotion has its legal text as a key of its own, so the terms can be changed without
    // touching the message parts.
    static constexpr char CP_SUPERPRIZE_PROMOTION_NICE_JOB[] = "CP_SUPERPRIZE_PROMOTION_NICE_JOB";
    static constexpr char CP_SUPERPRIZE_PROMOTION_TOKENS[] = "CP_SUPERPRIZE_PROMOTION_TOKENS";
    static constexpr char CP_SUPERPRIZE_PROMOTION_CONTINUE[] = "CP_SUPERPRIZE_PROMOTION_CONTINUE";
    static constexpr char CP_SUPERPRIZE_PROMOTION_LEGAL[] = "CP_SUPERPRIZE_PROMOTION_LEGAL";
    // The DS part separates these keys from the CP_LOTTO_CARDS_ keys without it, for example from
    // the tutorial header and the banner headers.
    static constexpr char CP_LOTTO_CARDS_DS_HEADER[] = "CP_LOTTO_CARDS_DS_HEADER";
    static constexpr char CP_LOTTO_CARDS_DS_SUBHEADER[] = "CP_LOTTO_CARDS_DS_SUBHEADER";
    static constexpr char CP_LOTTO_CARDS_DS_MESSAGE[] = "CP_LOTTO_CARDS_DS_MESSAGE";
    static constexpr char CP_LOTTO_CARDS_DS_PLAYAGAIN[] = "CP_LOTTO_CARDS_DS_PLAYAGAIN";
    static constexpr char CP_LOTTO_CARDS_DS_BACK[] = "CP_LOTTO_CARDS_DS_BACK";
    static constexpr char CP_LOTTO_CARDS_DS_TOKEN_MESSAGE[] = "CP_LOTTO_CARDS_DS_TOKEN_MESSAGE";
    // Two headers for token bonuses, one under the victory prefix and one for the first play on
    // the path; their wordings are independent.
    static constexpr char CP_LOTTO_DS_VICTORY_TOKEN_BONUS_HEADER[] = "CP_LOTTO_DS_VICTORY_TOKEN_BONUS_HEADER";
    static constexpr char CP_LOTTO_PATH_FIRST_PLAY_TOKEN_BONUS_HEADER[] =
        "CP_LOTTO_PATH_FIRST_PLAY_TOKEN_BONUS_HEADER";
    // The stale game error has a header, a message and one button, whose key ends in BTN_OKAY
    // instead of the usual BTN.
    static constexpr char CP_LOTTO_PATH_STALE_GAME_ERROR_HEADER[] = "CP_LOTTO_PATH_STALE_GAME_ERROR_HEADER";
    static constexpr char CP_LOTTO_PATH_STALE_GAME_ERROR_MESSAGE[] = "CP_LOTTO_PATH_STALE_GAME_ERROR_MESSAGE";
    static constexpr char CP_LOTTO_PATH_STALE_GAME_ERROR_BTN_OKAY[] =
        "CP_LOTTO_PATH_STALE_GAME_ERROR_BTN_OKAY";
    static constexpr char CP_LOTTO_WINNERS_EXIT_BUTTON_LABEL[] = "CP_LOTTO_WINNERS_EXIT_BUTTON_LABEL";
    static constexpr char CP_LOTTO_WINNERS_TITLE[] = "CP_LOTTO_WINNERS_TITLE";
    // Three tab titles, for daily, lotto and instant winners. Only the instant winners have
    // subtitles as well, one for recent and one for top winners.
    static constexpr char CP_LOTTO_WINNERS_TAB_TITLE_DAILY_WINNERS[] =
        "CP_LOTTO_WINNERS_TAB_TITLE_DAILY_WINNERS";
    static constexpr char CP_LOTTO_WINNERS_TAB_TITLE_LOTTO_WINNERS[] =
        "CP_LOTTO_WINNERS_TAB_TITLE_LOTTO_WINNERS";
    static constexpr char CP_LOTTO_WINNERS_TAB_TITLE_INSTANT_WINNERS[] =
        "CP_LOTTO_WINNERS_TAB_TITLE_INSTANT_WINNERS";
    static constexpr char CP_LOTTO_WINNERS_TAB_SUBTITLE_INSTANT_WINNERS_RECENT[] =
        "CP_LOTTO_WINNERS_TAB_SUBTITLE_INSTANT_WINNERS_RECENT";
    static constexpr char CP_LOTTO_WINNERS_TAB_SUBTITLE_INSTANT_WINNERS_TOP[] =
        "CP_LOTTO_WINNERS_TAB_SUBTITLE_INSTANT_WINNERS_TOP";
    static constexpr char CP_LOTTO_INTERRUPTER_MESSAGE_CHECK_WINNERS_PAGE[] =
        "CP_LOTTO_INTERRUPTER_MESSAGE_CHECK_WINNERS_PAGE";
    static constexpr char CP_LOTTO_DAY_PARTING_MESSAGE[] = "CP_LOTTO_DAY_PARTING_MESSAGE";
    // Prompt and result are the texts before and after a reward and have no header key in this
    // pair.
    static constexpr char CP_REWARD_PROMPT_MESSAGE[] = "CP_REWARD_PROMPT_MESSAGE";
    static constexpr char CP_REWARD_RESULT_MESSAGE[] = "CP_REWARD_RESULT_MESSAGE";
    // The line and the value are separate keys. The second one repeats TOKENS in its name, and
    // both words are part of the key.
    static constexpr char CP_REWARDS_WELCOME_TOKENS_YOU_BANKED[] = "CP_REWARDS_WELCOME_TOKENS_YOU_BANKED";
    static constexpr char CP_REWARDS_WELCOME_TOKENS_TOKENS_VALUE[] = "CP_REWARDS_WELCOME_TOKENS_TOKENS_VALUE";
    // Two steps with a header and a description each. Step 2 also has an UP_NEXT description,
    // which step 1 does not.
    static constexpr char CP_MEGAMONEY_STEP1_HEADER[] = "CP_MEGAMONEY_STEP1_HEADER";
    static constexpr char CP_MEGAMONEY_STEP2_HEADER[] = "CP_MEGAMONEY_STEP2_HEADER";
    static constexpr char CP_MEGAMONEY_STEP1_DESCRIPTION[] = "CP_MEGAMONEY_STEP1_DESCRIPTION";
    static constexpr char CP_MEGAMONEY_STEP2_DESCRIPTION_UP_NEXT[] = "CP_MEGAMONEY_STEP2_DESCRIPTION_UP_NEXT";
    static constexpr char CP_MEGAMONEY_STEP2_DESCRIPTION[] = "CP_MEGAMONEY_STEP2_DESCRIPTION";
    static constexpr char CP_MEGAMONEY_LOADING_MULTIPLIER[] = "CP_MEGAMONEY_LOADING_MULTIPLIER";
    // The rewards exist for 2X, 4X, 5X and 10X, each with a header and a description. There is no
    // key for 3X or another factor, so a new multiplier needs two new constants and their texts
    // before it can be shown.
    static constexpr char CP_MEGAMONEY_REWARD_2X_HEADER[] = "CP_MEGAMONEY_REWARD_2X_HEADER";
    static constexpr char CP_MEGAMONEY_REWARD_2X_DESCRIPTION[] = "CP_MEGAMONEY_REWARD_2X_DESCRIPTION";
    static constexpr char CP_MEGAMONEY_REWARD_4X_HEADER[] = "CP_MEGAMONEY_REWARD_4X_HEADER";
    static constexpr char CP_MEGAMONEY_REWARD_4X_DESCRIPTION[] = "CP_MEGAMONEY_REWARD_4X_DESCRIPTION";
    static constexpr char CP_MEGAMONEY_REWARD_5X_HEADER[] = "CP_MEGAMONEY_REWARD_5X_HEADER";
    static constexpr char CP_MEGAMONEY_REWARD_5X_DESCRIPTION[] = "CP_MEGAMONEY_REWARD_5X_DESCRIPTION";
    // Sorted as text, 10X would come before 2X. The order here follows the number, and nothing in
    // the keys themselves gives that order.
    static constexpr char CP_MEGAMONEY_REWARD_10X_HEADER[] = "CP_MEGAMONEY_REWARD_10X_HEADER";
    static constexpr char CP_MEGAMONEY_REWARD_10X_DESCRIPTION[] = "CP_MEGAMONEY_REWARD_10X_DESCRIPTION";
    // The CP_LOTTOLIVE_ keys are split over the two groups. Those here and after the shelf keys
    // have a default text; the others, such as the play button and the short time units, show as
    // the key until the server's copy has them.
    static constexpr char CP_LOTTOLIVE_LOBBY[] = "CP_LOTTOLIVE_LOBBY";
    static constexpr char CP_LOTTOLIVE_OFFICIAL_RULES[] = "CP_LOTTOLIVE_OFFICIAL_RULES";
    static constexpr char CP_LOTTOLIVE_SWEEPSTAKES_FACTS[] = "CP_LOTTOLIVE_SWEEPSTAKES_FACTS";
    static constexpr char CP_LOTTOLIVE_VIDEO_HEADER[] = "CP_LOTTOLIVE_VIDEO_HEADER";
    static constexpr char CP_LOTTOLIVE_CONGRATS_HEADER[] = "CP_LOTTOLIVE_CONGRATS_HEADER";
    static constexpr char CP_APPLOBBY_SHELF_LEARN_MORE[] = "CP_APPLOBBY_SHELF_LEARN_MORE";
    // TOKENS and TOKENS_NO_MAX are two texts, so the case without a maximum has its own key
    // instead of an empty placeholder.
    static constexpr char CP_APPLOBBY_SHELF_TOKENS[] = "CP_APPLOBBY_SHELF_TOKENS";
    static constexpr char CP_APPLOBBY_SHELF_TOKENS_NO_MAX[] = "CP_APPLOBBY_SHELF_TOKENS_NO_MAX";
    static constexpr char CP_APPLOBBY_SHELF_DRAWING_TONIGHT[] = "CP_APPLOBBY_SHELF_DRAWING_TONIGHT";
    // ENTER_WITH is the beginning of ENTER_WITH_TOKENS. The shorter key is complete in itself and
    // not a part to which the token text is added.
    static constexpr char CP_APPLOBBY_SHELF_ENTER_WITH[] = "CP_APPLOBBY_SHELF_ENTER_WITH";
    static constexpr char CP_APPLOBBY_SHELF_ENTER_WITH_TOKENS[] = "CP_APPLOBBY_SHELF_ENTER_WITH_TOKENS";
    static constexpr char CP_APPLOBBY_SHELF_AVAILABLE_TOKENS_FOR_EXCHANGE[] =
        "CP_APPLOBBY_SHELF_AVAILABLE_TOKENS_FOR_EXCHANGE";
    static constexpr char CP_APPLOBBY_SHELF_REDEEM_TOKENS[] = "CP_APPLOBBY_SHELF_REDEEM_TOKENS";
    // Concerns the text alone. The configuration has a separate flag,
    // ShouldShowAllTimeTokenBalance, for showing an all-time balance.
    static constexpr char CP_APPLOBBY_SHELF_ALL_TIME_TOKENS[] = "CP_APPLOBBY_SHELF_ALL_TIME_TOKENS";
    static constexpr char CP_APPLOBBY_SHELF_PLAY_NOW[] = "CP_APPLOBBY_SHELF_PLAY_NOW";
    static constexpr char CP_APPLOBBY_SHELF_TOKEN_EXCHANGE[] = "CP_APPLOBBY_SHELF_TOKEN_EXCHANGE";
    // The countdown message has a default text, but CP_LOTTOLIVE_COUNTDOWN_HEADER is in the group
    // without one, so before the server's copy arrives the two do not look alike.
    static constexpr char CP_LOTTOLIVE_COUNTDOWN_MESSAGE[] = "CP_LOTTOLIVE_COUNTDOWN_MESSAGE";
    static constexpr char CP_LOTTOLIVE_COUNTDOWN_VIDEO_STARTS_IN[] = "CP_LOTTOLIVE_COUNTDOWN_VIDEO_STARTS_IN";
    // CHECK_IN and CHECKED_IN are two states. For CHECK_IN the message alone has a default text;
    // for CHECKED_IN the header and the message have one. The button of either state has none.
    static constexpr char CP_LOTTOLIVE_CHECK_IN_MESSAGE[] = "CP_LOTTOLIVE_CHECK_IN_MESSAGE";
    static constexpr char CP_LOTTOLIVE_CHECKED_IN_HEADER[] = "CP_LOTTOLIVE_CHECKED_IN_HEADER";
    static constexpr char CP_LOTTOLIVE_CHECKED_IN_MESSAGE[] = "CP_LOTTOLIVE_CHECKED_IN_MESSAGE";
    static constexpr char CP_MULTIPLIER_SCRATCH_CARD_DETAILS[] = "CP_MULTIPLIER_SCRATCH_CARD_DETAILS";
    // The gift pack keys are split by place: LOBBY, GAME_OVER, MODAL and DAILY_SHARE. The same
    // idea, such as sharing, has a separate key in several of them.
    static constexpr char CP_GIFT_PACK_LOBBY_MAIN_TEXT_1[] = "CP_GIFT_PACK_LOBBY_MAIN_TEXT_1";
    static constexpr char CP_GIFT_PACK_LOBBY_MAIN_TEXT_2[] = "CP_GIFT_PACK_LOBBY_MAIN_TEXT_2";
    static constexpr char CP_GIFT_PACK_LOBBY_SHARE[] = "CP_GIFT_PACK_LOBBY_SHARE";
    static constexpr char CP_GIFT_PACK_LOBBY_COPY_BUTTON[] = "CP_GIFT_PACK_LOBBY_COPY_BUTTON";
    static constexpr char CP_GIFT_PACK_LOBBY_BOTTOM_TEXT[] = "CP_GIFT_PACK_LOBBY_BOTTOM_TEXT";
    static constexpr char CP_GIFT_PACK_LOBBY_WELCOME_BACK[] = "CP_GIFT_PACK_LOBBY_WELCOME_BACK";
    static constexpr char CP_GIFT_PACK_LOBBY_PLAY_BUTTON[] = "CP_GIFT_PACK_LOBBY_PLAY_BUTTON";
    static constexpr char CP_GIFT_PACK_LOBBY_LINK[] = "CP_GIFT_PACK_LOBBY_LINK";
    // The introduction is numbered from 1 to 3 and the main text above from 1 to 2, with an
    // underscore before the number.
    static constexpr char CP_GIFT_PACK_LOBBY_INTRO_1[] = "CP_GIFT_PACK_LOBBY_INTRO_1";
    static constexpr char CP_GIFT_PACK_LOBBY_INTRO_2[] = "CP_GIFT_PACK_LOBBY_INTRO_2";
    static constexpr char CP_GIFT_PACK_LOBBY_INTRO_3[] = "CP_GIFT_PACK_LOBBY_INTRO_3";
    // Besides CONTINUE and FINAL there is a plain CP_GIFT_PACK_GAME_OVER_HEADER at the end of this
    // block. It is a third text and not a fallback for the other two.
    static constexpr char CP_GIFT_PACK_GAME_OVER_HEADER_CONTINUE[] = "CP_GIFT_PACK_GAME_OVER_HEADER_CONTINUE";
    static constexpr char CP_GIFT_PACK_GAME_OVER_HEADER_FINAL[] = "CP_GIFT_PACK_GAME_OVER_HEADER_FINAL";
    // Token and cash are written in the singular and without a suffix for the part, so the prize
    // kind is the whole difference.
    static constexpr char CP_GIFT_PACK_GAME_OVER_TOKEN[] = "CP_GIFT_PACK_GAME_OVER_TOKEN";
    static constexpr char CP_GIFT_PACK_GAME_OVER_CASH[] = "CP_GIFT_PACK_GAME_OVER_CASH";
    static constexpr char CP_GIFT_PACK_GAME_OVER_FOOTER[] = "CP_GIFT_PACK_GAME_OVER_FOOTER";
    static constexpr char CP_GIFT_PACK_GAME_OVER_SHARE[] = "CP_GIFT_PACK_GAME_OVER_SHARE";
    static constexpr char CP_GIFT_PACK_GAME_OVER_CLAIM_CODE[] = "CP_GIFT_PACK_GAME_OVER_CLAIM_CODE";
    static constexpr char CP_GIFT_PACK_GAME_OVER_CONTINUE[] = "CP_GIFT_PACK_GAME_OVER_CONTINUE";
    static constexpr char CP_GIFT_PACK_GAME_OVER_PLAY_MORE[] = "CP_GIFT_PACK_GAME_OVER_PLAY_MORE";
    static constexpr char CP_GIFT_PACK_GAME_OVER_HEADER[] = "CP_GIFT_PACK_GAME_OVER_HEADER";
    static constexpr char CP_GIFT_PACK_MODAL_SHARE_THE_MAGIC[] = "CP_GIFT_PACK_MODAL_SHARE_THE_MAGIC";
    static constexpr char CP_GIFT_PACK_MODAL_FRIENDS_WIN[] = "CP_GIFT_PACK_MODAL_FRIENDS_WIN";
    static constexpr char CP_GIFT_PACK_MODAL_PLAYED_ALL_YOUR_CARDS[] =
        "CP_GIFT_PACK_MODAL_PLAYED_ALL_YOUR_CARDS";
    // LINK_NOT_AVAILABLE and LINK_IS_EXPIRED are separate cases with their own texts. The expired
    // case has a second key for its follow-up line.
    static constexpr char CP_GIFT_PACK_MODAL_LINK_NOT_AVAILABLE[] = "CP_GIFT_PACK_MODAL_LINK_NOT_AVAILABLE";
    // Two keys where the longer adds WITH_LOTTO. A lookup needs the full key, as the shorter one
    // is a valid key too and would give another text without an error.
    static constexpr char CP_GIFT_PACK_MODAL_MORE_WAYS_TO_WIN[] = "CP_GIFT_PACK_MODAL_MORE_WAYS_TO_WIN";
    static constexpr char CP_GIFT_PACK_MODAL_MORE_WAYS_TO_WIN_WITH_LOTTO[] =
        "CP_GIFT_PACK_MODAL_MORE_WAYS_TO_WIN_WITH_LOTTO";
    static constexpr char CP_GIFT_PACK_MODAL_LINK_IS_EXPIRED[] = "CP_GIFT_PACK_MODAL_LINK_IS_EXPIRED";
    static constexpr char CP_GIFT_PACK_MODAL_LINK_IS_EXPIRED_WIN_BIG[] =
        "CP_GIFT_PACK_MODAL_LINK_IS_EXPIRED_WIN_BIG";
    static constexpr char CP_GIFT_PACK_MODAL_FUN_IS_GETTING_STARTED[] =
        "CP_GIFT_PACK_MODAL_FUN_IS_GETTING_STARTED";
    // The reward text and the button of the daily share; the button ends in a bare OK without BTN.
    static constexpr char CP_GIFT_PACK_DAILY_SHARE_TOKEN_REWARD[] = "CP_GIFT_PACK_DAILY_SHARE_TOKEN_REWARD";
    static constexpr char CP_GIFT_PACK_DAILY_SHARE_OK[] = "CP_GIFT_PACK_DAILY_SHARE_OK";
    // The key names a platform, and nothing in the constant restricts it to that platform; the
    // caller has to choose when to show it.
    static constexpr char CP_IOS_DISCLAIMER[] = "CP_IOS_DISCLAIMER";
    // Header, body and two buttons of the bonus play question, with YES_BTN and NO_BTN as endings.
    static constexpr char CP_SCRATCH_CARD_BONUS_PLAY_HEADER[] = "CP_SCRATCH_CARD_BONUS_PLAY_HEADER";
    static constexpr char CP_SCRATCH_CARD_BONUS_PLAY_BODY[] = "CP_SCRATCH_CARD_BONUS_PLAY_BODY";
    static constexpr char CP_SCRATCH_CARD_BONUS_PLAY_YES_BTN[] = "CP_SCRATCH_CARD_BONUS_PLAY_YES_BTN";
    static constexpr char CP_SCRATCH_CARD_BONUS_PLAY_NO_BTN[] = "CP_SCRATCH_CARD_BONUS_PLAY_NO_BTN";
    static constexpr char CP_SCRATCH_CARD_REVEAL_ALL[] = "CP_SCRATCH_CARD_REVEAL_ALL";
    // The key is "CP_LIVEDRAW_MATCHED", which matches the prefix of the next line and not the
    // constant's own name. Renaming the text to fit the constant would cut it off from its copy.
    static constexpr char CP_KENO_DIW_MATCHED[] = "CP_LIVEDRAW_MATCHED";
    // NOMATCHES is one word here, while the scratch game keys further down write NO_MATCHES.
    static constexpr char CP_LIVEDRAW_NOMATCHES[] = "CP_LIVEDRAW_NOMATCHES";
    // The leaderboard keys run from here to the prize information labels. The link to the
    // leaderboard's rules is not copy but a setting, KenoTokenLeaderboardRulesURL.
    static constexpr char CP_TOKEN_LEADERBOARD_NO_WINNERS[] = "CP_TOKEN_LEADERBOARD_NO_WINNERS";
    // Reward details and prize details are two keys, so one cannot be used in place of the other.
    static constexpr char CP_TOKEN_LEADERBOARD_REWARD_DETAILS[] = "CP_TOKEN_LEADERBOARD_REWARD_DETAILS";
    static constexpr char CP_TOKEN_LEADERBOARD_PRIZE_DETAILS[] = "CP_TOKEN_LEADERBOARD_PRIZE_DETAILS";
    static constexpr char CP_TOKEN_LEADERBOARD_DAILY_HEADER[] = "CP_TOKEN_LEADERBOARD_DAILY_HEADER";
    static constexpr char CP_TOKEN_LEADERBOARD_DAILY_SUBHEADER[] = "CP_TOKEN_LEADERBOARD_DAILY_SUBHEADER";
    static constexpr char CP_TOKEN_LEADERBOARD_DAILY_TOKEN_TOTAL[] = "CP_TOKEN_LEADERBOARD_DAILY_TOKEN_TOTAL";
    // CASHTOKENS is a single word in the next key and a label of its own, not the cash and token
    // labels joined.
    static constexpr char CP_TOKEN_LEADERBOARD_TOKENS[] = "CP_TOKEN_LEADERBOARD_TOKENS";
    static constexpr char CP_TOKEN_LEADERBOARD_CASHTOKENS[] = "CP_TOKEN_LEADERBOARD_CASHTOKENS";
    // The four column labels of the chart have the same CHART prefix and the LBL ending. A new
    // column needs a constant of the same form and a text.
    static constexpr char CP_TOKEN_LEADERBOARD_CHART_RANK_LBL[] = "CP_TOKEN_LEADERBOARD_CHART_RANK_LBL";
    static constexpr char CP_TOKEN_LEADERBOARD_CHART_NAME_LBL[] = "CP_TOKEN_LEADERBOARD_CHART_NAME_LBL";
    static constexpr char CP_TOKEN_LEADERBOARD_CHART_STATUS_LBL[] = "CP_TOKEN_LEADERBOARD_CHART_STATUS_LBL";
    static constexpr char CP_TOKEN_LEADERBOARD_CHART_TOKENS_LBL[] = "CP_TOKEN_LEADERBOARD_CHART_TOKENS_LBL";
    static constexpr char CP_TOKEN_LEADERBOARD_PRIZE_INFO_HEADER_LBL[] =
        "CP_TOKEN_LEADERBOARD_PRIZE_INFO_HEADER_LBL";
    static constexpr char CP_TOKEN_LEADERBOARD_PRIZE_INFO_BODY_LBL[] =
        "CP_TOKEN_LEADERBOARD_PRIZE_INFO_BODY_LBL";
    // The CP_DIW_ keys are separate from the CP_KENO_DIW_ keys above. The HIW title and paragraphs
    // with this prefix are in the group without default texts.
    static constexpr char CP_DIW_NO_TOKENS[] = "CP_DIW_NO_TOKENS";
    static constexpr char CP_DIW_HEADER[] = "CP_DIW_HEADER";
    static constexpr char CP_DIW_DESC[] = "CP_DIW_DESC";
    static constexpr char CP_DIW_POWER_PRIZE[] = "CP_DIW_POWER_PRIZE";
    // The VIP form puts VIP in the middle of the key, so it has to be chosen as a whole key.
    static constexpr char CP_DIW_LOTTO_CARDS[] = "CP_DIW_LOTTO_CARDS";
    static constexpr char CP_DIW_VIP_LOTTO_CARDS[] = "CP_DIW_VIP_LOTTO_CARDS";
    static constexpr char CP_DIW_DRAWING_NUMBERS[] = "CP_DIW_DRAWING_NUMBERS";
    static constexpr char CP_DIW_POWER_NUMBERS[] = "CP_DIW_POWER_NUMBERS";
    // Stands for the time when the drawing numbers are still pending; the key for the numbers
    // themselves is its beginning.
    static constexpr char CP_DIW_DRAWING_NUMBERS_PENDING[] = "CP_DIW_DRAWING_NUMBERS_PENDING";
    // The six help keys begin with a digit in the text. A C++ name cannot begin with a digit, so
    // the constants have other names: V1 stands for the texts with 25 and V2 for those with 5.
    static constexpr char CP_SCRATCH_CARDS_V1_HELP_HEADER[] = "25scHTP_header";
    static constexpr char CP_SCRATCH_CARDS_V1_HELP_BODY[] = "25scHTP_body";
    static constexpr char CP_SCRATCH_CARDS_V1_HELP_BUTTON[] = "25scHTP_button";
    // Here the key starts with 5, and its letters also occur inside the matching 25 key. Testing
    // whether a key contains "5scHTP_header" would accept both, so compare whole keys.
    static constexpr char CP_SCRATCH_CARDS_V2_HELP_HEADER[] = "5scHTP_header";
    static constexpr char CP_SCRATCH_CARDS_V2_HELP_BODY[] = "5scHTP_body";
    static constexpr char CP_SCRATCH_CARDS_V2_HELP_BUTTON[] = "5scHTP_button";
    // Labels without a screen name in their prefix. Their texts are shared by every view that uses
    // the constant.
    static constexpr char CP_NUMBERS_MATCH_LBL[] = "CP_NUMBERS_MATCH_LBL";
    static constexpr char CP_NUMBERS_YOUR_LBL[] = "CP_NUMBERS_YOUR_LBL";
    static constexpr char CP_RULES_LBL[] = "CP_RULES_LBL";
    static constexpr char CP_FACTS_LBL[] = "CP_FACTS_LBL";
    static constexpr char CP_HOW_TO_PLAY_LBL[] = "CP_HOW_TO_PLAY_LBL";
    static constexpr char CP_VIEW_PAYTABLE_LBL[] = "CP_VIEW_PAYTABLE_LBL";
    // The amount is part of these keys, so each fixed amount has a text of its own. DOLLARS and
    // TOKENS without a number are separate keys as well.
    static constexpr char CP_PWRBALL_500DOLLARS[] = "CP_PWRBALL_500DOLLARS";
    static constexpr char CP_PWRBALL_100DOLLARS[] = "CP_PWRBALL_100DOLLARS";
    static constexpr char CP_PWRBALL_DOLLARS[] = "CP_PWRBALL_DOLLARS";
    // 2000TOKENS and 20000TOKENS differ by one zero. Both exist, so check the digits when choosing
    // one.
    static constexpr char CP_PWRBALL_2000TOKENS[] = "CP_PWRBALL_2000TOKENS";
    static constexpr char CP_PWRBALL_10000DOLLARS[] = "CP_PWRBALL_10000DOLLARS";
    static constexpr char CP_PWRBALL_20000TOKENS[] = "CP_PWRBALL_20000TOKENS";
    static constexpr char CP_PWRBALL_TOKENS[] = "CP_PWRBALL_TOKENS";
    static constexpr char CP_VEVAZEDEDE_NUMBER_LBL[] = "CP_VEVAZEDEDE_NUMBER_LBL";
    static constexpr char CP_JACKPOT_NOW[] = "CP_JACKPOT_NOW";
    // These two keys end in COPY after HEADER and SUB_HEADER, so a search for keys that end in
    // HEADER misses them.
    static constexpr char CP_POWER_NUMBER_PICKER_HEADER_COPY[] = "CP_POWER_NUMBER_PICKER_HEADER_COPY";
    static constexpr char CP_POWER_NUMBER_PICKER_SUB_HEADER_COPY[] = "CP_POWER_NUMBER_PICKER_SUB_HEADER_COPY";
    // Header, body and two buttons of the upgrade question; the buttons are written BTN_YES and
    // BTN_NO, the reverse of the order used by the bonus play question.
    static constexpr char CP_USER_NEEDS_UPGRADE_HEADER[] = "CP_USER_NEEDS_UPGRADE_HEADER";
    static constexpr char CP_USER_NEEDS_UPGRADE_BODY[] = "CP_USER_NEEDS_UPGRADE_BODY";
    static constexpr char CP_USER_NEEDS_UPGRADE_BTN_YES[] = "CP_USER_NEEDS_UPGRADE_BTN_YES";
    static constexpr char CP_USER_NEEDS_UPGRADE_BTN_NO[] = "CP_USER_NEEDS_UPGRADE_BTN_NO";
    // The second key adds SLOT to the first, and both are complete texts.
    static constexpr char CP_KP_SUBMISSION[] = "CP_KP_SUBMISSION";
    static constexpr char CP_KP_SUBMISSION_SLOT[] = "CP_KP_SUBMISSION_SLOT";
    // Continues the CP_20_ email keys from the upper part of this group. EMAILMISMATCH is written
    // as one word in the key.
    static constexpr char CP_20_CONFIRM_LBL[] = "CP_20_CONFIRM_LBL";
    static constexpr char CP_20_CONFIRM_EMAIL[] = "CP_20_CONFIRM_EMAIL";
    static constexpr char CP_20_EMAILMISMATCH[] = "CP_20_EMAILMISMATCH";
    // The second information label has a 2 directly after LBL, and the first has no number.
    static constexpr char CP_EMAIL_ENTRY_INFO_LBL[] = "CP_EMAIL_ENTRY_INFO_LBL";
    static constexpr char CP_EMAIL_ENTRY_INFO_LBL2[] = "CP_EMAIL_ENTRY_INFO_LBL2";
    static constexpr char CP_EMAIL_ENTRY_ERROR[] = "CP_EMAIL_ENTRY_ERROR";
    // User and password placeholders here are texts shown in input fields and not names to be
    // replaced, unlike the CV_ constants.
    static constexpr char CP_EMAIL_ENTRY_USER_PLACEHOLDER[] = "CP_EMAIL_ENTRY_USER_PLACEHOLDER";
    static constexpr char CP_EMAIL_ENTRY_PASS_PLACEHOLDER[] = "CP_EMAIL_ENTRY_PASS_PLACEHOLDER";
    static constexpr char CP_EMAIL_ENTRY_PRIVACY_POLICY[] = "CP_EMAIL_ENTRY_PRIVACY_POLICY";
    static constexpr char CP_EMAIL_ENTRY_FORGOT_PASS[] = "CP_EMAIL_ENTRY_FORGOT_PASS";
    static constexpr char CP_EMAIL_ENTRY_SIGNIN_BTN[] = "CP_EMAIL_ENTRY_SIGNIN_BTN";
    // The banked bonus and the collect key are texts only; the bonus amount for a day comes from
    // DailyRewardTokenBonus in the configuration.
    static constexpr char CP_DEF_BANKED_BONUS_TOKEN[] = "CP_DEF_BANKED_BONUS_TOKEN";
    static constexpr char CP_COLLECT_BONUS[] = "CP_COLLECT_BONUS";
    static constexpr char CP_DAILYTOKEN_DAY_LBL[] = "CP_DAILYTOKEN_DAY_LBL";
    static constexpr char CP_DAILYTOKEN_TOKENS_LBL[] = "CP_DAILYTOKEN_TOKENS_LBL";
    // The 500 is fixed in the key. A different amount needs the general tokens label or a new key,
    // since changing the configured bonus does not change which key this is.
    static constexpr char CP_DAILYTOKEN_500_TOKENS_LBL[] = "CP_DAILYTOKEN_500_TOKENS_LBL";
    // The doubled T before TODAYS belongs to the key, as does the TT before REWARD in the next
    // one.
    static constexpr char CP_DAILYTOKEN_TTTODAYS_TOKENS[] = "CP_DAILYTOKEN_TTTODAYS_TOKENS";
    static constexpr char CP_DAILYTOKEN_TTREWARD[] = "CP_DAILYTOKEN_TTREWARD";
    static constexpr char CP_ACCOUNT_SUGGESTION_BODY[] = "CP_ACCOUNT_SUGGESTION_BODY";
    static constexpr char CP_ACCOUNT_SUGGESTION_HEADER_LBL[] = "CP_ACCOUNT_SUGGESTION_HEADER_LBL";
    static constexpr char CP_ACCOUNT_SUGGESTION_CREATE_BTN[] = "CP_ACCOUNT_SUGGESTION_CREATE_BTN";
    // Clear, submit, quick pick and continue are general buttons without a screen in their names.
    // A changed text reaches all places that use the constant, so a wording for one view needs a
    // new key.
    static constexpr char CP_CLEAR_BTN[] = "CP_CLEAR_BTN";
    static constexpr char CP_SUBMIT_BTN[] = "CP_SUBMIT_BTN";
    // The key is spelled QUICPICK, and it has to be searched for in that form.
    static constexpr char CP_QUICPICK_BTN[] = "CP_QUICPICK_BTN";
    static constexpr char CP_CONTINUE_BTN[] = "CP_CONTINUE_BTN";
    // The guest keys end in MESSAGE and in BUTTON without an underscore before it, for example
    // FACEBOOKBUTTON.
    static constexpr char CP_GUE_HEADER[] = "CP_GUE_HEADER";
    static constexpr char CP_GUE_MESSAGE[] = "CP_GUE_MESSAGE";
    static constexpr char CP_GUE_FACEBOOKBUTTON[] = "CP_GUE_FACEBOOKBUTTON";
    static constexpr char CP_GUE_VEXLOBUTTON[] = "CP_GUE_VEXLOBUTTON";
    static constexpr char CP_GUE_CONTBUTTON[] = "CP_GUE_CONTBUTTON";
    // DEL and FIN are two headers for one merge body, so the header alone tells the two cases
    // apart.
    static constexpr char CP_MERGE_DEL_ACC_HEADER[] = "CP_MERGE_DEL_ACC_HEADER";
    static constexpr char CP_MERGE_FIN_ACC_HEADER[] = "CP_MERGE_FIN_ACC_HEADER";
    static constexpr char CP_MERGE_DEF_ACC_EMAIL[] = "CP_MERGE_DEF_ACC_EMAIL";
    static constexpr char CP_MERGE_ACC_BODY[] = "CP_MERGE_ACC_BODY";
    // The combined request for email and password is a text of its own and is not built from the
    // two labels below it.
    static constexpr char CP_ENTER_EMAIL_AND_PASSWORD[] = "CP_ENTER_EMAIL_AND_PASSWORD";
    static constexpr char CP_ENTER_EMAIL_LBL[] = "CP_ENTER_EMAIL_LBL";
    static constexpr char CP_ENTER_PASSWORD_LBL[] = "CP_ENTER_PASSWORD_LBL";
    static constexpr char CP_PRIVACY_POLICY_LBL[] = "CP_PRIVACY_POLICY_LBL";
    static constexpr char CP_CONFIRM_EMAIL_LBL[] = "CP_CONFIRM_EMAIL_LBL";
    static constexpr char CP_CONFIRM_PASSWORD_LBL[] = "CP_CONFIRM_PASSWORD_LBL";
    static constexpr char CP_REGISTER_BTN[] = "CP_REGISTER_BTN";
    // CP_GENERIC_USER_NAME further down is another key for a name. They are separate entries, so
    // changing one leaves the other text in place.
    static constexpr char CP_PLAYER_DEFAULT_NAME[] = "CP_PLAYER_DEFAULT_NAME";
    static constexpr char CP_SWEEPS_NEXT_DRAW_LBL[] = "CP_SWEEPS_NEXT_DRAW_LBL";
    static constexpr char CP_SWEEPS_TOTAL_ENTRY_LBL[] = "CP_SWEEPS_TOTAL_ENTRY_LBL";
    // In this group TITLE comes before HEADER, and both end in MESSAGE, so the last word does not
    // tell which part of the view is meant.
    static constexpr char CP_DOUBLE_CURRENCY_TITLE_MESSAGE[] = "CP_DOUBLE_CURRENCY_TITLE_MESSAGE";
    static constexpr char CP_DOUBLE_CURRENCY_HEADER_MESSAGE[] = "CP_DOUBLE_CURRENCY_HEADER_MESSAGE";
    static constexpr char CP_DOUBLE_CURRENCY_FOOTER_MESSAGE[] = "CP_DOUBLE_CURRENCY_FOOTER_MESSAGE";
    static constexpr char CP_DOUBLE_CURRENCY_CONTINUE_BTN[] = "CP_DOUBLE_CURRENCY_CONTINUE_BTN";
    static constexpr char CP_DOUBLE_CURRENCY_TOKENS_EARNED[] = "CP_DOUBLE_CURRENCY_TOKENS_EARNED";
    // The results of this game are listed twice, once with GAME and once with PAYTABLE, and the
    // endings differ. FULL_CARD becomes FULLCARD, SINGLE_ROW becomes ANY_SINGLE_ROW and
    // FOUR_CORNERS becomes FOUR_CORNERS_ONLY, so a paytable key cannot be made by exchanging that
    // one word.
    static constexpr char CP_VORAV_AVEVI_GAME_REVEAL_BTN[] = "CP_VORAV_AVEVI_GAME_REVEAL_BTN";
    static constexpr char CP_VORAV_AVEVI_GAME_FULL_CARD[] = "CP_VORAV_AVEVI_GAME_FULL_CARD";
    static constexpr char CP_VORAV_AVEVI_GAME_FULL_X[] = "CP_VORAV_AVEVI_GAME_FULL_X";
    static constexpr char CP_VORAV_AVEVI_GAME_SINGLE_ROW[] = "CP_VORAV_AVEVI_GAME_SINGLE_ROW";
    static constexpr char CP_VORAV_AVEVI_GAME_SINGLE_COLUMN[] = "CP_VORAV_AVEVI_GAME_SINGLE_COLUMN";
    static constexpr char CP_VORAV_AVEVI_GAME_SINGLE_DIAGONAL[] = "CP_VORAV_AVEVI_GAME_SINGLE_DIAGONAL";
    static constexpr char CP_VORAV_AVEVI_GAME_FOUR_CORNERS[] = "CP_VORAV_AVEVI_GAME_FOUR_CORNERS";
    // The count stands after MATCHES here and before it in the paytable keys: MATCHES_7 goes with
    // 7_MATCHES.
    static constexpr char CP_VORAV_AVEVI_GAME_MATCHES_7[] = "CP_VORAV_AVEVI_GAME_MATCHES_7";
    static constexpr char CP_VORAV_AVEVI_GAME_MATCHES_6[] = "CP_VORAV_AVEVI_GAME_MATCHES_6";
    static constexpr char CP_VORAV_AVEVI_GAME_MATCHES_5[] = "CP_VORAV_AVEVI_GAME_MATCHES_5";
    static constexpr char CP_VORAV_AVEVI_GAME_MATCHES_4[] = "CP_VORAV_AVEVI_GAME_MATCHES_4";
    static constexpr char CP_VORAV_AVEVI_GAME_MATCHES_3[] = "CP_VORAV_AVEVI_GAME_MATCHES_3";
    // The game tells 2 or 1 matches from none, but the paytable has one line for both. A card with
    // 0 matches uses NO_MATCHES here and falls under 2_OR_LESS_MATCHES there, as does a card with
    // 1.
    static constexpr char CP_VORAV_AVEVI_GAME_MATCHES_2_OR_1[] = "CP_VORAV_AVEVI_GAME_MATCHES_2_OR_1";
    static constexpr char CP_VORAV_AVEVI_GAME_NO_MATCHES[] = "CP_VORAV_AVEVI_GAME_NO_MATCHES";
    // A result added to the game needs a key in both lists, and the default table needs a text for
    // each of them.
    static constexpr char CP_VORAV_AVEVI_PAYTABLE_FULLCARD[] = "CP_VORAV_AVEVI_PAYTABLE_FULLCARD";
    static constexpr char CP_VORAV_AVEVI_PAYTABLE_FULL_X[] = "CP_VORAV_AVEVI_PAYTABLE_FULL_X";
    static constexpr char CP_VORAV_AVEVI_PAYTABLE_ANY_SINGLE_ROW[] = "CP_VORAV_AVEVI_PAYTABLE_ANY_SINGLE_ROW";
    static constexpr char CP_VORAV_AVEVI_PAYTABLE_ANY_SINGLE_COLUMN[] =
        "CP_VORAV_AVEVI_PAYTABLE_ANY_SINGLE_COLUMN";
    static constexpr char CP_VORAV_AVEVI_PAYTABLE_ANY_SINGLE_DIAGONAL[] =
        "CP_VORAV_AVEVI_PAYTABLE_ANY_SINGLE_DIAGONAL";
    static constexpr char CP_VORAV_AVEVI_PAYTABLE_FOUR_CORNERS_ONLY[] =
        "CP_VORAV_AVEVI_PAYTABLE_FOUR_CORNERS_ONLY";
    // The counts go down from 7 to 3, and the smaller ones share the last line.
    static constexpr char CP_VORAV_AVEVI_PAYTABLE_7_MATCHES[] = "CP_VORAV_AVEVI_PAYTABLE_7_MATCHES";
    static constexpr char CP_VORAV_AVEVI_PAYTABLE_6_MATCHES[] = "CP_VORAV_AVEVI_PAYTABLE_6_MATCHES";
    static constexpr char CP_VORAV_AVEVI_PAYTABLE_5_MATCHES[] = "CP_VORAV_AVEVI_PAYTABLE_5_MATCHES";
    static constexpr char CP_VORAV_AVEVI_PAYTABLE_4_MATCHES[] = "CP_VORAV_AVEVI_PAYTABLE_4_MATCHES";
    static constexpr char CP_VORAV_AVEVI_PAYTABLE_3_MATCHES[] = "CP_VORAV_AVEVI_PAYTABLE_3_MATCHES";
    static constexpr char CP_VORAV_AVEVI_PAYTABLE_2_OR_LESS_MATCHES[] =
        "CP_VORAV_AVEVI_PAYTABLE_2_OR_LESS_MATCHES";
    static constexpr char CP_VORAV_AVEVI_PAYTABLE_HEADER[] = "CP_VORAV_AVEVI_PAYTABLE_HEADER";
    static constexpr char CP_VORAV_AVEVI_PAYTABLE_INSTRUCTIONS[] = "CP_VORAV_AVEVI_PAYTABLE_INSTRUCTIONS";
    // This game has a smaller set than the one above: a reveal button and the paytable keys, with
    // no keys for single results.
    static constexpr char CP_RAD_ARE_VA_GAME_REVEAL_BTN[] = "CP_RAD_ARE_VA_GAME_REVEAL_BTN";
    static constexpr char CP_RAD_ARE_VA_PAYTABLE_HEADER[] = "CP_RAD_ARE_VA_PAYTABLE_HEADER";
    static constexpr char CP_RAD_ARE_VA_PAYTABLE_INSTRUCTIONS[] = "CP_RAD_ARE_VA_PAYTABLE_INSTRUCTIONS";
    // BONUS_TOKENS and TOKENS are two lines of the paytable and each needs its own text.
    static constexpr char CP_RAD_ARE_VA_PAYTABLE_BONUS_TOKENS[] = "CP_RAD_ARE_VA_PAYTABLE_BONUS_TOKENS";
    static constexpr char CP_RAD_ARE_VA_PAYTABLE_TOKENS[] = "CP_RAD_ARE_VA_PAYTABLE_TOKENS";
    static constexpr char CP_GENERIC_USER_NAME[] = "CP_GENERIC_USER_NAME";
    // Body and button of the registration modal whose footer is the upper-case key
    // CP_LOTTO_PATH_REGISTRATION_PUSH_MODAL_FOOTER.
    static constexpr char CP_LottoPathRegistrationPushModalBody[] = "CP_LottoPathRegistrationPushModalBody";
    static constexpr char CP_LottoPathRegistrationPushModalBtn[] = "CP_LottoPathRegistrationPushModalBtn";
    // The complete flow is made of short pieces, among them YOU_BANKED, BONUS and TOKENS. Each
    // piece is a text by itself, so a translation that needs another word order has to fit the
    // same pieces.
    static constexpr char CP_MODULE_COMPLETE_FLOW_GREAT_JOB[] = "CP_MODULE_COMPLETE_FLOW_GREAT_JOB";
    static constexpr char CP_MODULE_COMPLETE_FLOW_COMPLETED_MESSAGE[] =
        "CP_MODULE_COMPLETE_FLOW_COMPLETED_MESSAGE";
    static constexpr char CP_MODULE_COMPLETE_FLOW_PLAYS_FOR_THE_DAY[] =
        "CP_MODULE_COMPLETE_FLOW_PLAYS_FOR_THE_DAY";
    static constexpr char CP_MODULE_COMPLETE_FLOW_YOU_BANKED[] = "CP_MODULE_COMPLETE_FLOW_YOU_BANKED";
    static constexpr char CP_MODULE_COMPLETE_FLOW_BONUS[] = "CP_MODULE_COMPLETE_FLOW_BONUS";
    static constexpr char CP_MODULE_COMPLETE_FLOW_TOKENS[] = "CP_MODULE_COMPLETE_FLOW_TOKENS";
    static constexpr char CP_VIP_MAIN_MSG[] = "CP_VIP_MAIN_MSG";
    static constexpr char CP_VIP_SUB_MSG[] = "CP_VIP_SUB_MSG";
    static constexpr char CP_VIP_REGISTER_BTN[] = "CP_VIP_REGISTER_BTN";
    // The lotto card and scratch card forms have different parts: the first has a header and a
    // message, the second a header, a create-password text and a token total. The submit button
    // has no card kind and is shared.
    static constexpr char CP_CREATE_PASSWORD_LOTTOCARD_HEADER[] = "CP_CREATE_PASSWORD_LOTTOCARD_HEADER";
    static constexpr char CP_CREATE_PASSWORD_LOTTOCARD_MESSAGE[] = "CP_CREATE_PASSWORD_LOTTOCARD_MESSAGE";
    static constexpr char CP_CREATE_PASSWORD_SCRATCHCARD_HEADER[] = "CP_CREATE_PASSWORD_SCRATCHCARD_HEADER";
    static constexpr char CP_CREATE_PASSWORD_SCRATCHCARD_CREATE_PASSWORD[] =
        "CP_CREATE_PASSWORD_SCRATCHCARD_CREATE_PASSWORD";
    // FORFEIT is the beginning of FORFEIT_INSTANT_WIN, and the second is a separate warning for
    // that case.
    static constexpr char CP_CREATE_PASSWORD_FORFEIT[] = "CP_CREATE_PASSWORD_FORFEIT";
    static constexpr char CP_CREATE_PASSWORD_FORFEIT_INSTANT_WIN[] = "CP_CREATE_PASSWORD_FORFEIT_INSTANT_WIN";
    static constexpr char CP_CREATE_PASSWORD_SCRATCHCARD_TOTAL_TOKENS[] =
        "CP_CREATE_PASSWORD_SCRATCHCARD_TOTAL_TOKENS";
    static constexpr char CP_CREATE_PASSWORD_SUBMIT[] = "CP_CREATE_PASSWORD_SUBMIT";
    static constexpr char CP_PICK_4_DESELECT_TIP[] = "CP_PICK_4_DESELECT_TIP";
    // Scratch header, how-to-play pair and paytable keys of one game; the last one is for a card
    // without matches.
    static constexpr char CP_DOROVEDARORED_SCRATCH_HEADER[] = "CP_DOROVEDARORED_SCRATCH_HEADER";
    static constexpr char CP_DOROVEDARORED_HOW_TO_PLAY_HEADER[] = "CP_DOROVEDARORED_HOW_TO_PLAY_HEADER";
    static constexpr char CP_DOROVEDARORED_HOW_TO_PLAY_DESCRIPTION[] =
        "CP_DOROVEDARORED_HOW_TO_PLAY_DESCRIPTION";
    static constexpr char CP_DOROVEDARORED_PAYTABLE_HEADER[] = "CP_DOROVEDARORED_PAYTABLE_HEADER";
    // FIND and AWARD are the two columns under the paytable header.
    static constexpr char CP_DOROVEDARORED_PAYTABLE_FIND[] = "CP_DOROVEDARORED_PAYTABLE_FIND";
    static constexpr char CP_DOROVEDARORED_PAYTABLE_AWARD[] = "CP_DOROVEDARORED_PAYTABLE_AWARD";
    static constexpr char CP_DOROVEDARORED_NO_MATCHES[] = "CP_DOROVEDARORED_NO_MATCHES";
    // Same key as CP_LIVE_DRAWING_REWARD_HEADER: the header of the keno live-draw error prompts.
    static constexpr char CP_KENO_LIVE_DRAW_ERROR_HEADER[] = "CP_LIVE_DRAWING_REWARD_HEADER";

    // Copy keys without a default text: they show as the key until the server's copy has them.
    static constexpr char CP_AccountLockedBody[] = "CP_AccountLockedBody";
    // Button and header go with CP_AccountLockedBody above. All three lack a default text, so the
    // whole prompt shows keys until the server's copy is there.
    static constexpr char CP_AccountLockedBtn[] = "CP_AccountLockedBtn";
    static constexpr char CP_AccountLockedHeader[] = "CP_AccountLockedHeader";
    // The address that belongs to cash information is the CashInfoUrl setting; these keys name the
    // texts alone. The buttons end in BTN_CANCEL and BTN_OK.
    static constexpr char CP_CASH_INFO_BODY[] = "CP_CASH_INFO_BODY";
    static constexpr char CP_CASH_INFO_BTN_CANCEL[] = "CP_CASH_INFO_BTN_CANCEL";
    static constexpr char CP_CASH_INFO_BTN_OK[] = "CP_CASH_INFO_BTN_OK";
    static constexpr char CP_CASH_INFO_HEADER[] = "CP_CASH_INFO_HEADER";
    // The title of these three paragraphs is declared after them. The numbers start at 1.
    static constexpr char CP_DIW_HIW_PARAGRAPH_1[] = "CP_DIW_HIW_PARAGRAPH_1";
    static constexpr char CP_DIW_HIW_PARAGRAPH_2[] = "CP_DIW_HIW_PARAGRAPH_2";
    static constexpr char CP_DIW_HIW_PARAGRAPH_3[] = "CP_DIW_HIW_PARAGRAPH_3";
    static constexpr char CP_DIW_HIW_TITLE[] = "CP_DIW_HIW_TITLE";
    // The two buttons have no default text, although the mixed-case server maintenance header and
    // body do.
    static constexpr char CP_ErrorCloseBtn[] = "CP_ErrorCloseBtn";
    static constexpr char CP_ErrorRestartBtn[] = "CP_ErrorRestartBtn";
    // The same three endings, Btn, MsgBody and MsgHeader, return in the CP_VEXLOConnectReward keys
    // below, so the two connection rewards have a full set each.
    static constexpr char CP_FacebookConnectRewardBtn[] = "CP_FacebookConnectRewardBtn";
    static constexpr char CP_FacebookConnectRewardMsgBody[] = "CP_FacebookConnectRewardMsgBody";
    static constexpr char CP_FacebookConnectRewardMsgHeader[] = "CP_FacebookConnectRewardMsgHeader";
    static constexpr char CP_LOTTOLIVE_ALL_PLAYED_MESSAGE[] = "CP_LOTTOLIVE_ALL_PLAYED_MESSAGE";
    // CHECKED_IN_BUTTON and the next key CHECK_IN_BUTTON differ by two letters and belong to
    // different states.
    static constexpr char CP_LOTTOLIVE_CHECKED_IN_BUTTON[] = "CP_LOTTOLIVE_CHECKED_IN_BUTTON";
    static constexpr char CP_LOTTOLIVE_CHECK_IN_BUTTON[] = "CP_LOTTOLIVE_CHECK_IN_BUTTON";
    static constexpr char CP_LOTTOLIVE_CHECK_IN_HEADER[] = "CP_LOTTOLIVE_CHECK_IN_HEADER";
    // The key is spelled CONTRATS, while the header in the first group is spelled CONGRATS. A
    // search for either word finds one of the two.
    static constexpr char CP_LOTTOLIVE_CONTRATS_WINNER[] = "CP_LOTTOLIVE_CONTRATS_WINNER";
    static constexpr char CP_LOTTOLIVE_COUNTDOWN_HEADER[] = "CP_LOTTOLIVE_COUNTDOWN_HEADER";
    // The short unit for hours; those for minutes and seconds stand further down between other
    // keys. A countdown that shows all three needs each of them in the server's copy, as none has
    // a default text.
    static constexpr char CP_LOTTOLIVE_HOURS_SHORT[] = "CP_LOTTOLIVE_HOURS_SHORT";
    static constexpr char CP_LOTTOLIVE_JUST_MISSED_MESSAGE[] = "CP_LOTTOLIVE_JUST_MISSED_MESSAGE";
    static constexpr char CP_LOTTOLIVE_MINUTES_SHORT[] = "CP_LOTTOLIVE_MINUTES_SHORT";
    static constexpr char CP_LOTTOLIVE_PLAY_BUTTON[] = "CP_LOTTOLIVE_PLAY_BUTTON";
    // The replay has a countdown header of its own, so it does not share the header of the first
    // countdown.
    static constexpr char CP_LOTTOLIVE_REPLAY_COUNTDOWN_HEADER[] = "CP_LOTTOLIVE_REPLAY_COUNTDOWN_HEADER";
    static constexpr char CP_LOTTOLIVE_REPLAY_MESSAGE[] = "CP_LOTTOLIVE_REPLAY_MESSAGE";
    static constexpr char CP_LOTTOLIVE_SECONDS_SHORT[] = "CP_LOTTOLIVE_SECONDS_SHORT";
    static constexpr char CP_LOTTOLIVE_VIDEO_REPLAY_PENDING[] = "CP_LOTTOLIVE_VIDEO_REPLAY_PENDING";
    static constexpr char CP_LOTTOLIVE_VIDEO_TECHNICAL_DIFFICULTIES[] =
        "CP_LOTTOLIVE_VIDEO_TECHNICAL_DIFFICULTIES";
    // The lotto form of the close confirmation. The keno form has the same four parts with default
    // texts, so only the lotto prompt depends on the server's copy for readable text.
    static constexpr char CP_LottoCardsCloseConfirmationBody[] = "CP_LottoCardsCloseConfirmationBody";
    static constexpr char CP_LottoCardsCloseConfirmationHeader[] = "CP_LottoCardsCloseConfirmationHeader";
    static constexpr char CP_LottoCardsCloseConfirmationNoBtn[] = "CP_LottoCardsCloseConfirmationNoBtn";
    static constexpr char CP_LottoCardsCloseConfirmationYesBtn[] = "CP_LottoCardsCloseConfirmationYesBtn";
    static constexpr char CP_MAIN_MENU_WELCOME_CARDS_MODE[] = "CP_MAIN_MENU_WELCOME_CARDS_MODE";
    static constexpr char CP_VEXLOConnectRewardBtn[] = "CP_VEXLOConnectRewardBtn";
    static constexpr char CP_VEXLOConnectRewardMsgBody[] = "CP_VEXLOConnectRewardMsgBody";
    static constexpr char CP_VEXLOConnectRewardMsgHeader[] = "CP_VEXLOConnectRewardMsgHeader";
    // The key is in mixed case, "CP_PlayersClubRewardBtn", while the constant is in upper case, so
    // search the server's copy for the key text.
    static constexpr char CP_PLAYERS_CLUB_REWARD_BTN[] = "CP_PlayersClubRewardBtn";

    // A placeholder named like a copy key; the caller fills it with the game type's copy.
    static constexpr char CP_KENO_MAINTENANCE_GAME_TYPE[] = "CP_KENO_MAINTENANCE_GAME_TYPE";

    // Placeholder names, without braces.
    static constexpr char CV_NAME[] = "cv_name";
    // A separate name from cv_name. The table made by ReplaceName has the single entry cv_name, so
    // a text with cv_firstname needs a table that holds this name too.
    static constexpr char CV_FIRSTNAME[] = "cv_firstname";
    static constexpr char CV_NUMBER[] = "cv_number";
    static constexpr char CV_CONTEST_NAME[] = "cv_contest_name";
    static constexpr char CV_CASH[] = "cv_cash";
    static constexpr char CV_PERCENT[] = "cv_percent";
    // BUILDENV and CURENV are two values for one text, and the replacement table has to hold both
    // or one placeholder is left without a value.
    static constexpr char CV_BUILDENV[] = "cv_buildenv";
    static constexpr char CV_CURENV[] = "cv_curenv";
    // Total bet and current coins are written without an underscore between the words, unlike
    // cv_contest_name above.
    static constexpr char CV_TOTALBET[] = "cv_totalbet";
    static constexpr char CV_CURRENTCOINS[] = "cv_currentcoins";
    static constexpr char CV_REWARD_TYPE[] = "cv_reward_type";
    // The single time is separate from the start and end times, which form a pair of their own.
    static constexpr char CV_TIME[] = "cv_time";
    static constexpr char CV_STARTTIME[] = "cv_starttime";
    static constexpr char CV_ENDTIME[] = "cv_endtime";
    static constexpr char CV_LEVEL[] = "cv_level";
    // cv_tokens is also the beginning of cv_tokens_min and cv_tokens_max. With the braces the
    // names stay apart, because "{cv_tokens}" does not occur in "{cv_tokens_min}"; a plain search
    // for the bare name would hit all three.
    static constexpr char CV_TOKENS[] = "cv_tokens";
    static constexpr char CV_TOKENS_MIN[] = "cv_tokens_min";
    static constexpr char CV_TOKENS_MAX[] = "cv_tokens_max";
    // The reward placeholders differ by source, so a text for one connection reward has to be
    // filled under exactly its own name.
    static constexpr char CV_PLAYERS_CLUB_REWARD[] = "cv_players_club_reward";
    static constexpr char CV_COLLECT_CHIP_REWARD[] = "cv_collect_chip_reward";
    static constexpr char CV_COLLECT_TOKENS_REWARD[] = "cv_collect_tokens_reward";
    static constexpr char CV_FACEBOOK_CONNECT_REWARD[] = "cv_facebook_connect_reward";
    static constexpr char CV_VEXLO_CONNECT_REWARD[] = "cv_vexlo_connect_reward";
    // This and the next name have no cv_ prefix in their text, although the constants begin with
    // CV_. Use the constant, not a name built from it.
    static constexpr char CV_PLURAL_S[] = "plural_s";
    static constexpr char CV_BTN_LABEL[] = "btn_label";
    // The text of this and the two following names begins with CP_, but they are placeholders.
    // They go into a replacement table as names and are not looked up as copy.
    static constexpr char CV_KENO_DIW_DRAWING_TYPE[] = "CP_KENO_DIW_DRAWING_TYPE";
    static constexpr char CV_KENO_DIW_WinningNumbersTitleDate[] = "CP_KenoDIWWinningNumbersTitleDate";
    // Date and time are two placeholders, so both need an entry in the table that fills the
    // winning numbers title.
    static constexpr char CV_KENO_DIW_WinningNumbersTitleTime[] = "CP_KenoDIWWinningNumbersTitleTime";

    // Month, day and year in two digits, 12-hour time, AM/PM, then the literal letters ET.
    static constexpr char CP_KENO_TIME_FORMAT[] = "MMddyyhh:mmttET";
};

}  // namespace Vexlo::Lotto::Data
