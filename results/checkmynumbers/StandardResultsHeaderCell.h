#pragma once

#include <memory>

#include "framework/core/TBehaviour.h"
#include "framework/system/DateTime.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Label;
}

// The header row of a drawing's entries: "<short date> - PICKED NUMBERS" and the award column.
class StandardResultsHeaderCell : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<StandardResultsHeaderCell>& fields);

    std::shared_ptr<Engine::UI::Label> m_DateLabel;
    std::shared_ptr<Engine::UI::Label> m_AwardHeaderLabel;

    virtual void Init(Tarsil::System::DateTime date);

protected:
    virtual void SetConstants(Tarsil::System::DateTime date);
};

// The power-prize header row adds the power-number column.
class PowerNumberResultsHeaderCell : public StandardResultsHeaderCell {
public:
    static void DescribeFields(Engine::FieldTable<PowerNumberResultsHeaderCell>& fields);

    std::shared_ptr<Engine::UI::Label> m_PowerNumberHeaderLabel;

    void Init(Tarsil::System::DateTime date) override;

protected:
    void SetConstants(Tarsil::System::DateTime date) override;
};

// The multiplier header row adds the multiplier column.
class MultiplierResultsHeaderCell : public StandardResultsHeaderCell {
public:
    static void DescribeFields(Engine::FieldTable<MultiplierResultsHeaderCell>& fields);

    std::shared_ptr<Engine::UI::Label> m_MultiplierHeaderLabel;

protected:
    void SetConstants(Tarsil::System::DateTime date) override;
};
