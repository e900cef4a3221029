#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
class SceneObject;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::GiftPack {

// The gift-pack game over's layout: what the game won, the game's logo, the shares, and continue or
// play-more with the backgrounds and footers of either look.
class ViewGiftPackGameOverContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewGiftPackGameOverContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> m_Visuals;
    std::shared_ptr<Engine::UI::Label> m_HeaderLbl, m_ClaimCodeLbl, m_ContinueButtonLbl, m_PlayMoreButtonLbl,
        m_FooterLbl, m_TokensHeaderLbl, m_TokensAmountLbl, m_CashHeaderLbl, m_CashAmountLbl, m_ShareLbl;
    std::shared_ptr<Engine::UI::Image> m_GameLogo;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_CloseButton, m_ContinueButton, m_PlayMoreButton,
        m_FacebookButton, m_TwitterButton;
    std::shared_ptr<Engine::SceneObject> m_ContinueBackground, m_FinalBackground, m_ContinueButtonObject,
        m_PlayMoreButtonObject, m_FooterBackgroundContinue, m_FooterBackgroundFinal, m_CashPanel,
        m_TokensPanel, m_Divider;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::GiftPack
