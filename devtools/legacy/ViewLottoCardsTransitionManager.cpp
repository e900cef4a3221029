/*
 * Animates the lotto card screen in stages. Init records where the parts rest and moves, shrinks
 * or fades them out of sight; StartIntro, StartMain and SlideToStepTwo then each build a sequence
 * that brings some of them in or sends them away. These three share m_Sequence, and each kills the
 * running sequence before storing its own, so only one stage plays at a time. The contest banner
 * and the power-prize ball scale in and out with tweens of their own, outside that sequence.
 */
#include "devtools/legacy/ViewLottoCardsTransitionManager.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventHandlerExtensions.h"

namespace Vexlo::Lotto::UI {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
namespace T = Engine::Tweening;

// The keys are bound on the plain parts struct, so a layout can fill it before any manager exists;
// the constructor then copies the parts in.
void LottoCardsTransitionParts::DescribeFields(Engine::FieldTable<LottoCardsTransitionParts>& f) {
    using P = LottoCardsTransitionParts;
    f.Field("Background", &P::Background);
    f.Field("IntroContainer", &P::IntroContainer);
    f.Field("CashLeft", &P::CashLeft);
    f.Field("CashRight", &P::CashRight);
    f.Field("Logo", &P::Logo);
    f.Field("Pop", &P::Pop);
    f.Field("PowerPrizeBadge", &P::PowerPrizeBadge);
    f.Field("Card", &P::Card);
    f.Field("FirstCard", &P::FirstCard);
    f.Field("StepTwo", &P::StepTwo);
    f.Field("TopBar", &P::TopBar);
    f.Field("BottomBar", &P::BottomBar);
    f.Field("Banner", &P::Banner);
    f.Field("ContestBanner", &P::ContestBanner);
    f.Field("PowerPrizeBall", &P::PowerPrizeBall);
}

// Must run once, before any stage and with the parts at rest. A second run would read the shifted
// positions as the final ones.
void ViewLottoCardsTransitionManager::Init() {
    // Shifts a part by its own size along the given direction, after saving its resting place.
    // CashLeft, 300 wide and resting at x 50, starts at x -250; TopBar goes up by its height.
    const auto offBy = [](const std::shared_ptr<Engine::UI::RectTransform>& rect, Vector2 direction,
                          Vector2& start, Vector2& final) {
        final = rect->anchoredPosition();
        const Vector2 size = rect->sizeDelta();
        start = final + Vector2{direction.x * size.x, direction.y * size.y};
        rect->SetAnchoredPosition(start);
    };
    offBy(CashLeft, {-1, 0}, m_CashLeftStartPos, m_CashLeftFinalPos);
    offBy(CashRight, {1, 0}, m_CashRightStartPos, m_CashRightFinalPos);
    offBy(TopBar, {0, 1}, m_TopBarStartPos, m_TopBarFinalPos);
    offBy(BottomBar, {0, -1}, m_BottomBarStartPos, m_BottomBarFinalPos);
    m_LogoFinalPos = Logo->anchoredPosition();
    m_LogoStartPos = m_LogoFinalPos + Vector2{0, -100};
    Logo->SetAnchoredPosition(m_LogoStartPos);
    Logo->SetLocalScale(Vector3::zero());
    Pop->SetLocalScale(Vector3::zero());
    PowerPrizeBadge->SetLocalScale(Vector3::zero());
    m_CardFinalPos = Card->anchoredPosition();
    // Only y changes. A card resting at (40, 0) waits at (40, -750), peeks at (40, -512) in the
    // intro and returns to (40, 0) in StartMain.
    Card->SetAnchoredPosition({m_CardFinalPos.x, CARD_Y});
    m_StepTwoFinalPos = StepTwo->anchoredPosition();
    m_StepTwoStartPos = m_StepTwoFinalPos + Vector2{STEP_TWO_OFFSET, 0};
    StepTwo->SetAnchoredPosition(m_StepTwoStartPos);
    Banner->SetLocalScale(Vector3::zero());
    ContestBanner->SetLocalScale(Vector3::zero());
    PowerPrizeBall->SetLocalScale(Vector3::zero());
    // Only the alpha is cleared, so the background keeps its tint when the intro fades it in.
    auto color = Background->color();
    color.a = 0;
    Background->SetColor(color);
}

// Nothing moves for the first half second. The parts then overlap, and the card's peek, starting
// at 0.9 and lasting 0.5, ends the sequence at 1.4 seconds.
std::shared_ptr<T::Sequence> ViewLottoCardsTransitionManager::StartIntro() {
    KillSequence();
    auto s = Tweens::NewSequence();
    s->Insert(0.5f, T::Fade(Background, 1, 0.5f));
    s->Insert(0.5f, T::MoveAnchored(CashLeft, m_CashLeftFinalPos, 0.5f)->SetEase(Ease::OutQuad));
    s->Insert(0.5f, T::MoveAnchored(CashRight, m_CashRightFinalPos, 0.5f)->SetEase(Ease::OutQuad));
    s->Insert(0.5f, T::MoveAnchored(Logo, m_LogoFinalPos, 0.5f)->SetEase(Ease::OutBack));
    s->Insert(0.5f, T::Scale(Logo, 1, 0.5f)->SetEase(Ease::OutBack));
    s->Insert(0.6f, T::Scale(Pop, 1, 0.5f)->SetEase(Ease::InOutExpo));
    s->Insert(0.7f, T::Scale(PowerPrizeBadge, 1, 0.5f)->SetEase(Ease::OutBack));
    s->Insert(0.9f, T::MoveAnchored(Card, {m_CardFinalPos.x, CARD_PEEK_Y}, 0.5f)->SetEase(Ease::OutQuad));
    s->Insert(0.9f, T::Scale(Card, CARD_PEEK_SCALE, 0.5f)->SetEase(Ease::OutQuad));
    // Raised as the card begins its peek, not at the end of the intro, so listeners run while the
    // sequence is still playing.
    s->InsertCallback(0.9f, Engine::Bound(this, [this] {
                          Engine::Log::Info("[PP] - Requesting Progress Bar Show");
                          Dispatch(OnRequestProgressBarShow, this);
                      }));
    m_Sequence = s;
    return s;
}

// Clears the intro parts and brings the card to its resting place at full size, with the bars and
// the banner following. The banner's scale ends last, at 1.2 seconds.
std::shared_ptr<T::Sequence> ViewLottoCardsTransitionManager::StartMain() {
    KillSequence();
    auto s = Tweens::NewSequence();
    s->Insert(0, T::MoveAnchored(CashLeft, m_CashLeftStartPos, 0.5f)->SetEase(Ease::InQuad));
    s->Insert(0, T::MoveAnchored(CashRight, m_CashRightStartPos, 0.5f)->SetEase(Ease::InQuad));
    s->Insert(0, T::Scale(Logo, 0, 0.4f)->SetEase(Ease::InBack));
    s->Insert(0, T::Scale(Pop, 0, 0.4f)->SetEase(Ease::InBack));
    s->Insert(0, T::Scale(PowerPrizeBadge, 0, 0.4f)->SetEase(Ease::InBack));
    s->Insert(0.4f, T::MoveAnchored(Card, m_CardFinalPos, 0.5f)->SetEase(Ease::OutQuad));
    s->Insert(0.4f, T::Scale(Card, 1, 0.5f)->SetEase(Ease::OutQuad));
    s->Insert(0.5f, T::MoveAnchored(TopBar, m_TopBarFinalPos, 0.5f)->SetEase(Ease::OutQuad));
    s->Insert(0.5f, T::MoveAnchored(BottomBar, m_BottomBarFinalPos, 0.5f)->SetEase(Ease::OutQuad));
    s->Insert(0.7f, T::Scale(Banner, 1, 0.5f)->SetEase(Ease::OutBack));
    // Waits until every tween of the stage is done. Nothing in this class switches the container
    // back on, so a replayed intro would need that done first.
    s->OnComplete(Engine::Bound(this, [this] { IntroContainer->sceneObject()->SetActive(false); }));
    m_Sequence = s;
    return s;
}

// Both cards travel the same distance in the same time with the same ease, so they move as one
// strip.
std::shared_ptr<T::Sequence> ViewLottoCardsTransitionManager::SlideToStepTwo() {
    KillSequence();
    auto s = Tweens::NewSequence();
    s->Insert(0, T::MoveAnchored(StepTwo, m_StepTwoFinalPos, 0.8f)->SetEase(Ease::OutExpo));
    // The target is worked out from the present position when this is called: from x 0 it is
    // -1500. A second call would push the first card another 1500 to the left.
    s->Insert(0, T::MoveAnchoredX(FirstCard, FirstCard->anchoredPosition().x - STEP_TWO_OFFSET, 0.8f)
                     ->SetEase(Ease::OutExpo));
    s->OnComplete(Engine::Bound(this, [this] { FirstCard->sceneObject()->SetActive(false); }));
    m_Sequence = s;
    return s;
}

// Stops a hide that is still running, so two tweens don't pull the scale in opposite directions.
// The new one goes on from the scale reached so far.
std::shared_ptr<T::Tween> ViewLottoCardsTransitionManager::ShowContestBanner() {
    Tweens::Kill(ContestBanner);
    ContestBanner->sceneObject()->SetActive(true);
    return T::Scale(ContestBanner, 1, 0.5f)->SetEase(Ease::OutBack);
}

// Ends at scale zero with the object still active, while HidePowerPrizeBall also switches its
// object off.
std::shared_ptr<T::Tween> ViewLottoCardsTransitionManager::HideContestBanner() {
    Tweens::Kill(ContestBanner);
    return T::Scale(ContestBanner, 0, 0.5f)->SetEase(Ease::InBack);
}

std::shared_ptr<T::Tween> ViewLottoCardsTransitionManager::ShowPowerPrizeBall() {
    Tweens::Kill(PowerPrizeBall);
    // HidePowerPrizeBall switches the object off when it finishes, so it has to be active again
    // before the scale can be seen.
    PowerPrizeBall->sceneObject()->SetActive(true);
    return T::Scale(PowerPrizeBall, 1, 0.5f)->SetEase(Ease::OutBack);
}

std::shared_ptr<T::Tween> ViewLottoCardsTransitionManager::HidePowerPrizeBall() {
    Tweens::Kill(PowerPrizeBall);
    auto tween = T::Scale(PowerPrizeBall, 0, 0.5f)->SetEase(Ease::InBack);
    tween->OnComplete(Engine::Bound(this, [this] { PowerPrizeBall->sceneObject()->SetActive(false); }));
    return tween;
}

// The banner and ball tweens are not part of m_Sequence, so they are killed by their target; a
// part that was never assigned is skipped.
void ViewLottoCardsTransitionManager::DisposeSelf() {
    KillSequence();
    OnRequestProgressBarShow.Clear();
    for (const auto& rect : {ContestBanner, PowerPrizeBall})
        if (rect) Tweens::Kill(rect);
    BaseTransitionManager::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
