/*
 * Builds a scratch card from the server's board and follows the player until it ends.
 * InitAfterPrefabLoadComplete leads through InitCard to GenerateServerCard, which clones the
 * cells, gives them records and fills two record-to-cell lookups plus the list of matched pairs.
 * Scratch updates then go through CheckForScratches, which marks a cell, lights a completed pair
 * and lets CheckFinished count towards Finish. RevealAll is the other way to the end, and both
 * close with HandleRevealAllComplete. The lookups are the shared state: no cell can be scratched
 * or lit before they are filled, and DisposeSelf empties them.
 */
#include "games/instantwin/scratch/ViewScratchCard7of15ControllerNew.h"

#include <algorithm>

#include "assets/management/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/CollectionExtensions.h"
#include "games/instantwin/scratch/DynamicScratchCardBoardVO.h"
#include "games/instantwin/scratch/DynamicScratchCardSquareVO.h"
#include "games/instantwin/scratch/ScratchCardNumber.h"
#include "games/instantwin/scratch/ScratchCardNumberVO.h"
#include "games/instantwin/scratch/ScratchCellAssets.h"
#include "games/instantwin/scratch/ViewScratchCard7of15ContentNew.h"
#include "games/instantwin/scratch/ViewScratchCardInitData.h"
#include "path/data/PrizeTypePathElementVO.h"
#include "path/data/ScratchCardConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"

namespace Vexlo::Lotto::Scratch {

using Engine::Tweening::Sequence;
namespace Tw = Engine::Tweening;

ViewScratchCard7of15ControllerNew::ViewScratchCard7of15ControllerNew(
    std::shared_ptr<ViewScratchCardInitData> data)
    : ViewScratchCard7of15ControllerNew(std::move(data), LAYOUT, {DEFAULT_LIBRARY}, 7, 15) {}

// Cards with other counts reuse the class through this constructor. The total is the sum of both
// counts, 7 + 15 = 22 or 7 + 25 = 32, and CheckFinished compares against it, so counts and total
// must stay in step.
ViewScratchCard7of15ControllerNew::ViewScratchCard7of15ControllerNew(
    std::shared_ptr<ViewScratchCardInitData> data, std::string layout, std::vector<std::string> libraries,
    int32_t matchCount, int32_t yourCount)
    : ViewScratchCardControllerNew(std::move(data), std::move(layout), std::move(libraries)),
      m_MatchNumbersCount(matchCount),
      m_YourNumbersCount(yourCount),
      m_ScratchableTotal(matchCount + yourCount) {}

int32_t ViewScratchCard7of15ControllerNew::ConvertStringToPrizeType(const std::string& text) {
    return static_cast<int32_t>(Data::PrizeTypePathElementVO::TypeFromName(text));
}

std::shared_ptr<Data::GenericErrorDataVO> ViewScratchCard7of15ControllerNew::GetHelpDataVO() {
    using E = Data::GenericErrorDataVOExtensions;
    auto vo = Data::GenericErrorDataVO::Create();
    E::AddHeader(vo, Data::CopyConstants::CP_SCRATCH_CARDS_V2_HELP_HEADER, true);
    E::AddMessage(vo, Data::CopyConstants::CP_SCRATCH_CARDS_V2_HELP_BODY, true);
    E::AddButton(vo, Data::CopyConstants::CP_SCRATCH_CARDS_V2_HELP_BUTTON, nullptr, true, true);
    return vo;
}

void ViewScratchCard7of15ControllerNew::InitAfterPrefabLoadComplete() {
    // Set ahead of the base call, because ApplyTheme skips this card's own titles and rules as
    // long as m_Content is null.
    m_Content = GetContent<ViewScratchCard7of15ContentNew>();
    if (m_Content) {
        if (m_Content->MatchNumbersLbl)
            m_Content->MatchNumbersLbl->SetText(Copy(Data::CopyConstants::CP_NUMBERS_MATCH_LBL));
        if (m_Content->YourNumbersLbl)
            m_Content->YourNumbersLbl->SetText(Copy(Data::CopyConstants::CP_NUMBERS_YOUR_LBL));
    }
    ViewScratchCardControllerNew::InitAfterPrefabLoadComplete();
    // A layout with other content stops here, after the base setup has run. InitCard and the code
    // behind it use m_Content without testing it, so this check has to stay in front.
    if (!m_Content)
        throw std::logic_error("[ViewScratchCard7of15ControllerNew] the layout has no 7-of-15 content");
    InitCard();
}

void ViewScratchCard7of15ControllerNew::ApplyTheme() {
    ViewScratchCardControllerNew::ApplyTheme();
    if (!m_Content) return;
    // Both titles get the same material object, so a later change to that material shows on both.
    for (const auto& title : {m_Content->MatchNumbersTitleTxt, m_Content->YourNumbersTitleTxt})
        if (title) title->SetFontSharedMaterial(m_Content->TitleLabelMaterial);
    for (const auto& rule : {m_Content->MatchNumbersRule, m_Content->YourNumbersRule})
        if (rule) rule->SetColor(m_ConfigVO->TitleTextColor);
}

void ViewScratchCard7of15ControllerNew::InitCard() {
    GenerateServerCard();
}

// Scales the grid's current size, so calls add up: with a factor of 0.8 a width of 100 becomes 80,
// and a second call would make it 64.
void ViewScratchCard7of15ControllerNew::CalculateCellSizes() {
    if (auto grid = m_Content->YourNumbersContainer) grid->SetCellSize(grid->cellSize() * CellSizeFactor());
}

// Creates a fresh cell from an asset, picked by comparing the pointer with the match template, and
// then gives it the template's look. A failed creation throws, so callers store the result without
// a null test.
std::shared_ptr<ScratchCardNumber> ViewScratchCard7of15ControllerNew::Clone(
    const std::shared_ptr<ScratchCardNumber>& templateCell,
    const std::shared_ptr<Engine::UI::RectTransform>& parent) {
    const auto asset = templateCell == m_Content->MatchNumberTemplate ? ScratchCellAssets::MATCH_NUMBER
                                                                      : ScratchCellAssets::YOUR_NUMBER;
    auto cell =
        Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<ScratchCardNumber>(asset);
    if (!cell)
        throw std::runtime_error(std::string("[ViewScratchCard7of15ControllerNew] no cell layout ") + asset);
    cell->transform()->SetParent(parent, false);
    cell->transform()->SetLocalScale({1, 1, 1});
    ScratchCellAssets::TakeLook(*templateCell, *cell, *m_Content);
    cell->SceneObject()->SetActive(true);
    return cell;
}

// Works in three passes: clone all cells, deal the board's squares, then fill the remaining match
// cells with winning numbers that no square claimed. With 7 winning numbers and 2 matched squares,
// 2 pairs are linked and the other 5 match cells get numbers without a partner.
void ViewScratchCard7of15ControllerNew::GenerateServerCard() {
    const auto& c = m_Content;
    CalculateCellSizes();
    if (c->YourNumberTemplate) c->YourNumberTemplate->SceneObject()->SetActive(false);
    if (c->MatchNumberTemplate) c->MatchNumberTemplate->SceneObject()->SetActive(false);
    m_YourNumbersLookup.clear();
    m_MatchNumbersLookup.clear();
    m_MatchNumbers.clear();
    auto matchParent = c->MatchNumbersContainer ? c->MatchNumbersContainer->rectTransform() : nullptr;
    auto yourParent = c->YourNumbersContainer ? c->YourNumbersContainer->rectTransform() : nullptr;
    for (int32_t i = 0; i < m_MatchNumbersCount; ++i)
        m_MatchCells.push_back(Clone(c->MatchNumberTemplate, matchParent));
    for (int32_t i = 0; i < m_YourNumbersCount; ++i)
        m_YourCells.push_back(Clone(c->YourNumberTemplate, yourParent));
    // Copies that shrink as cells are dealt. Taking each cell out of them keeps it from being used
    // twice, while the member lists keep every clone.
    auto freeMatch = m_MatchCells;
    auto freeYour = m_YourCells;

    const auto& board = m_ScratchInitData ? m_ScratchInitData->Board : nullptr;
    if (!board) {
        Engine::Log::Error("[ViewScratchCard7of15ControllerNew] the card has no board; its cells stay empty");
        return;
    }
    // A reference, so the erase below shortens the board's own list. What remains after the loop
    // are the numbers that no matched square used up.
    auto& winning = board->WinningNumbers;
    size_t skipped = 0;
    for (const auto& square : board->Squares) {
        if (!square) continue;
        const int32_t type = ConvertStringToPrizeType(square->PrizeValueType);
        // A multiplier cell takes a your-cell only: it gets no partner and uses up no winning
        // number. On a card without multiplier cells the same square falls through to the next
        // branch and becomes an ordinary pair.
        if (square->Matched && square->Multiplier && HasMultiplierCells()) {
            if (freeYour.empty()) {
                ++skipped;
                continue;
            }
            // Stays empty for any value other than 10 or 5, and the record is then made without an
            // icon.
            std::optional<std::string> icon;
            if (square->Value == 10) icon = m_ConfigVO->Multiplier10xIcon;
            if (square->Value == 5) icon = m_ConfigVO->Multiplier5xIcon;
            auto record = GetMultiplierVO(icon);
            auto cell = CollectionExtensions::RemoveAtRandom(freeYour);
            cell->UpdateData(record);
            m_YourNumbersLookup.emplace_back(record, cell);
        } else if (square->Matched) {
            // A board that does not fit the card is laid out as far as it fits.
            if (freeYour.empty() || freeMatch.empty()) {
                ++skipped;
                continue;
            }
            // Two records with the same value, because each half is scratched on its own. The
            // links in both directions let whichever half is uncovered last find the other one.
            auto yours = GetWinnerVO(square->Value, square->PrizeValue, type);
            auto match = GetWinnerVO(square->Value, square->PrizeValue, type);
            yours->Match = match;
            match->Match = yours;
            auto yourCell = CollectionExtensions::RemoveAtRandom(freeYour);
            yourCell->UpdateData(yours);
            auto matchCell = CollectionExtensions::RemoveAtRandom(freeMatch);
            matchCell->UpdateData(match);
            m_YourNumbersLookup.emplace_back(yours, yourCell);
            m_MatchNumbersLookup.emplace_back(match, matchCell);
            // Removes one occurrence only. If the winning numbers are 3, 8, 8 and one matched
            // square has the value 8, then 3 and 8 are left for other match cells.
            if (auto it = std::find(winning.begin(), winning.end(), square->Value); it != winning.end())
                winning.erase(it);
            m_MatchNumbers.emplace_back(matchCell, yourCell);
        } else {
            if (freeYour.empty()) {
                ++skipped;
                continue;
            }
            auto record = CreateScratchCardVO(square->Value, square->PrizeValue, type);
            auto cell = CollectionExtensions::RemoveAtRandom(freeYour);
            cell->UpdateData(record);
            m_YourNumbersLookup.emplace_back(record, cell);
        }
    }
    const auto free = static_cast<int32_t>(freeMatch.size());
    const auto numbers = static_cast<int32_t>(winning.size());
    if (numbers < free)
        Engine::Log::Error("[ViewScratchCard7of15ControllerNew] " + std::to_string(free - numbers) +
                           " match cells have no winning number left; they stay empty");
    // Bounded by the shorter list, so neither can run out: with 5 free cells and 4 numbers, i goes
    // from 3 to 0 and one cell stays blank. Surplus numbers at the end of the list are not shown.
    for (int32_t i = std::min(free, numbers) - 1; i >= 0; --i) {
        // No square stands behind these numbers, so they carry a prize of 0 and no link to a
        // your-cell.
        auto record = CreateScratchCardVO(winning[static_cast<size_t>(i)], 0,
                                          static_cast<int32_t>(Data::PrizeType::Tokens));
        auto cell = CollectionExtensions::RemoveAtRandom(freeMatch);
        cell->UpdateData(record);
        m_MatchNumbersLookup.emplace_back(record, cell);
    }
    if (skipped > 0)
        Engine::Log::Error("[ViewScratchCard7of15ControllerNew] " + std::to_string(skipped) +
                           " board squares did not fit the card and are not shown");
}

// Compares record pointers, not values, since several records may hold the same number. Returns
// null for a record that was not laid out in the grid.
std::shared_ptr<ScratchCardNumber> ViewScratchCard7of15ControllerNew::YourCellOf(
    const std::shared_ptr<ScratchCardNumberVO>& record) const {
    for (const auto& [vo, cell] : m_YourNumbersLookup)
        if (vo == record) return cell;
    return nullptr;
}

std::shared_ptr<ScratchCardNumber> ViewScratchCard7of15ControllerNew::MatchCellOf(
    const std::shared_ptr<ScratchCardNumberVO>& record) const {
    for (const auto& [vo, cell] : m_MatchNumbersLookup)
        if (vo == record) return cell;
    return nullptr;
}

void ViewScratchCard7of15ControllerNew::HandleOnScratchUpdate() {
    ViewScratchCardControllerNew::HandleOnScratchUpdate();
    CheckForScratches();
}

// Match cells come first, then your-cells, each tagged with its group. Clones that received no
// record are left out.
std::vector<std::pair<std::string, std::shared_ptr<ScratchCardNumber>>>
ViewScratchCard7of15ControllerNew::LaidOutCells() const {
    std::vector<std::pair<std::string, std::shared_ptr<ScratchCardNumber>>> cells;
    for (const auto& [record, cell] : m_MatchNumbersLookup)
        cells.emplace_back("match", cell);
    for (const auto& [record, cell] : m_YourNumbersLookup)
        cells.emplace_back("your", cell);
    return cells;
}

// The return after a hit keeps one update from uncovering a second cell. Cells already scratched
// are passed over, so each one reaches CheckFinished once.
void ViewScratchCard7of15ControllerNew::CheckForScratches() {
    for (const auto& [record, cell] : m_MatchNumbersLookup) {
        if (record->IsScratched || !CellContainsPointer(*cell)) continue;
        MarkScratched(cell);
        auto partner = record->GetMatch();
        // This cell has just been uncovered, so the partner's state alone decides whether the pair
        // is complete. The first half of a pair lights nothing.
        if (partner && partner->IsScratched) m_Content->ShowMatch(cell, YourCellOf(partner));
        CheckFinished();
        return;
    }
    for (const auto& [record, cell] : m_YourNumbersLookup) {
        if (record->IsScratched || !CellContainsPointer(*cell)) continue;
        MarkScratched(cell);
        auto partner = record->GetMatch();
        if (partner && partner->IsScratched) m_Content->ShowMatch(cell, MatchCellOf(partner));
        CheckFinished();
        return;
    }
}

// Must be called exactly once per uncovered cell, since every call counts. The test for equality
// lets only the call that reaches the total through, and a card that is already revealed does not
// finish again.
void ViewScratchCard7of15ControllerNew::CheckFinished() {
    ++m_ScratchedTotal;
    if (m_ScratchedTotal != m_ScratchableTotal || m_IsRevealed) return;
    Finish();
}

// The steps are appended, so each waits for the one before: the pairs light up after the surface
// has faded, and the hand-over comes last.
void ViewScratchCard7of15ControllerNew::Finish() {
    auto sequence = Tw::Tweens::NewSequence();
    sequence->SetTarget(shared_from_this());
    sequence->Append(RevealScratchableSurface());
    sequence->Append(m_Content->ShowMatch(m_MatchNumbers));
    sequence->AppendInterval(2.0f);
    sequence->OnComplete(Engine::Bound(this, [this] { HandleRevealAllComplete(); }));
}

std::shared_ptr<Sequence> ViewScratchCard7of15ControllerNew::RevealAll() {
    auto sequence = ViewScratchCardControllerNew::RevealAll();
    float t = 0.0f;
    // The callbacks are placed at times counted from the start of the sequence, so they run
    // alongside the base reveal. Three open pairs are triggered at 0, 0.1 and 0.2 s, each followed
    // by the highlight's own delay.
    for (const auto& [record, cell] : m_MatchNumbersLookup) {
        auto partner = record->GetMatch();
        if (!partner) continue;
        auto yourCell = YourCellOf(partner);
        // A pair with both halves scratched was lit when its second half was uncovered. A pair
        // with one half open still needs its highlight.
        if (!yourCell || (record->IsScratched && partner->IsScratched)) continue;
        // The callbacks fire later, possibly after DisposeSelf has released the cells. Weak
        // pointers avoid keeping the cells alive, and the locks and the m_Content test turn a late
        // call into a no-op.
        std::weak_ptr<ScratchCardNumber> a = cell, b = yourCell;
        sequence->InsertCallback(t, Engine::Bound(this, [this, a, b] {
                                     auto x = a.lock();
                                     auto y = b.lock();
                                     if (x && y && m_Content) m_Content->ShowMatch(x, y);
                                 }));
        // Advanced only for pairs that were queued, so skipped pairs leave no gap in the rhythm.
        t += 0.1f;
    }
    sequence->AppendInterval(2.0f);
    sequence->OnComplete(Engine::Bound(this, [this] { HandleRevealAllComplete(); }));
    return sequence;
}

// Drops this card's cells and content before the base class tears down its own part. From here on
// m_Content is null, which the reveal callbacks check for.
void ViewScratchCard7of15ControllerNew::DisposeSelf() {
    m_MatchNumbersLookup.clear();
    m_YourNumbersLookup.clear();
    m_MatchNumbers.clear();
    m_MatchCells.clear();
    m_YourCells.clear();
    m_Content.reset();
    ViewScratchCardControllerNew::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Scratch
