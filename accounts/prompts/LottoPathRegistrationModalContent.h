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

// The path registration modal's layout: the panel, the labels, continue and close, the decorative particle
// grid and the two parts its animator moves.
class LottoPathRegistrationModalContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<LottoPathRegistrationModalContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::Label> MessageLbl;
    std::shared_ptr<Engine::UI::Label> FooterMessageLbl;
    std::shared_ptr<Engine::UI::Label> ContinueBtnLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ContinueBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;
    std::shared_ptr<Engine::SceneObject> ParticleGridAsset;
    std::shared_ptr<Engine::UI::RectTransform> TopVisuals;
    std::shared_ptr<Engine::UI::RectTransform> CloseBtnRect;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
