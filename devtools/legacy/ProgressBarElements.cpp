/*
 * Elements along a progress bar and the filler that drives them. Fill turns the number of complete
 * elements into a level between empty and full, then runs the left cap, the main fill and, for a
 * full bar, the right cap, each step started by the end of the one before. While the main fill
 * moves, its update callback picks the element at the leading edge and calls OnComplete on it,
 * which the element answers with an animation once. A camera renders the particle trail into a
 * texture, which a raw image carries along with the edge. OnCreate has to run before Fill, because
 * it measures the filler and builds that texture.
 */
#include "devtools/legacy/ProgressBarElements.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/management/AssetManager.h"
#include "assets/management/AssetModeVO.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "games/keno/records/ProgressBarElementVO.h"

namespace Vexlo::Lotto::UI {

namespace Tw = Engine::Tweening;

namespace {

// Registration runs during static initialisation, and the bool exists only to hold its result. The
// calls are chained with &&, so one that returns false keeps those after it from running.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ProgressBarBlankElement>(
        "Vexlo.Lotto.UI.ProgressBarBlankElement",
        [](Engine::FieldTable<ProgressBarBlankElement>& f) {
            f.Field("Divider", &ProgressBarBlankElement::Divider);
        }) &&
    Engine::ComponentRegistry::Register<ProgressBarBonusElement>(
        "Vexlo.Lotto.UI.ProgressBarBonusElement",
        [](Engine::FieldTable<ProgressBarBonusElement>& f) {
            f.Field("CompleteIcon", &ProgressBarBonusElement::CompleteIcon);
            f.Field("BonusAmountLbl", &ProgressBarBonusElement::BonusAmountLbl);
        }) &&
    Engine::ComponentRegistry::Register<ProgressBarVIPElement>(
        "Vexlo.Lotto.UI.ProgressBarVIPElement",
        [](Engine::FieldTable<ProgressBarVIPElement>& f) {
            f.Field("MainBG", &ProgressBarVIPElement::MainBG);
            f.Field("CompleteBG", &ProgressBarVIPElement::CompleteBG);
            f.Field("VIPLbl", &ProgressBarVIPElement::VIPLbl);
        }) &&
    Engine::ComponentRegistry::Register<ProgressBarFiller>(
        "Vexlo.Lotto.UI.ProgressBarFiller", [](Engine::FieldTable<ProgressBarFiller>& f) {
            f.Field("LeftCap", &ProgressBarFiller::LeftCap);
            f.Field("RightCap", &ProgressBarFiller::RightCap);
            f.Field("Filler", &ProgressBarFiller::Filler);
            f.Field("ParticleCamera", &ProgressBarFiller::ParticleCamera);
            f.Field("FillParticles", &ProgressBarFiller::FillParticles);
            f.Field("FillRenderRawImage", &ProgressBarFiller::FillRenderRawImage);
        });

template <typename T>
void Enable(const std::shared_ptr<T>& part, bool on) {
    if (part) part->SetEnabled(on);
}

}  // namespace

// ---- Elements ----------------------------------------------------------------------------------

bool AbstractProgressBarElement::IsComplete() const {
    // Reads the flag in the data, which is separate from m_HasAnimatedToComplete: an element can
    // be complete before it has played its animation. Without data it counts as not complete.
    return m_DataVO && m_DataVO->IsCompleted;
}

// The local scale and position are set after the parent, so they hold relative to the new parent.
// Only a RectTransform has a size delta; a plain transform skips that step.
void AbstractProgressBarElement::Place(const std::shared_ptr<Engine::Transform>& parent, float scale) {
    auto t = transform();
    if (!t) return;
    t->SetParent(parent, false);
    t->SetLocalScale({scale, scale, scale});
    t->SetLocalPosition({0, 0, 0});
    if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(t)) rect->SetSizeDelta({0, 0});
}

// The filler's update can call OnComplete on the same element in many frames. The flag is set
// before the caller animates, and nothing here clears it, so those repeats do nothing.
bool AbstractProgressBarElement::FirstCompletion() {
    if (m_HasAnimatedToComplete) return false;
    m_HasAnimatedToComplete = true;
    return true;
}

void ProgressBarBlankElement::Init(std::shared_ptr<Data::ProgressBarElementVO> data,
                                   const std::shared_ptr<Engine::Transform>& parent, bool hasDivider) {
    m_DataVO = std::move(data);
    Place(parent, 1);
    Enable(Divider, hasDivider);
}

// Can be reached both from the filler and from a bonus element that has this one as its parent
// blank element; whichever comes second has no effect.
void ProgressBarBlankElement::OnComplete() {
    if (!FirstCompletion()) return;
    Enable(Divider, false);
}

void ProgressBarBonusElement::Init(std::shared_ptr<Data::ProgressBarElementVO> data,
                                   const std::shared_ptr<Engine::Transform>& parent,
                                   std::shared_ptr<ProgressBarBlankElement> parentBlankElement,
                                   float aspectRatio) {
    m_DataVO = std::move(data);
    m_ParentBlankElement = std::move(parentBlankElement);
    // Ratios below 0.6 get full size, all others 0.7. For example 9:16 is 0.5625 and gives 1.0,
    // while 3:4 is 0.75 and gives 0.7.
    Place(parent, aspectRatio < 0.6f ? 1.0f : 0.7f);
    if (BonusAmountLbl && m_DataVO) BonusAmountLbl->SetText(m_DataVO->Label);
    Enable(CompleteIcon, false);
}

void ProgressBarBonusElement::OnComplete() {
    if (!FirstCompletion()) return;
    // Completes the blank element too, which hides its divider along with this element's change.
    if (m_ParentBlankElement) m_ParentBlankElement->OnComplete();
    if (BonusAmountLbl) BonusAmountLbl->sceneObject()->SetActive(false);
    Enable(CompleteIcon, true);
    if (CompleteIcon) Tw::PunchScale(CompleteIcon->transform(), {1, 1, 1}, 0.5f, 10, 0.5f);
}

void ProgressBarBonusElement::OnShowNextReward(std::function<void()> onComplete) {
    auto t = transform();
    if (!t) {
        // The callback must run even when there is nothing to animate, because the filler reports
        // its own completion through it.
        if (onComplete) onComplete();
        return;
    }
    Tw::PunchScale(t, {1, 1, 1}, 0.5f, 10, 0.1f)->OnComplete(Engine::Bound(this, [onComplete] {
        if (onComplete) onComplete();
    }));
}

void ProgressBarVIPElement::Init(std::shared_ptr<Data::ProgressBarElementVO> data,
                                 const std::shared_ptr<Engine::Transform>& parent) {
    m_DataVO = std::move(data);
    Place(parent, 1);
    if (MainBG) MainBG->SetActive(true);
    Enable(CompleteBG, false);
}

// Swaps the backgrounds that Init set up: MainBG is a scene object and is deactivated whole, while
// CompleteBG is an image whose component is enabled.
void ProgressBarVIPElement::OnComplete() {
    if (!FirstCompletion()) return;
    if (MainBG) MainBG->SetActive(false);
    Enable(CompleteBG, true);
    if (VIPLbl) Tw::PunchScale(VIPLbl->transform(), {1, 1, 1}, 0.5f, 10, 0.5f);
}

// ---- Filler ------------------------------------------------------------------------------------

void ProgressBarFiller::OnCreate() {
    TBehaviour::OnCreate();
    for (const auto& image : {LeftCap, RightCap, Filler})
        if (image) image->SetFillAmount(0);
    m_TotalPercent = 0;
    SetupParticles();
}

// Order matters: the filler's size is measured first, as the emission shape takes its height from
// it and the trail later takes its position from its width.
void ProgressBarFiller::SetupParticles() {
    if (Filler) {
        const auto r = Filler->rectTransform()->rect();
        m_FillerSize = {r.width, r.height};
    }
    if (FillParticles) {
        auto& shape = FillParticles->shape();
        shape.scale = {shape.scale.x, m_FillerSize.y, shape.scale.z};
        FillParticles->Play();
        // This points into FillParticles and does not own anything. It has to be set before
        // SetEmission, which does nothing while it is null. The system is already playing, so
        // starting the trail later only takes the flag.
        m_ParticleEmissions = &FillParticles->emission();
        SetEmission(false);
    }
    const auto manager = Tarsil::AssetManagement::AssetManager::ExistingInstance();
    const auto mode = manager ? manager->CurrentAssetMode() : nullptr;
    const float base = mode && mode->AssetMultiplier == 2.0f ? 200.0f : 100.0f;
    // The quotient is cut to a whole number, so 1920 by 1080 gives 1 and 2000 by 500 gives 4. With
    // a base of 100, a q of 4 makes a texture of 1000 by 250; with a base of 200, 2000 by 500.
    int q = 1;
    if (ParticleCamera && ParticleCamera->pixelHeight() > 0)
        q = ParticleCamera->pixelWidth() / ParticleCamera->pixelHeight();
    // A portrait camera gives q = 0: the texture stays at least one base wide.
    q = std::max(1, q);
    m_ParticleRenderTexture =
        Make<Engine::RenderTexture>(static_cast<int32_t>(q * base * 2.5f), static_cast<int32_t>(base * 2.5f),
                                    24, Engine::RenderTextureFormat::ARGB32);
    m_ParticleRenderTexture->Create();
    if (ParticleCamera) ParticleCamera->SetTargetTexture(m_ParticleRenderTexture);
    if (FillRenderRawImage) FillRenderRawImage->SetTexture(m_ParticleRenderTexture);
    // Renders once after the target is set, so that this first picture goes into the new texture.
    if (ParticleCamera) ParticleCamera->Render();
}

void ProgressBarFiller::SetEmission(bool on) {
    if (m_ParticleEmissions) m_ParticleEmissions->enabled = on;
}

void ProgressBarFiller::StopParticles() {
    SetEmission(false);
}

// The callback is kept after the call, until the next Fill replaces it.
void ProgressBarFiller::HandleOnComplete() {
    if (m_OnComplete) m_OnComplete();
}

void ProgressBarFiller::Fill(std::vector<std::shared_ptr<AbstractProgressBarElement>> completeElements,
                             int elementCount, std::shared_ptr<AbstractProgressBarElement> nextElement,
                             std::function<void()> onComplete) {
    // Stored before the check below, since the early return already reports through it. That check
    // also keeps the division from having a zero divisor.
    m_OnComplete = std::move(onComplete);
    if (elementCount < 1) {
        Engine::Log::Warning("[ProgressBarFiller] a fill over " + std::to_string(elementCount) +
                             " elements has no level; it completes at once");
        HandleOnComplete();
        return;
    }
    // The fill's working state, shared by its steps; a later fill gets its own.
    auto fill = std::make_shared<FillState>();
    fill->fillAmount = static_cast<float>(completeElements.size()) / static_cast<float>(elementCount);
    fill->completeElements = std::move(completeElements);
    fill->nextElement = std::move(nextElement);
    // A lower level than last time, say 0.25 after 0.75, empties the bar so that it fills up from
    // the start instead of running backwards. This must come before m_TotalPercent is overwritten,
    // and before the current amount is read.
    if (fill->fillAmount < m_TotalPercent)
        for (const auto& image : {LeftCap, RightCap, Filler})
            if (image) image->SetFillAmount(0);
    m_TotalPercent = fill->fillAmount;
    const float current = Filler ? Filler->fillAmount() : 0.0f;
    // False when the bar already shows the target level. The value tween then gets a duration of
    // 0, and afterValue may present the next reward.
    fill->hasFilleAmount = current != fill->fillAmount;
    fill->fillDuration = fill->hasFilleAmount ? FILL_SECONDS : 0.0f;
    fill->completeElementIndex = 0;
    auto self = SharedAs<ProgressBarFiller>();

    auto afterValue = [this, fill] {
        // Equal counts divide to exactly 1.0, so the comparison holds for a full bar. A partial
        // fill leaves the emission as it is; StopParticles turns it off.
        if (fill->fillAmount == 1.0f) {
            SetEmission(false);
            if (RightCap)
                Tw::Fill(RightCap, 1.0f, CAP_SECONDS)
                    ->SetEase(Tw::Ease::OutQuad)
                    ->OnComplete(Engine::Bound(this, [this] { HandleOnComplete(); }));
            else
                HandleOnComplete();
        } else if (fill->nextElement && !fill->nextElement->IsComplete() && !fill->hasFilleAmount) {
            // Reached only when this fill did not change the level; after a real move the fill
            // reports completion directly.
            fill->nextElement->OnShowNextReward(Engine::Bound(this, [this] { HandleOnComplete(); }));
        } else {
            HandleOnComplete();
        }
    };
    auto onValue = [this, fill] {
        const float value = fill->filler;
        if (Filler) Filler->SetFillAmount(value);
        const auto& elements = fill->completeElements;
        if (!elements.empty() && fill->fillAmount > 0) {
            // Maps progress towards the target onto the element indices. With 3 of 4 elements
            // complete the target is 0.75; at 0.375 this gives 0.5 * 2 = 1, the middle element.
            // The clamp keeps the index inside the list if the value goes past either end.
            const double at =
                static_cast<double>(value) / fill->fillAmount * static_cast<double>(elements.size() - 1);
            fill->completeElementIndex =
                static_cast<int32_t>(std::clamp<double>(std::nearbyint(at), 0, elements.size() - 1));
            if (const auto& element = elements[static_cast<size_t>(fill->completeElementIndex)])
                element->OnComplete();
        }
        // Puts the trail at the leading edge, measured from the middle of the bar. For a width of
        // 400, a value of 0 gives -200, 0.25 gives -100 and 1 gives 200.
        if (FillRenderRawImage)
            FillRenderRawImage->transform()->SetLocalPosition(
                {value * m_FillerSize.x - 0.5f * m_FillerSize.x, 0, 0});
        // The check against the target keeps the last update, where the value has arrived, from
        // switching the emission on again.
        if (value != fill->fillAmount && m_ParticleEmissions && !m_ParticleEmissions->enabled)
            SetEmission(true);
    };
    auto startValue = [this, self, current, fill, onValue, afterValue] {
        fill->filler = current;
        // The tween writes through a raw pointer into the fill state. The callbacks below capture
        // the shared pointer to that state, so it must stay in their captures. OutQuad slows down
        // into a partial level, while a full bar keeps its speed until the right cap starts.
        auto tween = Tw::Tweens::To(self, &fill->filler, fill->fillAmount, fill->fillDuration);
        tween->SetEase(fill->fillAmount >= 1.0f ? Tw::Ease::Linear : Tw::Ease::OutQuad);
        tween->OnUpdate(Engine::Bound(this, onValue));
        tween->OnComplete(Engine::Bound(this, afterValue));
    };
    // The main fill waits for the left cap. With both caps present, a fill from empty to full
    // takes 0.125 + 1.5 + 0.125 = 1.75 seconds.
    if (LeftCap)
        Tw::Fill(LeftCap, 1.0f, CAP_SECONDS)
            ->SetEase(Tw::Ease::InQuad)
            ->OnComplete(Engine::Bound(this, startValue));
    else
        startValue();
}

void ProgressBarFiller::DisposeSelf() {
    // The exchange empties the member first, so a repeated call does not release the texture
    // twice. Clearing the emission pointer turns later SetEmission calls into no-ops.
    if (auto texture = std::exchange(m_ParticleRenderTexture, nullptr)) texture->Release();
    m_ParticleEmissions = nullptr;
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
