/*
 * Watches the active game board frame by frame and prints what a person at the console needs to
 * play it. When a board of one of three kinds is ready for a finger, it lists the board's spots
 * with their screen points, subscribes to the board's submit event and remembers the board. Later
 * frames ask each remembered spot whether it has been uncovered and print it once. A board that is
 * not ready yet is not remembered, so the next frame tries it again.
 */
#include "app/BoardLine.h"

#include <fmt/format.h>

#include "app/Output.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RaycastResult.h"
#include "framework/content/AbstractContentController.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "games/instantwin/boards/ViewDorovedarOredController.h"
#include "games/instantwin/boards/ViewScratchRadAreVaController.h"
#include "games/instantwin/boards/ViewScratchVoravAveviController.h"
#include "games/instantwin/scratch/ScratchSurface.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Run {

using Lotto::Scratch::ViewDorovedarOredController;
using Lotto::Scratch::ViewScratchRadAreVaController;
using Lotto::Scratch::ViewScratchVoravAveviController;

namespace {

// Gives the point in whole units, so 120.4 and 88.6 read " at 120,89"; an object with no screen
// point adds nothing to its line.
std::string At(const Engine::SceneObject& object) {
    Engine::Vector2 point;
    if (!Engine::UI::EventSystem::ScreenPointOf(object, point)) return "";
    return fmt::format(" at {:.0f},{:.0f}", point.x, point.y);
}

// Whether a finger on the spot reaches the board's scratch surface (nothing lies over it).
bool TakesTheFinger(const Engine::SceneObject& spot, const Engine::SceneObject& surface) {
    Engine::Vector2 point;
    if (!Engine::UI::EventSystem::ScreenPointOf(spot, point)) return false;
    const auto hits = Engine::UI::EventSystem::RaycastAll(point);
    // Only the first hit counts, as that is what a finger would meet; no hit at all means no.
    return !hits.empty() && hits.front().object.get() == &surface;
}

std::string Name(const Tarsil::Content::AbstractContentController& board) {
    std::string name = board.ToString();
    // Keeps what follows the last "::", so "A::B::Board" becomes "Board"; a name without it stays
    // whole.
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
    return name;
}

}  // namespace

void BoardLine::AfterFrame() {
    // Known spots come before the search for a board, so the spots of a board found in this frame
    // are first tested in the next one.
    for (auto& spot : m_Spots)
        if (!spot.said && spot.uncovered()) {
            spot.said = true;
            Say("uncovered " + spot.text);
        }
    if (!Lotto::AppContent::InstanceExists()) return;
    const auto& manager = Lotto::AppContent::Instance()->ContentManager;
    auto group = manager ? manager->GetContentGroup(ViewScratchRadAreVaController::CONTENT_GROUP) : nullptr;
    auto active = group ? group->ActiveController() : nullptr;
    // A board that is already announced is skipped. If the remembered one is gone, the weak
    // pointer gives null and the active board counts as new.
    if (!active || active == m_Board.lock()) return;

    std::vector<Spot> spots;
    std::shared_ptr<Engine::SceneObject> surface;
    std::string kind;
    // Subscribing is put off until the board has passed all checks; done earlier, each frame of
    // waiting would add another listener and the hand-over would be printed several times.
    std::function<void()> hook;
    const auto submitted = [] { Say("board hands over its play"); };
    if (auto board = std::dynamic_pointer_cast<ViewScratchRadAreVaController>(active)) {
        // Returns without remembering the board, so it is looked at again in the next frame.
        if (!board->IsInteractive() || !board->Content()->ScratchSurface) return;
        surface = board->Content()->ScratchSurface->sceneObject();
        kind = "squares";
        const auto& elements = board->BoardElements();
        for (size_t i = 0; i < elements.size(); ++i) {
            // Held weakly by the check below: an element that is gone simply counts as not
            // uncovered.
            std::weak_ptr<Lotto::Scratch::RadAreVaBoardElement> e = elements[i];
            const char* marker =
                elements[i]->Type == Lotto::Scratch::RadAreVaBoardElement::RadAreVaType::O ? "O" : "X";
            spots.push_back({fmt::format("square {} {}", i, marker), elements[i]->sceneObject(),
                             [e] {
                                 auto s = e.lock();
                                 return s && s->IsScratched;
                             },
                             false});
        }
        hook = [this, board, submitted] {
            // This board's event carries arguments, so the shared handler is wrapped; the other
            // two boards take it directly.
            board->OnSubmit.Add(this, [submitted](Engine::Object*, const Lotto::Scratch::RadAreVaEventArgs&) {
                submitted();
            });
        };
    } else if (auto board = std::dynamic_pointer_cast<ViewDorovedarOredController>(active)) {
        if (!board->IsInteractive() || !board->Content()->ScratchSurface) return;
        surface = board->Content()->ScratchSurface->sceneObject();
        kind = "letters";
        for (const auto& cell : board->Content()->ScratchLettersList()) {
            std::weak_ptr<Lotto::Scratch::CrosswordCell> c = cell;
            spots.push_back({"letter " + cell->LetterText(), cell->sceneObject(),
                             [c] {
                                 auto s = c.lock();
                                 return s && s->IsScratched;
                             },
                             false});
        }
        hook = [this, board, submitted] { board->OnSubmit.Add(this, submitted); };
    } else if (auto board = std::dynamic_pointer_cast<ViewScratchVoravAveviController>(active)) {
        if (!board->IsInteractive() || !board->Content()->ScratchSurface) return;
        surface = board->Content()->ScratchSurface->sceneObject();
        kind = "caller numbers";
        for (const auto& spot : board->BoardElements()) {
            std::weak_ptr<Lotto::Scratch::VoravAveviBoardElement> s = spot;
            spots.push_back({"caller " + std::to_string(spot->Id), spot->sceneObject(),
                             [s] {
                                 auto e = s.lock();
                                 return e && e->IsScratched;
                             },
                             false});
        }
        hook = [this, board, submitted] { board->OnSubmit.Add(this, submitted); };
    } else {
        return;
    }
    // Only the first spot is probed, standing for the whole board. While something still covers
    // it, the board is neither remembered nor subscribed to.
    if (spots.empty() || !TakesTheFinger(*spots.front().object, *surface)) return;
    // Set only after the last early return, which makes the subscription and the listing happen
    // once per board.
    m_Board = active;
    hook();
    std::string text =
        fmt::format("board: {}, {} {} (drag X,Y X,Y ... over them)", Name(*active), spots.size(), kind);
    for (const auto& spot : spots)
        text += "\n  " + spot.text + At(*spot.object);
    Say(text);
    // Comes last because the text above still reads the list; it replaces the spots of the board
    // before.
    m_Spots = std::move(spots);
}

}  // namespace Vexlo::Run
