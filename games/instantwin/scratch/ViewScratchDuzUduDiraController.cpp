/*
 * Runs a variant of the 7-of-15 card with a splash, a progress label, an optional contest banner
 * and its own game-over screen. The content class holds the scene references and the short tweens,
 * and the controller decides when they run. Loading prepares the splash and the label, PlayIn
 * starts the splash's fade, and PlayInComplete raises the banner if there is one. At the end
 * ShowRewardModal totals the prizes and shows the screen, whose play-out leads through
 * HandleRewardComplete back to the path.
 */
#include "games/instantwin/scratch/ViewScratchDuzUduDiraController.h"

#include "assets/caching/TextureManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/instantwin/scratch/ViewScratchCardInitData.h"
#include "path/data/CachedImageVO.h"
#include "path/data/InstantWinGamePrizeVO.h"
#include "path/data/ScratchCardConfigVO.h"
#include "path/engine/PathGameScreens.h"
#include "path/engine/UserSelectionVO.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Scratch {

namespace Tw = Engine::Tweening;
using Engine::Tweening::Ease;

namespace {
// The constant exists so that the registration runs during static initialization; its value is not
// read in this file.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewScratchDuzUduDiraContent, ViewScratchCard7of15ContentNew>(
        "Vexlo.Lotto.Scratch.ViewScratchDuzUduDiraContent");
}

// Ties each member to a name given as a string. Renaming a member forces a change to the pointer
// here, but the compiler does not notice a string that no longer fits.
void ViewScratchDuzUduDiraContent::DescribeFields(Engine::FieldTable<ViewScratchDuzUduDiraContent>& f) {
    f.Field("IntroContainer", &ViewScratchDuzUduDiraContent::IntroContainer);
    f.Field("Splash", &ViewScratchDuzUduDiraContent::Splash);
    f.Field("ContestContainer", &ViewScratchDuzUduDiraContent::ContestContainer);
    f.Field("ContestBannerImage", &ViewScratchDuzUduDiraContent::ContestBannerImage);
    f.Field("ContestBannerImageRect", &ViewScratchDuzUduDiraContent::ContestBannerImageRect);
    f.Field("ContestBannerCloseBtn", &ViewScratchDuzUduDiraContent::ContestBannerCloseBtn);
    f.Field("ContestBlocker", &ViewScratchDuzUduDiraContent::ContestBlocker);
    f.Field("ProgressIdentifier", &ViewScratchDuzUduDiraContent::ProgressIdentifier);
    f.Field("LogoContainer", &ViewScratchDuzUduDiraContent::LogoContainer);
}

// A 2 s wait and a 1 s fade: the splash is gone 3 s after the call.
void ViewScratchDuzUduDiraContent::HideSlpashScreen() {
    if (IntroContainer) Tw::Fade(IntroContainer, 0.0f, 1.0f)->SetDelay(2.0f);
}

// Grows the banner from its current scale to full size; OutBack overshoots a little before it
// settles. Without a rect the sequence is empty, not null, so a caller can still chain on it.
std::shared_ptr<Tw::Sequence> ViewScratchDuzUduDiraContent::ShowContestBanner() {
    auto sequence = Tw::Tweens::NewSequence();
    if (ContestBannerImageRect)
        sequence->Append(Tw::Scale(ContestBannerImageRect, 1.0f, 0.5f)->SetEase(Ease::OutBack));
    return sequence;
}

// The counterpart of ShowContestBanner: InBack swells the banner slightly before it shrinks to
// nothing.
std::shared_ptr<Tw::Sequence> ViewScratchDuzUduDiraContent::HideContestBanner() {
    auto sequence = Tw::Tweens::NewSequence();
    if (ContestBannerImageRect)
        sequence->Append(Tw::Scale(ContestBannerImageRect, 0.0f, 0.5f)->SetEase(Ease::InBack));
    return sequence;
}

// Values 2 and 5 give "Game 2 of 5".
void ViewScratchDuzUduDiraContent::UpdateGameProgressIdentifier(int32_t currentGame, int32_t totalGames) {
    if (ProgressIdentifier)
        ProgressIdentifier->SetText("Game " + std::to_string(currentGame) + " of " +
                                    std::to_string(totalGames));
}

ViewScratchDuzUduDiraController::ViewScratchDuzUduDiraController(
    std::shared_ptr<ViewScratchCardInitData> data)
    : ViewScratchCard7of15ControllerNew(std::move(data), LAYOUT,
                                        {LIBRARY, "LibraryGenericErrorAssets", DEFAULT_LIBRARY}, 7, 20) {
    // Reads the base's member because data has already been moved from. The flag is fixed here, so
    // a banner image set on the init data later is not shown. A true flag also means that the init
    // data exists, which ShowContestBanner relies on.
    m_HasContest = m_ScratchInitData && m_ScratchInitData->ContestBannerImage != nullptr;
    // The base's record: an empty one stands in when the init data has none.
    m_DuzUduDiraConfigVO = m_ConfigVO;
}

// Null while there is no content or when it is of another class, so callers test the result.
std::shared_ptr<ViewScratchDuzUduDiraContent> ViewScratchDuzUduDiraController::DuzUduDiraContent() const {
    return std::dynamic_pointer_cast<ViewScratchDuzUduDiraContent>(m_Content);
}

// Caps the longer side and keeps the proportions. Only one side is tested: the width of a
// landscape image, the height of a portrait or square one. If the maximum width were 800, a 1600
// by 400 image would have ratio 4 and become 800 by 200. Sizes of zero or less return unchanged
// before the division.
Engine::Vector2 ViewScratchDuzUduDiraController::ContestBannerSize(float w, float h) {
    if (w <= 0 || h <= 0) return {w, h};
    const float ratio = w / h;
    if (ratio > 1 && w > MAX_WIDTH_CONTEST_BANNER)
        return {MAX_WIDTH_CONTEST_BANNER, MAX_WIDTH_CONTEST_BANNER / ratio};
    if (ratio <= 1 && h > MAX_HEIGHT_CONTEST_BANNER)
        return {ratio * MAX_HEIGHT_CONTEST_BANNER, MAX_HEIGHT_CONTEST_BANNER};
    return {w, h};
}

void ViewScratchDuzUduDiraController::InitAfterPrefabLoadComplete() {
    auto content = GetContent<ViewScratchDuzUduDiraContent>();
    if (content) {
        // The banner's container stays off until ShowContestBanner switches it on, while the
        // splash is switched on before the base's own set-up runs.
        if (content->ContestContainer) content->ContestContainer->SetActive(false);
        if (content->IntroContainer) content->IntroContainer->sceneObject()->SetActive(true);
        content->UpdateGameProgressIdentifier(m_DuzUduDiraConfigVO->CurrentItemCount,
                                              m_DuzUduDiraConfigVO->TotalItemCount);
    }
    ViewScratchCard7of15ControllerNew::InitAfterPrefabLoadComplete();
}

void ViewScratchDuzUduDiraController::PlayIn() {
    ViewScratchCard7of15ControllerNew::PlayIn();
    if (auto content = DuzUduDiraContent()) content->HideSlpashScreen();
}

void ViewScratchDuzUduDiraController::PlayInComplete() {
    ViewScratchCard7of15ControllerNew::PlayInComplete();
    if (m_HasContest) {
        // Two methods share this name. The controller's switches the container on, then sizes,
        // places and wires the banner; the content's then animates its scale. The order lets the
        // animation start on a banner that is already laid out.
        ShowContestBanner();
        if (auto content = DuzUduDiraContent()) content->ShowContestBanner();
    }
}

void ViewScratchDuzUduDiraController::ShowContestBanner() {
    auto content = DuzUduDiraContent();
    const auto& texture = m_ScratchInitData->ContestBannerImage;
    if (!content || !texture || !content->ContestBannerImage) return;
    if (content->ContestContainer) content->ContestContainer->SetActive(true);
    const auto size =
        ContestBannerSize(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    content->ContestBannerImage->SetTexture2D(texture);
    content->ContestBannerImage->SetNativeSize();
    // Must follow SetNativeSize, which would otherwise put the texture's full size back over the
    // capped one.
    if (content->ContestBannerImageRect) content->ContestBannerImageRect->SetSizeDelta(size);
    if (content->ContestBannerCloseBtn) {
        const auto at = content->ContestBannerImageRect ? content->ContestBannerImageRect->anchoredPosition()
                                                        : Engine::Vector2{};
        if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(
                content->ContestBannerCloseBtn->transform()))
            rect->SetAnchoredPosition({at.x + size.x / 2 + 25, at.y + size.y / 2 + 25});
        m_BannerCloseToken = content->ContestBannerCloseBtn->OnClick.Add(
            this, [this] { HandleContestBannerCloseBtnOnClick(); });
    }
}

void ViewScratchDuzUduDiraController::HandleContestBannerCloseBtnOnClick() {
    auto content = DuzUduDiraContent();
    if (!content) return;
    // Removed before anything else, so that a second click during the 0.5 s shrink cannot run this
    // handler and AddListeners again.
    if (content->ContestBannerCloseBtn) content->ContestBannerCloseBtn->OnClick.Remove(m_BannerCloseToken);
    m_BannerCloseToken = 0;
    PlaySound("ZMBTN3.wav");
    if (content->ContestBlocker) content->ContestBlocker->SetActive(false);
    content->HideContestBanner();
    AddListeners();
}

// Reads neither argument and does not pass the message on to the base, so whatever the base
// classes do with messages does not happen for this card.
bool ViewScratchDuzUduDiraController::ReceiveMessage(const std::string&, const Mediator::MessageData&) {
    return false;
}

std::shared_ptr<Data::GenericErrorDataVO> ViewScratchDuzUduDiraController::GetHelpDataVO() {
    return ViewScratchCard7of15ControllerNew::GetHelpDataVO();
}

void ViewScratchDuzUduDiraController::SwapNonUniformLogo(const std::optional<std::string>& url,
                                                         const std::shared_ptr<Engine::UI::RawImage>& image) {
    if (!image) return;
    const auto& textures = AppContent::Instance()->TextureManager();
    std::shared_ptr<Data::CachedImageVO> cached;
    if (url && !url->empty() && textures) cached = textures->GetTexture(*url);
    if (!cached || cached->IsDefaultImage() || !cached->Image()) {
        image->SetEnabled(false);
        return;
    }
    image->SetTexture2D(cached->Image());
    image->SetEnabled(true);
    image->SetNativeSize();
    // The ratio is width over height, so 400 by 200 gives 2. The lower bound of 1 keeps a height
    // of 0 from dividing by zero.
    if (auto fitter = image->sceneObject()->GetComponent<Engine::UI::AspectRatioFitter>())
        fitter->SetAspectRatio(static_cast<float>(cached->Image()->width()) /
                               static_cast<float>(std::max(1, cached->Image()->height())));
    auto content = DuzUduDiraContent();
    if (content && content->LogoContainer) {
        // Overrides the native size set above with the container's. The signs are dropped because
        // a size delta can be negative: (-300, 120) gives 300 by 120.
        const auto s = content->LogoContainer->sizeDelta();
        image->rectTransform()->SetSizeDelta({std::abs(s.x), std::abs(s.y)});
    }
}

void ViewScratchDuzUduDiraController::ApplyTheme() {
    auto content = DuzUduDiraContent();
    if (!content) {
        // The scratch surface is set up even when there is nothing to dress.
        InitScratch();
        return;
    }
    const auto& config = *m_DuzUduDiraConfigVO;
    if (content->PrizeNumberMatchLabelMaterial)
        content->PrizeNumberMatchLabelMaterial->SetColor("_FaceColor", config.PrizeMatchTextColor);
    // The three-argument SwapSprite of ViewScratchCardControllerNew hides the path game's version
    // by name, so these calls name the class. The unqualified call below is the one that textures
    // a material.
    Path::ViewPathGameController::SwapSprite(config.CardBackgroundPath, content->Background);
    Path::ViewPathGameController::SwapSprite(config.ScratchBackgroundPath, content->ScratchBackground);
    Path::ViewPathGameController::SwapSprite(config.SplashImagePath, content->Splash);
    SwapNonUniformLogo(config.CardLogoPath, content->BackgroundLogo);
    SwapSprite(config.ScratchForegroundPath,
               content->ScratchArea ? content->ScratchArea->material() : nullptr, content->ScratchArea);
    if (content->TitleLogo) {
        const float scale = AspectRatioUtil::GetScale();
        content->TitleLogo->SetLocalScale({scale, scale, scale});
    }
    // Comes last, once the foreground image has been handed to the scratch area's material.
    InitScratch();
}

void ViewScratchDuzUduDiraController::ShowRewardModal() {
    // The flag is set before any other work, so a repeated call neither totals the prizes again
    // nor opens a second screen.
    if (m_GameOver) return;
    m_GameOver = true;
    // Whole 64-bit sums: a float would round large token balances.
    uint64_t tokens = 0, cash = 0;
    std::string claimCode;
    if (m_ScratchInitData->Prizes)
        for (const auto& prize : *m_ScratchInitData->Prizes) {
            if (!prize) continue;
            // Every type other than Cash counts as tokens, and the claim code kept is that of the
            // last cash prize. Cash 500 with code A, tokens 1000 and cash 200 with code B give
            // cash 700, tokens 1000 and code B. With no prize list both sums stay 0.
            if (prize->PrizeType == Data::PrizeType::Cash) {
                cash += prize->PrizeValue;
                claimCode = prize->ClaimCode;
            } else {
                tokens += prize->PrizeValue;
            }
        }
    auto selection =
        Make<Data::UserSelectionVO>(Copy(Data::CopyConstants::CP_INSTANT_WIN_BACKHOME_BTN),
                                    Copy(Data::CopyConstants::CP_INSTANT_WIN_CONTINUE_BTN), true);
    // The screen's factory may be unset, so it is tested before the call; what it returns is
    // tested as well.
    if (!Path::PathGameScreens::InstantWinGameOverScreen) {
        Engine::Log::Warning(
            "[ViewScratchDuzUduDiraController] no instant-win game-over screen in this build");
        return;
    }
    auto screen = Path::PathGameScreens::InstantWinGameOverScreen(
        selection, tokens, cash, claimCode, m_ScratchInitData->LogoImagePath.value_or(std::string()),
        m_ScratchInitData->ThemeCacheGroup);
    if (!screen) return;
    // Subscribed before Show, so the end of the play-out cannot be missed.
    screen->OnPlayOutComplete().Add(this, &ViewScratchDuzUduDiraController::HandleRewardComplete);
    screen->Show();
}

// The path goes on only after the game-over screen has played out, not when it opens.
void ViewScratchDuzUduDiraController::HandleRewardComplete() {
    ContinueOnPath();
}

}  // namespace Vexlo::Lotto::Scratch
