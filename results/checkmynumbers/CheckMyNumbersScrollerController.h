#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class CanvasGroup;
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::CheckMyNumbers {

class CheckMyNumbersMenuItemData;
class CheckMyNumbersMenuItemView;
class ScrollerData;

// The menu's horizontal carousel of game tiles. It is the data source of its scroll list (one cell
// per pair, each 600 wide, 10 apart), centres the first game three frames after its data arrive,
// and, once a drag ends, snaps the nearest tile to the centre; no snapping while the finger is down.
class CheckMyNumbersScrollerController : public Tarsil::Core::TBehaviour {
public:
    static constexpr char TWEEN_ID[] = "CheckMyNumbersScrollerController";
    static constexpr float CELL_SIZE = 600;
    static constexpr uint32_t FIRST_JUMP_FRAMES = 3;
    static constexpr float FADE_SECONDS = 0.3f;

    // What the scroll list is set to at wake.
    struct ScrollerSettings {
        bool Horizontal = true;
        float Spacing = 10;
        bool Loop = true;
        bool ScrollbarVisible = false;
        bool Snapping = true;
        float SnapVelocityThreshold = 100;
        float SnapWatchOffset = 0.5f;
        float SnapJumpToOffset = 0.5f;
        float SnapCellCenterOffset = 0.5f;
        bool SnapUseCellSpacing = true;
        Engine::Tweening::Ease SnapTweenType = Engine::Tweening::Ease::InOutQuad;
        float SnapTweenTime = 0.5f;
    };

    static void DescribeFields(Engine::FieldTable<CheckMyNumbersScrollerController>& fields);

    std::shared_ptr<Engine::UI::ScrollRect> m_ScrollerController;
    // The layout asset of a cell.
    std::string m_MenuItemPrefab;
    std::shared_ptr<Engine::UI::CanvasGroup> m_LoadingMessage;
    std::shared_ptr<Engine::UI::CanvasGroup> m_ScrollingGroup;

    void OnCreate() override;
    void OnFrame() override;

    // Keeps the pairs (not a copy), fades the carousel in and the loading message out, fills the
    // list and, three frames later, centres the first game.
    void SetData(const std::vector<std::shared_ptr<CheckMyNumbersMenuItemData>>& data,
                 const std::vector<std::shared_ptr<ScrollerData>>& scrollerData);

    int32_t GetNumberOfCells() const { return static_cast<int32_t>(m_ScrollerData.size()); }
    float GetCellViewSize(int32_t dataIndex) const { return CELL_SIZE; }
    std::shared_ptr<CheckMyNumbersMenuItemView> GetCellView(int32_t dataIndex, int32_t cellIndex);

    void HandleBeginDrag();
    void HandleEndDrag();

    // Puts the data index's cell at the scroller offset of the view (0 left edge, 1 right edge).
    void JumpToDataIndex(int32_t dataIndex, float scrollerOffset, float cellOffset);
    // The index of the cell nearest to the view's snap point.
    int32_t NearestDataIndex() const;

    const ScrollerSettings& Settings() const { return m_Settings; }
    const std::vector<std::shared_ptr<CheckMyNumbersMenuItemView>>& Cells() const { return m_Cells; }
    const std::vector<std::shared_ptr<CheckMyNumbersMenuItemData>>& InitData() const { return m_Initdata; }

protected:
    void DisposeSelf() override;

private:
    void ReloadData();
    float CellStart(int32_t dataIndex) const;
    float ContentX(int32_t dataIndex, float scrollerOffset, float cellOffset) const;
    float ViewWidth() const;
    void SnapToNearest();

    ScrollerSettings m_Settings;
    std::vector<std::shared_ptr<ScrollerData>> m_ScrollerData;
    std::vector<std::shared_ptr<CheckMyNumbersMenuItemData>> m_Initdata;
    std::vector<std::shared_ptr<CheckMyNumbersMenuItemView>> m_Cells;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    bool m_WasDragging = false;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
