/*
 * Animates the countdown screen between two recorded states. Init takes the laid-out positions as
 * the start state, shifts the parts off screen and records that as the end state; PlayIn moves
 * toward the start positions and PlayOut back to the end ones. Init must run first, since both
 * plays index the position lists it fills. The element lists must keep their size and order
 * afterwards.
 */
#include "results/livedraw/ViewPreLiveDrawingTransitionManager.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rewards/util/AspectRatioUtil.h"

namespace Vexlo::Lotto::UI {

namespace T = Engine::Tweening;
using Engine::Vector2;
using Engine::Tweening::Sequence;

namespace {
// Records where the rectangle sits as its start, moves it by the offset and records that as its end.
void Park(const std::shared_ptr<Engine::UI::RectTransform>& rect, Vector2 by, Vector2& start, Vector2& end) {
    // A null rectangle leaves start and end untouched. Offsets are added as they are, so a part at
    // x 100 moved by -1500 ends at -1400.
    if (!rect) return;
    start = rect->anchoredPosition();
    end = {start.x + by.x, start.y + by.y};
    rect->SetAnchoredPosition(end);
}
void Park(const std::vector<std::shared_ptr<Engine::UI::RectTransform>>& rects, float down,
          std::vector<Vector2>& starts, std::vector<Vector2>& ends) {
    starts.clear();
    ends.clear();
    for (const auto& rect : rects) {
        // A null rectangle still adds a pair of default positions. That keeps index i the same in
        // rects, starts and ends, which the plays rely on.
        Vector2 start, end;
        Park(rect, {0, -down}, start, end);
        starts.push_back(start);
        ends.push_back(end);
    }
}
void Move(const std::shared_ptr<Sequence>& sequence, float at,
          const std::shared_ptr<Engine::UI::RectTransform>& rect, Vector2 to, float duration) {
    if (rect) sequence->Insert(at, T::MoveAnchored(rect, to, duration));
}
}  // namespace

// Reads the current positions as the resting ones, so the parts must still be where the layout put
// them when this is called.
void ViewPreLiveDrawingTransitionManager::Init(bool isCash) {
    const auto scale = AspectRatioUtil::GetFullScale();
    for (const auto& rect : {Visuals, HeaderVisuals, FooterVisuals})
        if (rect) rect->SetLocalScale(scale);
    Park(HeaderVisuals, {0, HEADER_HEIGHT}, m_HeaderStartPos, m_HeaderEndPos);
    Park(FooterVisuals, {0, -FOOTER_HEIGHT}, m_FooterStartPos, m_FooterEndPos);
    Park(TimerContainer, {-OFF_SCREEN_POS, 0}, m_TimerStartPos, m_TimerEndPos);
    Park(KeepPlayingContainer, {OFF_SCREEN_POS, 0}, m_KeepPlayingStartPos, m_KeepPlayingEndPos);
    Park(CardElements, ELEMENT_HEIGHT, m_CardStartPos, m_CardEndPos);
    // Scale and alpha need no recorded state: the badge always goes between 0 and 1, and so does
    // the background's alpha.
    if (ORContainer) ORContainer->SetLocalScale({0, 0, 0});
    if (Background) {
        auto color = Background->color();
        color.a = 0;
        Background->SetColor(color);
    }
    for (const auto& e : CashElements)
        if (e) e->sceneObject()->SetActive(isCash);
    for (const auto& e : TokenElements)
        if (e) e->sceneObject()->SetActive(!isCash);
    // Only the shown kind is parked and animated; the other kind's elements keep their layout
    // positions and stay inactive.
    m_ActiveElements = isCash ? CashElements : TokenElements;
    Park(m_ActiveElements, ELEMENT_HEIGHT, m_ActiveElementStartPos, m_ActiveElementEndPos);
}

std::shared_ptr<Sequence> ViewPreLiveDrawingTransitionManager::PlayIn() {
    KillSequence();
    m_Sequence = T::Tweens::NewSequence();
    if (Background) m_Sequence->Insert(0, T::Fade(Background, 1, 0.5f));
    Move(m_Sequence, 0.5f, HeaderVisuals, m_HeaderStartPos, 0.5f);
    Move(m_Sequence, 0.5f, FooterVisuals, m_FooterStartPos, 0.5f);
    Move(m_Sequence, 0.75f, TimerContainer, m_TimerStartPos, 0.5f);
    Move(m_Sequence, 0.75f, KeepPlayingContainer, m_KeepPlayingStartPos, 0.5f);
    // OutBack overshoots its target before settling, so the badge briefly grows past full size;
    // this is the pop.
    if (ORContainer) m_Sequence->Insert(1.0f, T::Scale(ORContainer, 1.0f, 0.5f)->SetEase(T::Ease::OutBack));
    // The delay uses i, so a null element leaves a gap in the stagger instead of closing it up.
    for (size_t i = 0; i < m_ActiveElements.size(); ++i)
        if (m_ActiveElements[i])
            m_Sequence->Insert(1.0f + 0.1f * static_cast<float>(i),
                               T::MoveAnchored(m_ActiveElements[i], m_ActiveElementStartPos[i], 0.5f)
                                   ->SetEase(T::Ease::OutBack));
    // Cards start 0.2 s apart: the third has i = 2, starts at 1.25 + 0.4 = 1.65 and arrives at
    // 2.15.
    for (size_t i = 0; i < CardElements.size(); ++i)
        if (CardElements[i])
            m_Sequence->Insert(
                1.25f + 0.2f * static_cast<float>(i),
                T::MoveAnchored(CardElements[i], m_CardStartPos[i], 0.5f)->SetEase(T::Ease::OutBack));
    return m_Sequence;
}

// Ends in the state Init set up, with the parts at their end positions and the badge and
// background at 0, so PlayIn can follow again without another Init.
std::shared_ptr<Sequence> ViewPreLiveDrawingTransitionManager::PlayOut() {
    KillSequence();
    m_Sequence = T::Tweens::NewSequence();
    if (Background) m_Sequence->Insert(0, T::Fade(Background, 0, 0.5f));
    Move(m_Sequence, 0, HeaderVisuals, m_HeaderEndPos, 0.5f);
    Move(m_Sequence, 0, TimerContainer, m_TimerEndPos, 0.5f);
    Move(m_Sequence, 0, KeepPlayingContainer, m_KeepPlayingEndPos, 0.5f);
    if (ORContainer) m_Sequence->Insert(0, T::Scale(ORContainer, 0.0f, 0.5f)->SetEase(T::Ease::InBack));
    // InBack pulls slightly the other way before leaving, mirroring the OutBack entrance. The
    // stagger is 0.05 s, half that of the entrance for these elements.
    for (size_t i = 0; i < m_ActiveElements.size(); ++i)
        if (m_ActiveElements[i])
            m_Sequence->Insert(0.05f * static_cast<float>(i),
                               T::MoveAnchored(m_ActiveElements[i], m_ActiveElementEndPos[i], 0.4f)
                                   ->SetEase(T::Ease::InBack));
    for (size_t i = 0; i < CardElements.size(); ++i)
        if (CardElements[i])
            m_Sequence->Insert(
                0.05f * static_cast<float>(i),
                T::MoveAnchored(CardElements[i], m_CardEndPos[i], 0.4f)->SetEase(T::Ease::InBack));
    // The footer leaves last to start, from 0.25 to 0.75. With up to eight entries in each element
    // list nothing outlasts it, as the eighth runs from 0.35 to 0.75; a ninth would end at 0.8.
    Move(m_Sequence, 0.25f, FooterVisuals, m_FooterEndPos, 0.5f);
    return m_Sequence;
}

void ViewPreLiveDrawingTransitionManager::DisposeSelf() {
    // The sequence's tweens work on the rectangles and the image, so it is killed before the
    // references to them are dropped.
    KillSequence();
    CardElements.clear();
    TokenElements.clear();
    CashElements.clear();
    m_ActiveElements.clear();
    Background.reset();
    Visuals.reset();
    HeaderVisuals.reset();
    FooterVisuals.reset();
    TimerContainer.reset();
    ORContainer.reset();
    KeepPlayingContainer.reset();
    BaseTransitionManager::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
