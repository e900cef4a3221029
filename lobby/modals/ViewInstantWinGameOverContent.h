#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
class SceneObject;
class Texture2D;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

// The instant-win game over's layout: the panel, the game's logo in its container, the cash and
// tokens blocks with their amounts, the claim code and the three exits.
class ViewInstantWinGameOverContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewInstantWinGameOverContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> m_Visuals;
    std::shared_ptr<Engine::UI::RawImage> m_GameLogo;
    std::shared_ptr<Engine::UI::RectTransform> m_GameLogoContainer;
    std::shared_ptr<Engine::SceneObject> m_CashContainer;
    std::shared_ptr<Engine::SceneObject> m_TokensContainer;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_CloseButton;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_BackButton;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_ContinueButton;
    std::shared_ptr<Engine::UI::Label> m_HeaderMessage;
    std::shared_ptr<Engine::UI::Label> m_SubHeaderMessage;
    std::shared_ptr<Engine::UI::Label> m_FooterMessageLbl;
    std::shared_ptr<Engine::UI::Label> m_BackHomeButtonLbl;
    std::shared_ptr<Engine::UI::Label> m_PlayAgainButtonLbl;
    std::shared_ptr<Engine::UI::Label> m_TokensLbl;
    std::shared_ptr<Engine::UI::Label> m_CashLbl;
    std::shared_ptr<Engine::UI::Label> m_TokensAmount;
    std::shared_ptr<Engine::UI::Label> m_CashAmount;
    std::shared_ptr<Engine::UI::Label> m_PlayerName;
    std::shared_ptr<Engine::UI::Label> m_ClaimCodeLbl;

    // Shows the logo fitted into its container in its own proportions.
    void SetLogo(const std::shared_ptr<Engine::Texture2D>& texture);

protected:
    // The logo stays hidden until it has a texture.
    void InitView() override;
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
