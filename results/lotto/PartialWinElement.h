#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::Tweening {
class Tween;
}
namespace Engine::UI {
class Label;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

// One result row of the partial-win prompt: a description and a token amount that rolls up from
// zero. A row with both its info and its message button raises the prompt's info-bubble events.
class PartialWinElement : public Tarsil::Core::TBehaviour {
public:
    static constexpr float ROLL_SECONDS = 1.0f;

    static void DescribeFields(Engine::FieldTable<PartialWinElement>& fields);

    // The info button was pressed.
    Engine::Event<> OnClick;
    // The message button was pressed (the cash page has been opened).
    Engine::Event<> CloseMessageWindow;

    std::shared_ptr<Engine::UI::Label> DescriptionLbl;
    std::shared_ptr<Engine::UI::Label> TokensAmountLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> InfoBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> MessageBtn;

    // Listeners only: the row keeps the layout's texts.
    void Init();
    // The row's text, and its amount rolling up after the delay. shouldReposition has no effect.
    void Init(const std::string& copy, int32_t amount, float rollDelay, bool shouldReposition);
    std::shared_ptr<Engine::Tweening::Tween> RollAmount(const std::shared_ptr<Engine::UI::Label>& amountLbl,
                                                        float delay);

    int32_t Amount() const { return m_Amount; }
    const std::shared_ptr<Engine::Tweening::Tween>& RollAmountTweener() const { return m_RollAmountTweener; }

protected:
    void DisposeSelf() override;

private:
    void HandleInfoBtnOnClick();
    void HandleInfoMessageBtnOnClick();
    void AddListeners();
    void RemoveListeners();

    std::shared_ptr<Engine::Tweening::Tween> m_RollAmountTweener;
    int32_t m_Amount = 0;
};

}  // namespace Vexlo::Lotto::UI
