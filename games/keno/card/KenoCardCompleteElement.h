#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/TBehaviour.h"

namespace Engine {
class SceneObject;
}
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Keno {

class IKenoController;
class KenoCardCompleteNumberElement;

// The tile of one keno card of the contest: its number, its colour, a grid of 99 number cells and,
// on the tile of the card being filled, the overlay and check mark that stamp it complete.
class KenoCardCompleteElement : public Tarsil::Core::TBehaviour {
public:
    static constexpr int32_t CELL_COUNT = 99;
    static constexpr int32_t DECORATION_PICKS = 10;
    static constexpr char NUMBER_ELEMENT_ASSET[] = "KenoCardCompleteNumberElement_TProc.prefab";
    static constexpr char COMPLETED_TEXT[] = "COMPLETED";

    // Set in the layout.
    std::shared_ptr<Engine::UI::RectTransform> m_NumbersContainer;
    std::shared_ptr<Engine::SceneObject> m_CompletedOverlay;
    std::shared_ptr<Engine::UI::Image> m_Background, m_Overlay, m_CheckMark;
    std::shared_ptr<Engine::UI::Label> m_CardNumberLbl, m_CompletedLbl, m_HeaderLbl;
    std::shared_ptr<KenoCardCompleteNumberElement> m_NumberElement;

    int32_t CardIndex = 0;

    // The clock the tile reads its header and colour from; the app's when none is given.
    void SetKenoController(std::shared_ptr<IKenoController> clock) { m_Clock = std::move(clock); }

    void Init(int32_t cardIndex, bool isComplete);
    void Init(int32_t cardIndex);
    // Selects the cell of each number; numbers outside the cells are logged and skipped.
    void UpdateSelectedNumbers(const std::vector<int32_t>& userNumbers);
    std::shared_ptr<Engine::Tweening::Sequence> DOComplete();
    void KillSequence();
    void EnableCompletedText();

    bool IsComplete() const { return m_IsComplete; }
    const std::vector<std::shared_ptr<KenoCardCompleteNumberElement>>& UserNumbers() const {
        return m_UserNumbers;
    }

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<IKenoController> Clock() const;

    std::shared_ptr<IKenoController> m_Clock;
    std::shared_ptr<Engine::Tweening::Sequence> m_Sequence;
    std::vector<std::shared_ptr<KenoCardCompleteNumberElement>> m_UserNumbers;
    bool m_IsComplete = false;
};

}  // namespace Vexlo::Keno
