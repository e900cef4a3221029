/*
 * Shows one marketing message as a dialog: the constructor reads the message's arguments, the
 * preload turns its two files into textures, and the layout step sizes and places them. A picture
 * or widget that fails on the way only sets m_ShouldClear, and the dialog removes itself once
 * play-in has completed. The message's context stays held until DisposeSelf releases it under the
 * same action name.
 */
#include "rewards/prompts/FullscreenLPDialogController.h"

#include "assets/caching/LoadFromDiskCommand.h"
#include "engine/core/Log.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/SequentialCommand.h"
#include "framework/net/URLUtil.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "rewards/prompts/FullscreenLPDialogContent.h"
#include "server/tracking/LeanplumManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

using Tarsil::AssetManagement::LoadFromDiskCommand;

// Without a LeanplumManager the paths and the link stay empty and both positions stay 0.
FullscreenLPDialogController::FullscreenLPDialogController() : BaseLottoUGUIController(GROUP, LAYOUT, {}) {
    if (const auto& lp = AppContent::Instance()->LeanplumManager) {
        m_CTAImagePath = lp->GetContextFile(LP_ACTION_NAME, ARG_IMAGE);
        m_CloseButtonPath = lp->GetContextFile(LP_ACTION_NAME, ARG_CLOSE_BUTTON_IMAGE);
        // The positions are fractions of the fitted picture's size, not pixels; ClosePosition
        // multiplies them out.
        m_CloseButtonPosX = lp->GetContextFloat(LP_ACTION_NAME, ARG_CLOSE_BUTTON_POS_X);
        m_CloseButtonPosY = lp->GetContextFloat(LP_ACTION_NAME, ARG_CLOSE_BUTTON_POS_Y);
        m_CTAWebLink = lp->GetContextString(LP_ACTION_NAME, ARG_WEB_LINK);
        m_TrackingTag = lp->GetContextString(LP_ACTION_NAME, ARG_TRACKING_TAG);
    }
}

// The loads join the preload sequence because InitAfterPrefabLoadComplete needs both textures set:
// it reads the picture's width and height without a null check.
void FullscreenLPDialogController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>&) {
    auto cta = Make<LoadFromDiskCommand>(m_CTAImagePath);
    // The command stores this callback, so it is captured weakly; a strong pointer would form a
    // cycle and keep the command alive.
    cta->OnComplete().Add(this, [this, weak = std::weak_ptr<LoadFromDiskCommand>(cta)] {
        if (auto load = weak.lock()) m_CTAImageTexture = LoadPicture(*load, m_CTAImagePath);
    });
    auto close = Make<LoadFromDiskCommand>(m_CloseButtonPath);
    close->OnComplete().Add(this, [this, weak = std::weak_ptr<LoadFromDiskCommand>(close)] {
        if (auto load = weak.lock()) m_CloseButtonImageTexture = LoadPicture(*load, m_CloseButtonPath);
    });
    preload->AppendCommand(cta);
    preload->AppendCommand(close);
}

// Returns a texture even on failure, never null. The failure shows only in m_ShouldClear, which
// either load can set and nothing resets.
std::shared_ptr<Engine::Texture2D> FullscreenLPDialogController::LoadPicture(const LoadFromDiskCommand& load,
                                                                             const std::string& path) {
    auto texture = Make<Engine::Texture2D>(2, 2);
    const auto bytes = load.WasSuccessful ? load.GetFileData(path) : nullptr;
    if (!bytes || !texture->LoadImage(*bytes)) {
        Engine::Log::Warning("FullscreenLPDialogController: a picture of the message could not be read");
        m_ShouldClear = true;
    }
    return texture;
}

void FullscreenLPDialogController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_LPContent = GetContent<FullscreenLPDialogContent>();
    if (!m_LPContent || m_ShouldClear) return;
    const auto& c = *m_LPContent;
    // CTABtn is not required here because the layout does not use it; AddListeners skips it when
    // it is null.
    if (!c.CTAImage || !c.CloseButtonImage || !c.CloseBtn) {
        m_ShouldClear = true;
        return;
    }
    c.CTAImage->SetTexture2D(m_CTAImageTexture);
    c.CTAImage->SetNativeSize();
    c.CloseButtonImage->SetTexture2D(m_CloseButtonImageTexture);
    c.CloseButtonImage->SetNativeSize();

    // A transform that is no RectTransform has no rect to measure, so a 1920 by 1080 area is
    // assumed.
    auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(m_LPContent->transform());
    const Engine::Vector2 content =
        rect ? Engine::Vector2{rect->rect().width, rect->rect().height} : Engine::Vector2{1920, 1080};
    const Engine::Vector2 size = FitPicture(content, {static_cast<float>(m_CTAImageTexture->width()),
                                                      static_cast<float>(m_CTAImageTexture->height())});
    auto picture = c.CTAImage->rectTransform();
    picture->SetSizeDelta(size);
    auto button = std::dynamic_pointer_cast<Engine::UI::RectTransform>(c.CloseBtn->transform());
    if (button)
        button->SetAnchoredPosition(ClosePosition(picture->anchoredPosition(), size, m_CloseButtonPosX,
                                                  m_CloseButtonPosY,
                                                  {button->rect().width, button->rect().height}));
}

// A side of zero or less gives an empty size and avoids a division by zero. In a 1920 by 1080
// content, a 1000 by 500 picture scales by 1.92 to 1920 by 960, then the width cap brings it to
// 1440 by 720. A square picture is fitted by height.
Engine::Vector2 FullscreenLPDialogController::FitPicture(Engine::Vector2 content, Engine::Vector2 picture) {
    if (picture.x <= 0 || picture.y <= 0) return {0, 0};
    const float scale = picture.x > picture.y ? content.x / picture.x : content.y / picture.y;
    Engine::Vector2 size{picture.x * scale, picture.y * scale};
    if (size.x > MAX_WIDTH) size = size * (MAX_WIDTH / size.x);
    // Works on the size already capped in width and shrinks both sides together, so the
    // proportions hold and the width stays within its cap.
    if (size.y > MAX_HEIGHT) size = size * (MAX_HEIGHT / size.y);
    return size;
}

// A fraction of 0.5 adds no offset to the picture's position; half the button's size is then taken
// off on both axes. For a 1440 by 720 picture at 0, 0 with fractions 1 and 1 and a 100 by 100
// button, the result is 720 - 50 = 670 and 360 - 50 = 310.
Engine::Vector2 FullscreenLPDialogController::ClosePosition(Engine::Vector2 p, Engine::Vector2 size,
                                                            float posX, float posY, Engine::Vector2 button) {
    return {p.x + (posX - 0.5f) * size.x - button.x * 0.5f, p.y + (posY - 0.5f) * size.y - button.y * 0.5f};
}

// There is no animation in either direction: play-in and play-out complete at once.
void FullscreenLPDialogController::PlayIn() {
    PlayInComplete();
}

void FullscreenLPDialogController::PlayOut() {
    PlayOutComplete();
}

// Buttons are connected only here, so a dialog that is about to clear itself never reacts to a
// tap.
void FullscreenLPDialogController::InitAfterPlayInComplete() {
    BaseLottoUGUIController::InitAfterPlayInComplete();
    if (m_ShouldClear || !m_LPContent) {
        ClearSelf();
        return;
    }
    AddListeners();
}

void FullscreenLPDialogController::AddListeners() {
    if (m_Listening) return;
    m_Listening = true;
    if (m_LPContent->CloseBtn)
        m_LPContent->CloseBtn->OnClick.Add(this, &FullscreenLPDialogController::HandleCloseBtnOnClick);
    if (m_LPContent->CTABtn)
        m_LPContent->CTABtn->OnClick.Add(this, &FullscreenLPDialogController::HandleCTABtnOnClick);
}

// A tap calls this and DisposeSelf calls it again; the flag turns the second call into a no-op.
void FullscreenLPDialogController::RemoveListeners() {
    if (!m_Listening || !m_LPContent) return;
    m_Listening = false;
    if (m_LPContent->CloseBtn)
        m_LPContent->CloseBtn->OnClick.Remove(this, &FullscreenLPDialogController::HandleCloseBtnOnClick);
    if (m_LPContent->CTABtn)
        m_LPContent->CTABtn->OnClick.Remove(this, &FullscreenLPDialogController::HandleCTABtnOnClick);
}

void FullscreenLPDialogController::HandleCloseBtnOnClick() {
    RemoveListeners();
    ClearSelf();
}

// An empty link is skipped silently and a rejected one is logged; the dialog closes in both cases.
void FullscreenLPDialogController::HandleCTABtnOnClick() {
    // The link comes from the marketing service: only a web page opens, never another scheme.
    if (Tarsil::Util::URLUtil::IsWebPage(m_CTAWebLink))
        AppContent::Instance()->ShowNativeWebview(m_CTAWebLink, true);
    else if (!m_CTAWebLink.empty())
        Engine::Log::Warning("FullscreenLPDialogController: the message's link is no web page; not opened");
    RemoveListeners();
    ClearSelf();
}

void FullscreenLPDialogController::DisposeSelf() {
    // Has to come before m_LPContent is reset, since the buttons are reached through it.
    RemoveListeners();
    if (const auto& lp = AppContent::Instance()->LeanplumManager) lp->ReleaseContext(LP_ACTION_NAME);
    m_CTAImageTexture.reset();
    m_CloseButtonImageTexture.reset();
    m_LPContent.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
