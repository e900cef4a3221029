#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Tarsil::Command {
class SequentialCommand;
}
namespace Vexlo::Lotto::Game::SlotMachine {
class ViewSlotMachineController;
}

namespace Vexlo::Run {

class Console;

// The console's "slots [CASE]": opens the keno time-waster's slot machine through the time-waster's
// own steps (the local server's machine, -1 spins, a fresh "TimeWaster" record, its art loaded
// first), closes it on the machine's first close-ready and brings the lobby back, which the machine
// took the place of. CASE picks the local server's fixture case of every slot call that has one (the
// others keep theirs); a server outside the run keeps its own answers.
class SlotMachineRun : public Engine::Object {
public:
    static constexpr char THEME_GROUP[] = "CG_KenoSlotMachines";
    // Sets an endpoint's fixture case; false when the case has no fixture there.
    using CaseSetter = std::function<bool(const std::string& path, const std::string& caseName)>;

    static void AddCommands(Console& console, std::shared_ptr<SlotMachineRun> run);
    void SetCaseSetter(CaseSetter setter) { m_SetCase = std::move(setter); }

    // Prints each reel's rows (bottom first) as it stops, the machine's lines once it is shown, and
    // why a press on one of its buttons did nothing.
    void AfterFrame();
    // "reel 0: cherry bell seven".
    static std::string DescribeReel(const Lotto::Game::SlotMachine::ViewSlotMachineController& machine,
                                    int index);

private:
    void Open(const std::string& caseName);
    // A finger lifted off a button of the open machine that no handler took: says why.
    void WatchPresses(const Lotto::Game::SlotMachine::ViewSlotMachineController& machine);

    CaseSetter m_SetCase;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Sequence;
    std::weak_ptr<Lotto::Game::SlotMachine::ViewSlotMachineController> m_Machine;
    std::weak_ptr<Lotto::Game::SlotMachine::ViewSlotMachineController> m_Watched;
    // The button under the finger as it went down, and whether a press of it would have been taken
    // then (the machine spinning, or nobody listening to it).
    std::weak_ptr<Engine::SceneObject> m_Pressed;
    bool m_PressTaken = true;
    bool m_WasDown = false;
};

}  // namespace Vexlo::Run
