/*
 * After a frame, looks up the active scratch card in its content group and prints its layout once
 * the card accepts scratches and a finger would reach its surface. From then on the card's own
 * event drives the output: a scratched cell is found in the layout taken at that moment and
 * printed with its value. The weak reference to the last announced card is the only state, and it
 * stops the same card from being announced and subscribed to again on the next frame.
 */
#include "app/ScratchCardLine.h"

#include <fmt/format.h>

#include <map>

#include "app/Output.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "games/instantwin/scratch/ScratchCardNumber.h"
#include "games/instantwin/scratch/ScratchCardNumberVO.h"
#include "games/instantwin/scratch/ScratchSurface.h"
#include "games/instantwin/scratch/ViewScratchCardContentNew.h"
#include "games/instantwin/scratch/ViewScratchCardControllerNew.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Run {

using Lotto::Scratch::ScratchCardNumber;
using Lotto::Scratch::ViewScratchCardControllerNew;

namespace {

// A cell by its group and place; its value only once it is uncovered (the coating hides it before).
std::string CellText(const std::string& group, size_t index, const ScratchCardNumber& cell, bool uncovered) {
    const auto& info = cell.Info();
    std::string text = fmt::format("{} cell {}", group, index + 1);
    if (uncovered)
        text += ": " + (info->Multiplier ? std::string("multiplier") : std::to_string(info->Number));
    // The point is left out when the cell has no screen point; the rest of the line still prints.
    Engine::Vector2 point;
    if (Engine::UI::EventSystem::ScreenPointOf(*cell.sceneObject(), point))
        text += fmt::format(" at {:.0f},{:.0f}", point.x, point.y);
    return text;
}

// Whether a finger on the card's first cell reaches the card (the loader has faded out).
bool TakesTheFinger(const ViewScratchCardControllerNew& card) {
    const auto cells = card.LaidOutCells();
    const auto& content = card.BaseContent();
    if (cells.empty() || !content || !content->ScratchSurface) return false;
    Engine::Vector2 point;
    if (!Engine::UI::EventSystem::ScreenPointOf(*cells.front().second->sceneObject(), point)) return false;
    // Only the first hit counts. With no hit, or another object ahead of the scratch surface, the
    // card is not ready and is tried again after the next frame.
    const auto hits = Engine::UI::EventSystem::RaycastAll(point);
    return !hits.empty() && hits.front().object == content->ScratchSurface->sceneObject();
}

}  // namespace

std::string ScratchCardLine::Describe(const ViewScratchCardControllerNew& card) {
    const auto cells = card.LaidOutCells();
    std::string name = card.ToString();
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
    std::string text =
        fmt::format("scratch card: {}, {} cells (drag X,Y X,Y ... over them)", name, cells.size());
    // Cells are numbered within their own group: groups A, B, A give "A cell 1", "B cell 1", "A
    // cell 2", since a new key starts at 0 and CellText adds 1.
    std::map<std::string, size_t> counts;
    for (const auto& [group, cell] : cells)
        text += "\n  " + CellText(group, counts[group]++, *cell, false);
    return text;
}

void ScratchCardLine::AfterFrame() {
    if (!Lotto::AppContent::InstanceExists()) return;
    const auto& manager = Lotto::AppContent::Instance()->ContentManager;
    auto group = manager ? manager->GetContentGroup(ViewScratchCardControllerNew::CONTENT_GROUP) : nullptr;
    auto card =
        group ? std::dynamic_pointer_cast<ViewScratchCardControllerNew>(group->ActiveController()) : nullptr;
    // The card is remembered only after all these checks pass, so one that is not ready yet is
    // looked at again each frame.
    if (!card || card == m_Card.lock() || !card->AcceptsScratches() || !TakesTheFinger(*card)) return;
    m_Card = card;
    Say(Describe(*card));
    const auto laidOut = card->LaidOutCells();
    card->OnCellScratched.Add(this,
                              [laidOut](Engine::Object*, const std::shared_ptr<ScratchCardNumber>& cell) {
                                  // The count must advance for every entry, matching or not, or
                                  // the numbers would differ from those Describe printed.
                                  std::map<std::string, size_t> counts;
                                  for (const auto& entry : laidOut) {
                                      const size_t index = counts[entry.first]++;
                                      if (entry.second == cell)
                                          Say("uncovered " + CellText(entry.first, index, *cell, true));
                                  }
                              });
}

}  // namespace Vexlo::Run
