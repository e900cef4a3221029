/*
 * Fills a scrolling grid with one cell per winner and rebuilds the cells each time SetData is
 * called. The first winner goes into the template cell, later ones into cells made from
 * CELL_LAYOUT and placed under the template's parent. Sizing needs both the grid, found in
 * OnBegin, and data, and these may come in either order: the two flags let whichever comes second
 * trigger UpdateCellSize.
 */
#include "results/winners/LottoWinnersList.h"

#include "assets/management/AssetManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "results/winners/LottoWinnerCell.h"
#include "results/winners/LottoWinnerDataVO.h"

namespace Vexlo::Lotto::Winners {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<LottoWinnersList>("Vexlo.Lotto.Winners.LottoWinnersList");
}

void LottoWinnersList::DescribeFields(Engine::FieldTable<LottoWinnersList>& f) {
    f.Field("m_CellTemplate", &LottoWinnersList::m_CellTemplate);
}

void LottoWinnersList::OnCreate() {
    // The template is part of the layout, so it stays hidden until a first winner fills it.
    if (m_CellTemplate) m_CellTemplate->SceneObject()->SetActive(false);
}

void LottoWinnersList::OnBegin() {
    m_Grid = SceneObject()->GetComponentInChildren<Engine::UI::GridLayoutGroup>(true);
    m_GridRectTransform =
        m_Grid ? std::dynamic_pointer_cast<Engine::UI::RectTransform>(m_Grid->transform()) : nullptr;
    m_ScrollRect = SceneObject()->GetComponent<Engine::UI::ScrollRect>();
    m_IsStarted = true;
    if (m_Grid) {
        const Engine::Vector2 cell = m_Grid->cellSize();
        // The laid-out size is captured before UpdateCellSize overwrites it; taken later, it would
        // feed a computed height into the next computation. A cell of 300 by 150 gives the ratio
        // 2, and a height of zero falls back to 1 to avoid the division.
        m_OriginalCellHeight = cell.y;
        m_OriginalCellAspectRatio = cell.y > 0 ? cell.x / cell.y : 1;
    }
    if (m_HasData) UpdateCellSize();
}

void LottoWinnersList::SetData(const std::vector<std::shared_ptr<LottoWinnerDataVO>>& data) {
    ResetScroll();
    RemoveCells();
    bool first = true;
    for (const auto& winner : data) {
        GetWinnerCell(winner, first);
        first = false;
    }
    // RemoveCells keeps the template, which may still show the former first winner, so an empty
    // list has to hide it here.
    if (data.empty() && m_CellTemplate) m_CellTemplate->SceneObject()->SetActive(false);
    // An empty list counts as data too.
    m_HasData = true;
    if (m_IsStarted) UpdateCellSize();
}

void LottoWinnersList::Init() {
    if (m_IsStarted && m_HasData) UpdateCellSize();
}

void LottoWinnersList::ResetScroll() {
    if (m_ScrollRect) m_ScrollRect->SetVerticalNormalizedPosition(1);
}

std::shared_ptr<Engine::SceneObject> LottoWinnersList::GetWinnerCell(
    const std::shared_ptr<LottoWinnerDataVO>& data, bool isFirst) {
    if (!m_CellTemplate) return nullptr;
    std::shared_ptr<LottoWinnerCell> cell;
    if (isFirst) {
        cell = m_CellTemplate;
        cell->SceneObject()->SetActive(true);
    } else {
        auto parent = m_CellTemplate->transform()->parent();
        cell = Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<LottoWinnerCell>(
            CELL_LAYOUT);
        // Without a layout this winner is left out and SetData carries on with the next.
        if (!cell) {
            Engine::Log::Error(std::string("[LottoWinnersList] - no cell layout ") + CELL_LAYOUT);
            return nullptr;
        }
        // The count is taken before the cell joins the parent, so it equals the cell's coming
        // index: with only the template there, the new cell is "cell_1".
        cell->SceneObject()->SetName("cell_" + std::to_string(parent ? parent->childCount() : 0));
        cell->transform()->SetParent(parent, false);
        cell->transform()->SetLocalScale({1, 1, 1});
        cell->SceneObject()->SetActive(true);
    }
    // The template is the front entry, so filling it again does not list it twice.
    if (m_Cells.empty() || cell != m_Cells.front()) m_Cells.push_back(cell);
    cell->SetData(data);
    return cell->SceneObject();
}

// Every cell but the template goes, the last first; the template stays, as the first child.
void LottoWinnersList::RemoveCells() {
    if (!m_CellTemplate) return;
    if (auto parent = m_CellTemplate->transform()->parent()) {
        // The index is compared before it is lowered: four children give 3, 2 and 1, leaving child
        // 0. A count of zero ends the loop at once, so the unsigned index is never used after
        // wrapping.
        for (size_t i = parent->childCount(); i-- > 1;) {
            auto child = parent->GetChild(i);
            // Detached first, so the parent's child count, which names the new cells, drops at
            // once whenever the destruction itself takes place.
            child->SetParent(nullptr, false);
            child->sceneObject()->Destroy();
        }
    }
    m_Cells.clear();
}

// n columns and their gaps fill the grid's width; the height follows the cell as laid out only.
void LottoWinnersList::UpdateCellSize() {
    if (!m_Grid || !m_GridRectTransform) return;
    const float spacing = m_Grid->spacing().x;
    // At least one column, as the count is a divisor below.
    const int32_t columns = std::max<int32_t>(1, m_Grid->constraintCount());
    const float width = m_GridRectTransform->rect().width;
    // A width of 620 with a spacing of 20 and two columns gives (620 - 20) / 2 = 300.
    const float cellWidth = (width - spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    // A cell laid out as 400 by 100 has the ratio 4 and gets the height 100 / 2 = 50; at 200 by
    // 100 it keeps 100.
    const float cellHeight = m_OriginalCellHeight / (m_OriginalCellAspectRatio * 0.5f);
    m_Grid->SetCellSize({cellWidth, cellHeight});
}

void LottoWinnersList::DisposeSelf() {
    m_Cells.clear();
    m_Grid.reset();
    m_GridRectTransform.reset();
    m_ScrollRect.reset();
    m_CellTemplate.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Winners
