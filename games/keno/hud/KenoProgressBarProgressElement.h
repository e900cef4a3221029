#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI
namespace Vexlo::Lotto::Data {
class ProgressBarElementVO;
}

namespace Vexlo::Keno {

class IKenoController;

// One item of the keno HUD's progress bar: a numbered card tile (locked, unlocked: its filler
// fills, complete: its check mark pops in) or a mini path's row of dots, which blink while it is
// unlocked. Each change returns its animation for the bar to chain.
class KenoProgressBarProgressElement : public Tarsil::Core::TBehaviour {
public:
    enum class CardElementState { Locked = 0, Unlocked = 1, Complete = 2 };

    static constexpr char CARD_TYPE[] = "Card";
    static constexpr float BLINK_SECONDS = 0.25f;

    // Set in the layout.
    std::shared_ptr<Engine::SceneObject> CardContainer, MiniPathContainer, LockedContainer;
    std::shared_ptr<Engine::UI::Image> UnlockFiller, CheckMark;
    std::shared_ptr<Engine::UI::Label> CardNumber;
    std::vector<std::shared_ptr<Engine::UI::Image>> MiniPathDots;
    Engine::Color DisabledDotColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Color ActiveDotColor{1, 1, 1, 1};

    std::shared_ptr<Lotto::Data::ProgressBarElementVO> DataVO;

    void SetKenoController(std::shared_ptr<IKenoController> clock) { m_Clock = std::move(clock); }
    void Init(const std::shared_ptr<Engine::Transform>& parent,
              const std::shared_ptr<Lotto::Data::ProgressBarElementVO>& data, int32_t cardNumber);
    std::shared_ptr<Engine::Tweening::Sequence> SetCurrentState(
        const std::shared_ptr<Lotto::Data::ProgressBarElementVO>& vo);
    void ResetMiniPathDots();

    bool IsCard() const { return m_IsCard; }
    bool IsCompleted() const;
    CardElementState CurrentState() const { return m_CurrentCardElementState; }
    int32_t CardNumberValue() const { return m_CardNumber; }
    Engine::Color CardColor() const { return m_CardColor; }

protected:
    void DisposeSelf() override;

private:
    // The update of the item's kind: takes whether to animate, returns the change's animation.
    using ItemTypeUpdateMethod =
        std::shared_ptr<Engine::Tweening::Sequence> (KenoProgressBarProgressElement::*)(bool);

    CardElementState StateOf() const;
    std::shared_ptr<Engine::Tweening::Sequence> UpdateCard(bool animate);
    std::shared_ptr<Engine::Tweening::Sequence> UpdateMiniPath(bool animate);
    void Blink(const std::shared_ptr<Engine::UI::Image>& dot);
    std::shared_ptr<IKenoController> Clock() const;

    bool m_IsCard = false;
    int32_t m_CardNumber = 0;
    Engine::Color m_CardColor;
    ItemTypeUpdateMethod m_UpdateMethod = &KenoProgressBarProgressElement::UpdateMiniPath;
    CardElementState m_CurrentCardElementState = CardElementState::Locked;
    std::shared_ptr<IKenoController> m_Clock;
};

}  // namespace Vexlo::Keno
