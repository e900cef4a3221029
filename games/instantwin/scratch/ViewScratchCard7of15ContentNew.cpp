/*
 * Holds the 7-of-15 layout's parts and animates its matches. One ShowMatch plays a single pair,
 * the other a list of pairs with staggered starts; both punch the two cells and restyle their
 * numbers through Highlight and Whiten. The returned sequence has the content as its target, and
 * m_HighlightedPairs counts the pairs whose highlight callback has run.
 */
#include "games/instantwin/scratch/ViewScratchCard7of15ContentNew.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "games/instantwin/scratch/ScratchCardNumber.h"

namespace Vexlo::Lotto::Scratch {

namespace Tw = Engine::Tweening;

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewScratchCard7of15ContentNew, ViewScratchCardContentNew>(
        "Vexlo.Lotto.Scratch.ViewScratchCard7of15ContentNew");

// Shared by both ShowMatch forms, so a single pair and a list of pairs punch alike.
constexpr float PUNCH = 1.05f;
constexpr float PUNCH_SECONDS = 0.4f;
constexpr int PUNCH_VIBRATO = 5;
constexpr float PUNCH_ELASTICITY = 0.5f;
}  // namespace

// Each string is the name a layout part is bound by, so it must stay the same as in the layout
// when a member is renamed.
void ViewScratchCard7of15ContentNew::DescribeFields(Engine::FieldTable<ViewScratchCard7of15ContentNew>& f) {
    f.Field("MatchNumbersTitleTxt", &ViewScratchCard7of15ContentNew::MatchNumbersTitleTxt);
    f.Field("YourNumbersTitleTxt", &ViewScratchCard7of15ContentNew::YourNumbersTitleTxt);
    f.Field("MatchNumbersRule", &ViewScratchCard7of15ContentNew::MatchNumbersRule);
    f.Field("YourNumbersRule", &ViewScratchCard7of15ContentNew::YourNumbersRule);
    f.Field("YourNumbersContainer", &ViewScratchCard7of15ContentNew::YourNumbersContainer);
    f.Field("YourNumberTemplate", &ViewScratchCard7of15ContentNew::YourNumberTemplate);
    f.Field("MatchNumbersContainer", &ViewScratchCard7of15ContentNew::MatchNumbersContainer);
    f.Field("MatchNumberTemplate", &ViewScratchCard7of15ContentNew::MatchNumberTemplate);
}

// Only the containers and templates are asserted here, after the base class's own checks; the
// titles and rules are not.
void ViewScratchCard7of15ContentNew::AssertEditorAssignments() {
    ViewScratchCardContentNew::AssertEditorAssignments();
    AssertAssigned(YourNumbersContainer, "YourNumbersContainer");
    AssertAssigned(YourNumberTemplate, "YourNumberTemplate");
    AssertAssigned(MatchNumbersContainer, "MatchNumbersContainer");
    AssertAssigned(MatchNumberTemplate, "MatchNumberTemplate");
}

// Changes the shared font material of the number label. A null cell, a cell without the label or a
// content without the match material is passed over, so callers may hand in an expired cell.
void ViewScratchCard7of15ContentNew::Highlight(const std::shared_ptr<ScratchCardNumber>& cell) {
    if (cell && cell->NumberTxt && PrizeNumberMatchLabelMaterial)
        cell->NumberTxt->SetFontSharedMaterial(PrizeNumberMatchLabelMaterial);
}

// Sets the label's colour, which is separate from the material that Highlight sets.
void ViewScratchCard7of15ContentNew::Whiten(const std::shared_ptr<ScratchCardNumber>& cell) {
    if (cell && cell->NumberTxt) cell->NumberTxt->SetColor(Engine::Color::white());
}

std::shared_ptr<Tw::Sequence> ViewScratchCard7of15ContentNew::ShowMatch(
    const std::shared_ptr<ScratchCardNumber>& number, const std::shared_ptr<ScratchCardNumber>& match) {
    auto sequence = Tw::Tweens::NewSequence();
    sequence->SetTarget(shared_from_this());
    // Both punches are inserted at 0, so the two cells move together; a missing cell is left out
    // and the other still plays.
    for (const auto& cell : {number, match})
        if (cell)
            sequence->Insert(0.0f, Tw::PunchScale(cell->transform(), {PUNCH, PUNCH, PUNCH}, PUNCH_SECONDS,
                                                  PUNCH_VIBRATO, PUNCH_ELASTICITY));
    std::weak_ptr<ViewScratchCard7of15ContentNew> self =
        std::static_pointer_cast<ViewScratchCard7of15ContentNew>(shared_from_this());
    // Weak pointers, because the callback runs later and must not keep cells of a closed card
    // alive.
    std::weak_ptr<ScratchCardNumber> a = number, b = match;
    // The look changes during the punch: with the 0.6 s delay it comes 0.85 s after the start, and
    // the 0.4 s punch ends at 1.0 s.
    sequence->InsertCallback(0.25f, [self, a, b] {
        auto content = self.lock();
        if (!content) return;
        for (const auto& w : {a, b}) {
            auto cell = w.lock();
            content->Highlight(cell);
            content->Whiten(cell);
        }
        // Counted once per pair, even if one of its cells is gone by then.
        ++content->m_HighlightedPairs;
    });
    sequence->SetDelay(0.6f);
    return sequence;
}

std::shared_ptr<Tw::Sequence> ViewScratchCard7of15ContentNew::ShowMatch(
    const std::vector<std::pair<std::shared_ptr<ScratchCardNumber>, std::shared_ptr<ScratchCardNumber>>>&
        matches) {
    auto sequence = Tw::Tweens::NewSequence();
    sequence->SetTarget(shared_from_this());
    std::weak_ptr<ViewScratchCard7of15ContentNew> self =
        std::static_pointer_cast<ViewScratchCard7of15ContentNew>(shared_from_this());
    float t = 0.0f;
    // Pairs start 0.1 s apart and their punches overlap. With seven pairs the last starts at 0.6
    // and its punch ends at 1.0, or 1.2 s after the start with the delay. An empty list gives a
    // sequence without punches or callbacks.
    for (const auto& [number, match] : matches) {
        // Named copies for the callbacks to capture; they hold the cells weakly, as in the
        // single-pair form.
        std::weak_ptr<ScratchCardNumber> a = number, b = match;
        for (const auto& cell : {number, match})
            if (cell)
                sequence->Insert(t, Tw::PunchScale(cell->transform(), {PUNCH, PUNCH, PUNCH}, PUNCH_SECONDS,
                                                   PUNCH_VIBRATO, PUNCH_ELASTICITY));
        // The match material is set as this pair's punch begins, not partway through it as for a
        // single pair.
        sequence->InsertCallback(t, [self, a, b] {
            if (auto content = self.lock()) {
                content->Highlight(a.lock());
                content->Highlight(b.lock());
                ++content->m_HighlightedPairs;
            }
        });
        sequence->InsertCallback(0.25f, [self, a, b] {
            if (auto content = self.lock()) {
                content->Whiten(a.lock());
                content->Whiten(b.lock());
            }
        });
        t += 0.1f;
    }
    sequence->SetDelay(0.2f);
    return sequence;
}

}  // namespace Vexlo::Lotto::Scratch
