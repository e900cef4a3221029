#pragma once

#include <memory>
#include <string>

#include "framework/core/TBehaviour.h"
#include "results/checkmynumbers/ViewCheckMyNumbersMatchKeyContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Vexlo::Lotto::CheckMyNumbers {

// The title strip of a match-key table: the header text in capitals with a tokens icon, a cash icon
// or none.
class StandardMatchKeyHeader : public Tarsil::Core::TBehaviour {
public:
    using HeaderType = ViewCheckMyNumbersMatchKeyContent::HeaderType;

    static void DescribeFields(Engine::FieldTable<StandardMatchKeyHeader>& fields);

    std::shared_ptr<Engine::UI::Label> m_PickHeaderLabel;
    std::shared_ptr<Engine::UI::Image> m_TokensIcon;
    std::shared_ptr<Engine::UI::Image> m_CashIcon;

    void SetHeaderLabel(const std::string& headerText, HeaderType type);
    void ShowTokensIcon();
    void ShowCashIcon();
    void HideIcons();
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
