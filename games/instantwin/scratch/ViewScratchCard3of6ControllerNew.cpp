/*
 * Builds and runs the 3-of-6 card. Once the layout is loaded, GenerateFakeCard makes six cells,
 * gives three of them the prize and the others filler records, and keeps record and cell together
 * in m_MatchNumbersLookup. Each scratch update then looks for a newly uncovered cell under the
 * pointer and advances two counters, one for matching cells and one for all cells. Uncovering the
 * last cell, or RevealAll, plays the reveal and the match animation and ends in
 * HandleRevealAllComplete.
 */
#include "games/instantwin/scratch/ViewScratchCard3of6ControllerNew.h"

#include <algorithm>

#include "assets/management/AssetManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/CollectionExtensions.h"
#include "games/instantwin/scratch/ScratchCardNumber.h"
#include "games/instantwin/scratch/ScratchCardNumberVO.h"
#include "games/instantwin/scratch/ScratchCellAssets.h"
#include "games/instantwin/scratch/ViewScratchCardInitData.h"
#include "games/lotto/records/LottoPathIWEPrizeVO.h"
#include "path/data/VexloPrizeVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"

namespace Vexlo::Lotto::Scratch {

namespace Tw = Engine::Tweening;

namespace {
// Registered while this file's statics are initialised, with the shared content class named as the
// base.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewScratchCard3of6ContentNew, ViewScratchCardContentNew>(
        "Vexlo.Lotto.Scratch.ViewScratchCard3of6ContentNew");
}

void ViewScratchCard3of6ContentNew::DescribeFields(Engine::FieldTable<ViewScratchCard3of6ContentNew>& f) {
    f.Field("TitleTxt", &ViewScratchCard3of6ContentNew::TitleTxt);
    f.Field("MatchNumbersContainer", &ViewScratchCard3of6ContentNew::MatchNumbersContainer);
    f.Field("MatchNumberTemplate", &ViewScratchCard3of6ContentNew::MatchNumberTemplate);
}

// Cells start 0.1 s apart and each punch lasts 0.4 s. With three cells the starts are 0, 0.1 and
// 0.2, so the last punch ends at 0.6, or 0.8 s after the call with the delay added.
std::shared_ptr<Tw::Sequence> ViewScratchCard3of6ContentNew::ShowMatch(
    const std::vector<std::shared_ptr<ScratchCardNumber>>& matches) {
    auto sequence = Tw::Tweens::NewSequence();
    sequence->SetTarget(shared_from_this());
    std::weak_ptr<ViewScratchCard3of6ContentNew> self =
        std::static_pointer_cast<ViewScratchCard3of6ContentNew>(shared_from_this());
    float t = 0.0f;
    for (const auto& cell : matches) {
        sequence->Insert(t, Tw::PunchScale(cell->transform(), {1.05f, 1.05f, 1.05f}, 0.4f, 5, 0.5f));
        // The callback holds weak pointers, so a waiting sequence does not keep the cell or the
        // content alive after the card is gone.
        std::weak_ptr<ScratchCardNumber> weak = cell;
        sequence->InsertCallback(t, [self, weak] {
            auto content = self.lock();
            auto c = weak.lock();
            if (content && c && c->PrizeValueTxt && content->PrizeNumberMatchLabelMaterial)
                c->PrizeValueTxt->SetFontSharedMaterial(content->PrizeNumberMatchLabelMaterial);
        });
        t += 0.1f;
    }
    ++m_MatchAnimations;
    sequence->SetDelay(0.2f);
    return sequence;
}

ViewScratchCard3of6ControllerNew::ViewScratchCard3of6ControllerNew(
    std::shared_ptr<ViewScratchCardInitData> data)
    : ViewScratchCardControllerNew(std::move(data), LAYOUT, {DEFAULT_LIBRARY}) {}

std::vector<std::pair<std::string, std::shared_ptr<ScratchCardNumber>>>
ViewScratchCard3of6ControllerNew::LaidOutCells() const {
    std::vector<std::pair<std::string, std::shared_ptr<ScratchCardNumber>>> cells;
    // Follows the order in which GenerateFakeCard dealt the records, matching cells first, and not
    // the order in the grid. All cells carry the same label.
    for (const auto& [record, cell] : m_MatchNumbersLookup)
        cells.emplace_back("cell", cell);
    return cells;
}

std::shared_ptr<Data::GenericErrorDataVO> ViewScratchCard3of6ControllerNew::GetHelpDataVO() {
    using E = Data::GenericErrorDataVOExtensions;
    auto vo = Data::GenericErrorDataVO::Create();
    E::AddHeader(vo, Data::CopyConstants::CP_SCRATCH_CARDS_V1_HELP_HEADER, true);
    E::AddMessage(vo, Data::CopyConstants::CP_SCRATCH_CARDS_V1_HELP_BODY, true);
    E::AddButton(vo, Data::CopyConstants::CP_SCRATCH_CARDS_V1_HELP_BUTTON, nullptr, true, true);
    return vo;
}

void ViewScratchCard3of6ControllerNew::InitAfterPrefabLoadComplete() {
    // Set before the base initialisation, so that an ApplyTheme call made during it already finds
    // the content. GenerateFakeCard uses m_Content unchecked, hence the throw before it.
    m_Content = GetContent<ViewScratchCard3of6ContentNew>();
    ViewScratchCardControllerNew::InitAfterPrefabLoadComplete();
    if (!m_Content)
        throw std::logic_error("[ViewScratchCard3of6ControllerNew] the layout has no 3-of-6 content");
    GenerateFakeCard();
}

void ViewScratchCard3of6ControllerNew::ApplyTheme() {
    ViewScratchCardControllerNew::ApplyTheme();
    if (m_Content && m_Content->TitleTxt)
        m_Content->TitleTxt->SetFontSharedMaterial(m_Content->TitleLabelMaterial);
}

// In dollars for a winner, otherwise the value of the instant-win prize; a missing prize record
// counts as 0.
uint64_t ViewScratchCard3of6ControllerNew::WinningAmount() const {
    const auto& init = *m_ScratchInitData;
    if (init.IsWinner) return init.Prize ? init.Prize->DollarValue : 0;
    return init.IWEPrizeVO ? init.IWEPrizeVO->PrizeValue : 0;
}

// Meant to run once per card: the cell size is scaled from its current value and the cells are
// appended to the lists, so a second run would scale again and add six more.
void ViewScratchCard3of6ControllerNew::GenerateFakeCard() {
    const auto& c = m_Content;
    if (auto grid = c->MatchNumbersContainer) grid->SetCellSize(grid->cellSize() * CellSizeFactor());
    const uint64_t amount = WinningAmount();
    // Takes the card's own amount out of both filler pools before any filler record is made. At
    // most one entry per pool is erased, and a pool without the amount is left alone.
    for (auto* pool : {&m_FakeTokens, &m_FakeCash})
        if (auto it = std::find(pool->begin(), pool->end(), amount); it != pool->end()) pool->erase(it);
    if (c->MatchNumberTemplate) c->MatchNumberTemplate->SceneObject()->SetActive(false);
    std::vector<std::shared_ptr<ScratchCardNumber>> free;
    for (int32_t i = 0; i < m_TotalNumbersCount; ++i) {
        auto cell =
            Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<ScratchCardNumber>(
                ScratchCellAssets::YOUR_NUMBER);
        if (!cell) throw std::runtime_error("[ViewScratchCard3of6ControllerNew] no cell layout");
        cell->transform()->SetParent(
            c->MatchNumbersContainer ? c->MatchNumbersContainer->rectTransform() : nullptr, false);
        cell->transform()->SetLocalScale({1, 1, 1});
        // The clone comes from the cell layout; the hidden template gives only its size, while the
        // label materials come from the content.
        if (c->MatchNumberTemplate) ScratchCellAssets::TakeLook(*c->MatchNumberTemplate, *cell, *c);
        cell->SceneObject()->SetActive(true);
        free.push_back(cell);
    }
    // Drawing the number also removes it from m_FakeNumbers, so the winning number leaves the pool
    // before the fillers are made.
    const int32_t number = CollectionExtensions::RemoveAtRandom(m_FakeNumbers);
    const int32_t type =
        static_cast<int32_t>(m_ScratchInitData->IsWinner ? Data::PrizeType::Cash : Data::PrizeType::Tokens);
    for (int32_t i = 0; i < m_MatchingNumbersCount; ++i) {
        auto record = GetWinnerVO(number, amount, type);
        // Each draw removes a cell from free, so no cell is dealt twice and the matching cells
        // land at random places. Three draws here and three below use up the six cells.
        auto cell = CollectionExtensions::RemoveAtRandom(free);
        cell->UpdateData(record);
        m_MatchNumbersLookup.emplace_back(record, cell);
        m_MatchNumbers.push_back(cell);
    }
    for (int32_t i = m_MatchingNumbersCount; i < m_TotalNumbersCount; ++i) {
        auto record = GetFillerVO(true);
        auto cell = CollectionExtensions::RemoveAtRandom(free);
        cell->UpdateData(record);
        m_MatchNumbersLookup.emplace_back(record, cell);
    }
}

void ViewScratchCard3of6ControllerNew::HandleOnScratchUpdate() {
    ViewScratchCardControllerNew::HandleOnScratchUpdate();
    CheckForScratches();
}

// Handles at most one new cell per update: the first unscratched one under the pointer is counted
// and the loop returns. If the cells come up as match, filler, match, filler, match, the fifth
// brings m_MatchesRevealed to 3 and starts the celebration; the sixth brings m_Scratched to 6 and
// ends the card.
void ViewScratchCard3of6ControllerNew::CheckForScratches() {
    for (const auto& [record, cell] : m_MatchNumbersLookup) {
        if (record->IsScratched || !CellContainsPointer(*cell)) continue;
        MarkScratched(cell);
        if (std::find(m_MatchNumbers.begin(), m_MatchNumbers.end(), cell) != m_MatchNumbers.end()) {
            ++m_MatchesRevealed;
            if (m_MatchesRevealed >= m_MatchingNumbersCount) m_Content->ShowMatch(m_MatchNumbers);
        }
        ++m_Scratched;
        // m_IsRevealed keeps a card that is already revealed from starting a second ending.
        if (m_Scratched >= m_ScratchedTotal && !m_IsRevealed) {
            auto sequence = Tw::Tweens::NewSequence();
            sequence->SetTarget(shared_from_this());
            // Strictly one after the other: the surface is revealed, the match plays, and the
            // result stays in view for 2 s before completion.
            sequence->Append(RevealScratchableSurface());
            sequence->Append(m_Content->ShowMatch(m_MatchNumbers));
            sequence->AppendInterval(2.0f);
            sequence->OnComplete(Engine::Bound(this, [this] { HandleRevealAllComplete(); }));
        }
        return;
    }
}

std::shared_ptr<Tw::Sequence> ViewScratchCard3of6ControllerNew::RevealAll() {
    auto sequence = ViewScratchCardControllerNew::RevealAll();
    // Here the match animation is a sequence of its own, started 0.1 s in and running beside the
    // reveal. It lasts 0.8 s, so it is over before the closing 2 s interval ends.
    sequence->InsertCallback(0.1f, Engine::Bound(this, [this] {
                                 if (m_Content) m_Content->ShowMatch(m_MatchNumbers);
                             }));
    sequence->AppendInterval(2.0f);
    sequence->OnComplete(Engine::Bound(this, [this] { HandleRevealAllComplete(); }));
    return sequence;
}

void ViewScratchCard3of6ControllerNew::ShowRewardModal() {
    const bool winner = m_ScratchInitData->IsWinner;
    // The amount goes into one of two places, the first for a winner's cash and the second for
    // tokens; the other is 0.
    ShowRewardDialog(winner, winner ? WinningAmount() : 0, winner ? 0 : WinningAmount());
}

void ViewScratchCard3of6ControllerNew::DisposeSelf() {
    // The card's references to its cells and content are released before the base class disposes
    // the rest.
    m_MatchNumbers.clear();
    m_MatchNumbersLookup.clear();
    m_Content.reset();
    ViewScratchCardControllerNew::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Scratch
