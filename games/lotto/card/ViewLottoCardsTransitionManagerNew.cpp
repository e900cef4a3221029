/*
 * Builds the tween sequences that move a lotto card between its phases and returns them, so
 * callers can wait on them or chain to them. The intro and outro share m_Sequence and the intro
 * container, so starting one first kills the other. The banner, step-two and ball animations are
 * separate from that sequence, and the ball pair has its own cleanup in StopBallTweens.
 */
#include "games/lotto/card/ViewLottoCardsTransitionManagerNew.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventHandlerExtensions.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Cards {

using Engine::Tweening::Ease;
using Engine::Tweening::Sequence;
using Engine::Tweening::Tweens;

namespace {
// Works for any part that has a sceneObject(), and skips a reference that is null.
template <typename T>
void SetShown(const std::shared_ptr<T>& part, bool shown) {
    if (part) part->sceneObject()->SetActive(shown);
}
}  // namespace

std::string ViewLottoCardsTransitionManagerNew::FormatAmount(int32_t amount) {
    // A double holds every int32_t exactly, so widening loses nothing.
    return AppContent::FormatCurrency(static_cast<double>(amount));
}

void ViewLottoCardsTransitionManagerNew::ShowAmount() {
    if (VevazEdedeJackpotAmountLbl) VevazEdedeJackpotAmountLbl->SetText(FormatAmount(m_currentAmount));
}

std::shared_ptr<Sequence> ViewLottoCardsTransitionManagerNew::StartIntro() {
    // A sequence still running would go on changing the same container and could raise its event a
    // second time.
    KillSequence();
    auto self = std::static_pointer_cast<ViewLottoCardsTransitionManagerNew>(shared_from_this());
    m_Sequence = Tweens::NewSequence();
    if (IsVevazEdede) {
        SetShown(VevazEdedeJackpotAmountLbl, true);
        ShowAmount();
        // The tween writes straight into m_currentAmount, and each update redraws the label from
        // it. The draw on completion leaves the label on the end value.
        m_Sequence->Append(Tweens::To(self, &m_currentAmount, VevazEdedeAmount, COUNT_UP_SECONDS)
                               ->OnUpdate(Engine::Bound(this, [this] { ShowAmount(); }))
                               ->OnComplete(Engine::Bound(this, [this] { ShowAmount(); })));
    }
    // With a container, the event comes after 2 + 1 = 3 s, or after 1.5 + 2 + 1 = 4.5 s when the
    // jackpot is counted up first.
    m_Sequence->AppendInterval(INTRO_HOLD_SECONDS);
    if (IntroContainer) m_Sequence->Append(Engine::Tweening::Fade(IntroContainer, 0, INTRO_FADE_SECONDS));
    m_Sequence->AppendCallback(Engine::Bound(this, [this] { SetShown(IntroContainer, false); }));
    // Raised last, after the container has been hidden, so nothing of the intro covers the card
    // when the main phase begins.
    m_Sequence->AppendCallback(Engine::Bound(this, [this] {
        Engine::Log::Info("[PP] - Requesting Progress Bar Show");
        Dispatch(OnRequestProgressBarShow, this);
    }));
    return m_Sequence;
}

std::shared_ptr<Sequence> ViewLottoCardsTransitionManagerNew::StartOutro() {
    KillSequence();
    if (IntroContainer) {
        // Alpha goes to 0 before the container is shown again, so it does not flash up ahead of
        // the fade.
        IntroContainer->SetAlpha(0);
        SetShown(IntroContainer, true);
    }
    SetShown(VevazEdedeJackpotAmountLbl, false);
    m_Sequence = Tweens::NewSequence();
    if (IntroContainer) m_Sequence->Append(Engine::Tweening::Fade(IntroContainer, 1, 0.5f));
    // Without a container the sequence is empty, but it is still returned for the caller to chain
    // to.
    return m_Sequence;
}

std::shared_ptr<Engine::Tweening::Tween> ViewLottoCardsTransitionManagerNew::ShowContestBanner() {
    SetShown(ContestBannerContainer, true);
    return Engine::Tweening::Scale(ContestBannerContainer, 1.0f, 0.5f)->SetEase(Ease::OutBack);
}

std::shared_ptr<Engine::Tweening::Tween> ViewLottoCardsTransitionManagerNew::HideContestBanner() {
    // Shrinks the banner to nothing but leaves its object active.
    return Engine::Tweening::Scale(ContestBannerContainer, 0.0f, 0.5f)->SetEase(Ease::InBack);
}

std::shared_ptr<Sequence> ViewLottoCardsTransitionManagerNew::ShowStepTwo() {
    m_lottoCardStep2FinalPos = LottoCardStep2->anchoredPosition();
    m_lottoCardStep2StartPos = {m_lottoCardStep2StartPos.x + STEP_TWO_OFFSET_X, m_lottoCardStep2StartPos.y};
    // The banner's resting place is read before it is moved, so call this while it is at rest.
    // With y at 100 and a height of 60 it starts from 160 and travels back to 100.
    const Engine::Vector2 bannerAt = Banner2->anchoredPosition();
    const Engine::Vector2 bannerStart{bannerAt.x, bannerAt.y + Banner2->sizeDelta().y};
    SetShown(LottoCardStep2, true);
    SetShown(Banner2, true);
    Banner2->SetAnchoredPosition(bannerStart);
    LottoCardStep2->SetAnchoredPosition(m_lottoCardStep2StartPos);
    auto sequence = Tweens::NewSequence();
    sequence->Insert(
        0, Engine::Tweening::MoveAnchored(Banner2, bannerAt, STEP_TWO_SECONDS)->SetEase(Ease::OutExpo));
    sequence->Insert(
        0, Engine::Tweening::MoveAnchored(LottoCardStep2, m_lottoCardStep2FinalPos, STEP_TWO_SECONDS)
               ->SetEase(Ease::OutExpo));
    // The first card is hidden only once both slides have ended, so it stays in view behind the
    // incoming one for 0.8 s.
    sequence->AppendCallback(Engine::Bound(this, [this] { SetShown(LottoCard, false); }));
    return sequence;
}

// Showing and hiding the ball scale the same objects in opposite directions, so both call this
// first. The message tween is stopped through its handle, the ball's through its target.
void ViewLottoCardsTransitionManagerNew::StopBallTweens() {
    if (m_PickMessageTween) m_PickMessageTween->Kill();
    m_PickMessageTween.reset();
    if (VevazEdedeBall) Tweens::Kill(VevazEdedeBall);
}

std::shared_ptr<Sequence> ViewLottoCardsTransitionManagerNew::ShowVevazEdedeBall() {
    StopBallTweens();
    SetShown(VevazEdedeBall, true);
    SetShown(PickNumberMessage, false);
    m_PickMessageTween = Engine::Tweening::Scale(PickNumberMessage, 0.0f, 0.25f)->SetEase(Ease::InBack);
    auto sequence = Tweens::NewSequence();
    // The ball starts 0.1 s in and reaches full size at 0.35 s.
    sequence->Insert(0.1f, Engine::Tweening::Scale(VevazEdedeBall, 1.0f, 0.25f)->SetEase(Ease::OutBack));
    sequence->AppendCallback(Engine::Bound(this, [this] { SetShown(PickNumberMessage, false); }));
    return sequence;
}

std::shared_ptr<Sequence> ViewLottoCardsTransitionManagerNew::HideVevazEdedeBall() {
    StopBallTweens();
    SetShown(PickNumberMessage, true);
    // The message is kept outside the returned sequence: the ball is gone at 0.25 s, while the
    // message starts growing at 0.8 s and is full size at 1.05 s.
    m_PickMessageTween =
        Engine::Tweening::Scale(PickNumberMessage, 1.0f, 0.25f)->SetEase(Ease::OutBack)->SetDelay(0.8f);
    auto sequence = Tweens::NewSequence();
    sequence->Insert(0, Engine::Tweening::Scale(VevazEdedeBall, 0.0f, 0.25f)->SetEase(Ease::InBack));
    sequence->AppendCallback(Engine::Bound(this, [this] { SetShown(VevazEdedeBall, false); }));
    return sequence;
}

void ViewLottoCardsTransitionManagerNew::DisposeSelf() {
    StopBallTweens();
    // Stopping the sequence before clearing the event keeps an unfinished intro from raising it
    // during disposal.
    KillSequence();
    OnRequestProgressBarShow.Clear();
    BaseTransitionManager::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
