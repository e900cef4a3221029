#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {

// Children in cells of one size, filled row by row (or column by column) from a corner; as many
// columns as fit the width unless a column or row count is fixed.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 s) { SetLayoutField(*this, m_CellSize, s); }
    Vector2 spacing() const { return m_Spacing; }
    void SetSpacing(Vector2 s) { SetLayoutField(*this, m_Spacing, s); }
    Corner startCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner c) { SetLayoutField(*this, m_StartCorner, c); }
    StartAxis startAxis() const { return m_StartAxis; }
    void SetStartAxis(StartAxis a) { SetLayoutField(*this, m_StartAxis, a); }
    Constraint constraint() const { return m_Constraint; }
    void SetConstraint(Constraint c) { SetLayoutField(*this, m_Constraint, c); }
    int32_t constraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int32_t n) { SetLayoutField(*this, m_ConstraintCount, n < 1 ? 1 : n); }

    float MinSize(Axis axis) const override;
    float PreferredSize(Axis axis) const override;
    void SetLayout() override;

private:
    float SizeFor(Axis axis, bool preferred) const;

    Vector2 m_CellSize{100, 100};
    Vector2 m_Spacing;
    Corner m_StartCorner = Corner::UpperLeft;
    StartAxis m_StartAxis = StartAxis::Horizontal;
    Constraint m_Constraint = Constraint::Flexible;
    int32_t m_ConstraintCount = 2;
};

}  // namespace Engine::UI
