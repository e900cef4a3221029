/*
 * Fills the modal from its init data once the prefab has loaded, then answers clicks from the end
 * of the entrance until a close press, the exit or disposal. Listeners are hooked in
 * PlayInComplete and unhooked on each of those three paths. One flag of the init data decides
 * between the social widget and the continue button, so they are never both switched on here. A
 * label or button missing from the layout is skipped.
 */
#include "lobby/giftpack/ViewGiftPackModalController.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/giftpack/GiftPackModalInitData.h"
#include "lobby/giftpack/GiftPackSharing.h"
#include "lobby/giftpack/ViewGiftPackModalContent.h"

namespace Vexlo::Lotto::GiftPack {

namespace {
// Empty text also hides the label's object, and text given later shows it again. A null label is
// ignored.
void SetText(const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
    if (!label) return;
    label->SetText(text);
    label->sceneObject()->SetActive(!text.empty());
}
}  // namespace

ViewGiftPackModalController::ViewGiftPackModalController(std::shared_ptr<GiftPackModalInitData> initData)
    : AbstractModalController(GROUP, PREFAB_ID, {LIBRARY}), m_InitData(std::move(initData)) {}

void ViewGiftPackModalController::InitAfterPrefabLoadComplete() {
    AbstractModalController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewGiftPackModalContent>();
    // Without content or init data the modal stays as the prefab left it.
    if (!m_Content || !m_InitData) return;
    ContentVisuals = m_Content->Visuals;
    // The header is set directly, so unlike the two labels below it stays active even when its
    // text is empty.
    if (m_Content->m_headerText) m_Content->m_headerText->SetText(m_InitData->HeaderCopy);
    SetText(m_Content->m_subText, m_InitData->SubTextCopy);
    SetText(m_Content->m_messageText, m_InitData->MessageCopy);
    if (m_Content->SocialObject) m_Content->SocialObject->SetActive(m_InitData->ShouldShowSocialWidget);
    if (m_Content->ContinueButton)
        m_Content->ContinueButton->SceneObject()->SetActive(!m_InitData->ShouldShowSocialWidget);
}

void ViewGiftPackModalController::PlayInComplete() {
    AbstractModalController::PlayInComplete();
    // Tested after the base call, so that a controller disposed by then hooks nothing.
    if (!IsDisposed()) AddListeners();
}

void ViewGiftPackModalController::PlayOut() {
    RemoveListeners();
    AbstractModalController::PlayOut();
}

void ViewGiftPackModalController::AddListeners() {
    // Removing first keeps one hook per button if this runs twice; otherwise one click could reach
    // its handler twice.
    RemoveListeners();
    if (!m_Content) return;
    using C = ViewGiftPackModalController;
    if (m_Content->ContinueButton) m_Content->ContinueButton->OnClick.Add(this, &C::HandleCloseClick);
    if (m_Content->CloseButton) m_Content->CloseButton->OnClick.Add(this, &C::HandleCloseClick);
    if (m_Content->TwitterButton) m_Content->TwitterButton->OnClick.Add(this, &C::HandleTwitterClick);
    if (m_Content->FacebookButton) m_Content->FacebookButton->OnClick.Add(this, &C::HandleFacebookClick);
}

void ViewGiftPackModalController::RemoveListeners() {
    if (!m_Content) return;
    using C = ViewGiftPackModalController;
    if (m_Content->ContinueButton) m_Content->ContinueButton->OnClick.Remove(this, &C::HandleCloseClick);
    if (m_Content->CloseButton) m_Content->CloseButton->OnClick.Remove(this, &C::HandleCloseClick);
    if (m_Content->TwitterButton) m_Content->TwitterButton->OnClick.Remove(this, &C::HandleTwitterClick);
    if (m_Content->FacebookButton) m_Content->FacebookButton->OnClick.Remove(this, &C::HandleFacebookClick);
}

void ViewGiftPackModalController::HandleCloseClick() {
    // Unhooked before the modal clears, so a second press on its way out does nothing.
    RemoveListeners();
    // Set before ClearSelf, so that whatever the call sets off already sees the dismissal.
    m_DidDismiss = true;
    ClearSelf();
}

void ViewGiftPackModalController::HandleTwitterClick() {
    GiftPackSharing::Tweet(GiftPackSharing::PackUrl());
}

void ViewGiftPackModalController::HandleFacebookClick() {
    GiftPackSharing::ShareOnFacebook(GiftPackSharing::PackUrl());
}

void ViewGiftPackModalController::DisposeSelf() {
    // The buttons are reached through m_Content, so the hooks must go before it is reset.
    RemoveListeners();
    m_Content.reset();
    m_InitData.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::GiftPack
