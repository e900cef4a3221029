#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
class SceneObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Engine::Tweening {
class Tween;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}
namespace Vexlo::Lotto::Data {
class KenoDrawingCardResultVO;
}

namespace Vexlo::Lotto::UI {

class LiveDrawingCardNumberElement;

// One keno card on the live drawing: its ten numbers on the front, punched and lit as they are
// drawn; on the back the match count and what it pays. Once a played card has flipped over at the
// end of the drawing, its four edge buttons flip it back and forth.
class LiveDrawingCardElement : public Tarsil::Core::TBehaviour {
public:
    static constexpr int32_t NUMBER_COUNT = 10;
    // How far below its place a card waits to rise in.
    static constexpr float RISE = 1000;

    static void DescribeFields(Engine::FieldTable<LiveDrawingCardElement>& fields);

    std::shared_ptr<Engine::SceneObject> Completed, DidNotPlay;
    std::shared_ptr<Engine::UI::RectTransform> CardContainer, CardBack, CardFront, DrawingNumberParent,
        TokenContainer, CashContainer, NoMatchesContainer, UpToCash;
    std::shared_ptr<Engine::UI::Label> CardNumberLbl, CardNumberBackLbl, MatchedLbl, CashAmountLbl,
        TokenAmountLbl, NoMatchesLbl;
    std::shared_ptr<Engine::UI::RectTransform> PlusIcon, TokenIcon, CashIcon;
    std::shared_ptr<Engine::UI::Image> CardBG, CardBackBG;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> TopBtn, BottomBtn, LeftBtn, RightBtn;
    std::shared_ptr<LiveDrawingCardNumberElement> LiveDrawingCardNumberElementCopy;

    void Init(const std::shared_ptr<Engine::Transform>& parent,
              const std::shared_ptr<Data::KenoDrawingCardResultVO>& data, bool isCashDrawing);

    bool Contains(int32_t number) const;
    std::shared_ptr<Engine::Tweening::Tween> PlayIn();
    std::shared_ptr<Engine::Tweening::Tween> DOCardPunch();
    // The colour change of the cell holding the number, or none.
    std::shared_ptr<Engine::Tweening::Tween> DOSelect(int32_t winningNumber, float delay);
    std::shared_ptr<Engine::Tweening::Tween> DOCardFlip(Engine::Vector3 localRotation);
    void VerticalFlip();
    void HorizontalFlip();

    void AddListeners();
    void RemoveListeners();

    bool WasPlayed() const;
    bool IsFront() const { return m_IsFront; }
    bool IsListening() const { return m_Listening; }
    uint64_t CashValue() const { return m_CashValue; }
    uint64_t TokenValue() const { return m_TokenValue; }
    const std::vector<std::shared_ptr<LiveDrawingCardNumberElement>>& Numbers() const {
        return m_LiveDrawingCardNumberElements;
    }

protected:
    void DisposeSelf() override;

private:
    void FlipCard();
    void UpdateAmounts();
    void HandleTop();
    void HandleBottom();
    void HandleLeft();
    void HandleRight();

    std::shared_ptr<Data::KenoDrawingCardResultVO> m_DataVO;
    bool m_isCashDrawing = false;
    std::vector<std::shared_ptr<LiveDrawingCardNumberElement>> m_LiveDrawingCardNumberElements;
    bool m_IsFront = false;
    uint64_t m_CashValue = 0;
    uint64_t m_TokenValue = 0;
    bool m_Listening = false;
};

}  // namespace Vexlo::Lotto::UI
