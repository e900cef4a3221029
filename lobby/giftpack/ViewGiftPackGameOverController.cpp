/*
 * Drives the game-over modal from preload to dismissal. The logo is queued with the preload, the
 * layout is filled once the prefab is there, and the buttons are connected only between the end of
 * the play-in and the play-out. The three leaving buttons share one handler, which records the
 * choice, raises OnClose and clears the screen; the two share buttons leave it open. CanContinue
 * picks one of two looks, and the balances decide which winnings panels appear.
 */
#include "lobby/giftpack/ViewGiftPackGameOverController.h"

#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/TextureManager.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentManager.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/giftpack/GiftPackGameOverInitDataVO.h"
#include "lobby/giftpack/GiftPackSharing.h"
#include "lobby/giftpack/GiftPackText.h"
#include "lobby/giftpack/ViewGiftPackGameOverContent.h"
#include "path/data/CachedImageVO.h"
#include "path/engine/UserSelectionVO.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::GiftPack {

using Data::CopyConstants;

namespace {
// A part missing from the layout is skipped, so Fill can address them all without checks of its
// own.
void Shown(const std::shared_ptr<Engine::SceneObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}
void SetText(const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

ViewGiftPackGameOverController::ViewGiftPackGameOverController(
    std::shared_ptr<GiftPackGameOverInitDataVO> initData)
    : AbstractModalController(GROUP, PREFAB_ID, {LIBRARY}), m_InitData(std::move(initData)) {}

void ViewGiftPackGameOverController::Show() {
    if (m_ContentManager)
        m_ContentManager->Show(std::static_pointer_cast<ViewGiftPackGameOverController>(shared_from_this()));
}

void ViewGiftPackGameOverController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>&) {
    const auto& textures = AppContent::Instance()->TextureManager();
    if (!textures || !m_InitData || m_InitData->LogoImagePath.empty()) return;
    // Uses the same path that Fill later passes to GetTexture, so the logo can be taken from the
    // texture manager there without waiting.
    preload->AppendCommand(textures->LoadTexture(m_InitData->LogoImagePath, m_InitData->CacheGroup));
}

void ViewGiftPackGameOverController::InitAfterPrefabLoadComplete() {
    AbstractModalController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewGiftPackGameOverContent>();
    // Fill dereferences both pointers unchecked, so this test has to come before it.
    if (!m_Content || !m_InitData) return;
    ContentVisuals = m_Content->m_Visuals;
    Fill();
}

void ViewGiftPackGameOverController::Fill() {
    auto& c = *m_Content;
    const auto& d = *m_InitData;
    using Tarsil::System::Culture;
    SetText(c.m_ContinueButtonLbl, Copy(CopyConstants::CP_GIFT_PACK_GAME_OVER_CONTINUE));
    SetText(c.m_PlayMoreButtonLbl, Copy(CopyConstants::CP_GIFT_PACK_GAME_OVER_PLAY_MORE));
    SetText(c.m_FooterLbl, Copy(CopyConstants::CP_GIFT_PACK_GAME_OVER_FOOTER));
    SetText(c.m_TokensHeaderLbl, Copy(CopyConstants::CP_GIFT_PACK_GAME_OVER_TOKEN));
    SetText(c.m_CashHeaderLbl, Copy(CopyConstants::CP_GIFT_PACK_GAME_OVER_CASH));
    SetText(c.m_ShareLbl, Copy(CopyConstants::CP_GIFT_PACK_GAME_OVER_SHARE));
    // Only the continue header carries the player's name; the final one is plain copy.
    SetText(c.m_HeaderLbl, d.CanContinue
                               ? CopyWithPlayerName(CopyConstants::CP_GIFT_PACK_GAME_OVER_HEADER_CONTINUE)
                               : Copy(CopyConstants::CP_GIFT_PACK_GAME_OVER_HEADER_FINAL));

    // Each part of the continue look has a counterpart in the final look with the opposite state,
    // so exactly one set is active.
    Shown(c.m_ContinueBackground, d.CanContinue);
    Shown(c.m_ContinueButtonObject, d.CanContinue);
    Shown(c.m_FooterBackgroundContinue, d.CanContinue);
    Shown(c.m_FinalBackground, !d.CanContinue);
    Shown(c.m_PlayMoreButtonObject, !d.CanContinue);
    Shown(c.m_FooterBackgroundFinal, !d.CanContinue);

    // The limits differ: zero tokens are still shown and a negative balance hides the panel, while
    // cash needs at least something won. Tokens 0 and cash 0 show the tokens panel alone; tokens
    // -1 and cash 5 show cash and the claim code without the divider; tokens 3 and cash 5 show
    // everything.
    const bool tokens = d.TokenBalance >= 0;
    const bool cash = d.CashBalance > 0;
    Shown(c.m_TokensPanel, tokens);
    Shown(c.m_CashPanel, cash);
    if (c.m_ClaimCodeLbl) c.m_ClaimCodeLbl->sceneObject()->SetActive(cash);
    Shown(c.m_Divider, tokens && cash);
    if (tokens) SetText(c.m_TokensAmountLbl, Culture::FormatNumber(d.TokenBalance, "N0"));
    if (cash) {
        SetText(c.m_CashAmountLbl, Culture::FormatNumber(d.CashBalance, "N0"));
        SetText(c.m_ClaimCodeLbl, Copy(CopyConstants::CP_GIFT_PACK_GAME_OVER_CLAIM_CODE) + " " + d.ClaimCode);
    }

    const auto& textures = AppContent::Instance()->TextureManager();
    if (c.m_GameLogo && textures && !d.LogoImagePath.empty()) {
        const auto record = textures->GetTexture(d.LogoImagePath);
        // A default image stands for a logo that is not there, so it is passed over and the
        // layout's own sprite stays.
        const auto texture = record && !record->IsDefaultImage() ? record->Image() : nullptr;
        if (texture)
            c.m_GameLogo->SetSprite(
                Make<Engine::Sprite>(texture,
                                     Engine::Rect(0, 0, static_cast<float>(texture->width()),
                                                  static_cast<float>(texture->height())),
                                     Engine::Vector2{0.5f, 0.5f}));
    }
}

void ViewGiftPackGameOverController::PlayInComplete() {
    AbstractModalController::PlayInComplete();
    // The base call may end in disposal, after which nothing may be connected.
    if (!IsDisposed()) AddListeners();
}

void ViewGiftPackGameOverController::PlayOut() {
    AbstractModalController::PlayOut();
    RemoveListeners();
}

void ViewGiftPackGameOverController::AddListeners() {
    // Removing first keeps a repeated call from connecting a handler twice, which would run it
    // twice per click.
    RemoveListeners();
    if (!m_Content) return;
    using C = ViewGiftPackGameOverController;
    auto& c = *m_Content;
    for (const auto& leave : {c.m_CloseButton, c.m_ContinueButton, c.m_PlayMoreButton})
        if (leave) leave->OnClick.Add(this, &C::HandleLeaveClick);
    if (c.m_FacebookButton) c.m_FacebookButton->OnClick.Add(this, &C::HandleFacebookClick);
    if (c.m_TwitterButton) c.m_TwitterButton->OnClick.Add(this, &C::HandleTwitterClick);
}

void ViewGiftPackGameOverController::RemoveListeners() {
    if (!m_Content) return;
    using C = ViewGiftPackGameOverController;
    auto& c = *m_Content;
    for (const auto& leave : {c.m_CloseButton, c.m_ContinueButton, c.m_PlayMoreButton})
        if (leave) leave->OnClick.Remove(this, &C::HandleLeaveClick);
    if (c.m_FacebookButton) c.m_FacebookButton->OnClick.Remove(this, &C::HandleFacebookClick);
    if (c.m_TwitterButton) c.m_TwitterButton->OnClick.Remove(this, &C::HandleTwitterClick);
}

void ViewGiftPackGameOverController::HandleLeaveClick() {
    // Set before OnClose is raised, so its listeners already read the choice. All three buttons
    // record Continue, play-more and close included.
    if (m_InitData && m_InitData->UserSelection)
        m_InitData->UserSelection->UserSelection = Data::UserSelection::Continue;
    // Disconnected before anyone is told, so a second click cannot report the exit again.
    RemoveListeners();
    OnClose.Invoke(this);
    m_DidDismiss = true;
    ClearSelf();
}

void ViewGiftPackGameOverController::HandleFacebookClick() {
    // Shares the pack's link without a token.
    GiftPackSharing::ShareOnFacebook(GiftPackSharing::PackUrl());
}

void ViewGiftPackGameOverController::HandleTwitterClick() {
    GiftPackSharing::Tweet(GiftPackSharing::PackUrl());
}

void ViewGiftPackGameOverController::DisposeSelf() {
    // Must run while m_Content is still set, since the buttons are reached through it.
    RemoveListeners();
    OnClose.Clear();
    m_Content.reset();
    m_InitData.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::GiftPack
