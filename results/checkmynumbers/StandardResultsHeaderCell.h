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
