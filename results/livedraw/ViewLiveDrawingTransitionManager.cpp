/*
 * Slides the footer pieces and fills the banners of the live drawing screen. Init picks the cash
 * or token pieces, records where they stand as their raised positions and lowers them by
 * FOOTER_HEIGHT; PlayIn and PlayOut then move them between the two recorded positions. Init
 * therefore has to run before either play. Both plays share m_Sequence, so starting one ends the
 * other.
 */
#include "results/livedraw/ViewLiveDrawingTransitionManager.h"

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
using Engine::Tweening::Sequence;

// Expects the active pieces to stand where the layout put them, because the position read here
// becomes the target of PlayIn.
void ViewLiveDrawingTransitionManager::Init(bool isCash) {
    const auto scale = AspectRatioUtil::GetFullScale();
    for (const auto& rect : {Visuals, FooterVisuals})
        if (rect) rect->SetLocalScale(scale);
    for (const auto& banner : {BannerAbove, BannerMid, BannerBehind})
        if (banner) banner->SetFillAmount(0);
    m_ActiveFooter = isCash ? CashFooter : TokenFooter;
    m_InactiveFooter = isCash ? TokenFooter : CashFooter;
    m_ActiveFooterStartPos.clear();
    m_ActiveFooterEndPos.clear();
    for (const auto& piece : m_ActiveFooter) {
        // A null piece records no position, so the position lists can be shorter than
        // m_ActiveFooter. A piece at y 40 gets start 40 and end -260.
        if (!piece) continue;
        piece->sceneObject()->SetActive(true);
        const auto start = piece->anchoredPosition();
        const Engine::Vector2 end{start.x, start.y - FOOTER_HEIGHT};
        piece->SetAnchoredPosition(end);
        m_ActiveFooterStartPos.push_back(start);
        m_ActiveFooterEndPos.push_back(end);
    }
    for (const auto& piece : m_InactiveFooter)
        if (piece) piece->sceneObject()->SetActive(false);
}

std::shared_ptr<Sequence> ViewLiveDrawingTransitionManager::PlayIn() {
    KillSequence();
    m_Sequence = T::Tweens::NewSequence();
    // Counts the non-null pieces in the order Init recorded them, which makes it the right index
    // into the position lists; i would drift after a null piece. It also keeps the stagger free of
    // gaps.
    size_t placed = 0;
    for (size_t i = 0; i < m_ActiveFooter.size(); ++i) {
        if (!m_ActiveFooter[i]) continue;
        m_Sequence->Insert(0.5f + 0.1f * static_cast<float>(placed),
                           T::MoveAnchored(m_ActiveFooter[i], m_ActiveFooterStartPos[placed], 0.5f));
        ++placed;
    }
    // When the last footer piece has arrived.
    const float b = placed == 0 ? 0.5f : 0.5f + 0.1f * static_cast<float>(placed - 1) + 0.5f;
    // With three pieces b is 0.5 + 0.2 + 0.5 = 1.2, so the banners fill back to back: 1.2 to 1.7,
    // 1.7 to 1.95, then 1.95 to 2.45.
    if (BannerAbove) m_Sequence->Insert(b, T::Fill(BannerAbove, 1, 0.5f)->SetEase(T::Ease::InQuad));
    if (BannerMid) m_Sequence->Insert(b + 0.5f, T::Fill(BannerMid, 1, 0.25f)->SetEase(T::Ease::Linear));
    if (BannerBehind)
        m_Sequence->Insert(b + 0.75f, T::Fill(BannerBehind, 1, 0.5f)->SetEase(T::Ease::OutQuad));
    return m_Sequence;
}

std::shared_ptr<Sequence> ViewLiveDrawingTransitionManager::PlayOut() {
    KillSequence();
    m_Sequence = T::Tweens::NewSequence();
    // The banners empty in the reverse order of PlayIn and in half the time, ending at 0.625. The
    // footer starts at 0.5, so it overlaps the last banner.
    if (BannerBehind) m_Sequence->Insert(0, T::Fill(BannerBehind, 0, 0.25f)->SetEase(T::Ease::InQuad));
    if (BannerMid) m_Sequence->Insert(0.25f, T::Fill(BannerMid, 0, 0.125f)->SetEase(T::Ease::Linear));
    if (BannerAbove) m_Sequence->Insert(0.375f, T::Fill(BannerAbove, 0, 0.25f)->SetEase(T::Ease::OutQuad));
    size_t placed = 0;
    for (size_t i = 0; i < m_ActiveFooter.size(); ++i) {
        if (!m_ActiveFooter[i]) continue;
        m_Sequence->Insert(0.5f + 0.05f * static_cast<float>(placed),
                           T::MoveAnchored(m_ActiveFooter[i], m_ActiveFooterEndPos[placed], 0.5f));
        ++placed;
    }
    return m_Sequence;
}

void ViewLiveDrawingTransitionManager::DisposeSelf() {
    KillSequence();
    m_ActiveFooter.clear();
    m_InactiveFooter.clear();
    TokenFooter.clear();
    CashFooter.clear();
    Visuals.reset();
    FooterVisuals.reset();
    BannerAbove.reset();
    BannerMid.reset();
    BannerBehind.reset();
    BaseTransitionManager::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
