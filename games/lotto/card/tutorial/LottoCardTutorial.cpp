/*
 * Fills the hint labels of a lotto card screen and lines up its tutorial steps. Build looks up
 * each text by key, puts the player's name and the button captions into the placeholders, then
 * creates the commands with the screen's containers and buttons. It only prepares: hints appear
 * when the returned sequence runs its steps.
 */
#include "games/lotto/card/tutorial/LottoCardTutorial.h"

#include "engine/ui/Label.h"
#include "framework/command/SequentialCommand.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/InvisibleButton.h"
#include "games/lotto/card/ViewLottoCardDSContent.h"
#include "games/lotto/card/ViewLottoCardDSController.h"
#include "games/lotto/card/tutorial/TutorialContinueCommand.h"
#include "games/lotto/card/tutorial/TutorialPowerNumberCommand.h"
#include "games/lotto/card/tutorial/TutorialQuickPickCommand.h"
#include "games/lotto/card/tutorial/TutorialSubmitCommand.h"
#include "games/lotto/card/tutorial/TutorialWelcomeCommand.h"
#include "server/data/CopyConstants.h"
#include "server/data/LocalUserVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Cards {

using Data::CopyConstants;
using Tarsil::Util::StringContextualizer;

std::string LottoCardTutorial::PlayerName() {
    const auto& user = AppContent::Instance()->PendingLocalLoadUserData;
    if (!user || !user->FullName() || user->FullName()->empty()) return "";
    const std::string& full = *user->FullName();
    // With no space in the name, find returns npos and substr keeps it whole: "Ana Silva" gives
    // "Ana", and "Ana" stays "Ana".
    return EscapeRichText(full.substr(0, full.find(' ')));
}

std::string LottoCardTutorial::EscapeRichText(const std::string& text) {
    static const std::string zeroWidthSpace = "\xE2\x80\x8B";
    std::string out;
    out.reserve(text.size());
    // Going byte by byte works for UTF-8, since no byte of a multi-byte character equals "<". For
    // example, "a<b" grows from 3 bytes to 6, as the inserted character takes three.
    for (char ch : text) {
        out += ch;
        if (ch == '<') out += zeroWidthSpace;
    }
    return out;
}

// The screen, its content and its selection must exist, as they are used without a check; a null
// label is skipped. Button captions are read during the build, so the hints quote them as they
// stand then and do not follow later changes.
std::shared_ptr<Tarsil::Command::SequentialCommand> LottoCardTutorial::Build(
    const std::shared_ptr<ViewLottoCardDSController>& screen) {
    const auto& c = screen->Content();
    const auto& locale = AppContent::Instance()->LocaleManager;
    // Without a locale manager the key itself serves as the text.
    const auto copy = [&](const char* key) { return locale ? locale->GetCopy(key) : std::string(key); };
    const auto set = [](const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
        if (label) label->SetText(text);
    };
    const auto text = [](const std::shared_ptr<Engine::UI::Label>& label) {
        return label ? label->text() : std::string();
    };

    set(c->WelcomeMessageLbl,
        StringContextualizer::ParseVars(copy(CopyConstants::CP_LOTTO_CARDS_TUTORIAL_WELCOME_MESSAGE),
                                        {{"cv_name", PlayerName()}}));
    set(c->WelcomeBeginBtnLbl, copy(CopyConstants::CP_LOTTO_CARDS_TUTORIAL_WELCOME_BUTTON_BEGIN));
    set(c->JackpotMessageLbl, copy(CopyConstants::CP_LOTTO_CARDS_TUTORIAL_JACKPOT_MESSAGE));
    set(c->QuickPickMessageLbl,
        StringContextualizer::ParseVars(copy(CopyConstants::CP_LOTTO_CARDS_TUTORIAL_QUICK_PICK_MESSAGE),
                                        {{"btn_label", text(c->QuickPickBtnLbl)}}));
    set(c->PowerNumberMessageLbl, copy(CopyConstants::CP_LOTTO_CARDS_TUTORIAL_POWER_NUMBER_MESSAGE));
    set(c->ContinueMessageLbl,
        StringContextualizer::ParseVars(copy(CopyConstants::CP_LOTTO_CARDS_TUTORIAL_CONTINUE_MESSAGE),
                                        {{"btn_label", text(c->SubmitBtnEnabledLbl)}}));
    set(c->SubmitMessageLbl,
        StringContextualizer::ParseVars(copy(CopyConstants::CP_LOTTO_CARDS_TUTORIAL_SUBMIT_MESSAGE),
                                        {{"btn_label", text(c->SubmitBtnEnabledLbl)}}));

    // The steps hold the screen's events weakly, so the sequence does not keep the screen alive.
    const std::weak_ptr<ILottoCardTutorialEvent> events = std::shared_ptr<ILottoCardTutorialEvent>(screen);
    auto sequence = Make<Tarsil::Command::SequentialCommand>();
    sequence->AppendCommand(
        Make<TutorialWelcomeCommand>(c->WelcomeContainer, c->TutorialBlocker, c->WelcomeBeginBtn));
    sequence->AppendCommand(
        Make<TutorialQuickPickCommand>(c->QuickPickContainer, screen->Selection()->NumberManager(), events));
    // The order matters: this step follows the completed main pick, and the power-number step
    // starts its delays only after the continue press.
    sequence->AppendCommand(Make<TutorialContinueCommand>(c->ContinueContainer, c->TutorialBlocker, events));
    sequence->AppendCommand(Make<TutorialPowerNumberCommand>(c->PowerNumberContainer, events));
    sequence->AppendCommand(Make<TutorialSubmitCommand>(c->SubmitContainer, events));
    return sequence;
}

}  // namespace Vexlo::Lotto::Cards
