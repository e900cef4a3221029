/*
 * Binds the game-over layout to code and places the game's logo. The type registers itself at
 * static initialization, DescribeFields names the members for the engine, and InitView hides the
 * logo until SetLogo receives a usable texture. Texts, amounts and buttons are driven by the
 * controller.
 */
#include "lobby/modals/ViewInstantWinGameOverContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::UI {

namespace {
// The initializer does the registering; the value itself is not read.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewInstantWinGameOverContent, BaseLottoUGUIContent>(
        "Vexlo.Lotto.UI.ViewInstantWinGameOverContent");
}

void ViewInstantWinGameOverContent::DescribeFields(Engine::FieldTable<ViewInstantWinGameOverContent>& f) {
    using C = ViewInstantWinGameOverContent;
    f.Field("m_Visuals", &C::m_Visuals);
    f.Field("m_GameLogo", &C::m_GameLogo);
    f.Field("m_GameLogoContainer", &C::m_GameLogoContainer);
    f.Field("m_CashContainer", &C::m_CashContainer);
    f.Field("m_TokensContainer", &C::m_TokensContainer);
    f.Field("m_CloseButton", &C::m_CloseButton);
    f.Field("m_BackButton", &C::m_BackButton);
    f.Field("m_ContinueButton", &C::m_ContinueButton);
    f.Field("m_HeaderMessage", &C::m_HeaderMessage);
    f.Field("m_SubHeaderMessage", &C::m_SubHeaderMessage);
    f.Field("m_FooterMessageLbl", &C::m_FooterMessageLbl);
    f.Field("m_BackHomeButtonLbl", &C::m_BackHomeButtonLbl);
    f.Field("m_PlayAgainButtonLbl", &C::m_PlayAgainButtonLbl);
    f.Field("m_TokensLbl", &C::m_TokensLbl);
    f.Field("m_CashLbl", &C::m_CashLbl);
    f.Field("m_TokensAmount", &C::m_TokensAmount);
    f.Field("m_CashAmount", &C::m_CashAmount);
    f.Field("m_PlayerName", &C::m_PlayerName);
    f.Field("m_ClaimCodeLbl", &C::m_ClaimCodeLbl);
}

// Checks only part of the described fields. The sub-header, footer, two button captions and the
// tokens and cash captions are left out, and the controller skips those when they are null.
void ViewInstantWinGameOverContent::AssertEditorAssignments() {
    AssertAssigned(m_Visuals, "m_Visuals");
    AssertAssigned(m_GameLogo, "m_GameLogo");
    AssertAssigned(m_GameLogoContainer, "m_GameLogoContainer");
    AssertAssigned(m_CashContainer, "m_CashContainer");
    AssertAssigned(m_TokensContainer, "m_TokensContainer");
    AssertAssigned(m_CloseButton, "m_CloseButton");
    AssertAssigned(m_BackButton, "m_BackButton");
    AssertAssigned(m_ContinueButton, "m_ContinueButton");
    AssertAssigned(m_HeaderMessage, "m_HeaderMessage");
    AssertAssigned(m_TokensAmount, "m_TokensAmount");
    AssertAssigned(m_CashAmount, "m_CashAmount");
    AssertAssigned(m_PlayerName, "m_PlayerName");
    AssertAssigned(m_ClaimCodeLbl, "m_ClaimCodeLbl");
}

void ViewInstantWinGameOverContent::InitView() {
    if (m_GameLogo) m_GameLogo->sceneObject()->SetActive(false);
}

void ViewInstantWinGameOverContent::SetLogo(const std::shared_ptr<Engine::Texture2D>& texture) {
    // A texture without a positive size is refused, which also keeps the ratio below from dividing
    // by zero. The logo then stays as it was.
    if (!m_GameLogo || !texture || texture->width() <= 0 || texture->height() <= 0) return;
    m_GameLogo->sceneObject()->SetActive(true);
    // Fully transparent while texture and size change, so no half-fitted logo shows; the last line
    // makes it opaque.
    m_GameLogo->SetColor({1, 1, 1, 0});
    auto fitter = m_GameLogo->sceneObject()->GetComponent<Engine::UI::AspectRatioFitter>();
    // Switched off so that it does not resize the logo with the old ratio during the swap.
    if (fitter) fitter->SetEnabled(false);
    m_GameLogo->SetTexture2D(texture);
    const auto logo = m_GameLogo->rectTransform();
    logo->SetSizeDelta({static_cast<float>(texture->width()), static_cast<float>(texture->height())});
    if (fitter) {
        // The casts keep the fraction: 300 by 200 gives 1.5, where integer division would give 1.
        fitter->SetAspectRatio(static_cast<float>(texture->width()) / static_cast<float>(texture->height()));
        fitter->SetEnabled(true);
    }
    // The container's size replaces the texture's own size set above, which remains only when
    // there is no container.
    if (m_GameLogoContainer) logo->SetSizeDelta(m_GameLogoContainer->sizeDelta());
    logo->SetAnchoredPosition({0, 0});
    m_GameLogo->SetColor(Engine::Color::white());
}

}  // namespace Vexlo::Lotto::UI
