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

// The merge screen's layout: the panel, continue and close, and the two accounts' header, e-mail and token
// labels.
class MergeAccountErrorContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<MergeAccountErrorContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ContinueBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;
    std::shared_ptr<Engine::UI::Label> MessageLbl;
    std::shared_ptr<Engine::UI::Label> ContinueBtnLbl;
    std::shared_ptr<Engine::UI::Label> DeleteAccountHeaderLbl;
    std::shared_ptr<Engine::UI::Label> DeleteAccountEmailLbl;
    std::shared_ptr<Engine::UI::Label> DeleteAccountTokensLbl;
    std::shared_ptr<Engine::UI::Label> FinalAccountHeaderLbl;
    std::shared_ptr<Engine::UI::Label> FinalAccountEmailLbl;
    std::shared_ptr<Engine::UI::Label> FinalAccountTokensLbl;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
