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

// The guest reminder's layout: the panel, the message, the Facebook and e-mail account buttons with their
// labels, and close.
class GuestUpgradeErrorContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<GuestUpgradeErrorContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> FacebookLoginBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> VexloLoginBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;
    std::shared_ptr<Engine::UI::Label> MessageLbl;
    std::shared_ptr<Engine::UI::Label> FacebookLoginLbl;
    std::shared_ptr<Engine::UI::Label> VexloLoginLbl;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
