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
}

namespace Vexlo::Lotto::GiftPack {

// The gift-pack modal's layout: header, sub-text and message, the two shares or a continue button,
// and a close button.
class ViewGiftPackModalContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewGiftPackModalContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::Label> m_headerText, m_subText, m_messageText;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseButton, ContinueButton, TwitterButton,
        FacebookButton;
    std::shared_ptr<Engine::SceneObject> SocialObject;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::GiftPack
