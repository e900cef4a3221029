#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Vexlo::Lotto::Data {
class KenoDidIWinCardResultVO;
}

namespace Vexlo::Lotto::UI {

class KenoDidIWinNumberElement;

// One of the player's keno cards in a drawing: its colour and number, the picks with the matches
// highlighted (or a status message for a card without picks), and the award.
class KenoDidIWinCardElement : public Tarsil::Core::TBehaviour {
public:
    static constexpr char NUMBER_LAYOUT[] = "KenoDidIWinNumberElement_TProc.prefab";

    static void DescribeFields(Engine::FieldTable<KenoDidIWinCardElement>& fields);

    std::shared_ptr<Engine::UI::RectTransform> NumbersContainer;
    std::shared_ptr<Engine::UI::RectTransform> LeftPanel;
    std::shared_ptr<Engine::UI::RectTransform> RightPanel;
    std::shared_ptr<Engine::UI::Image> BG;
    std::shared_ptr<Engine::UI::Label> CardNumberLbl;
    std::shared_ptr<Engine::UI::Label> MessageLbl;
    std::shared_ptr<Engine::UI::RectTransform> TokenAwardContainer;
    std::shared_ptr<Engine::UI::RectTransform> CashAwardContainer;
    std::shared_ptr<Engine::UI::RectTransform> TokenIcon;
    std::shared_ptr<Engine::UI::RectTransform> UpToCashIcon;
    std::shared_ptr<Engine::UI::Label> TokenAwardLbl;
    std::shared_ptr<Engine::UI::Label> CashAwardLbl;
    std::shared_ptr<KenoDidIWinNumberElement> KenoDidIWinNumberElementCopy;

    void Init(const std::shared_ptr<Engine::Transform>& parent,
              const std::shared_ptr<Data::KenoDidIWinCardResultVO>& cardData,
              const std::vector<int32_t>& winningNumbers, bool isCashDrawing);

    bool IsNumberPicked(int32_t number) const;
    bool IsLeftPanelWiderThan(const KenoDidIWinCardElement& other) const;
    // Gives this card the other card's column widths.
    void AlignWith(const KenoDidIWinCardElement& other);
    float LeftPanelWidth() const;
    float RightPanelWidth() const;

    const std::vector<std::shared_ptr<KenoDidIWinNumberElement>>& Numbers() const { return m_Numbers; }
    bool IsCashLineShown() const { return m_CashLineShown; }

protected:
    void DisposeSelf() override;

private:
    // Moves the icon left of its layout place by half the label's text and 5, and, when shown, the
    // label right by half the icon and 5, so that the pair is centred.
    void PlacePair(const std::shared_ptr<Engine::UI::RectTransform>& icon,
                   const std::shared_ptr<Engine::UI::Label>& label, bool moveLabel);

    std::vector<std::shared_ptr<KenoDidIWinNumberElement>> m_Numbers;
    std::vector<int32_t> m_WinningNumbers;
    bool m_IsCashDrawing = false;
    bool m_CashLineShown = false;
};

}  // namespace Vexlo::Lotto::UI
