#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/core/TAbstractDisposable.h"

namespace Vexlo::Lotto::Manager {

// Whether the signed-in player has passed a first-time explanation (a tutorial flag), and records a
// flag as passed or clears it: in memory at once, then on the game server. A server failure ends
// the run with the fatal error, since the player's record and the server's now differ.
class TutorialManager : public Tarsil::Core::TAbstractDisposable {
public:
    static constexpr char FLAG_CROSSWORD_FIRST_PLAY[] = "ViewDorovedarOredController First Play";

    // Raised once the server has stored a flag.
    Engine::Event<> OnSaveFlagComplete;

    // Always true when the configuration switches tutorials off.
    bool IsFlagPassed(const std::string& flag) const;
    void SaveFlag(const std::string& flag, bool status);

protected:
    void DisposeSelf() override;
};

}  // namespace Vexlo::Lotto::Manager
