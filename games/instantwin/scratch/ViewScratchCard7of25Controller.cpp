/*
 * Adapts the 7-of-15 card to 25 player cells with multipliers and an earlier ending. The base
 * class still deals the board and runs the finishing sequence; the overrides here change how many
 * cells a drag uncovers, when the card counts as finished and what help is shown.
 * CheckForScratches sets m_EarlyOut before it calls CheckFinished, which relies on that order.
 */
#include "games/instantwin/scratch/ViewScratchCard7of25Controller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "framework/content/ContentManager.h"
#include "games/instantwin/scratch/MultiplierScratchCardHowToPlayController.h"
#include "games/instantwin/scratch/ScratchCardNumber.h"
#include "games/instantwin/scratch/ScratchCardNumberVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Scratch {

namespace Tw = Engine::Tweening;

namespace {
// The constant exists for its initializer, which registers the content class under its name during
// static initialization.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewScratchCard7of25Content, ViewScratchCard7of15ContentNew>(
        "Vexlo.Lotto.Scratch.ViewScratchCard7of25Content");
}

// Without an icon the sequence holds no punch, but it is still returned and the call still
// counted. With one, the 0.4 s punch ends 0.6 s after the start because of the delay.
std::shared_ptr<Tw::Sequence> ViewScratchCard7of25Content::ShowMatch(
    const std::shared_ptr<Engine::UI::RawImage>& icon) {
    auto sequence = Tw::Tweens::NewSequence();
    sequence->SetTarget(shared_from_this());
    if (icon)
        sequence->Insert(0.0f, Tw::PunchScale(icon->rectTransform(), {1.05f, 1.05f, 1.05f}, 0.4f, 5, 0.5f));
    ++m_MultiplierPunches;
    sequence->SetDelay(0.2f);
    return sequence;
}

ViewScratchCard7of25Controller::ViewScratchCard7of25Controller(std::shared_ptr<ViewScratchCardInitData> data)
    : ViewScratchCard7of15ControllerNew(std::move(data), LAYOUT, {DEFAULT_LIBRARY}, 7, 25) {}

// Null when the loaded content is only the 7-of-15 kind, so callers have to test the result.
std::shared_ptr<ViewScratchCard7of25Content> ViewScratchCard7of25Controller::Content25() const {
    return std::dynamic_pointer_cast<ViewScratchCard7of25Content>(m_Content);
}

void ViewScratchCard7of25Controller::ShowHowToPlay() {
    const auto& manager = AppContent::Instance()->ContentManager;
    if (manager) manager->Show(Make<MultiplierScratchCardHowToPlayController>(), true);
}

void ViewScratchCard7of25Controller::HandleHelpBtnOnClick() {
    ShowHowToPlay();
}

void ViewScratchCard7of25Controller::HandleFirstPlayHelp() {
    // The card has no help dialog record: a new player's first card shows what its help button shows.
    ShowHowToPlay();
}

// Each loop ends with break, not return, so one update can uncover a cell in both groups. If these
// are two halves of one pair, the first loop finds its partner still covered and the second loop
// lights the pair, once.
void ViewScratchCard7of25Controller::CheckForScratches() {
    for (const auto& [record, cell] : m_MatchNumbersLookup) {
        if (record->IsScratched || !CellContainsPointer(*cell)) continue;
        MarkScratched(cell);
        ++m_MatchNumbersScratched;
        auto partner = record->GetMatch();
        if (partner && partner->IsScratched) m_Content->ShowMatch(cell, YourCellOf(partner));
        // Compares with the numbers actually laid out, so a card with fewer than seven can still
        // end early. The flag must be set before CheckFinished reads it.
        if (m_MatchNumbersScratched >= static_cast<int32_t>(m_MatchNumbersLookup.size())) m_EarlyOut = true;
        CheckFinished();
        break;
    }
    for (const auto& [record, cell] : m_YourNumbersLookup) {
        if (record->IsScratched || !CellContainsPointer(*cell)) continue;
        MarkScratched(cell);
        auto partner = record->GetMatch();
        if (partner && partner->IsScratched) m_Content->ShowMatch(cell, MatchCellOf(partner));
        // Multiplier cells are dealt without a partner, so they get a punch of their own icon in
        // place of a pair highlight.
        if (record->Multiplier)
            if (auto content = Content25()) content->ShowMatch(cell->MultiplierIcon);
        CheckFinished();
        break;
    }
}

// Once m_EarlyOut is set, the count is bypassed and no longer grows. Otherwise the card finishes
// when the count reaches exactly 7 + 25 = 32.
void ViewScratchCard7of25Controller::CheckFinished() {
    if (!m_EarlyOut) {
        ++m_ScratchedTotal;
        if (m_ScratchedTotal != m_ScratchableTotal) return;
    }
    if (m_IsRevealed) return;
    Finish();
}

}  // namespace Vexlo::Lotto::Scratch
