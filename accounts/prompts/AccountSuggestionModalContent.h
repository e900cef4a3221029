#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
class SceneObject;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
class UGUIInputField;
}  // namespace Tarsil::UGUI

namespace Vexlo::Lotto::UI {

class AccountSuggestionCell;

// The suggestion modal's layout: the panel, the rectangle the cells go into, the two buttons, the labels and
// the hidden template cell.
class AccountSuggestionModalContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<AccountSuggestionModalContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> SuggestionContent;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CreateAccountBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;
    std::shared_ptr<Engine::UI::Label> BodyLbl;
    std::shared_ptr<Engine::UI::Label> CreateAccountLbl;
    std::shared_ptr<Engine::UI::Label> FinalHeaderLbl;
    std::shared_ptr<UI::AccountSuggestionCell> AccountSuggestionCell;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
