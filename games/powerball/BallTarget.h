#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "framework/core/TBehaviour.h"

namespace Engine::UI {
class Image;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Vexlo::Lotto::Data {
class PrizeDataVO;
}

namespace Vexlo::Lotto::Game::PowerBall {

// One prize cup of the ball-launch board: its prize as a value label and a type label (each with an
// overlay copy drawn over it), its picture, its glow and the container that rises when it wins.
// TImage is the cup picture's kind: an image on the live board, a raw image on the DS board.
template <typename TImage>
class BasicBallTarget : public Tarsil::Core::TBehaviour {
public:
    // Set in the layout.
    std::shared_ptr<Engine::UI::RectTransform> LabelContainer;
    std::shared_ptr<TImage> BallTargetImage;
    std::shared_ptr<Engine::UI::Image> BallTargetGlow;
    std::shared_ptr<Engine::UI::Label> PrizeValueText;
    std::shared_ptr<Engine::UI::Label> PrizeValueOverlayText;
    std::shared_ptr<Engine::UI::Label> PrizeTypeText;
    std::shared_ptr<Engine::UI::Label> PrizeTypeOverlayText;

    const std::shared_ptr<Data::PrizeDataVO>& Data() const { return m_Data; }
    // Stores the prize and refreshes the labels.
    void SetData(std::shared_ptr<Data::PrizeDataVO> data);
    // The value text ("$500", "1,000") and the lower-cased type text ("dollars", "tokens"); a
    // missing main label leaves that pair alone.
    void UpdateLabels();
    std::shared_ptr<Engine::UI::RectTransform> rectTransform();
    // 20 units above the cup's origin.
    Engine::Vector2 CupPosition();
    // Puts the label container back under the cup where it was when the cup woke.
    void ResetLabel();

    const Engine::Vector3& OriginalLabelPosition() const { return m_OriginalLabelPosition; }
    size_t OriginalSiblingIndex() const { return m_OriginalSiblingIndex; }

    void OnCreate() override;

    // Assigned directly by the screen, which then calls UpdateLabels.
    std::shared_ptr<Data::PrizeDataVO> m_Data;

private:
    std::shared_ptr<Engine::UI::RectTransform> m_RectTransform;
    Engine::Vector3 m_OriginalLabelPosition;
    size_t m_OriginalSiblingIndex = 0;
    Engine::Vector2 m_CupPositionOffset{0, 20};
};

class BallTarget : public BasicBallTarget<Engine::UI::Image> {};
class BallTargetDS : public BasicBallTarget<Engine::UI::RawImage> {};

}  // namespace Vexlo::Lotto::Game::PowerBall
