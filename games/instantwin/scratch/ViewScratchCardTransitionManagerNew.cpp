/*
 * Slides and fades a card in and out between positions that are recorded once. The constructor
 * takes the current positions as the on-screen ones, so it must run while the parts still stand
 * where the layout put them, and before StartIntro. Parts the content lacks are skipped
 * throughout.
 */
#include "games/instantwin/scratch/ViewScratchCardTransitionManagerNew.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "games/instantwin/scratch/ViewScratchCardContentNew.h"

namespace Vexlo::Lotto::Scratch {

using Engine::Tweening::Ease;
namespace Tw = Engine::Tweening;

ViewScratchCardTransitionManagerNew::ViewScratchCardTransitionManagerNew(
    const ViewScratchCardContentNew& content)
    : m_Container(content.ScratchAreaContainer), m_Logo(content.TitleLogo), m_Background(content.Background) {
    // The on position is read before the part is moved. A container at (0, 40) on a card 1080 wide
    // waits at (1080, 40).
    if (m_Container) {
        m_ContainerOn = m_Container->anchoredPosition();
        m_ContainerOff = {content.GameCard ? content.GameCard->rect().width : 0.0f, m_ContainerOn.y};
        m_Container->SetAnchoredPosition(m_ContainerOff);
    }
    // A logo at x 100 that is 300 wide waits at x -200.
    if (m_Logo) {
        m_LogoOn = m_Logo->anchoredPosition();
        m_LogoOff = {m_LogoOn.x - m_Logo->rect().width, m_LogoOn.y};
        m_Logo->SetAnchoredPosition(m_LogoOff);
    }
    if (m_Background) {
        auto c = m_Background->color();
        c.a = 0;
        m_Background->SetColor(c);
    }
}

std::shared_ptr<Tw::Sequence> ViewScratchCardTransitionManagerNew::StartIntro() {
    // Insert takes absolute start times, so the tweens overlap: fade 0.5 to 1.0 s, logo 0.5 to 1.3
    // s, scratch area 0.6 to 1.4 s.
    auto sequence = Tw::Tweens::NewSequence();
    if (m_Background) sequence->Insert(0.5f, Tw::Fade(m_Background, 1.0f, 0.5f)->SetEase(Ease::Linear));
    if (m_Logo) sequence->Insert(0.5f, Tw::MoveAnchored(m_Logo, m_LogoOn, 0.8f)->SetEase(Ease::OutExpo));
    if (m_Container)
        sequence->Insert(0.6f, Tw::MoveAnchored(m_Container, m_ContainerOn, 0.8f)->SetEase(Ease::OutExpo));
    return sequence;
}

std::shared_ptr<Tw::Sequence> ViewScratchCardTransitionManagerNew::StartOutro() {
    // The scratch area leaves first, from 0.1 to 0.9 s; the logo ends last, at 1.4 s.
    auto sequence = Tw::Tweens::NewSequence();
    if (m_Container)
        sequence->Insert(0.1f, Tw::MoveAnchored(m_Container, m_ContainerOff, 0.8f)->SetEase(Ease::OutExpo));
    if (m_Background) sequence->Insert(0.6f, Tw::Fade(m_Background, 0.0f, 0.5f)->SetEase(Ease::Linear));
    if (m_Logo) sequence->Insert(0.6f, Tw::MoveAnchored(m_Logo, m_LogoOff, 0.8f)->SetEase(Ease::OutExpo));
    return sequence;
}

}  // namespace Vexlo::Lotto::Scratch
