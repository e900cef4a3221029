#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Vexlo::Lotto::Winners {

class LottoWinnerCell;
class LottoWinnerDataVO;

// The winners list that every tab shares: a scrolling grid whose first cell, set in the layout, is
// the first winner's cell and the pattern of the others. Only the shown category's cells exist.
class LottoWinnersList : public Tarsil::Core::TBehaviour {
public:
    // The layout that further cells are made from: the template cell on its own.
    static constexpr char CELL_LAYOUT[] = "LottoWinnerCell_TProc.prefab";

    static void DescribeFields(Engine::FieldTable<LottoWinnersList>& fields);

    std::shared_ptr<LottoWinnerCell> m_CellTemplate;

    void OnCreate() override;
    void OnBegin() override;

    void SetData(const std::vector<std::shared_ptr<LottoWinnerDataVO>>& data);
    // Sizes the cells again once the list has started and has data.
    void Init();
    void ResetScroll();
    std::shared_ptr<Engine::SceneObject> GetWinnerCell(const std::shared_ptr<LottoWinnerDataVO>& data,
                                                       bool isFirst);
    void UpdateCellSize();

    // The cells shown, the template first.
    const std::vector<std::shared_ptr<LottoWinnerCell>>& Cells() const { return m_Cells; }
    const std::shared_ptr<Engine::UI::GridLayoutGroup>& Grid() const { return m_Grid; }

protected:
    void DisposeSelf() override;

private:
    void RemoveCells();

    std::shared_ptr<Engine::UI::GridLayoutGroup> m_Grid;
    std::shared_ptr<Engine::UI::RectTransform> m_GridRectTransform;
    std::shared_ptr<Engine::UI::ScrollRect> m_ScrollRect;
    std::vector<std::shared_ptr<LottoWinnerCell>> m_Cells;
    bool m_HasData = false;
    bool m_IsStarted = false;
    float m_OriginalCellHeight = 0;
    float m_OriginalCellAspectRatio = 1;
};

}  // namespace Vexlo::Lotto::Winners
