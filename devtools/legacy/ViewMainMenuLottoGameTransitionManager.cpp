/*
 * Animates the lotto panel of the old main menu, with its bouncing balls and lights, through an
 * intro, an outro and two sideways swipes. Init records the rest poses and parks the parts for
 * either an intro or a swipe, so it comes before the other calls. Each animation calls
 * KillSequence, builds a new sequence, stores it in m_Sequence and returns it. The lights run
 * outside that sequence, guarded by their own flag, and keep going across swipes until StartOutro
 * stops them.
 */
#include "devtools/legacy/ViewMainMenuLottoGameTransitionManager.h"

#include <utility>

#include "devtools/legacy/MainMenuBallBounceElement.h"
#include "devtools/legacy/VevazEdedeMenuLightElement.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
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

// Each string is the layout's name for the part and has to stay as it is even if the member is
// renamed.
void LottoGameTransitionParts::DescribeFields(Engine::FieldTable<LottoGameTransitionParts>& f) {
    using P = LottoGameTransitionParts;
    f.Field("Logo", &P::Logo);
    f.Field("BadgeContainer", &P::BadgeContainer);
    f.Field("LightsContainer", &P::LightsContainer);
    f.Field("Title", &P::Title);
    f.Field("CashLeft", &P::CashLeft);
    f.Field("CashRight", &P::CashRight);
    f.Field("PlayBtn", &P::PlayBtn);
    f.Field("JackpotContainer", &P::JackpotContainer);
    f.Field("WelcomeContainer", &P::WelcomeContainer);
    f.Field("KenoGameBtn", &P::KenoGameBtn);
    f.Field("BottomBar", &P::BottomBar);
    f.Field("BG", &P::BG);
    f.Field("PPBalls", &P::PPBalls);
    f.Field("PPLights", &P::PPLights);
}

namespace {
void SetX(const std::shared_ptr<Engine::UI::RectTransform>& rect, float x) {
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}
void SetXAndScale(const std::shared_ptr<Engine::UI::RectTransform>& rect, float x, float scale) {
    SetX(rect, x);
    rect->SetLocalScale(Vector3(scale, scale, scale));
}
}  // namespace

// Expects the parts at their layout positions, since those become the rest poses. True parks the
// panel for StartIntro, false for SwipeIn.
void ViewMainMenuLottoGameTransitionManager::Init(bool isInitialScreen) {
    m_LogoStartPos = Logo->anchoredPosition();
    m_LogoEndPos = m_LogoStartPos + Vector2{0, LOGO_RAISE};
    Logo->SetAnchoredPosition(m_LogoEndPos);
    m_TitleStartPos = Title->anchoredPosition();
    m_TitleEndPos = m_TitleStartPos + Vector2{SWIPE_OUT_DISTANCE, 0};
    m_CashLeftStartPos = CashLeft->anchoredPosition();
    m_CashLeftEndPos = m_CashLeftStartPos + Vector2{SWIPE_OUT_DISTANCE, 0};
    m_CashRightStartPos = CashRight->anchoredPosition();
    // The two cash pieces get opposite signs so that they enter from opposite sides. With rest
    // positions of -200 and 200 they wait at 1800 and -1800.
    m_CashRightEndPos = m_CashRightStartPos + Vector2{-SWIPE_OUT_DISTANCE, 0};
    m_BadgeStartPos = BadgeContainer->anchoredPosition();
    m_BadgeEndPos = m_BadgeStartPos + Vector2{SWIPE_OUT_DISTANCE, 0};
    // Has to be read before the badge is scaled to zero below, as StartIntro restores this exact
    // scale.
    m_BadgeScale = BadgeContainer->localScale();
    m_BottomBarPosY = BottomBar->anchoredPosition().y;

    if (isInitialScreen) {
        CashLeft->SetAnchoredPosition(m_CashLeftEndPos);
        CashRight->SetAnchoredPosition(m_CashRightEndPos);
        for (const auto& rect : {Title, LightsContainer, JackpotContainer, WelcomeContainer})
            SetXAndScale(rect, 0, 0);
        BadgeContainer->SetAnchoredPosition(m_BadgeStartPos);
        BadgeContainer->SetLocalScale(Vector3::zero());
    } else {
        // On this path both cash pieces wait on the right at the same x, which is also where
        // SwipeOut leaves them, so they arrive with the rest of the panel.
        SetX(CashLeft, SWIPE_OUT_DISTANCE);
        SetX(CashRight, SWIPE_OUT_DISTANCE);
        for (const auto& rect : {Title, LightsContainer, JackpotContainer, WelcomeContainer})
            SetXAndScale(rect, SWIPE_OUT_DISTANCE, 1);
        BadgeContainer->SetAnchoredPosition(m_BadgeEndPos);
        BadgeContainer->SetLocalScale(m_BadgeScale);
    }
    PlayBtn->SetLocalScale(Vector3::zero());
    KenoGameBtn->SetLocalScale(Vector3::zero());
    BG->SetEnabled(true);
    auto color = BG->color();
    // The background starts transparent on both paths. StartIntro fades it in, but the swipes do
    // not touch its alpha, so on a panel switch the caller has to set it.
    color.a = 0;
    BG->SetColor(color);
    for (const auto& ball : PPBalls)
        ball->Init(isInitialScreen, true);
    // Shuffles the balls so their staggered entries, which go by index, come in a random order.
    // With three balls, i = 0 swaps with one of 0 to 2, i = 1 with 1 or 2, and the last stays put.
    // This relies on Range leaving out its upper bound, as an index equal to the size would be out
    // of range.
    for (size_t i = 0; i < PPBalls.size(); ++i)
        std::swap(PPBalls[i], PPBalls[static_cast<size_t>(Engine::Random::Range(
                                  static_cast<int32_t>(i), static_cast<int32_t>(PPBalls.size())))]);
}

// Both StartIntro and SwipeIn call this, and the flag keeps lights that are already running from
// being started twice.
void ViewMainMenuLottoGameTransitionManager::StartLights() {
    if (m_IsAnimatingLights) return;
    m_IsAnimatingLights = true;
    // Even-numbered lights get 0.25 and odd ones 0, so neighbours in the list do not start with
    // the same value.
    for (size_t i = 0; i < PPLights.size(); ++i)
        PPLights[i]->PlayIn(i % 2 == 0 ? 0.25f : 0.0f);
}

// Grows the title, containers and buttons where they stand without moving them sideways, so it
// needs the poses from Init(true) or StartOutro.
std::shared_ptr<T::Sequence> ViewMainMenuLottoGameTransitionManager::StartIntro() {
    KillSequence();
    auto s = Tweens::NewSequence();
    s->Insert(0.5f, T::Fade(BG, 1, 0.5f));
    s->Insert(0.5f, T::MoveAnchored(Logo, m_LogoStartPos, 0.5f)->SetEase(Ease::OutQuad));
    s->Insert(0.5f, T::Scale(LightsContainer, 1, 0.4f)->SetEase(Ease::OutQuad));
    s->Insert(0.5f, T::MoveAnchored(CashLeft, m_CashLeftStartPos, SWIPE_SPEED));
    s->Insert(0.5f, T::MoveAnchored(CashRight, m_CashRightStartPos, SWIPE_SPEED));
    s->Insert(0.9f, T::Scale(Title, 1, 0.4f)->SetEase(Ease::OutBack));
    s->Insert(1.0f, T::Scale(JackpotContainer, 1, 0.4f)->SetEase(Ease::OutBack));
    s->Insert(1.1f, T::Scale(WelcomeContainer, 1, 0.4f)->SetEase(Ease::OutBack));
    s->Insert(1.1f, T::Scale(BadgeContainer, m_BadgeScale, 0.5f)->SetEase(Ease::OutQuad));
    s->Insert(1.5f, T::Scale(KenoGameBtn, 1, 0.4f)->SetEase(Ease::OutBack));
    s->Insert(2.0f, T::Scale(PlayBtn, 1, 0.4f)->SetEase(Ease::OutBack));
    // Balls follow at 0.15 s intervals, the fifth (i = 4) at 1.0 + 0.6 = 1.6 s. More balls
    // therefore make the returned sequence longer.
    for (size_t i = 0; i < PPBalls.size(); ++i)
        s->Insert(1.0f + 0.15f * static_cast<float>(i), PPBalls[i]->BallPlayIn());
    m_Sequence = s;
    StartLights();
    return s;
}

// Returns the panel's own parts to the poses of Init(true), so StartIntro can run again
// afterwards.
std::shared_ptr<T::Sequence> ViewMainMenuLottoGameTransitionManager::StartOutro() {
    KillSequence();
    auto s = Tweens::NewSequence();
    for (size_t i = 0; i < PPBalls.size(); ++i)
        s->Insert(0.15f * static_cast<float>(i), PPBalls[i]->BallPlayOut());
    s->Insert(0.1f, T::MoveAnchored(Logo, m_LogoEndPos, 0.5f)->SetEase(Ease::InQuad));
    for (const auto& rect : {JackpotContainer, WelcomeContainer, BadgeContainer, PlayBtn, KenoGameBtn})
        s->Insert(0.1f, T::Scale(rect, 0, 0.4f)->SetEase(Ease::InBack));
    s->Insert(0.2f, T::MoveAnchored(CashLeft, m_CashLeftEndPos, SWIPE_SPEED)->SetEase(Ease::InQuad));
    s->Insert(0.2f, T::MoveAnchored(CashRight, m_CashRightEndPos, SWIPE_SPEED));
    s->Insert(0.2f, T::Scale(Title, 0, 0.4f)->SetEase(Ease::InBack));
    s->Insert(0.3f, T::Scale(LightsContainer, 0, 0.4f)->SetEase(Ease::InQuad));
    // Starts last of the fixed entries and ends at 0.8 s, so the background is still partly
    // visible while the other parts shrink.
    s->Insert(0.4f, T::Fade(BG, 0, 0.4f));
    m_Sequence = s;
    for (const auto& light : PPLights)
        light->PlayOut();
    // Without this reset the next StartLights would return early and the lights would stay off.
    m_IsAnimatingLights = false;
    return s;
}

std::shared_ptr<T::Sequence> ViewMainMenuLottoGameTransitionManager::SwipeIn() {
    Engine::Log::Info("LottoGameTransitionManager - SwipeIn");
    KillSequence();
    // SwipeOut carried the button away at full scale. It is brought back unseen so that it can pop
    // up in place at 0.5 s.
    SetXAndScale(PlayBtn, 0, 0);
    auto s = Tweens::NewSequence();
    s->Insert(0, T::MoveAnchored(Logo, m_LogoStartPos, 0.5f)->SetEase(Ease::OutQuad));
    // These four rest at x 0, the value Init(true) gives them. The badge and cash pieces below
    // have rest positions of their own and use the recorded ones.
    for (const auto& rect : {Title, LightsContainer, JackpotContainer, WelcomeContainer})
        s->Insert(0, T::MoveAnchoredX(rect, 0, SWIPE_SPEED));
    s->Insert(0, T::MoveAnchored(BadgeContainer, m_BadgeStartPos, SWIPE_SPEED));
    s->Insert(0, T::MoveAnchored(CashLeft, m_CashLeftStartPos, SWIPE_SPEED));
    s->Insert(0, T::MoveAnchored(CashRight, m_CashRightStartPos, SWIPE_SPEED));
    s->Insert(0.25f, T::Scale(KenoGameBtn, 1, 0.5f)->SetEase(Ease::OutBack));
    s->Insert(0.5f, T::Scale(PlayBtn, 1, 0.5f)->SetEase(Ease::OutBack));
    for (size_t i = 0; i < PPBalls.size(); ++i)
        s->Insert(0.05f * static_cast<float>(i), PPBalls[i]->SwipeIn());
    m_Sequence = s;
    StartLights();
    return s;
}

// Leaves the lights running and their flag set, so the StartLights call in a later SwipeIn does
// nothing.
std::shared_ptr<T::Sequence> ViewMainMenuLottoGameTransitionManager::SwipeOut() {
    Engine::Log::Info("LottoGameTransitionManager - SwipeOut");
    KillSequence();
    auto s = Tweens::NewSequence();
    s->Insert(0, T::MoveAnchored(Logo, m_LogoEndPos, 0.5f)->SetEase(Ease::OutQuad));
    for (const auto& rect : {Title, LightsContainer, JackpotContainer, WelcomeContainer, BadgeContainer,
                             CashLeft, CashRight, PlayBtn})
        s->Insert(0, T::MoveAnchoredX(rect, SWIPE_OUT_DISTANCE, SWIPE_SPEED));
    // The game button shrinks where it stands instead of travelling with the panel, which is why
    // SwipeIn only has to scale it back up.
    s->Insert(0.2f, T::Scale(KenoGameBtn, 0, 0.5f)->SetEase(Ease::InBack));
    for (size_t i = 0; i < PPBalls.size(); ++i)
        s->Insert(0.05f * static_cast<float>(i), PPBalls[i]->SwipeOut());
    m_Sequence = s;
    return s;
}

void ViewMainMenuLottoGameTransitionManager::DisposeSelf() {
    // The sequence holds tweens made by the balls, so it is ended before the lists are emptied.
    KillSequence();
    PPBalls.clear();
    PPLights.clear();
    BaseTransitionManager::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
