/*
 * Sizes and places children in a grid of equal cells. Minimum and preferred sizes both come from
 * SizeFor, which turns the child count into columns or rows; SetLayout works its counts out afresh
 * from the current rectangle and places the children on both axes in one pass. With a flexible
 * constraint the height follows from the current width, so the width has to be settled before
 * vertical sizes are asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine::UI {
namespace {

// Divides and rounds up. Taking off 0.001 first keeps a small float error above a whole quotient
// from adding a line: 6 over 3 becomes 1.999 and gives 2, while 7 over 3 becomes 2.332 and gives
// 3.
int32_t CeilDiv(size_t n, int32_t d) {
    return static_cast<int32_t>(std::ceil(static_cast<float>(n) / static_cast<float>(d) - 0.001f));
}

}  // namespace

float GridLayoutGroup::SizeFor(Axis axis, bool preferred) const {
    const size_t n = rectChildren().size();
    if (axis == Axis::Horizontal) {
        // A flexible grid needs one column at the least and prefers a nearly square shape, so 7
        // children prefer 3 columns. This is the one case where the minimum and preferred sizes
        // differ.
        int32_t cols = 1;
        if (m_Constraint == Constraint::FixedColumnCount)
            cols = m_ConstraintCount;
        else if (m_Constraint == Constraint::FixedRowCount)
            cols = CeilDiv(n, m_ConstraintCount);
        else if (preferred)
            cols = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<float>(n))));
        // Each column counts a cell and a gap, then the gap after the last column comes off: 3
        // columns of 100 spaced by 10 take 320 plus padding.
        return static_cast<float>(padding().horizontal()) +
               (m_CellSize.x + m_Spacing.x) * static_cast<float>(cols) - m_Spacing.x;
    }
    int32_t rows = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, m_ConstraintCount);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        rows = m_ConstraintCount;
    } else {
        auto rt = rectTransform();
        // Without a rectangle the width counts as 0. With width 320, no padding, cells of 100 and
        // gaps of 10, 330 / 110 fits 3 columns, so 7 children take 3 rows.
        const float width = rt ? rt->rect().width : 0;
        const int32_t fit = std::max(
            1, static_cast<int32_t>(
                   std::floor((width - static_cast<float>(padding().horizontal()) + m_Spacing.x + 0.001f) /
                              (m_CellSize.x + m_Spacing.x))));
        rows = CeilDiv(n, fit);
    }
    return static_cast<float>(padding().vertical()) +
           (m_CellSize.y + m_Spacing.y) * static_cast<float>(rows) - m_Spacing.y;
}

float GridLayoutGroup::MinSize(Axis axis) const {
    return SizeFor(axis, false);
}

float GridLayoutGroup::PreferredSize(Axis axis) const {
    return SizeFor(axis, true);
}

void GridLayoutGroup::SetLayout() {
    auto rt = rectTransform();
    if (!rt) return;
    const auto children = rectChildren();
    const size_t n = children.size();
    if (n == 0) return;
    const float width = rt->rect().width;
    const float height = rt->rect().height;
    int32_t countX = 1, countY = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        countX = m_ConstraintCount;
        countY = n > static_cast<size_t>(countX) ? CeilDiv(n, countX) : 1;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        countY = m_ConstraintCount;
        countX = n > static_cast<size_t>(countY) ? CeilDiv(n, countY) : 1;
    } else {
        auto fit = [](float room, float cell, float gap) {
            if (cell + gap <= 0) return INT_MAX;
            return std::max(1, static_cast<int32_t>(std::floor((room + gap + 0.001f) / (cell + gap))));
        };
        countX = fit(width - static_cast<float>(padding().horizontal()), m_CellSize.x, m_Spacing.x);
        countY = fit(height - static_cast<float>(padding().vertical()), m_CellSize.y, m_Spacing.y);
    }
    // Relies on the order of the Corner values: odd ones are on the right, and those from 2 up are
    // the lower ones.
    const int32_t cornerX = static_cast<int32_t>(m_StartCorner) % 2;
    const int32_t cornerY = static_cast<int32_t>(m_StartCorner) / 2;
    const auto count = static_cast<int32_t>(std::min<size_t>(n, INT_MAX));
    int32_t perMain, actualX, actualY;
    // perMain keeps the full line length for indexing, while actualX and actualY shrink to the
    // cells in use so that alignment works on the occupied block. Five children with 3 columns and
    // room for 4 rows use 3 by 2.
    if (m_StartAxis == StartAxis::Horizontal) {
        perMain = countX;
        actualX = std::clamp(countX, 1, count);
        actualY = std::clamp(countY, 1, CeilDiv(n, perMain));
    } else {
        perMain = countY;
        actualY = std::clamp(countY, 1, count);
        actualX = std::clamp(countX, 1, CeilDiv(n, perMain));
    }
    const Vector2 required{
        static_cast<float>(actualX) * m_CellSize.x + static_cast<float>(actualX - 1) * m_Spacing.x,
        static_cast<float>(actualY) * m_CellSize.y + static_cast<float>(actualY - 1) * m_Spacing.y};
    const Vector2 start{StartOffset(Axis::Horizontal, required.x), StartOffset(Axis::Vertical, required.y)};
    for (int32_t i = 0; i < count; ++i) {
        int32_t x, y;
        if (m_StartAxis == StartAxis::Horizontal) {
            x = i % perMain;
            y = i / perMain;
        } else {
            x = i / perMain;
            y = i % perMain;
        }
        // Mirrors within the cells in use, so with 3 columns the first child goes to column 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        auto& c = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(c, Axis::Horizontal, start.x + (m_CellSize.x + m_Spacing.x) * static_cast<float>(x),
                          m_CellSize.x);
        SetChildAlongAxis(c, Axis::Vertical, start.y + (m_CellSize.y + m_Spacing.y) * static_cast<float>(y),
                          m_CellSize.y);
    }
}

}  // namespace Engine::UI
