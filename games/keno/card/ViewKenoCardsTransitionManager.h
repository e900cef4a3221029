#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "shell/screens/BaseTransitionManager.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class GridLayoutGroup;
class RectTransform;
}  // namespace Engine::UI
namespace Vexlo::Lotto::UI {
class LottoHUDController;
}

namespace Vexlo::Keno {

class KenoCardCompleteElement;
class KenoNumberButton;

// The keno card's choreography: header and footer in, the numbers popping in column by column, the
// exit, and after a submitted card the completion: the card drops away, the contest's tiles fly in,
// the current tile is stamped and swaps places with the next card. Every sequence method kills the
// running sequence and returns its new one.
class ViewKenoCardsTransitionManager : public Lotto::UI::BaseTransitionManager {
public:
    static constexpr char TWEEN_ID[] = "ViewKenoCardsTransitionManager";
    static constexpr float CARD_DROP = 800.0f;
    static constexpr float FOOTER_DROP = 500.0f;
    static constexpr float COLUMN_STEP = 0.025f;
    static constexpr float GRID_SHRINK = 5.0f;

    // Scene references, from the layout.
    std::shared_ptr<Engine::UI::RectTransform> MainContent, HeaderContent, FooterContent, CompleteVisuals,
        CompleteFooterContent, CompleteCard, CurrentCompleteCard, GridAnchor;
    std::vector<std::shared_ptr<Engine::UI::RectTransform>> FooterContents, CompletedElements;
    std::vector<std::shared_ptr<Engine::Transform>> CompletedParticles;
    std::vector<std::shared_ptr<Engine::SceneObject>> CompletedContent;
    std::shared_ptr<Engine::Transform> FooterAnchor;
    std::shared_ptr<Engine::UI::GridLayoutGroup> KenoNumbersGridLayout;

    void Init(const std::vector<std::shared_ptr<KenoNumberButton>>& kenoNumberButtons);
    std::shared_ptr<Engine::Tweening::Sequence> PlayIn();
    std::shared_ptr<Engine::Tweening::Sequence> PlayInNumbers();
    std::shared_ptr<Engine::Tweening::Sequence> PlayInComplete();
    std::shared_ptr<Engine::Tweening::Sequence> ShuffleCards();
    std::shared_ptr<Engine::Tweening::Sequence> PlayOutComplete();
    std::shared_ptr<Engine::Tweening::Sequence> PlayOut();
    void Kill() { KillSequence(); }

    const std::vector<std::vector<std::shared_ptr<KenoNumberButton>>>& SortedKenoNumbers() const {
        return m_SortedKenoNumbers;
    }
    const std::vector<std::shared_ptr<Engine::UI::RectTransform>>& ShuffledElements() const {
        return m_CompletedElements;
    }
    int32_t NextCardIndex() const { return m_NextCardIndex; }
    const std::shared_ptr<Lotto::UI::LottoHUDController>& HudController() const { return hudController; }
    // The tile the last ShuffleCards swapped with, or none.
    const std::shared_ptr<Engine::UI::RectTransform>& SwappedWith() const { return m_SwappedWith; }
    int32_t ColumnMeasurements() const { return m_ColumnMeasurements; }

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<Engine::Tweening::Sequence> NewSequence();
    void MeasureColumns();

    std::vector<std::shared_ptr<KenoNumberButton>> m_KenoNumbers;
    std::vector<std::vector<std::shared_ptr<KenoNumberButton>>> m_SortedKenoNumbers;
    Engine::Vector3 m_AspectScale{1, 1, 1};
    Engine::Vector2 m_CurrentCompleteCardStartPos, m_CurrentCompleteCardEndPos;
    Engine::Vector2 m_CompleteFooterStartPos, m_CompleteFooterEndPos;
    std::vector<std::shared_ptr<Engine::UI::RectTransform>> m_CompletedElements;
    std::vector<Engine::Vector2> m_CompletedElementsStartPos, m_CompletedElementsEndPos;
    Engine::Vector2 m_HeaderContentStartPos, m_HeaderContentEndPos;
    std::vector<Engine::Vector2> m_FooterContentsStartPos, m_FooterContentsEndPos;
    std::shared_ptr<KenoCardCompleteElement> m_CurrentCard;
    int32_t m_NextCardIndex = 0;
    bool m_TEMP_WasPlayed = false;
    int32_t m_ColumnMeasurements = 0;
    std::shared_ptr<Lotto::UI::LottoHUDController> hudController;
    std::shared_ptr<Engine::UI::RectTransform> m_SwappedWith;
};

}  // namespace Vexlo::Keno
