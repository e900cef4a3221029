#pragma once

#include <memory>
#include <string>

namespace Tarsil::Command {
class SequentialCommand;
}

namespace Vexlo::Lotto::Cards {

class ViewLottoCardDSController;

// The coaching of a player's first two-step power-prize card: fills the hints' texts and builds
// the five steps (welcome, quick pick, continue, power number, submit) as one sequence.
class LottoCardTutorial {
public:
    // The first word of the saved player's full name, escaped for a rich-text label; empty
    // without one.
    static std::string PlayerName();
    // The text as a rich-text label shows it literally: a zero-width space after every "<" keeps
    // the label from reading markup in it.
    static std::string EscapeRichText(const std::string& text);
    static std::shared_ptr<Tarsil::Command::SequentialCommand> Build(
        const std::shared_ptr<ViewLottoCardDSController>& screen);
};

}  // namespace Vexlo::Lotto::Cards
