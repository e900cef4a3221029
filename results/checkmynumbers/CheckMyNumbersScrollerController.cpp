/*
 * Lays the game tiles side by side in a scroll content and moves that content to centre one of
 * them. SetData stores the entries, rebuilds the tiles and schedules the first jump; after that
 * OnFrame watches for the start and end of a drag. CellStart and ContentX hold the geometry that
 * layout, jump and snap share, so a change of size or spacing belongs there.
 */
#include "results/checkmynumbers/CheckMyNumbersScrollerController.h"

#include <cmath>

#include "assets/management/AssetManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/UpdateHandle.h"
#include "results/checkmynumbers/CheckMyNumbersMenuItemView.h"
#include "results/checkmynumbers/ScrollerData.h"

namespace Vexlo::Lotto::CheckMyNumbers {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<CheckMyNumbersScrollerController>(
    "Vexlo.Lotto.CheckMyNumbers.CheckMyNumbersScrollerController");
}

void CheckMyNumbersScrollerController::DescribeFields(
    Engine::FieldTable<CheckMyNumbersScrollerController>& f) {
    using S = CheckMyNumbersScrollerController;
    f.Field("m_ScrollerController", &S::m_ScrollerController);
    f.Field("m_MenuItemPrefab", &S::m_MenuItemPrefab);
    f.Field("m_LoadingMessage", &S::m_LoadingMessage);
    f.Field("m_ScrollingGroup", &S::m_ScrollingGroup);
}

void CheckMyNumbersScrollerController::OnCreate() {
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create("CheckMyNumbersScrollerController");
    m_ScrollerData.clear();
    m_Initdata.clear();
    // Starting point of the cross-fade in SetData: message visible, carousel transparent.
    if (m_LoadingMessage) m_LoadingMessage->SetAlpha(1);
    if (m_ScrollingGroup) m_ScrollingGroup->SetAlpha(0);
    m_Settings = ScrollerSettings{};
    if (m_ScrollerController) {
        m_ScrollerController->SetHorizontal(m_Settings.Horizontal);
        // Vertical is the opposite of horizontal, so the list scrolls along one axis only.
        m_ScrollerController->SetVertical(!m_Settings.Horizontal);
    }
}

void CheckMyNumbersScrollerController::SetData(
    const std::vector<std::shared_ptr<CheckMyNumbersMenuItemData>>& data,
    const std::vector<std::shared_ptr<ScrollerData>>& scrollerData) {
    m_Initdata.insert(m_Initdata.end(), data.begin(), data.end());
    // Has to be set before ReloadData, which takes its cell count and contents from this list.
    m_ScrollerData = scrollerData;
    auto sequence = Engine::Tweening::Tweens::NewSequence();
    // Both fades are inserted at time 0, so they run together rather than one after the other.
    if (m_ScrollingGroup) sequence->Insert(0, Engine::Tweening::Fade(m_ScrollingGroup, 1, FADE_SECONDS));
    if (m_LoadingMessage) sequence->Insert(0, Engine::Tweening::Fade(m_LoadingMessage, 0, FADE_SECONDS));
    sequence->SetId(TWEEN_ID);
    ReloadData();
    if (m_UpdateHandle)
        m_UpdateHandle->CallLaterFrames(FIRST_JUMP_FRAMES, Engine::Bound(this, [this] {
                                            // The view's width is read when this runs, not when it
                                            // is scheduled.
                                            JumpToDataIndex(0, m_Settings.SnapCellCenterOffset,
                                                            m_Settings.SnapJumpToOffset);
                                        }));
}

// Builds a tile for each entry at once, after disposing the old ones. The content's width ends at
// the last tile with no trailing gap: three tiles give 2 * 610 + 600 = 1820, and an empty list
// gives 0.
void CheckMyNumbersScrollerController::ReloadData() {
    for (const auto& cell : m_Cells)
        if (cell && !cell->IsDisposed()) cell->Dispose();
    m_Cells.clear();
    const auto content = m_ScrollerController ? m_ScrollerController->content() : nullptr;
    const int32_t count = GetNumberOfCells();
    if (content) {
        const float total = count > 0 ? CellStart(count - 1) + CELL_SIZE : 0;
        content->SetSizeDelta({total, content->sizeDelta().y});
        content->SetAnchoredPosition({0, content->anchoredPosition().y});
    }
    // A tile that couldn't be created is stored as null, which keeps positions in m_Cells equal to
    // data indexes.
    for (int32_t i = 0; i < count; ++i)
        m_Cells.push_back(GetCellView(i, i));
}

// The caller must pass an index within m_ScrollerData, since it isn't checked here. Returns null,
// after logging, when the layout holds no tile component.
std::shared_ptr<CheckMyNumbersMenuItemView> CheckMyNumbersScrollerController::GetCellView(int32_t dataIndex,
                                                                                          int32_t cellIndex) {
    auto cell = Tarsil::AssetManagement::AssetManager::Instance()
                    ->CreateUnmanagedComponent<CheckMyNumbersMenuItemView>(m_MenuItemPrefab);
    if (!cell) {
        Engine::Log::Error("CheckMyNumbersScrollerController: the layout " + m_MenuItemPrefab +
                           " holds no menu tile");
        return nullptr;
    }
    if (const auto content = m_ScrollerController ? m_ScrollerController->content() : nullptr) {
        cell->transform()->SetParent(content, false);
        if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(cell->transform())) {
            // Anchored to the content's left edge with the pivot in the tile's middle, so x is the
            // tile's centre: index 1 gets 610 + 300 = 910.
            rect->SetAnchorMin({0, 0.5f});
            rect->SetAnchorMax({0, 0.5f});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetAnchoredPosition({CellStart(dataIndex) + CELL_SIZE / 2, 0});
        }
    }
    cell->SetData(m_ScrollerData[static_cast<size_t>(dataIndex)]);
    return cell;
}

// Left edge of a tile inside the content. Each step is tile plus gap, so index 2 starts at 2 *
// (600 + 10) = 1220.
float CheckMyNumbersScrollerController::CellStart(int32_t dataIndex) const {
    return static_cast<float>(dataIndex) *
           (CELL_SIZE + (m_Settings.SnapUseCellSpacing ? m_Settings.Spacing : 0));
}

// Falls back to 0 without a scroller or viewport, so ContentX still yields a number.
float CheckMyNumbersScrollerController::ViewWidth() const {
    if (!m_ScrollerController) return 0;
    if (const auto view = m_ScrollerController->viewport()) return view->rect().width;
    return 0;
}

// The content x that brings a point of the tile onto a point of the view, both given as fractions
// of their widths. In a view 1000 wide with both offsets 0.5, index 0 gives 500 - 300 = 200 and
// index 2 gives 500 - (1220 + 300) = -1020.
float CheckMyNumbersScrollerController::ContentX(int32_t dataIndex, float scrollerOffset,
                                                 float cellOffset) const {
    return ViewWidth() * scrollerOffset - (CellStart(dataIndex) + CELL_SIZE * cellOffset);
}

void CheckMyNumbersScrollerController::JumpToDataIndex(int32_t dataIndex, float scrollerOffset,
                                                       float cellOffset) {
    const auto content = m_ScrollerController ? m_ScrollerController->content() : nullptr;
    // Also covers the delayed first jump when the list is empty, because index 0 is then out of
    // range.
    if (!content || dataIndex < 0 || dataIndex >= GetNumberOfCells()) return;
    content->SetAnchoredPosition(
        {ContentX(dataIndex, scrollerOffset, cellOffset), content->anchoredPosition().y});
}

// Compares the content's current x with the x each tile would need to be centred. In a view 1000
// wide at x = -300 the targets are 200, -410 and -1020, so index 1 wins with a distance of 110.
// The strict comparison gives a tie to the lower index; -1 means there is nothing to snap to.
int32_t CheckMyNumbersScrollerController::NearestDataIndex() const {
    const auto content = m_ScrollerController ? m_ScrollerController->content() : nullptr;
    if (!content || GetNumberOfCells() == 0) return -1;
    const float x = content->anchoredPosition().x;
    int32_t best = 0;
    for (int32_t i = 1; i < GetNumberOfCells(); ++i)
        if (std::fabs(ContentX(i, m_Settings.SnapWatchOffset, m_Settings.SnapJumpToOffset) - x) <
            std::fabs(ContentX(best, m_Settings.SnapWatchOffset, m_Settings.SnapJumpToOffset) - x))
            best = i;
    return best;
}

// Turns the polled drag state into one call per start and one per end, by comparing it with the
// previous frame's.
void CheckMyNumbersScrollerController::OnFrame() {
    if (!m_ScrollerController) return;
    const bool dragging = m_ScrollerController->isDragging();
    if (dragging && !m_WasDragging) HandleBeginDrag();
    if (!dragging && m_WasDragging) HandleEndDrag();
    m_WasDragging = dragging;
}

void CheckMyNumbersScrollerController::HandleBeginDrag() {
    m_Settings.Snapping = false;
    // Stops a running snap, which would otherwise keep writing x while the finger moves the
    // content.
    Engine::Tweening::Tweens::Kill(TWEEN_ID);
}

void CheckMyNumbersScrollerController::HandleEndDrag() {
    m_Settings.Snapping = true;
    SnapToNearest();
}

// Tweens only x, from wherever the content is, and does nothing when there is no content or no
// tile.
void CheckMyNumbersScrollerController::SnapToNearest() {
    const auto content = m_ScrollerController ? m_ScrollerController->content() : nullptr;
    const int32_t index = NearestDataIndex();
    if (!content || index < 0) return;
    const float to = ContentX(index, m_Settings.SnapWatchOffset, m_Settings.SnapJumpToOffset);
    // The callbacks hold the content weakly, so they neither keep it alive nor touch it once it is
    // gone.
    std::weak_ptr<Engine::UI::RectTransform> weak = content;
    Engine::Tweening::Tweens::To<float>(
        [weak] {
            const auto c = weak.lock();
            return c ? c->anchoredPosition().x : 0.0f;
        },
        [weak](float x) {
            // Reads y afresh on each step, so the tween leaves the vertical position alone.
            if (const auto c = weak.lock()) c->SetAnchoredPosition({x, c->anchoredPosition().y});
        },
        to, m_Settings.SnapTweenTime)
        ->SetEase(m_Settings.SnapTweenType)
        ->SetTarget(content)
        ->SetId(TWEEN_ID);
}

void CheckMyNumbersScrollerController::DisposeSelf() {
    if (m_UpdateHandle) m_UpdateHandle->Dispose();
    m_UpdateHandle.reset();
    // The fade and the snap carry the same id, so this one call addresses both.
    Engine::Tweening::Tweens::Kill(TWEEN_ID, false);
    m_Cells.clear();
    m_ScrollerData.clear();
    m_Initdata.clear();
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
