#pragma once

#include <memory>
#include <string>

#include "framework/ui/BaseLottoUGUIButton.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Vexlo::Lotto::Data {
class AccountSuggestionVO;
}

namespace Vexlo::Lotto::UI {

// One suggested account of the suggestion modal: its header, the masked address and the token
// balance; pressing it picks the account.
class AccountSuggestionCell : public Tarsil::UGUI::BaseLottoUGUIButton {
public:
    static void DescribeFields(Engine::FieldTable<AccountSuggestionCell>& fields);

    std::shared_ptr<Engine::UI::Label> HeaderLbl;
    std::shared_ptr<Engine::UI::Label> EmailLbl;
    std::shared_ptr<Engine::UI::Label> TokenLbl;

    const std::shared_ptr<Data::AccountSuggestionVO>& DataVO() const { return m_DataVO; }
    void SetDataVO(const std::shared_ptr<Data::AccountSuggestionVO>& value);
    // Puts the cell under the parent at the origin, unscaled, with the header.
    void Init(const std::shared_ptr<Engine::UI::RectTransform>& parent, const std::string& header);

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<Data::AccountSuggestionVO> m_DataVO;
};

}  // namespace Vexlo::Lotto::UI
