/*
 * Fills the game-over modal's labels, loads a logo through the texture cache and fades it in, and
 * undoes that work on disposal. InitView has to run before LoadLogo, because it finds the aspect
 * fitter and makes the logo transparent. LoadLogo starts a command whose completion lands in
 * HandleLogoLoaded. The stored image path links the steps: it is requested, read back from the
 * cache and finally released.
 */
#include "games/lotto/card/ViewLottoCardsDSGameOverContent.h"

#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/TextureManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "path/data/CachedImageVO.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Cards {

namespace {
// The constant exists for its initialiser, which registers the class and its base under this name
// during static initialisation.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewLottoCardsDSGameOverContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Cards.ViewLottoCardsDSGameOverContent");
}

using Data::CopyConstants;
using Engine::Tweening::Tweens;

// Pairs a string key with a member pointer for each scene reference. A reference added to the
// class needs its own row here to be part of the table.
void ViewLottoCardsDSGameOverContent::DescribeFields(Engine::FieldTable<ViewLottoCardsDSGameOverContent>& f) {
    f.Field("HeaderLbl", &ViewLottoCardsDSGameOverContent::HeaderLbl);
    f.Field("SubHeaderLbl", &ViewLottoCardsDSGameOverContent::SubHeaderLbl);
    f.Field("MessageLbl", &ViewLottoCardsDSGameOverContent::MessageLbl);
    f.Field("PlayAgainLbl", &ViewLottoCardsDSGameOverContent::PlayAgainLbl);
    f.Field("BackButtonLbl", &ViewLottoCardsDSGameOverContent::BackButtonLbl);
    f.Field("TokensMessageLbl", &ViewLottoCardsDSGameOverContent::TokensMessageLbl);
    f.Field("PlayAgainBtn", &ViewLottoCardsDSGameOverContent::PlayAgainBtn);
    f.Field("BackBtn", &ViewLottoCardsDSGameOverContent::BackBtn);
    f.Field("CloseBtn", &ViewLottoCardsDSGameOverContent::CloseBtn);
    f.Field("GameLogo", &ViewLottoCardsDSGameOverContent::GameLogo);
    f.Field("LogoBoundsContainer", &ViewLottoCardsDSGameOverContent::LogoBoundsContainer);
    f.Field("Visuals", &ViewLottoCardsDSGameOverContent::Visuals);
    f.Field("RenderTextureBG", &ViewLottoCardsDSGameOverContent::RenderTextureBG);
}

void ViewLottoCardsDSGameOverContent::InitView() {
    // Without a locale manager the key itself becomes the label's text, so the view still fills.
    const auto copy = [this](const char* key) {
        return m_LocaleManager ? m_LocaleManager->GetCopy(key) : key;
    };
    HeaderLbl->SetText(copy(CopyConstants::CP_LOTTO_CARDS_DS_HEADER));
    SubHeaderLbl->SetText(copy(CopyConstants::CP_LOTTO_CARDS_DS_SUBHEADER));
    MessageLbl->SetText(copy(CopyConstants::CP_LOTTO_CARDS_DS_MESSAGE));
    PlayAgainLbl->SetText(copy(CopyConstants::CP_LOTTO_CARDS_DS_PLAYAGAIN));
    BackButtonLbl->SetText(copy(CopyConstants::CP_LOTTO_CARDS_DS_BACK));
    TokensMessageLbl->SetText(copy(CopyConstants::CP_LOTTO_CARDS_DS_TOKEN_MESSAGE));
    // Play-again starts hidden; the controller turns it on after this, when the init data allows
    // another round.
    PlayAgainBtn->SceneObject()->SetActive(false);
    CloseBtn->SceneObject()->SetActive(false);
    if (RenderTextureBG) RenderTextureBG->SetActive(true);
    m_LogoAspectRatioFitter = GameLogo->sceneObject()->GetComponent<Engine::UI::AspectRatioFitter>();
    // White with zero alpha keeps the empty image unseen until the fade in HandleLogoLoaded.
    GameLogo->SetColor({1, 1, 1, 0});
}

void ViewLottoCardsDSGameOverContent::LoadLogo(const std::string& path) {
    // The fitter stays off until the real image's proportions are known.
    if (m_LogoAspectRatioFitter) m_LogoAspectRatioFitter->SetEnabled(false);
    m_ImagePath = path;
    const auto& textures = AppContent::Instance()->TextureManager();
    // Without a texture manager nothing is requested, so the logo stays transparent and
    // IsLogoLoaded stays false.
    if (!textures) return;
    m_GetCachedImageCommand = textures->LoadTexture(path, CACHE_GROUP);
    // Subscribing before Execute means that a load finishing inside that call is still heard.
    m_GetCachedImageCommand->OnComplete().Add(this, &ViewLottoCardsDSGameOverContent::HandleLogoLoaded);
    m_GetCachedImageCommand->Execute();
}

void ViewLottoCardsDSGameOverContent::HandleLogoLoaded() {
    if (m_GetCachedImageCommand)
        m_GetCachedImageCommand->OnComplete().Remove(this,
                                                     &ViewLottoCardsDSGameOverContent::HandleLogoLoaded);
    m_GetCachedImageCommand.reset();
    const auto cached = AppContent::Instance()->TextureManager()->GetTexture(m_ImagePath);
    // A missing cache entry or image skips the sizing below, but the fade still runs and the
    // loaded flag is still set.
    const auto& image = cached ? cached->Image() : nullptr;
    if (image) {
        GameLogo->SetTexture2D(image);
        GameLogo->SetNativeSize();
        // The height check prevents a division by zero. An image of 300 by 200 gives a ratio of
        // 1.5.
        if (m_LogoAspectRatioFitter && image->height() > 0) {
            m_LogoAspectRatioFitter->SetAspectRatio(static_cast<float>(image->width()) /
                                                    static_cast<float>(image->height()));
            m_LogoAspectRatioFitter->SetEnabled(true);
        }
    }
    const auto logo = GameLogo->rectTransform();
    // The box's size replaces the native size set above; without a box the native size stands.
    if (LogoBoundsContainer) logo->SetSizeDelta(LogoBoundsContainer->sizeDelta());
    logo->SetAnchoredPosition({0, 0});
    auto fade = Tweens::NewSequence();
    // Both tweens start at 0 and last 0.2 s, so they run side by side.
    fade->Insert(0, Engine::Tweening::Fade(GameLogo, 1, 0.2f));
    fade->Insert(0, Engine::Tweening::ColorTo(GameLogo, Engine::Color::white(), 0.2f));
    fade->SetId(TWEEN_ID);
    // Set as the fade starts, not when it ends.
    m_IsLogoLoaded = true;
}

void ViewLottoCardsDSGameOverContent::DisposeSelf() {
    // Unsubscribing comes first so that a late completion cannot reach a disposed view.
    if (m_GetCachedImageCommand)
        m_GetCachedImageCommand->OnComplete().Remove(this,
                                                     &ViewLottoCardsDSGameOverContent::HandleLogoLoaded);
    m_GetCachedImageCommand.reset();
    // A non-empty path means LoadLogo was called, so the texture requested there is released here.
    if (!m_ImagePath.empty())
        if (const auto& textures = AppContent::Instance()->TextureManager())
            textures->ReleaseTexture(m_ImagePath);
    Tweens::Kill(TWEEN_ID);
    UI::BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
