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
    // The first word of the saved player's full name; empty without one.
    static std::string PlayerName();
    static std::shared_ptr<Tarsil::Command::SequentialCommand> Build(
        const std::shared_ptr<ViewLottoCardDSController>& screen);
};

}  // namespace Vexlo::Lotto::Cards
