/*
 * Checks the built-in texts and how a locale manager serves them. The fixture gives each test a
 * manager already filled by InitDefaultCopy; the tests then read through GetCopy, override through
 * SetCopy, or compare with the raw table from DefaultCopy. Two facts shape many of the
 * expectations: the last entry of a repeated key wins, and a key without a text reads as itself.
 * Web addresses come from the settings and are checked on their own.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/core/Settings.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/StringContextualizer.h"
#include "server/data/CopyConstants.h"

using Tarsil::Locale::LocaleManager;
using Tarsil::Util::StringContextualizer;
using Vexlo::Lotto::Data::CopyConstants;

namespace {

class CopyConstantsTest : public Engine::Testing::EngineTest {
protected:
    // The base SetUp runs first, so the engine fixture is ready before the texts are loaded.
    void SetUp() override {
        EngineTest::SetUp();
        CopyConstants::InitDefaultCopy(manager);
    }
    // GoogleTest builds a new fixture object for each test, so a text replaced through SetCopy in
    // one test does not reach the next.
    std::shared_ptr<LocaleManager> manager = Make<LocaleManager>();
};

}  // namespace

// Compares the raw table with what the manager serves. Adding a text under a new key means raising
// both counts below; a second text for an existing key raises only the first and also fails the
// check on repeated keys.
TEST_F(CopyConstantsTest, TableHoldsEveryKeyAndEachKeyKeepsItsLastText) {
    const auto& table = CopyConstants::DefaultCopy();
    ASSERT_EQ(table.size(), 620u);
    std::map<std::string, std::string> last;
    std::map<std::string, int> times;
    for (const auto& [key, text] : table) {
        // Assignment overwrites, so after the loop this map holds the last text of each key, which
        // is the one the manager is expected to serve.
        last[std::string(key)] = std::string(text);
        ++times[std::string(key)];
    }
    // 620 entries over 617 keys leave 3 extra entries. As exactly three keys are expected to
    // repeat, each of them occurs just twice.
    EXPECT_EQ(last.size(), 617u);
    std::set<std::string> twice;
    for (const auto& [key, n] : times) {
        if (n > 1) twice.insert(key);
    }
    // Pins the repeated keys by name, so a key repeated by accident is caught even though the
    // table would still load.
    EXPECT_EQ(twice, (std::set<std::string>{"CP_LIVE_DRAWING_REWARD_HEADER",
                                            "CP_20_VIEW_CHECK_MY_NUMBERS_MULTIPLIER_MATCH",
                                            "CP_CREATE_PASSWORD_SCRATCHCARD_CREATE_PASSWORD"}));
    for (const auto& [key, text] : last) {
        // For these two the served text differs from the table's, because an address is filled in
        // along the way.
        if (key == CopyConstants::CP_PARTIAL_WIN_CHAT_BUBBLE_HELP_LINK ||
            key == CopyConstants::CP_GIFT_PACK_LOBBY_LINK) {
            continue;  // web addresses filled from the settings, below
        }
        EXPECT_EQ(manager->GetCopy(key), text) << key;
    }
}

// The reward header and the Keno error header share one key, so the later entry replaces the
// earlier one. Reading the reward header therefore gives the Keno text, and the version with
// cv_reward_type is not served.
TEST_F(CopyConstantsTest, LiveDrawingHeaderEndsAsTheKenoErrorHeader) {
    std::vector<std::string> texts;
    for (const auto& [key, text] : CopyConstants::DefaultCopy()) {
        // Collects in table order, so the comparison below also fixes which of the two texts comes
        // last.
        if (key == CopyConstants::CP_KENO_LIVE_DRAW_ERROR_HEADER) texts.emplace_back(text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"LIVE {cv_reward_type} DRAWING NOW!", "KENO LIVE DRAW"}));
    EXPECT_EQ(manager->GetCopy(CopyConstants::CP_LIVE_DRAWING_REWARD_HEADER), "KENO LIVE DRAW");
}

// Covers texts where spaces, line breaks, markup or placeholders are easy to damage in an edit.
// Two of the repeated keys appear here as well, with the text that wins.
TEST_F(CopyConstantsTest, TextsAreStoredExactly) {
    struct Case {
        const char* key;
        std::string text;
    };
    // Neighbouring string literals are joined into one text without a break, so the way a text is
    // cut over several rows here means nothing. Leading and double spaces do count. Placeholders
    // such as {cv_name} and {0} stay as they are, because no replacement table is passed.
    const Case cases[] = {
        {CopyConstants::CP_REWARD_ERROR_CASH_SUBMESSAGE, ""},
        {CopyConstants::CP_FE_UNABLE_TO_LOGIN, "Unable to login user."},
        {CopyConstants::CP_CLOSE_BTN, "Close"},
        {CopyConstants::CP_GE_NI_MESSAGE,
         "This app requires an internet connection.\nPlease check your connection and try again."},
        // The default copy keeps backslash-n as two characters; only the server's copy has them turned into
        // breaks.
        {CopyConstants::CP_GE_FB_MM,
         "You just logged into a Vexlo Account that is linked to a different Facebook account than the one "
         "already "
         "remembered on this device.\\nIf you would like to continue using this Vexlo Account, please log "
         "out of "
         "Facebook on the device, and log into Zomblu again."},
        {CopyConstants::CP_KENO_LIVE_DRAW_ERROR_MESSAGE_NO_CARDS_PLAYED,
         "Looks like you didn't play, {cv_name}!\nThat's okay \u2013 The next round begins shortly!"},
        {CopyConstants::CP_LOTTOLIVE_COUNTDOWN_MESSAGE,
         "\"CHECK IN\" at {0}, ET and you could win our <b>${1} Viewer-Of-The-Day Prize!</b>"},
        {CopyConstants::CP_LOTTO_INTERRUPTER_MESSAGE_CHECK_WINNERS_PAGE,
         "Sorry, today's opportunity is now closed but if you've \nplayed this card already today "
         "you\u2019re still in "
         "it to win it!\n<b>Check the Winner's Page at 4 PM, ET!</b>"},
        {CopyConstants::CP_APPLOBBY_SHELF_TOKENS, " <i>{cv_tokens_min} - {cv_tokens_max} TOKENS</i>"},
        {CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_MULTIPLIER_MATCH, "MULTIPLIER"},
        {CopyConstants::CP_CREATE_PASSWORD_SCRATCHCARD_CREATE_PASSWORD,
         "Create a password to claim your Tokens now!"},
        // Texts the screens show, as their layouts expect them.
        {CopyConstants::CP_CREATE_PASSWORD_FORFEIT, "No Thanks, Forfeit My Numbers"},
        {CopyConstants::CP_CREATE_PASSWORD_FORFEIT_INSTANT_WIN, "No Thanks, Forfeit My Tokens"},
        {CopyConstants::CP_CREATE_PASSWORD_LOTTOCARD_HEADER, "WARNING:"},
        {CopyConstants::CP_CREATE_PASSWORD_LOTTOCARD_MESSAGE,
         "Create a password to submit your numbers now.\nDon't risk missing out on prize funds."},
        {CopyConstants::CP_CREATE_PASSWORD_SCRATCHCARD_HEADER,
         "WARNING: You are at risk for forfeiting you Token\nRewards.  Create a password to claim them now."},
        {CopyConstants::CP_CREATE_PASSWORD_SCRATCHCARD_TOTAL_TOKENS, "TOTAL TOKENS AVAILABLE"},
        {CopyConstants::CP_GIFT_PACK_GAME_OVER_PLAY_MORE, "play more lotto cards"},
        {CopyConstants::CP_GIFT_PACK_GAME_OVER_FOOTER,
         "Don't forget to redeem your Tokens for MORE chances to WIN!"},
        {CopyConstants::CP_GIFT_PACK_GAME_OVER_TOKEN, "TOKENS EARNED"},
        {CopyConstants::CP_GIFT_PACK_GAME_OVER_CASH, "CASH WON"},
        {CopyConstants::CP_GIFT_PACK_GAME_OVER_SHARE, "Share The\nMagic!"},
        {CopyConstants::CP_GIFT_PACK_GAME_OVER_HEADER, "Keep the Magic alive by claiming your Tokens!"},
        {CopyConstants::CP_GIFT_PACK_GAME_OVER_HEADER_FINAL,
         "Don't forget to Share Now.\nIf your friends win, you win, too!"},
        {CopyConstants::CP_GIFT_PACK_GAME_OVER_CLAIM_CODE, "Ref # "},
        {CopyConstants::CP_GIFT_PACK_LOBBY_MAIN_TEXT_1,
         "Send These\nINSTANT WIN Cards to\n Friends & Family!"},
        {CopyConstants::CP_GIFT_PACK_LOBBY_SHARE, "CLICK TO SHARE"},
        {CopyConstants::CP_GIFT_PACK_LOBBY_COPY_BUTTON, "Copy"},
        {CopyConstants::CP_GIFT_PACK_LOBBY_BOTTOM_TEXT,
         "Send a friend these 5 chances to win instantly and,\nif your friend wins cash, you will win the "
         "same "
         "amount."},
        {CopyConstants::CP_GIFT_PACK_LOBBY_PLAY_BUTTON, "PLAY NOW"},
        {CopyConstants::CP_INSTANT_WIN_SUBHEADER_MESSAGE, "That's the Way,"},
        {CopyConstants::CP_INSTANT_WIN_FOOTER_MESSAGE_,
         "Don't forget to redeem your Tokens for MORE chances to WIN!"},
        {CopyConstants::CP_INSTANT_WIN_HEADER_MESSAGE_CASH_AND_TOKENS, "You WON CASH and SCORED TOKENS!"},
        {CopyConstants::CP_INSTANT_WIN_HEADER_MESSAGE_CASH, "YOU WON CASH"},
        {CopyConstants::CP_INSTANT_WIN_HEADER_MESSAGE_TOKENS, "YOU SCORED TOKENS"},
        {CopyConstants::CP_LOTTO_DS_VICTORY_MODAL_HEADER, "VICTORY"},
        {CopyConstants::CP_LOTTO_DS_VICTORY_MODAL_POWER_NUMBER_MESSAGE,
         "Plus, BONUS $10,000 Power Match Instant Win Game!"},
        {CopyConstants::CP_MEGAMONEY_STEP1_DESCRIPTION,
         "Pick 8 numbers and press Continue! \nYou Could Win $25,000.00!"},
        {CopyConstants::CP_MEGAMONEY_STEP2_DESCRIPTION_UP_NEXT, "UP NEXT, REVEAL YOUR MULTIPLIER!"},
        {CopyConstants::CP_MEGAMONEY_REWARD_2X_HEADER, "Wow!  DOUBLE The Money!"},
        {CopyConstants::CP_MEGAMONEY_REWARD_2X_DESCRIPTION, "2X means you could Win $50,000.00!"},
        {CopyConstants::CP_KENO_ALERT_HEADER, "Keno Live Drawing"},
        {CopyConstants::CP_KENO_ALERT_NOW, "The Keno Live Draw has begun!"},
        {CopyConstants::CP_KENO_ALERT_DISMISS, "Dismiss"},
        {CopyConstants::CP_KENO_ALERT_LETSGO, "Let's Go!"},
        {CopyConstants::CP_DOROVEDARORED_SCRATCH_HEADER, "REVEAL YOUR LETTERS"},
        {CopyConstants::CP_RAD_ARE_VA_GAME_REVEAL_BTN, "REVEAL ALL"},
        {CopyConstants::CP_RAD_ARE_VA_PAYTABLE_BONUS_TOKENS, "+Bonus Tokens"},
        {CopyConstants::CP_RAD_ARE_VA_PAYTABLE_TOKENS, "Tokens"},
        {CopyConstants::CP_POWER_NUMBER_PICKER_HEADER_COPY, "PICK YOUR POWER NUMBER NOW"},
        {CopyConstants::CP_POWER_NUMBER_PICKER_SUB_HEADER_COPY,
         "Keep playing for more chances to unlock your Power Number $10,000 Power Match BONUS!"},
        {CopyConstants::CP_DOUBLE_CURRENCY_TITLE_MESSAGE, "Great job,"},
        {CopyConstants::CP_DOUBLE_CURRENCY_HEADER_MESSAGE,
         "Play ALL Your cards to DOUBLE your \n TOKENS and get a FREE SUPERPRIZE ENTRY!"},
        {CopyConstants::CP_DOUBLE_CURRENCY_FOOTER_MESSAGE,
         "Don't forget to redeem your Tokens for MORE chances to WIN!"},
    };
    // The key is streamed with each check, since many of the texts are alike and a failure should
    // name its row.
    for (const auto& c : cases) {
        EXPECT_EQ(manager->GetCopy(c.key), c.text) << c.key;
    }
    // This body mixes both kinds of break. The pattern below is three characters long: a
    // backslash, an n and a real line break directly after it. Converting or trimming either kind
    // would make the search fail.
    const std::string help = manager->GetCopy(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_HELP_BODY);
    EXPECT_NE(help.find("\\n\n"), std::string::npos);
}

// Some constants hold a key that differs from their own name; CP_SCRATCH_CARDS_V1_HELP_HEADER
// stands for 25scHTP_header. Lookups have to go through the value, as the constant's name is not a
// key.
TEST_F(CopyConstantsTest, ConstantsHoldTheKeysTheTableUses) {
    EXPECT_EQ(manager->GetCopy(CopyConstants::CP_SCRATCH_CARDS_V1_HELP_HEADER),
              manager->GetCopy("25scHTP_header"));
    // The equality above would also hold if the key had no text, because both calls would then
    // return the key. This check shows that a text is really there.
    EXPECT_NE(manager->GetCopy("25scHTP_header"), "25scHTP_header");
    // The same idea for the next two: getting the key string back would mean that the constant and
    // the table had drifted apart.
    EXPECT_NE(manager->GetCopy(CopyConstants::CP_KENO_DIW_MATCHED), "CP_LIVEDRAW_MATCHED");
    EXPECT_NE(manager->GetCopy(CopyConstants::CP_KENO_DIW_NoGamesAvailable), "CP_KenoDIWNoGamesAvailable");
}

// These constants have no entry in the default table. Until a text is set, GetCopy gives back the
// key, so a screen would show the key's name and not a blank.
TEST_F(CopyConstantsTest, KeysWithoutDefaultReadAsThemselves) {
    for (const char* key :
         {CopyConstants::CP_ErrorCloseBtn, CopyConstants::CP_ErrorRestartBtn,
          CopyConstants::CP_AccountLockedHeader, CopyConstants::CP_FacebookConnectRewardMsgHeader,
          CopyConstants::CP_VEXLOConnectRewardBtn, CopyConstants::CP_VEXLOConnectRewardMsgBody,
          CopyConstants::CP_VEXLOConnectRewardMsgHeader, CopyConstants::CP_PLAYERS_CLUB_REWARD_BTN}) {
        EXPECT_EQ(manager->GetCopy(key), key);
    }
}

// Shows three effects of overriding: a default is replaced, a key without a default gains a text,
// and a key that was not set keeps its default.
TEST_F(CopyConstantsTest, ServerCopyOverridesKeyByKey) {
    manager->SetCopy(CopyConstants::CP_FE_UNABLE_TO_LOGIN, "Login failed.");
    manager->SetCopy(CopyConstants::CP_ErrorCloseBtn, "Close App");
    EXPECT_EQ(manager->GetCopy(CopyConstants::CP_FE_UNABLE_TO_LOGIN), "Login failed.");
    EXPECT_EQ(manager->GetCopy(CopyConstants::CP_ErrorCloseBtn), "Close App");
    EXPECT_EQ(manager->GetCopy(CopyConstants::CP_FE_HEADER), "ERROR");
}

// A text can be filled in one step, by passing the table to GetCopy, or in two, by running
// ParseVars over the unfilled text. Both ways match placeholders by name.
TEST_F(CopyConstantsTest, PlaceholdersFillFromReplacementTables) {
    // The percent sign belongs to the text, so the value is passed as a bare number; "42%" would
    // show the sign twice.
    EXPECT_EQ(manager->GetCopy(CopyConstants::CP_20_PRELOADER_LOADING, {{CopyConstants::CV_PERCENT, "42"}}),
              "LOADING 42%");
    EXPECT_EQ(
        StringContextualizer::ParseVars(manager->GetCopy(CopyConstants::CP_MAIN_MENU_DAILY_REWARDS_HEADER),
                                        CopyConstants::ReplaceName("Ann")),
        "Welcome Back Ann");
    // ReplaceName yields a table with the single entry cv_name, so it fills the player's name and
    // no other placeholder.
    EXPECT_EQ(CopyConstants::ReplaceName("Ann"), (StringContextualizer::LookupTable{{"cv_name", "Ann"}}));
    // Takes three values at once. Each is matched by its name, so their order in the table need
    // not follow the sentence.
    EXPECT_EQ(manager->GetCopy(CopyConstants::CP_KenoDIWWinningNumbersTitle,
                               {{CopyConstants::CV_KENO_DIW_DRAWING_TYPE, "CASH DRAWING"},
                                {CopyConstants::CV_KENO_DIW_WinningNumbersTitleDate, "06/15/20"},
                                {CopyConstants::CV_KENO_DIW_WinningNumbersTitleTime, "1:00 PM"}}),
              "Winning numbers from CASH DRAWING on 06/15/20 at 1:00 PM");
}

// Uses a suite name of its own because GoogleTest does not allow TEST and TEST_F in one suite, and
// this case needs no filled manager. A null manager is refused with an exception.
TEST(CopyConstantsInitTest, MissingLocaleManagerThrows) {
    EXPECT_THROW(CopyConstants::InitDefaultCopy(nullptr), std::invalid_argument);
}

// The first check reads the address used when no setting was made, so it has to come before the
// calls to Set.
TEST_F(CopyConstantsTest, WebAddressesComeFromTheSettings) {
    EXPECT_EQ(manager->GetCopy(CopyConstants::CP_PARTIAL_WIN_CHAT_BUBBLE_HELP_LINK),
              "Questions? Please go to <u><#3399cc>https://support.example.com</color></u>");
    Tarsil::Core::Settings::Set("CopyConstants.HelpSiteURL", "https://help.test");
    Tarsil::Core::Settings::Set("CopyConstants.MakerSiteURL", "https://maker.test");
    // A second manager is needed because SetUp filled the fixture's one before the settings
    // changed.
    auto other = Make<LocaleManager>();
    CopyConstants::InitDefaultCopy(other);
    // Here the address is placed inside a sentence with markup that must survive, while the lobby
    // link below consists of the address alone.
    EXPECT_EQ(other->GetCopy(CopyConstants::CP_PARTIAL_WIN_CHAT_BUBBLE_HELP_LINK),
              "Questions? Please go to <u><#3399cc>https://help.test</color></u>");
    EXPECT_EQ(other->GetCopy(CopyConstants::CP_GIFT_PACK_LOBBY_LINK), "https://maker.test");
}
