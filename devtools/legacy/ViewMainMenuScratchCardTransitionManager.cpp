/*
 * Animates a fan of cards with timed tween sequences. Init must run first: it records where each
 * card rests and where it hides, and the intro and outro then tween between those two places. The
 * intro and the unlocking swing both end by starting a pulse that re-arms itself, so it goes on
 * until it is killed. The three sequences sit in separate slots, and each slot is emptied before a
 * new sequence takes it, so two runs of one animation don't pull at the same parts.
 */
#include "devtools/legacy/ViewMainMenuScratchCardTransitionManager.h"

#include "engine/assets/FieldTable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::UI {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
namespace T = Engine::Tweening;

// The strings are the names the layout uses for its parts, so a renamed member still needs its old
// string here.
void ScratchCardTransitionParts::DescribeFields(Engine::FieldTable<ScratchCardTransitionParts>& f) {
    using P = ScratchCardTransitionParts;
    f.Field("EnabledContainer", &P::EnabledContainer);
    f.Field("CardContainer", &P::CardContainer);
    f.Field("UnlockedContainer", &P::UnlockedContainer);
    f.Field("DisabledContainer", &P::DisabledContainer);
    f.Field("EnabledGlow", &P::EnabledGlow);
    f.Field("Cards", &P::Cards);
    f.Field("CardParticles", &P::CardParticles);
}

namespace {
// Empties the slot before the kill, so code that runs during the kill finds no sequence there. The
// local keeps the object alive until the call is over, and an empty slot is simply left alone.
void Kill(std::shared_ptr<T::Sequence>& sequence) {
    if (auto s = std::exchange(sequence, nullptr)) s->Kill(false);
}
}  // namespace

// Call it while the cards stand at their laid-out places, because those are recorded as the end
// positions. A card laid out at y 40 gets end 40 and start -460. The three vectors run parallel to
// Cards, index by index.
void ViewMainMenuScratchCardTransitionManager::Init() {
    SetActive(true);
    UnlockedContainer->SetAnchoredPosition(UnlockedContainer->anchoredPosition() + Vector2{0, -100});
    m_UnlockedContainerStartPos = UnlockedContainer->anchoredPosition();
    // White with zero alpha: the intro only has to fade the alpha up to 1.
    EnabledGlow->SetColor(Engine::Color(1, 1, 1, 0));
    m_CardStartRot.clear();
    m_CardStartPos.clear();
    m_CardEndPos.clear();
    for (const auto& card : Cards) {
        m_CardEndPos.push_back(card->anchoredPosition());
        card->SetAnchoredPosition(card->anchoredPosition() + Vector2{0, -500});
        m_CardStartPos.push_back(card->anchoredPosition());
        card->SetLocalEulerAngles({0, 0, 90});
        m_CardStartRot.push_back(card->localEulerAngles());
    }
}

void ViewMainMenuScratchCardTransitionManager::SetActive(bool active) {
    EnabledGlow->sceneObject()->SetActive(active);
    UnlockedContainer->sceneObject()->SetActive(active);
    DisabledContainer->sceneObject()->SetActive(!active);
}

// Cards set off 0.15 s apart after a pause of one second: card 0 moves from 1.0 to 1.5 s, card 2
// from 1.3 to 1.8 s. The end positions are indexed unchecked, so Init must have filled them for
// the same Cards.
std::shared_ptr<T::Sequence> ViewMainMenuScratchCardTransitionManager::StartIntro() {
    KillSequence();
    auto s = Tweens::NewSequence();
    for (size_t i = 0; i < Cards.size(); ++i) {
        const float at = 1.0f + 0.15f * static_cast<float>(i);
        s->Insert(at, T::MoveAnchored(Cards[i], m_CardEndPos[i], 0.5f)->SetEase(Ease::OutQuad));
        s->Insert(at, T::RotateLocal(Cards[i], Vector3::zero(), 0.5f)->SetEase(Ease::OutQuad));
    }
    s->Insert(2.0f, T::MoveAnchoredY(UnlockedContainer, 0, 0.5f)->SetEase(Ease::OutQuad));
    s->Insert(2.0f, T::Fade(EnabledGlow, 1, 0.5f));
    // The pulse's delay counts from this callback, so the first pulse comes about 7.1 s into the
    // intro.
    s->InsertCallback(2.1f, Engine::Bound(this, [this] {
                          CardParticles->Play();
                          StartPulse(FIRST_PULSE_DELAY);
                      }));
    m_Sequence = s;
    return s;
}

// Kills the pulse as well as the intro, since a pulse left running would keep scaling the
// containers while the cards leave. Here the first card goes at once, with no lead-in.
std::shared_ptr<T::Sequence> ViewMainMenuScratchCardTransitionManager::StartOutro() {
    KillAllSequences();
    auto s = Tweens::NewSequence();
    for (size_t i = 0; i < Cards.size(); ++i) {
        const float at = 0.15f * static_cast<float>(i);
        s->Insert(at, T::MoveAnchored(Cards[i], m_CardStartPos[i], 0.5f)->SetEase(Ease::InQuad));
        s->Insert(at, T::RotateLocal(Cards[i], m_CardStartRot[i], 0.5f)->SetEase(Ease::InQuad));
    }
    s->Insert(
        0, T::MoveAnchoredY(UnlockedContainer, m_UnlockedContainerStartPos.y, 0.25f)->SetEase(Ease::InQuad));
    s->Insert(0, T::Fade(EnabledGlow, 0, 0.1f));
    s->InsertCallback(0, Engine::Bound(this, [this] { CardParticles->Stop(); }));
    m_Sequence = s;
    return s;
}

// Turns the cards out for a quarter of a second and back to zero in the next quarter. Only the
// first three have an angle of their own; further cards get 0. It has its own slot, so it doesn't
// replace the intro's sequence.
std::shared_ptr<T::Sequence> ViewMainMenuScratchCardTransitionManager::EnabledFan() {
    Kill(m_EnableSequence);
    auto s = Tweens::NewSequence();
    s->InsertCallback(0, Engine::Bound(this, [this] { DisabledContainer->sceneObject()->SetActive(false); }));
    s->Insert(0, T::Scale(CardContainer, 1.15f, 0.25f));
    const float turns[] = {-15, -5, 15};
    for (size_t i = 0; i < Cards.size(); ++i)
        s->Insert(0, T::RotateLocal(Cards[i], {0, 0, i < 3 ? turns[i] : 0.0f}, 0.25f));
    s->Insert(0.25f, T::Scale(CardContainer, 1, 0.25f)->SetEase(Ease::InQuad));
    for (const auto& card : Cards)
        s->Insert(0.25f, T::RotateLocal(card, Vector3::zero(), 0.25f)->SetEase(Ease::InQuad));
    s->InsertCallback(0.5f, Engine::Bound(this, [this] {
                          CardParticles->Play();
                          StartPulse(FIRST_PULSE_DELAY);
                          SetActive(true);
                      }));
    m_EnableSequence = s;
    return s;
}

// Two beats of 0.2 s, each up to 1.05 and back to 1. With a delay of 5 the steps start at 5.0,
// 5.1, 5.2 and 5.3 s, and at 5.4 s the completion starts the next round with the longer delay.
void ViewMainMenuScratchCardTransitionManager::StartPulse(float delay) {
    Kill(m_PulseSequence);
    auto s = Tweens::NewSequence();
    for (int step = 0; step < 4; ++step) {
        const float to = step % 2 == 0 ? 1.05f : 1.0f;
        const float at = delay + 0.1f * static_cast<float>(step);
        s->Insert(at, T::Scale(CardContainer, to, 0.1f)->SetEase(Ease::Linear));
        s->Insert(at, T::Scale(EnabledContainer, to, 0.1f)->SetEase(Ease::Linear));
    }
    s->OnComplete(Engine::Bound(this, [this] { StartPulse(PULSE_INTERVAL); }));
    m_PulseSequence = s;
}

void ViewMainMenuScratchCardTransitionManager::KillAllSequences() {
    KillSequence();
    Kill(m_EnableSequence);
    Kill(m_PulseSequence);
}

// The sequences go first, while the cards and positions they were built from are still there.
void ViewMainMenuScratchCardTransitionManager::DisposeSelf() {
    KillAllSequences();
    m_CardStartRot.clear();
    m_CardStartPos.clear();
    m_CardEndPos.clear();
    Cards.clear();
    BaseTransitionManager::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
