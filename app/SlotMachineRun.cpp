/*
 * Opens the slot machine on the console's "slots" command and reports what any slot machine on
 * view does. The command checks that it may run, then starts a sequence that fetches the machine
 * and shows it; when the sequence completes, the machine is closed and the lobby shown.
 * Separately, the look after each frame announces a new machine once, follows its reels through an
 * event and watches for presses that have no effect. The pending sequence and a weak reference to
 * the opened machine together block a second opening, while another weak reference marks the
 * machine already announced.
 */
#include "app/SlotMachineRun.h"

#include <fmt/format.h>
#include <utility>

#include "app/Console.h"
#include "app/Output.h"
#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/TextureManager.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/instantwin/slots/SlotMachineReel.h"
#include "games/instantwin/slots/SlotMachineVO.h"
#include "games/instantwin/slots/ViewSlotMachineContent.h"
#include "games/instantwin/slots/ViewSlotMachineController.h"
#include "games/instantwin/slots/ViewSlotMachineInitData.h"
#include "games/keno/path/GetSlotMachineServiceCommand.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "games/keno/path/ShowSlotMachineCommand.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Run {

using Lotto::Game::SlotMachine::ViewSlotMachineController;
using Lotto::Game::SlotMachine::ViewSlotMachineInitData;

namespace {
// The calls a fixture case is tried on; a case is accepted when at least one of them has it.
const char* const SLOT_PATHS[] = {"/api/1.0/slots/get-machine",    "/api/1.0/slots/spin-machine",
                                  "/api/1.0/slots/finish-machine", "/api/1.0/slots/get-coins",
                                  "/api/1.0/slots/submit-machine", "/api/1.0/paytable-data"};

// The walk starts at the inner object itself, so an object counts as within itself.
bool IsWithin(const Engine::SceneObject& inner, const Engine::SceneObject& outer) {
    for (auto t = inner.transform(); t; t = t->parent())
        if (t->sceneObject().get() == &outer) return true;
    return false;
}

// What a player reads on a button: its first text, else its object's name.
std::string Caption(const Engine::SceneObject& button) {
    if (auto label = button.GetComponentInChildren<Engine::UI::Label>(); label && !label->text().empty())
        return label->text();
    return button.name();
}
}  // namespace

// The handler holds a shared pointer, so the run lives at least as long as the console keeps the
// command.
void SlotMachineRun::AddCommands(Console& console, std::shared_ptr<SlotMachineRun> run) {
    console.AddCommand("slots",
                       "slots [CASE]        open the keno time-waster's slot machine (CASE: the local "
                       "server's slot fixture case)",
                       [run](const std::string& rest) { run->Open(rest); });
}

void SlotMachineRun::Open(const std::string& caseName) {
    if (!Lotto::AppContent::InstanceExists() || !Lotto::AppContent::Instance()->UserData()) {
        Say("slots: nobody is signed in yet");
        return;
    }
    // Both checks are needed: the sequence covers the time before the machine's controller exists,
    // and the controller covers a machine still open without a sequence.
    if (auto open = m_Machine.lock(); (open && !open->IsDisposed()) || m_Sequence) {
        Say("slots: a slot machine is open already");
        return;
    }
    if (!caseName.empty() && !m_SetCase) {
        Say("slots: fixture cases need the run's own local server (no --server)");
        return;
    }
    // A case picks the answers of the slot calls that have it; the others, and every call without a
    // case, keep what the run chose (--case).
    if (!caseName.empty()) {
        bool any = false;
        // The setter stands before "|| any" so that it runs for every path. The other way round,
        // the first success would skip the rest: a case known to the second and fourth calls would
        // be set on the second only.
        for (const char* path : SLOT_PATHS)
            any = m_SetCase(path, caseName) || any;
        if (!any) {
            Say("slots: no slot call has a fixture case \"" + Printable(caseName) + "\"");
            return;
        }
    }
    Say("slots" + (caseName.empty() ? std::string() : " " + Printable(caseName)));
    // The time-waster's own two steps: the server's machine, then the screen until it may close.
    auto result = Make<Keno::GetSlotMachineResultVO>();
    // Both commands share the one result object, so the machine fetched by the first is there when
    // the second runs.
    auto show = Make<Keno::ShowSlotMachineCommand>(Make<Keno::KenoPathNodeVO>("TimeWaster"), result,
                                                   Keno::SlotMachineMode::TimeWaster);
    // The handler is stored in the command's own event, so it holds the command weakly; a shared
    // pointer would make the command keep itself alive.
    show->OnSlotsCreated.Add(this, [this, weak = std::weak_ptr<Keno::ShowSlotMachineCommand>(show)] {
        if (auto command = weak.lock()) m_Machine = command->SlotsController();
    });
    m_Sequence =
        Make<Tarsil::Command::SequentialCommand>(std::vector<std::shared_ptr<Tarsil::Command::ICommand>>{
            Make<Keno::GetSlotMachineServiceCommand>(result), show});
    m_Sequence->OnComplete().Add(this, [this, result] {
        m_Sequence.reset();
        if (!result->SlotMachineVO) {
            Say("slots: the server sent no machine");
            return;
        }
        auto open = m_Machine.lock();
        // A machine that was never created or is already disposed needs no closing, and the lobby
        // is not asked for either.
        if (!open || open->IsDisposed()) return;
        Say("slots: the machine is ready to close");
        open->Close();
        // The machine took the lobby's place in their group: the lobby comes back as the machine goes.
        Say("slots: back to the lobby");
        Lotto::AppContent::Instance()->ShowAppLobby();
    });
    // Started last, with the member set and the handlers attached, so that a sequence finishing
    // within this call still reaches its completion handler.
    m_Sequence->Execute();
}

// Gives an empty string for an index outside the reels. Otherwise it adds one word per line
// position from row 0 up, with "?" where a row has no symbol: three rows with only the middle one
// missing read "reel 0: A ? B".
std::string SlotMachineRun::DescribeReel(const ViewSlotMachineController& machine, int index) {
    const auto& reels = machine.Reels();
    if (index < 0 || static_cast<size_t>(index) >= reels.size()) return {};
    std::string text = fmt::format("reel {}:", index);
    const auto& reel = reels[static_cast<size_t>(index)];
    for (int row = 0; row < static_cast<int>(reel->LinePositions().size()); ++row) {
        const auto image = reel->SymbolOnRow(row);
        text += " " +
                (image && image->sceneObject() ? Printable(image->sceneObject()->name()) : std::string("?"));
    }
    return text;
}

void SlotMachineRun::AfterFrame() {
    if (!Lotto::AppContent::InstanceExists()) return;
    const auto& manager = Lotto::AppContent::Instance()->ContentManager;
    auto group = manager ? manager->GetContentGroup(ViewSlotMachineController::CONTENT_GROUP) : nullptr;
    auto machine =
        group ? std::dynamic_pointer_cast<ViewSlotMachineController>(group->ActiveController()) : nullptr;
    // Runs before the returns below, because a machine already announced must still have its
    // presses watched on each frame.
    if (machine && machine->Content()) WatchPresses(*machine);
    // A tournament machine granted no spins (the time-waster grants -1) finishes on the server right
    // after it has played in, without a spin.
    if (machine && machine != m_Watched.lock() && machine->Content() && !machine->Reels().empty() &&
        machine->Machine()->IsTournament && machine->SpinsLeft() < 1) {
        // Marked as announced here, so the general announcement below does not follow once the
        // machine has played in. This path prints no reels and subscribes to none.
        m_Watched = machine;
        Say(
            fmt::format("slot machine: {}, tournament, {} spins: a tournament machine played while waiting "
                        "for the drawing gets no spins, so it finishes at once and shows what it paid",
                        Printable(machine->Machine()->Name), machine->SpinsLeft()));
        return;
    }
    // Once it has played in and takes spins.
    if (!machine || machine == m_Watched.lock() || !machine->Content() || machine->Reels().empty() ||
        machine->IsInTransition() || !machine->ListensToControls())
        return;
    // Set only after the checks pass, so a machine still playing in is looked at again next frame.
    // Once set, it also keeps the reel handler from being added twice.
    m_Watched = machine;
    const auto& vo = machine->Machine();
    Say(fmt::format("slot machine: {}, {}, {} reels, {} pay lines (rows bottom first as each reel stops)",
                    Printable(vo->Name), vo->IsTournament ? "tournament" : "casual", machine->Reels().size(),
                    vo->PayLineDefinitions.size()));
    for (int i = 0; i < static_cast<int>(machine->Reels().size()); ++i)
        Say("  " + DescribeReel(*machine, i));
    // Held weakly because the handler is stored in the machine's own event.
    std::weak_ptr<ViewSlotMachineController> weak = machine;
    machine->OnReelStopped.Add(this, [weak](Engine::Object*, const int32_t& index) {
        if (auto open = weak.lock()) Say("stopped " + DescribeReel(*open, index));
    });
}

// Judges a press when the finger goes down and reports it when the finger lifts. Comparing the
// pointer with its state at the last call gives the two edges: up then down is a press, down then
// up is a release, and two equal states do nothing.
void SlotMachineRun::WatchPresses(const ViewSlotMachineController& machine) {
    const bool down = Engine::UI::EventSystem::IsPointerDown();
    const bool wasDown = std::exchange(m_WasDown, down);
    const auto& content = *machine.Content();
    if (down && !wasDown) {
        m_Pressed.reset();
        // Counts as taken until a button of this machine is found, so a press elsewhere stays
        // silent on release.
        m_PressTaken = true;
        auto hit = Engine::UI::EventSystem::ObjectAt(Engine::Input::mousePosition());
        // The hit may be a part of the button, such as its label, so the button is looked for from
        // there upwards.
        auto button = hit ? hit->GetComponentInParent<Tarsil::UGUI::BaseLottoUGUIButton>() : nullptr;
        if (!button || !content.sceneObject() || !IsWithin(*button->sceneObject(), *content.sceneObject()))
            return;
        m_Pressed = button->sceneObject();
        const bool spin = button == content.SubmitBtn || button == content.SubmitHandleBtn;
        // The spin button keeps its handler through a spin, which ignores presses until the spin ends.
        m_PressTaken = spin ? !machine.IsSpinning() : button->OnClick.Count() > 0;
        return;
    }
    if (down || !wasDown) return;
    // Cleared at once so that a press is reported at most once. A button destroyed while held
    // gives null here and prints nothing.
    auto pressed = m_Pressed.lock();
    m_Pressed.reset();
    if (!pressed || m_PressTaken) return;
    // A handler added while the finger was down took the press after all.
    auto button = pressed->GetComponent<Tarsil::UGUI::BaseLottoUGUIButton>();
    // The spin buttons skip the handler count below: their handler stays attached during a spin,
    // so a count above zero would not show that the press was taken.
    const bool spin = button && (button == content.SubmitBtn || button == content.SubmitHandleBtn);
    if (!spin && button && button->OnClick.Count() > 0) return;
    const std::string caption = "\"" + Printable(Caption(*pressed)) + "\"";
    // A spin button gets here only if the reels were spinning when it was pressed, so the first
    // message fits even if the spin has ended before the release. Any other button gets it only
    // while the reels still spin.
    if (spin || machine.IsSpinning())
        Say("slots: " + caption +
            " did nothing: the machine takes no presses while its reels spin and the win counts up; its "
            "buttons answer again once the spin has ended");
    else
        Say("slots: " + caption +
            " did nothing: the machine is not taking presses now; its buttons "
            "answer again once it is back to idle");
}

}  // namespace Vexlo::Run
