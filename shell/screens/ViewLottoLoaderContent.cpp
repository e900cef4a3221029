/*
 * Dresses the loader and fades it in and out, reporting the end of each fade through an event. The
 * controller calls SetData, then UpdateMode, whose position and logo choices override those of
 * SetData, and later ShowLottoLoader and HideLottoLoader. A game's logo may still be downloading
 * when its skin is applied; the content then listens to the image record and fades the picture in
 * on its own. Tweens share one id, so disposal can stop them together.
 */
#include "shell/screens/ViewLottoLoaderContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/data/BindingEventArgs.h"
#include "framework/data/BindingHelper.h"
#include "path/data/CachedImageVO.h"
#include "shell/screens/LoaderInitDataVO.h"
#include "shell/screens/PreloaderBallElement.h"
#include "shell/screens/ViewLottoLoaderInitData.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Tweens;

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<ViewLottoLoaderContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.ViewLottoLoaderContent");

// Turns 0 to 255 channels into 0 to 1 floats with full alpha: 0x57 is 87, and 87 / 255 gives about
// 0.34.
constexpr Engine::Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

template <typename T>
void SetShown(const std::shared_ptr<T>& part, bool shown) {
    // Missing parts are skipped, so optional references need no check at the call.
    if (!part) return;
    // A SceneObject is switched directly, other parts through the object they sit on. The branch
    // not taken is discarded at compile time, so each type needs only the call in its own branch.
    if constexpr (std::is_same_v<T, Engine::SceneObject>)
        part->SetActive(shown);
    else
        part->sceneObject()->SetActive(shown);
}
}  // namespace

ViewLottoLoaderContent::ViewLottoLoaderContent()
    : lottoBGColour(Rgb(0x57, 0x0E, 0x61)),
      kenoBGColour(Rgb(0x2B, 0x29, 0x74)),
      lottoSubTextColour(Rgb(0xF4, 0xAB, 0xFF)),
      kenoSubTextColour(Rgb(0xFF, 0xFF, 0xFF)) {}

void ViewLottoLoaderContent::DescribeFields(Engine::FieldTable<ViewLottoLoaderContent>& f) {
    using C = ViewLottoLoaderContent;
    f.Field("BackgroundContainer", &C::BackgroundContainer);
    f.Field("Loader", &C::Loader);
    f.Field("Visuals", &C::Visuals);
    f.Field("LogoContainer", &C::LogoContainer);
    f.Field("m_LoaderPosition", &C::m_LoaderPosition);
    f.Field("m_LoaderPositionMiddle", &C::m_LoaderPositionMiddle);
    f.Field("m_LoaderPositionBottom", &C::m_LoaderPositionBottom);
    f.Field("m_BackgroundCanvasGroup", &C::m_BackgroundCanvasGroup);
    f.Field("m_VisualsCanvasGroup", &C::m_VisualsCanvasGroup);
    f.Field("BallElements", &C::BallElements);
    f.Field("Background", &C::Background);
    f.Field("Vignette", &C::Vignette);
    f.Field("LottoLogo", &C::LottoLogo);
    f.Field("KenoLogo", &C::KenoLogo);
    f.Field("DownloadedLogo", &C::DownloadedLogo);
    f.Field("LoadingLabel", &C::LoadingLabel);
    f.Field("ParticleGrid", &C::ParticleGrid);
}

// Loader, LogoContainer, BallElements and ParticleGrid are bound above but not asserted here.
void ViewLottoLoaderContent::AssertEditorAssignments() {
    AssertAssigned(BackgroundContainer, "BackgroundContainer");
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(m_LoaderPosition, "m_LoaderPosition");
    AssertAssigned(m_LoaderPositionMiddle, "m_LoaderPositionMiddle");
    AssertAssigned(m_LoaderPositionBottom, "m_LoaderPositionBottom");
    AssertAssigned(m_BackgroundCanvasGroup, "m_BackgroundCanvasGroup");
    AssertAssigned(m_VisualsCanvasGroup, "m_VisualsCanvasGroup");
    AssertAssigned(Background, "Background");
    AssertAssigned(Vignette, "Vignette");
    AssertAssigned(LottoLogo, "LottoLogo");
    AssertAssigned(KenoLogo, "KenoLogo");
    AssertAssigned(DownloadedLogo, "DownloadedLogo");
    AssertAssigned(LoadingLabel, "LoadingLabel");
}

// White with alpha 0 keeps the empty logo from showing as a blank rectangle; the later fade only
// has to raise alpha.
void ViewLottoLoaderContent::InitView() {
    if (DownloadedLogo) DownloadedLogo->SetColor({1, 1, 1, 0});
}

// Leaves a neutral look: text at the bottom position and both built-in logos off.
void ViewLottoLoaderContent::SetData(const std::string& message) {
    SetLoaderPositionBottom();
    LoadingLabel->SetText(message);
    SetShown(LottoLogo, false);
    SetShown(KenoLogo, false);
    SetShown(DownloadedLogo, true);
}

void ViewLottoLoaderContent::UpdateMode(const ViewLottoLoaderInitData& data) {
    SetLoaderPositionMiddle();
    SetShown(DownloadedLogo, false);
    // Black is the default; a game skin replaces it in ApplyLottoSkin.
    Vignette->SetColor(Engine::Color::black());
    ApplyLottoSkin(data.LoaderData);
}

// Sets the standard lotto look first, then lays the game's colours and logo over it when data is
// given.
void ViewLottoLoaderContent::ApplyLottoSkin(const std::shared_ptr<LoaderInitDataVO>& data) {
    Background->SetColor(lottoBGColour);
    LoadingLabel->SetColor(lottoSubTextColour);
    SetShown(KenoLogo, false);
    SetShown(LottoLogo, true);
    // Without game data the standard colours and the lotto logo stay.
    if (!data) return;
    LoadingLabel->SetColor(data->LoadingTextColor);
    Background->SetColor(data->BackgroundColor);
    Vignette->SetColor(data->VignetteColor);
    // Ends a wait left by an earlier skin, so its picture cannot arrive on top of this one.
    StopWaitingForLogo();
    if (const auto& image = data->ImageVO) {
        if (image->IsDefaultImage()) {
            // Still downloading: the logo stays invisible until the picture arrives, then fades in.
            m_PendingLogo = image;
            m_PendingLogoToken = image->Bindings()->OnPropertyChanged.Add(
                this, [this](Engine::Object*, const Tarsil::Data::BindingEventArgs& args) {
                    // The local copy keeps the record alive and reachable, because
                    // StopWaitingForLogo clears the member on the next line.
                    auto logo = m_PendingLogo;
                    StopWaitingForLogo();
                    if (args.PropertyName() != Data::CachedImageVO::IMAGE_BINDING || !logo) return;
                    ShowDownloadedLogo(logo);
                    // This late picture needs a fade of its own: ShowLottoLoader includes the logo
                    // only if its texture is already there when the show starts.
                    auto sequence = Tweens::NewSequence();
                    sequence->Insert(
                        0, Engine::Tweening::Fade(DownloadedLogo, 1, FADE_SECONDS)->SetId(TWEEN_ID));
                    sequence->Insert(
                        0, Engine::Tweening::ColorTo(DownloadedLogo, Engine::Color::white(), FADE_SECONDS)
                               ->SetId(TWEEN_ID));
                    sequence->SetId(TWEEN_ID);
                });
        } else {
            ShowDownloadedLogo(image);
        }
    }
    // With a game skin the particle grid and lotto logo give way to the downloaded logo, which may
    // still be transparent at this point.
    SetShown(ParticleGrid, false);
    SetShown(DownloadedLogo, true);
    SetShown(LottoLogo, false);
}

// Sets texture and size but leaves alpha alone; the caller or ShowLottoLoader makes the logo
// visible.
void ViewLottoLoaderContent::ShowDownloadedLogo(const std::shared_ptr<Data::CachedImageVO>& imageVO) {
    if (!DownloadedLogo) return;
    DownloadedLogo->SetTexture2D(imageVO->Image());
    ResizeLogo();
}

// Can be called repeatedly: a null record or a token of 0 means nothing is listened to. The
// listener is removed before the record is released, since the record is needed to reach its
// event.
void ViewLottoLoaderContent::StopWaitingForLogo() {
    if (m_PendingLogo && m_PendingLogoToken)
        if (auto bindings = m_PendingLogo->Bindings()) bindings->OnPropertyChanged.Remove(m_PendingLogoToken);
    m_PendingLogo.reset();
    m_PendingLogoToken = 0;
}

void ViewLottoLoaderContent::ResizeLogo() {
    if (!DownloadedLogo) return;
    auto fitter = DownloadedLogo->sceneObject()->GetComponent<Engine::UI::AspectRatioFitter>();
    const auto& texture = DownloadedLogo->texture();
    // Nothing can be fitted without a fitter or texture, and the height check prevents a division
    // by zero.
    if (!fitter || !texture || texture->height() <= 0) return;
    // The casts keep the fraction: a 300 x 200 texture gives 1.5.
    fitter->SetAspectRatio(static_cast<float>(texture->width()) / static_cast<float>(texture->height()));
    // The fitter is paused so that it does not drive the rectangle while the native size is set;
    // FitInParent then scales the logo into its container.
    fitter->SetAspectMode(Engine::UI::AspectRatioFitter::AspectMode::None);
    DownloadedLogo->SetNativeSize();
    fitter->SetAspectMode(Engine::UI::AspectRatioFitter::AspectMode::FitInParent);
    // Rebuilding at once applies the new size now instead of at the next layout pass; a parent
    // that is not a RectTransform is skipped.
    if (auto parent =
            std::dynamic_pointer_cast<Engine::UI::RectTransform>(DownloadedLogo->transform()->parent()))
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
}

// Changes only the background, text colour and the two built-in logos; the vignette and downloaded
// logo stay as they were.
void ViewLottoLoaderContent::ApplyKenoSkin() {
    Background->SetColor(kenoBGColour);
    LoadingLabel->SetColor(kenoSubTextColour);
    SetShown(KenoLogo, true);
    SetShown(LottoLogo, false);
}

// The containers must be active before the fade, because the controller switches them off after
// load.
void ViewLottoLoaderContent::ShowLottoLoader() {
    SetShown(Visuals, true);
    SetShown(BackgroundContainer, true);
    // Stops fades still running on the groups, such as a hide in progress, so that two tweens do
    // not pull alpha in opposite directions.
    Tweens::Kill(m_BackgroundCanvasGroup);
    Tweens::Kill(m_VisualsCanvasGroup);
    auto sequence = Tweens::NewSequence();
    // Without a texture the logo is left out and stays transparent.
    if (DownloadedLogo && DownloadedLogo->texture()) {
        sequence->Insert(0, Engine::Tweening::Fade(DownloadedLogo, 1, FADE_SECONDS)->SetId(TWEEN_ID));
        sequence->Insert(
            0,
            Engine::Tweening::ColorTo(DownloadedLogo, Engine::Color::white(), FADE_SECONDS)->SetId(TWEEN_ID));
    }
    // Everything is inserted at time 0, so the fades run side by side and the sequence lasts 0.3
    // s, not the sum of its parts.
    sequence->Insert(0, Engine::Tweening::Fade(m_BackgroundCanvasGroup, 1, FADE_SECONDS)->SetId(TWEEN_ID));
    sequence->Insert(0, Engine::Tweening::Fade(m_VisualsCanvasGroup, 1, FADE_SECONDS)->SetId(TWEEN_ID));
    sequence->SetId(TWEEN_ID);
    sequence->OnComplete(Engine::Bound(this, [this] { Dispatch(OnShowComplete, this); }));
}

// Both fades have the same length, so the completion of the visuals' fade alone stands for the
// whole hide.
void ViewLottoLoaderContent::HideLottoLoader() {
    Engine::Tweening::Fade(m_BackgroundCanvasGroup, 0, FADE_SECONDS)->SetId(TWEEN_ID);
    Engine::Tweening::Fade(m_VisualsCanvasGroup, 0, FADE_SECONDS)
        ->SetId(TWEEN_ID)
        ->OnComplete(Engine::Bound(this, [this] { Dispatch(OnHideComplete, this); }));
}

// Copies the position of a marker in the layout, so the spot can be moved there without touching
// code.
void ViewLottoLoaderContent::SetLoaderPositionMiddle() {
    m_LoaderPosition->SetAnchoredPosition(m_LoaderPositionMiddle->anchoredPosition());
}

void ViewLottoLoaderContent::SetLoaderPositionBottom() {
    m_LoaderPosition->SetAnchoredPosition(m_LoaderPositionBottom->anchoredPosition());
}

void ViewLottoLoaderContent::CleanUpTweens() {
    Tweens::Kill(TWEEN_ID);
}

// The logo listener and tweens stop before the events are cleared, so neither starts new work on a
// content that is going away; the base runs last.
void ViewLottoLoaderContent::DisposeSelf() {
    StopWaitingForLogo();
    CleanUpTweens();
    OnShowComplete.Clear();
    OnHideComplete.Clear();
    BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
