/*
 * Moves the keno panel of the old main menu on and off screen by building timed tween sequences.
 * Init reads the rest poses from the layout, works out the matching away poses and puts the parts
 * in their starting state. The four animation methods tween between those recorded poses, so Init
 * has to run before them. StartIntro and StartOutro slide the layers vertically and scale other
 * parts, while SwipeIn and SwipeOut shift the panel sideways. Each of the four calls KillSequence
 * first, keeps the new sequence in m_Sequence and also returns it to the caller.
 */
#include "devtools/legacy/ViewMainMenuKenoGameTransitionManager.h"

#include "devtools/legacy/MainMenuKenoCard.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::UI {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
namespace T = Engine::Tweening;

// The strings are the layout's names for the parts, so renaming a member must leave its string
// alone, and a part added to the struct needs its own entry here.
void KenoGameTransitionParts::DescribeFields(Engine::FieldTable<KenoGameTransitionParts>& f) {
    using P = KenoGameTransitionParts;
    f.Field("Logo", &P::Logo);
    f.Field("BackContainer", &P::BackContainer);
    f.Field("TopEffectsContainer", &P::TopEffectsContainer);
    f.Field("BadgeContainer", &P::BadgeContainer);
    f.Field("TimerContainer", &P::TimerContainer);
    f.Field("WelcomeContainer", &P::WelcomeContainer);
    f.Field("PlayBtn", &P::PlayBtn);
    f.Field("LottoGameBtn", &P::LottoGameBtn);
    f.Field("Popup", &P::Popup);
    f.Field("LiveDrawMessage", &P::LiveDrawMessage);
    f.Field("BottomBar", &P::BottomBar);
    f.Field("CardLayers", &P::CardLayers);
    f.Field("TopTokens", &P::TopTokens);
    f.Field("TokenLayers", &P::TokenLayers);
    f.Field("CashLayers", &P::CashLayers);
    f.Field("BG", &P::BG);
    f.Field("PrimaryKenoCard", &P::PrimaryKenoCard);
}

namespace {
void SetX(const std::shared_ptr<Engine::UI::RectTransform>& rect, float x) {
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}
void SetScale(const std::shared_ptr<Engine::UI::RectTransform>& rect, float scale) {
    rect->SetLocalScale(Vector3(scale, scale, scale));
}
// Reads the whole colour and writes it back so that the image's tint survives the alpha change.
void SetAlpha(const std::shared_ptr<Engine::UI::Image>& image, float alpha) {
    auto color = image->color();
    color.a = alpha;
    image->SetColor(color);
}
}  // namespace

// Takes whatever poses it finds on entry as the rest poses, so it must run while the parts still
// stand where the layout put them. With isInitialScreen true it prepares for StartIntro: parts are
// lowered or scaled to nothing but stay in line horizontally. With false it prepares for SwipeIn:
// the containers wait off to the right while the card and active layers keep their rest poses.
void ViewMainMenuKenoGameTransitionManager::Init(bool isInitialScreen, bool isCash) {
    m_IsCash = isCash;
    m_CardLayerStartPos.clear();
    m_CardLayerEndPos.clear();
    m_CardLayerStartRot.clear();
    m_CardLayerEndRot.clear();
    for (const auto& layer : CardLayers) {
        m_CardLayerStartPos.push_back(layer->anchoredPosition());
        m_CardLayerStartRot.push_back(layer->localEulerAngles());
        // Away is straight down: a layer resting at y 120 gets the end y 120 - 1000 = -880, with x
        // unchanged.
        m_CardLayerEndPos.push_back(layer->anchoredPosition() + Vector2{0, -TRANSITION_HEIGHT});
        m_CardLayerEndRot.push_back(Vector3::zero());
    }
    for (const auto& layer : CashLayers)
        layer->sceneObject()->SetActive(isCash);
    for (const auto& layer : TokenLayers)
        layer->sceneObject()->SetActive(!isCash);
    m_LayerStartPos.clear();
    m_LayerEndPos.clear();
    // Only the active set is recorded, so these two lists share indices with ActiveLayers().
    // m_IsCash must not change afterwards without recording again, or positions would be paired
    // with the wrong layers.
    for (const auto& layer : ActiveLayers()) {
        m_LayerStartPos.push_back(layer->anchoredPosition());
        m_LayerEndPos.push_back(layer->anchoredPosition() + Vector2{0, -TRANSITION_HEIGHT});
    }
    m_LogoStartPos = Logo->anchoredPosition();
    m_LogoEndPos = m_LogoStartPos + Vector2{0, LOGO_RAISE};
    // Raised on both paths, because StartIntro and SwipeIn both bring the logo down. The rest
    // position has to be read before this move.
    Logo->SetAnchoredPosition(m_LogoEndPos);
    const Vector2 right{SWIPE_OUT_DISTANCE, 0};
    m_BadgeStartPos = BadgeContainer->anchoredPosition();
    m_BadgeEndPos = m_BadgeStartPos + right;
    m_MessageStartPos = LiveDrawMessage->anchoredPosition();
    m_MessageEndPos = m_MessageStartPos + right;
    m_TimerStartPos = TimerContainer->anchoredPosition();
    m_TimerEndPos = m_TimerStartPos + right;
    // Read before the branch below scales the badge to zero. StartIntro grows the badge back to
    // this value, which need not be 1.
    m_BadgeScale = BadgeContainer->localScale();
    m_MessageScale = LiveDrawMessage->localScale();
    m_BottomBarEndPosY = BottomBar->anchoredPosition().y;

    const auto& layers = ActiveLayers();
    if (isInitialScreen) {
        for (size_t i = 0; i < CardLayers.size(); ++i) {
            CardLayers[i]->SetAnchoredPosition(m_CardLayerEndPos[i]);
            CardLayers[i]->SetLocalEulerAngles(Vector3::zero());
        }
        for (size_t i = 0; i < layers.size(); ++i)
            layers[i]->SetAnchoredPosition(m_LayerEndPos[i]);
        for (const auto& rect : {BadgeContainer, TimerContainer, WelcomeContainer, LiveDrawMessage})
            SetScale(rect, 0);
        for (const auto& token : TopTokens)
            SetScale(token, 0);
        for (const auto& rect : {BackContainer, TopEffectsContainer, WelcomeContainer})
            SetX(rect, 0);
        SetAlpha(BG, 1);
    } else {
        // These three are offset from their own rest x, while the containers below go to an
        // absolute x. A badge resting at x 300 waits at 2300, a container at exactly 2000.
        BadgeContainer->SetAnchoredPosition(m_BadgeEndPos);
        BadgeContainer->SetLocalScale(m_BadgeScale);
        LiveDrawMessage->SetAnchoredPosition(m_MessageEndPos);
        LiveDrawMessage->SetLocalScale(m_MessageScale);
        TimerContainer->SetAnchoredPosition(m_TimerEndPos);
        for (const auto& token : TopTokens)
            SetScale(token, 1);
        SetScale(TimerContainer, 1);
        SetScale(WelcomeContainer, 1);
        for (const auto& rect : {BackContainer, TopEffectsContainer, WelcomeContainer})
            SetX(rect, SWIPE_OUT_DISTANCE);
        SetAlpha(BG, 0);
    }
    // Runs after both branches, so these three start invisible either way and StartIntro or
    // SwipeIn pops them up.
    SetScale(PlayBtn, 0);
    SetScale(LottoGameBtn, 0);
    SetScale(LiveDrawMessage, 0);
}

// Starts from the poses left by Init(true, ...) or StartOutro. It does not change the containers'
// x, so a panel parked on the right has to come back through SwipeIn instead. The entries overlap:
// active layers rise first, then the cards, with the buttons growing meanwhile.
std::shared_ptr<T::Sequence> ViewMainMenuKenoGameTransitionManager::StartIntro() {
    KillSequence();
    auto s = Tweens::NewSequence();
    const auto& layers = ActiveLayers();
    for (size_t i = 0; i < layers.size(); ++i)
        s->Insert(0.5f + 0.15f * static_cast<float>(i),
                  T::MoveAnchored(layers[i], m_LayerStartPos[i], 0.5f)->SetEase(Ease::OutBack));
    for (size_t i = 0; i < CardLayers.size(); ++i) {
        const float step = 0.175f * static_cast<float>(i);
        // Each card starts 0.175 s after the one before, and its turn begins 0.15 s after its
        // rise. The third card (i = 2) rises at 1.5 + 0.35 = 1.85 and turns from 2.0 to 2.5, which
        // is when the shimmer below fires.
        s->Insert(1.5f + step,
                  T::MoveAnchored(CardLayers[i], m_CardLayerStartPos[i], 0.5f)->SetEase(Ease::OutBack));
        s->Insert(1.65f + step,
                  T::RotateLocal(CardLayers[i], m_CardLayerStartRot[i], 0.5f)->SetEase(Ease::OutBack));
    }
    for (const auto& token : TopTokens)
        s->Insert(1.75f, T::Scale(token, 1, 0.5f)->SetEase(Ease::OutBack));
    s->Insert(0.5f, T::MoveAnchored(Logo, m_LogoStartPos, 0.5f)->SetEase(Ease::OutQuad));
    s->Insert(1.1f, T::Scale(BadgeContainer, m_BadgeScale, 0.5f)->SetEase(Ease::OutBack));
    s->Insert(1.3f, T::Scale(TimerContainer, 1, 0.5f)->SetEase(Ease::OutBack));
    s->Insert(1.75f, T::Scale(LottoGameBtn, 1, 0.4f)->SetEase(Ease::OutBack));
    s->Insert(1.1f, T::Scale(WelcomeContainer, 1, 0.4f)->SetEase(Ease::OutBack));
    s->Insert(2.0f, T::Scale(PlayBtn, 1, 0.4f)->SetEase(Ease::OutBack));
    s->Insert(2.0f, T::Scale(LiveDrawMessage, 1, 0.4f)->SetEase(Ease::OutBack));
    // The card is optional, and the check happens when the callback runs rather than when the
    // sequence is built.
    s->InsertCallback(2.5f, Engine::Bound(this, [this] {
                          if (PrimaryKenoCard) PrimaryKenoCard->TriggerShimmer(0);
                      }));
    m_Sequence = s;
    return s;
}

// Ends in the same poses that Init(true, ...) sets up, so StartIntro can follow it without another
// Init.
std::shared_ptr<T::Sequence> ViewMainMenuKenoGameTransitionManager::StartOutro() {
    KillSequence();
    auto s = Tweens::NewSequence();
    struct Move {
        std::shared_ptr<Engine::UI::RectTransform> rect;
        Vector2 to;
        // Null for layers that only move. Otherwise it points into m_CardLayerEndRot, which must
        // not be resized while the list of moves is in use.
        const Vector3* rotation;
    };
    std::vector<Move> moves;
    const auto& layers = ActiveLayers();
    for (size_t i = 0; i < layers.size(); ++i)
        moves.push_back({layers[i], m_LayerEndPos[i], nullptr});
    for (size_t i = 0; i < CardLayers.size(); ++i)
        moves.push_back({CardLayers[i], m_CardLayerEndPos[i], &m_CardLayerEndRot[i]});
    for (size_t n = 0; n < moves.size(); ++n) {
        // Walks the list backwards, so the last card leaves first and the first active layer
        // leaves last. With two layers and three cards, n = 0 picks entry 4 (the last card) at 0.1
        // s and n = 4 picks entry 0 at 0.1 + 0.2 = 0.3 s.
        const Move& move = moves[moves.size() - 1 - n];
        const float at = 0.1f + 0.05f * static_cast<float>(n);
        s->Insert(at, T::MoveAnchored(move.rect, move.to, 0.5f)->SetEase(Ease::InBack));
        if (move.rotation)
            s->Insert(at, T::RotateLocal(move.rect, *move.rotation, 0.5f)->SetEase(Ease::InBack));
    }
    for (const auto& token : TopTokens)
        s->Insert(0.1f, T::Scale(token, 0, 0.4f)->SetEase(Ease::InBack));
    s->Insert(0.1f, T::MoveAnchored(Logo, m_LogoEndPos, 0.5f)->SetEase(Ease::InQuad));
    for (const auto& rect :
         {BadgeContainer, TimerContainer, PlayBtn, LiveDrawMessage, WelcomeContainer, LottoGameBtn})
        s->Insert(0.1f, T::Scale(rect, 0, 0.4f)->SetEase(Ease::InBack));
    m_Sequence = s;
    return s;
}

std::shared_ptr<T::Sequence> ViewMainMenuKenoGameTransitionManager::SwipeOut() {
    Engine::Log::Info("KenoGameTransitionManager - SwipeOut");
    KillSequence();
    auto s = Tweens::NewSequence();
    s->Insert(0, T::MoveAnchored(Logo, m_LogoEndPos, 0.5f)->SetEase(Ease::OutQuad));
    // The target is an absolute x, so badge, timer and message can end at a different x than
    // Init(false, ...) gives them. SwipeIn copes with both, as it heads for fixed or recorded
    // positions and not back by a distance.
    for (const auto& rect : {BackContainer, TopEffectsContainer, BadgeContainer, TimerContainer, PlayBtn,
                             LiveDrawMessage, WelcomeContainer})
        s->Insert(0, T::MoveAnchoredX(rect, SWIPE_OUT_DISTANCE, SWIPE_SPEED));
    s->Insert(0.2f, T::Scale(LottoGameBtn, 0, 0.5f)->SetEase(Ease::InBack));
    m_Sequence = s;
    return s;
}

std::shared_ptr<T::Sequence> ViewMainMenuKenoGameTransitionManager::SwipeIn() {
    Engine::Log::Info("KenoGameTransitionManager - SwipeIn");
    KillSequence();
    // SwipeOut leaves these two at full scale far to the right. They are put back at x 0 while
    // invisible so that they grow in place once the panel has nearly arrived, instead of sliding
    // in with it.
    for (const auto& rect : {PlayBtn, LiveDrawMessage}) {
        SetScale(rect, 0);
        SetX(rect, 0);
    }
    auto s = Tweens::NewSequence();
    s->Insert(0, T::MoveAnchored(Logo, m_LogoStartPos, 0.5f)->SetEase(Ease::OutQuad));
    s->Insert(0, T::MoveAnchoredX(BackContainer, 0, SWIPE_SPEED));
    s->Insert(0, T::MoveAnchoredX(TopEffectsContainer, 0, SWIPE_SPEED));
    // Badge and timer return to their recorded positions because their rest x may differ from 0,
    // the x the containers return to.
    s->Insert(0, T::MoveAnchored(BadgeContainer, m_BadgeStartPos, SWIPE_SPEED));
    s->Insert(0, T::MoveAnchored(TimerContainer, m_TimerStartPos, SWIPE_SPEED));
    s->Insert(0.5f, T::Scale(PlayBtn, 1, 0.5f)->SetEase(Ease::OutBack));
    s->Insert(0.5f, T::Scale(LiveDrawMessage, 1, 0.5f)->SetEase(Ease::OutBack));
    s->Insert(0, T::MoveAnchoredX(WelcomeContainer, 0, SWIPE_SPEED));
    s->Insert(0.25f, T::Scale(LottoGameBtn, 1, 0.5f)->SetEase(Ease::OutBack));
    s->InsertCallback(1.0f, Engine::Bound(this, [this] {
                          if (PrimaryKenoCard) PrimaryKenoCard->TriggerShimmer(0);
                      }));
    m_Sequence = s;
    return s;
}

// Ends the running animation before the base class tears down.
void ViewMainMenuKenoGameTransitionManager::DisposeSelf() {
    KillSequence();
    BaseTransitionManager::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
