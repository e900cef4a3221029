/*
 * Checks where the texts of the lotto card screens come from. One test reads the built-in defaults
 * through the locale manager and shows that the four close confirmation texts are absent from
 * them. The other loads data from the local game server, runs the copy command and expects those
 * same four keys to have real texts. Both rely on GetCopy answering with the key itself when it
 * has no text for it.
 */
#include <gtest/gtest.h>

#include <string>

#include "devserver/GameServer.h"
#include "framework/locale/LocaleManager.h"
#include "server/data/AppDataVO.h"
#include "server/data/CopyConstants.h"
#include "server/net/services/LoadServerDataService.h"
#include "server/net/tests/GameServerFixture.h"
#include "shell/app/InitCopyCommand.h"
#include "shell/context/AppContent.h"

using Vexlo::Lotto::AppContent;
using C = Vexlo::Lotto::Data::CopyConstants;

namespace {

// Both tests walk this list with opposite expectations, so a key added here must be missing from
// the default copy and supplied by the local game server.
const char* const CLOSE_CONFIRMATION_KEYS[] = {
    C::CP_LottoCardsCloseConfirmationHeader, C::CP_LottoCardsCloseConfirmationBody,
    C::CP_LottoCardsCloseConfirmationYesBtn, C::CP_LottoCardsCloseConfirmationNoBtn};

class LottoCardCopyTest : public Vexlo::Testing::GameServerFixture {
protected:
    // Reads through the shared AppContent, so the answer depends on what has been loaded into its
    // locale manager by the time of the call.
    static std::string Copy(const std::string& key) {
        return AppContent::Instance()->LocaleManager->GetCopy(key);
    }
};

TEST_F(LottoCardCopyTest, TheCardsScreensShowTheirOwnDefaultTexts) {
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {C::CP_RULES_LBL, "OFFICIAL RULES"},
        {C::CP_FACTS_LBL, "SWEEPSTAKES FACTS"},
        {C::CP_CLEAR_BTN, "CLEAR"},
        {C::CP_QUICPICK_BTN, "QUICK PICK"},
        {C::CP_LOTTO_CARDS_SUBMIT, "SUBMIT"},
        {C::CP_LOTTO_CARDS_NEXT, "CONTINUE"},
        {C::CP_LOTTO_CARDS_TUTORIAL_SUBMIT_MESSAGE, "Tap \"{btn_label}\""},
        {C::CP_PICK_4_DESELECT_TIP,
         "Individual numbers cannot be deselected. Please press \"CLEAR\" to remove all numbers and try "
         "again."},
        {C::CP_LOTTO_CARDS_HELP_HEADER, "How to Play"},
        {C::CP_LOTTO_CARDS_HELP_MESSAGE,
         "Pick your numbers (or choose \"Quick Pick\") \nthen hit \"{cv_name}\" to Play!"},
        {C::CP_LOTTO_CARDS_HELP_BUTTON, "CLOSE"},
        {C::CP_LOTTO_CARDS_TUTORIAL_WELCOME_MESSAGE, "Welcome, {cv_name}\nQuibbo Now Features\nVevazEdede!"},
        {C::CP_LOTTO_CARDS_TUTORIAL_WELCOME_BUTTON_BEGIN, "Let's Begin!"},
        {C::CP_LOTTO_CARDS_TUTORIAL_JACKPOT_MESSAGE, "Our Largest Jackpot Ever!"},
        {C::CP_LOTTO_CARDS_TUTORIAL_QUICK_PICK_MESSAGE, "Pick 8 Numbers or Tap \"{btn_label}\""},
        {C::CP_LOTTO_CARDS_TUTORIAL_POWER_NUMBER_MESSAGE, "Pick Your Daily Power Number"},
        {C::CP_LOTTO_CARDS_TUTORIAL_CONTINUE_MESSAGE, "Tap \"{btn_label}\""},
        {C::CP_LOTTO_CARDS_TUTORIAL_MESSAGE,
         "Play all your lotto cards today to take a shot with your power number for up to $10,000.00!"},
        {C::CP_LOTTO_CARDS_TUTORIAL_BUTTON_OKAY, "OK"},
        {C::CP_LOTTO_CARDS_DS_HEADER, "YOU DID IT!"},
        {C::CP_LOTTO_CARDS_DS_SUBHEADER, "You completed this set of Quibbo Cards!"},
        {C::CP_LOTTO_CARDS_DS_MESSAGE, "Go back to the Quibbo Lobby and go for new ways to WIN!"},
        {C::CP_LOTTO_CARDS_DS_PLAYAGAIN, "PLAY AGAIN"},
        {C::CP_LOTTO_CARDS_DS_BACK, "Back to Quibbo Lobby!"},
        {C::CP_LOTTO_CARDS_DS_TOKEN_MESSAGE, "Don't forget to redeem your Tokens for MORE chances to WIN!"},
    };
    // Texts are compared as stored: placeholders such as {btn_label} and {cv_name} must still be
    // in them, since GetCopy does not fill them in.
    for (const auto& c : cases)
        EXPECT_EQ(Copy(c.key), c.text) << c.key;
    // The close confirmation has no text of the app's own: it waits for the server's.
    for (const char* key : CLOSE_CONFIRMATION_KEYS) {
        EXPECT_EQ(Copy(key), key);
        // Getting the key back would also happen if a default text equalled its key, so the table
        // itself is searched too.
        for (const auto& entry : C::DefaultCopy())
            EXPECT_NE(entry.first, key);
    }
}

TEST_F(LottoCardCopyTest, TheLocalGameServerGivesTheCloseConfirmationItsTexts) {
    // The order matters: load the server data, run the copy command, then read. Without a
    // successful load the checks below would say nothing, hence the ASSERT.
    ASSERT_TRUE(CallAndWait(Make<Vexlo::Lotto::Net::LoadServerDataService>("1.0.0")).succeeded);
    auto init = Make<Vexlo::Lotto::Command::InitCopyCommand>();
    init->Execute();
    for (const char* key : CLOSE_CONFIRMATION_KEYS) {
        const std::string text = Copy(key);
        // A text that differs from its key was really found, because a missing one comes back as
        // the key.
        EXPECT_NE(text, key);
        EXPECT_FALSE(text.empty()) << key;
    }
    // Catches one button's text being given to both buttons.
    EXPECT_NE(Copy(C::CP_LottoCardsCloseConfirmationYesBtn), Copy(C::CP_LottoCardsCloseConfirmationNoBtn));
}

}  // namespace
