/*
 * Runs the screen shown around a video ad: a panel slides in, a bar with a ball fills halfway, the
 * owner is asked for the ad, and the second half fills once the ad has been shown. Loading the
 * layout puts everything in its hidden starting state, and the later steps only tween away from
 * it. Slides and fills use separate sequence slots, each emptied before reuse. A particle trail is
 * drawn by its own camera into a texture that the layout shows as an image, and it emits only
 * while the bar moves.
 */
#include "devtools/legacy/ViewVideoAdBookend.h"

#include <algorithm>

#include "ads/app/VideoAdBookendVO.h"
#include "assets/management/AssetManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/ValueTweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

using Engine::Vector2;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {
// The constant exists for its initialiser, which registers the content type under its name during
// static initialisation, before a layout can ask for it.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewVideoAdBookendContent, BaseLottoUGUIContent>(
        "Vexlo.Lotto.UI.ViewVideoAdBookendContent");
}

void ViewVideoAdBookendContent::DescribeFields(Engine::FieldTable<ViewVideoAdBookendContent>& f) {
    f.Field("Visuals", &ViewVideoAdBookendContent::Visuals);
    f.Field("SliderContainer", &ViewVideoAdBookendContent::SliderContainer);
    f.Field("Slider", &ViewVideoAdBookendContent::Slider);
    f.Field("MessageLbl", &ViewVideoAdBookendContent::MessageLbl);
    f.Field("BallTint", &ViewVideoAdBookendContent::BallTint);
    f.Field("BarFiller", &ViewVideoAdBookendContent::BarFiller);
    f.Field("ParticleCamera", &ViewVideoAdBookendContent::ParticleCamera);
    f.Field("FillParticles", &ViewVideoAdBookendContent::FillParticles);
    f.Field("FillRenderRawImage", &ViewVideoAdBookendContent::FillRenderRawImage);
}

// Lists the same nine fields as DescribeFields, so a new part needs a line in both.
void ViewVideoAdBookendContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(SliderContainer, "SliderContainer");
    AssertAssigned(Slider, "Slider");
    AssertAssigned(MessageLbl, "MessageLbl");
    AssertAssigned(BallTint, "BallTint");
    AssertAssigned(BarFiller, "BarFiller");
    AssertAssigned(ParticleCamera, "ParticleCamera");
    AssertAssigned(FillParticles, "FillParticles");
    AssertAssigned(FillRenderRawImage, "FillRenderRawImage");
}

// The data may be null: the layout's own text and colours then stay, and the fills take no time.
ViewVideoAdBookendController::ViewVideoAdBookendController(std::shared_ptr<Data::VideoAdBookendVO> dataVO)
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_VIEW, LAYOUT, {LIBRARY}),
      m_DataVO(std::move(dataVO)) {}

// The panel's laid-out position has to be read before the panel is moved, since PlayIn slides back
// to it. Laid out at y -50, it waits at -850.
void ViewVideoAdBookendController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewVideoAdBookendContent>();
    if (!m_Content) return;
    auto& c = *m_Content;
    c.Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    SetupParticles();
    m_SliderEndPos = c.SliderContainer->anchoredPosition();
    c.SliderContainer->SetAnchoredPosition(m_SliderEndPos - Vector2{0, SLIDE_OFFSET});
    // Only the alpha changes, so the label keeps its tint for the fade-in.
    auto color = c.MessageLbl->color();
    color.a = 0;
    c.MessageLbl->SetColor(color);
    SetBall(BALL_ANCHOR_LEFT);
    c.BarFiller->rectTransform()->SetSizeDelta({0, c.BarFiller->rectTransform()->sizeDelta().y});
    if (m_DataVO) {
        c.MessageLbl->SetText(m_DataVO->Copy);
        c.BarFiller->SetColor(m_DataVO->Color);
        c.BallTint->SetColor(m_DataVO->Color);
    }
    AppContent::Instance()->HideViewLottoLoader();
}

// Needs m_Content to be set. The trail is made as tall as the bar, and the particle system is
// started with emission off, so it emits nothing until a fill switches it on.
void ViewVideoAdBookendController::SetupParticles() {
    auto& c = *m_Content;
    auto& shape = c.FillParticles->shape();
    shape.scale = {shape.scale.x, c.BarFiller->rectTransform()->rect().height, shape.scale.z};
    if (m_DataVO) c.FillParticles->SetStartColor(m_DataVO->Color);
    c.FillParticles->Play();
    m_ParticleEmissions = &c.FillParticles->emission();
    SetEmission(false);

    const auto mode = Tarsil::AssetManagement::AssetManager::Instance()->CurrentAssetMode();
    // A missing asset mode counts as the 100 base; just a multiplier of exactly 2 doubles it.
    const float base = mode && mode->AssetMultiplier == 2.0f ? 200.0f : 100.0f;
    const int32_t height = c.ParticleCamera->pixelHeight();
    // Whole-number division, with a zero height caught first. A 1920 by 1080 camera gives 1 and,
    // at base 100, a texture 250 wide; a 2400 by 1080 one gives 2 and a width of 500. The height
    // is 250 for both.
    const int32_t q = height > 0 ? c.ParticleCamera->pixelWidth() / height : 0;
    // A portrait camera gives q = 0; the texture keeps at least one base width.
    const int32_t width = static_cast<int32_t>(static_cast<float>(std::max(1, q)) * base * 2.5f);
    m_ParticleRenderTexture = Make<Engine::RenderTexture>(width, static_cast<int32_t>(base * 2.5f), 24,
                                                          Engine::RenderTextureFormat::ARGB32);
    // The camera draws into the very texture that the image shows, and the explicit render below
    // fills it right away.
    c.ParticleCamera->SetTargetTexture(m_ParticleRenderTexture);
    c.FillRenderRawImage->SetTexture(m_ParticleRenderTexture);
    c.ParticleCamera->Render();
}

void ViewVideoAdBookendController::SetEmission(bool on) {
    if (m_ParticleEmissions) m_ParticleEmissions->enabled = on;
}

// Both anchors get the same point, so the ball is pinned to a fraction of its parent's width and
// isn't stretched: 0.05 is near the left edge, 0.5 the middle.
void ViewVideoAdBookendController::SetBall(float anchor) {
    if (!m_Content || !m_Content->Slider) return;
    m_Content->Slider->SetAnchorMin({anchor, BALL_ANCHOR_HALF});
    m_Content->Slider->SetAnchorMax({anchor, BALL_ANCHOR_HALF});
}

// The panel takes 0.5 s and the message fades in after it, so completion comes at 0.75 s. Without
// content it completes at once, as no tween would ever report the end.
void ViewVideoAdBookendController::PlayIn() {
    KillTransitionSequence();
    if (!m_Content) return PlayInComplete();
    auto& c = *m_Content;
    m_TransitionSequence = Tweens::NewSequence();
    m_TransitionSequence->Insert(
        0, Engine::Tweening::MoveAnchored(c.SliderContainer, m_SliderEndPos, 0.5f)->SetEase(Ease::OutBack));
    m_TransitionSequence->Insert(0.5f, Engine::Tweening::Fade(c.MessageLbl, 1.0f, 0.25f));
    m_TransitionSequence->OnComplete(Engine::Bound(this, [this] {
        m_TransitionSequence.reset();
        PlayInComplete();
    }));
}

void ViewVideoAdBookendController::InitAfterPlayInComplete() {
    BaseLottoUGUIController::InitAfterPlayInComplete();
    auto fill = FillSequence(false);
    fill->PrependInterval(FILL_START_DURATION);
    fill->AppendCallback(Engine::Bound(this, [this] {
        // The slot is emptied before the event goes out, because a handler may call HandleAdShown
        // at once. That stores a new fill in the slot, and a reset after the event would drop it.
        m_FillSequence.reset();
        OnRequiresAdToBeShown.Invoke(this, Engine::EventArgs::Empty);
    }));
}

// Returns a sequence that is never null, so callers can add to it even without content. False
// takes the ball to 0.5 and the bar to 612.5; true takes them to 0.95 and 1225. The ball's start
// is read from the slider itself, so the second fill goes on from where the first one ended.
std::shared_ptr<Engine::Tweening::Sequence> ViewVideoAdBookendController::FillSequence(bool isFull) {
    KillFillSequence();
    m_FillSequence = Tweens::NewSequence();
    if (!m_Content) return m_FillSequence;
    auto bar = m_Content->BarFiller->rectTransform();
    const Vector2 target{isFull ? FILL_MAX : FILL_HALF, bar->sizeDelta().y};
    const float ballTarget = isFull ? BALL_ANCHOR_RIGHT : BALL_ANCHOR_HALF;
    const float duration = m_DataVO ? m_DataVO->AnimateTimeSeconds : 0.0f;
    auto slider = m_Content->Slider;
    m_FillSequence->InsertCallback(0, Engine::Bound(this, [this] { SetEmission(true); }));
    m_FillSequence->Insert(
        0, Tweens::To<float>([slider] { return slider->anchorMax().x; },
                             Engine::Bound(this, [this](float v) { SetBall(v); }), ballTarget, duration));
    m_FillSequence->Insert(0, Engine::Tweening::ResizeDelta(bar, target, duration));
    m_FillSequence->InsertCallback(duration, Engine::Bound(this, [this] { SetEmission(false); }));
    return m_FillSequence;
}

// Building the second fill kills a first one that is still running. The screen clears itself only
// after the bar has reached its end.
void ViewVideoAdBookendController::HandleAdShown() {
    auto fill = FillSequence(true);
    fill->PrependInterval(FILL_END_DURATION);
    fill->AppendCallback(Engine::Bound(this, [this] {
        m_FillSequence.reset();
        ClearSelf();
    }));
}

// The message starts to fade halfway through the slide, so both end at 0.5 s. The slide's target
// is y -800 itself, not an offset from the resting place.
void ViewVideoAdBookendController::PlayOut() {
    KillTransitionSequence();
    if (!m_Content) return PlayOutComplete();
    auto& c = *m_Content;
    m_TransitionSequence = Tweens::NewSequence();
    m_TransitionSequence->Insert(
        0, Engine::Tweening::MoveAnchoredY(c.SliderContainer, -SLIDE_OFFSET, 0.5f)->SetEase(Ease::InBack));
    m_TransitionSequence->Insert(0.25f, Engine::Tweening::Fade(c.MessageLbl, 0.0f, 0.25f));
    m_TransitionSequence->OnComplete(Engine::Bound(this, [this] {
        m_TransitionSequence.reset();
        PlayOutComplete();
    }));
}

// Moving the pointer out leaves the slot null before the kill, so a repeated call does nothing.
void ViewVideoAdBookendController::KillTransitionSequence() {
    if (auto sequence = std::move(m_TransitionSequence)) sequence->Kill();
}

void ViewVideoAdBookendController::KillFillSequence() {
    if (auto sequence = std::move(m_FillSequence)) sequence->Kill();
}

// Listeners go first, so none hears from a closing screen. The sequences are killed before the
// content is let go, because their callbacks use it, and the emission pointer is cleared before
// the content that holds its target.
void ViewVideoAdBookendController::DisposeSelf() {
    OnRequiresAdToBeShown.Clear();
    KillTransitionSequence();
    KillFillSequence();
    if (auto texture = std::move(m_ParticleRenderTexture)) texture->Release();
    m_ParticleEmissions = nullptr;
    m_Content.reset();
    m_DataVO.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
