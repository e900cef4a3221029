/*
 * Slides the login elements between a resting and a hidden place and fades the description along
 * with them. Init records both places for each element and leaves the elements hidden; StartIntro
 * and StartOutro then build sequences toward one set or the other. The position lists run parallel
 * to TopElements, so that list must not change after Init.
 */
#include "devtools/legacy/ViewLoginTransitionManager.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Tweens;

// Call it once, while the elements are at rest: a second call would record the hidden places as
// the resting ones. A bottom element resting at y 100 is moved to -700.
void ViewLoginTransitionManager::Init() {
    m_BottomElementStartPos = BottomElement->anchoredPosition();
    BottomElement->SetAnchoredPosition(m_BottomElementStartPos + Engine::Vector2{0, -OFFSET});
    m_BottomElementEndPos = BottomElement->anchoredPosition();
    m_TopElementStarPos.clear();
    m_TopElementEndPos.clear();
    for (const auto& element : TopElements) {
        m_TopElementStarPos.push_back(element->anchoredPosition());
        element->SetAnchoredPosition(element->anchoredPosition() + Engine::Vector2{0, OFFSET});
        m_TopElementEndPos.push_back(element->anchoredPosition());
    }
    auto color = DesctiptionLbl->color();
    color.a = 0;
    DesctiptionLbl->SetColor(color);
}

std::shared_ptr<Engine::Tweening::Sequence> ViewLoginTransitionManager::StartIntro() {
    auto sequence = Tweens::NewSequence();
    sequence->Insert(0.75f, Engine::Tweening::MoveAnchored(BottomElement, m_BottomElementStartPos, 0.5f));
    // Each top element starts 0.15 seconds after the one before: three of them start at 1.0, 1.15
    // and 1.3.
    for (size_t i = 0; i < TopElements.size(); ++i)
        sequence->Insert(1.0f + 0.15f * static_cast<float>(i),
                         Engine::Tweening::MoveAnchored(TopElements[i], m_TopElementStarPos[i], 0.5f));
    sequence->Insert(1.25f, Engine::Tweening::Fade(DesctiptionLbl, 1.0f, 0.5f));
    return sequence;
}

std::shared_ptr<Engine::Tweening::Sequence> ViewLoginTransitionManager::StartOutro() {
    auto sequence = Tweens::NewSequence();
    sequence->Insert(0.0f, Engine::Tweening::Fade(DesctiptionLbl, 0.0f, 0.25f));
    sequence->Insert(0.25f, Engine::Tweening::MoveAnchored(BottomElement, m_BottomElementEndPos, 0.4f));
    // The test comes before the decrement, so the unsigned index stops correctly at zero and an
    // empty list is skipped. Start times follow the index: 0.15 for element 0, 0.35 for element 2.
    for (size_t i = TopElements.size(); i-- > 0;)
        sequence->Insert(0.15f + 0.1f * static_cast<float>(i),
                         Engine::Tweening::MoveAnchored(TopElements[i], m_TopElementEndPos[i], 0.4f));
    return sequence;
}

}  // namespace Vexlo::Lotto::UI
